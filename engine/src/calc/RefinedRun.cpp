// The refined computation inside the calculation run: its model from the input histograms, the
// years of block 0 and the accuracy check every run ends with.
#include "engine/RefinedRun.h"

#include <algorithm>

#include "CalculationRunSteps.h"
#include "model/EngineStep.h"

namespace ferrolyt {
namespace {

// Bins are counted from 1 to N. The weights are scaled to a sum of 1, so probabilities 2 and 6
// become 0.25 and 0.75. A histogram with no probability keeps its values with zero weights, which
// avoids dividing by zero.
DiscreteQuantity QuantityOf(const Histogram& histogram) {
    DiscreteQuantity quantity;
    double sum = 0.0;
    for (int i = 1; i <= histogram.N; ++i) sum += histogram.p[i];
    for (int i = 1; i <= histogram.N; ++i) {
        quantity.values.push_back(histogram.Value(i));
        quantity.weights.push_back(sum > 0 ? histogram.p[i] / sum : 0.0);
    }
    return quantity;
}

constexpr const char* kRefinedProcName = "Refined computation";

// p(F) of every computed year by `model`, and the first year reaching Pd stepping as the run did.
void FillYears(RefinedModel& model, const std::vector<int>& years, std::vector<double>& failure) {
    // Emptied first so that entry k belongs to years[k]; FirstReaching and CheckAccuracy pair the
    // two lists by index.
    failure.clear();
    for (int year : years) failure.push_back(model.Year(year).pF);
}

std::optional<int> FirstReaching(const std::vector<int>& years, const std::vector<double>& failure,
                                 double pd) {
    for (std::size_t k = 0; k < years.size(); ++k) {
        // Equality counts as reached, and the answer is the first in list order, which is the
        // earliest year only if the list ascends.
        if (failure[k] >= pd) return years[k];
    }
    return std::nullopt;
}

}  // namespace

RefinedInputs RefinedInputsOf(const Project& project) {
    const HistogramStore& store = project.histograms;
    RefinedInputs inputs;
    inputs.annualCycles = QuantityOf(store.InputHist[kPocKmitSlot]);
    inputs.yieldStrength = QuantityOf(store.InputHist[kMezKluSlot]);
    inputs.load = QuantityOf(store.InputHist[kZatSlot]);
    inputs.initialCrack = QuantityOf(store.InputHist[kPoNaTrSlot]);
    inputs.detectableCrack = QuantityOf(store.InputHist[kNejRozSlot]);
    inputs.loadType = project.inputs.loadType;
    inputs.width = project.inputs.width;
    inputs.height = project.inputs.height;
    inputs.span = project.inputs.span;
    inputs.exponent = project.inputs.exponent;
    inputs.materialConstant = project.inputs.materialConstant;
    return inputs;
}

// The annual cycles keep all their intervals; only the four quantities counted by IntervalCountOf
// are thinned.
RefinedInputs CoarserTwin(const RefinedInputs& inputs) {
    RefinedInputs twin = inputs;
    twin.yieldStrength = EveryOtherInterval(inputs.yieldStrength);
    twin.load = EveryOtherInterval(inputs.load);
    twin.initialCrack = EveryOtherInterval(inputs.initialCrack);
    twin.detectableCrack = EveryOtherInterval(inputs.detectableCrack);
    return twin;
}

int IntervalCountOf(const RefinedInputs& inputs) {
    std::size_t count = 0;
    for (const DiscreteQuantity* quantity :
         {&inputs.yieldStrength, &inputs.load, &inputs.initialCrack, &inputs.detectableCrack}) {
        // The largest of the four counts stands for the whole model: 32, 64, 64 and 16 give 64.
        count = std::max(count, quantity->values.size());
    }
    return static_cast<int>(count);
}

namespace run_detail {

// An empty result lets the run go on. An unfinished step ends it without a message from here,
// while a model that could not be formed shows its error text first.
std::optional<RunEnd> PrepareRefinedModel(RunContext& run) {
    Project& project = run.project;
    RefinedModelError error;
    const bool finished = RunEngineStep(project, [&] {
        project.ProcName = kRefinedProcName;
        run.refinedModel = RefinedModel::Make(RefinedInputsOf(project), project.run.end, &error);
    });
    if (!finished) return RunEnd::Stopped;
    if (!run.refinedModel) {
        project.ShowError(error.text);
        project.StopRoutine();
        return RunEnd::Stopped;
    }
    return std::nullopt;
}

// PrepareRefinedModel must have succeeded before, since the model is used without a test.
bool ComputeRefinedYear(RunContext& run, int year) {
    Project& project = run.project;
    RefinedEvents events;
    const bool finished = RunEngineStep(project, [&] {
        project.ProcName = kRefinedProcName;
        events = run.refinedModel->Year(year);
    });
    if (!finished) return false;
    // Written only after the step has finished, so an interrupted year leaves its cells in block 0
    // as they were.
    project.results.At(0, ResultsTable::kU, year) = events.pU;
    project.results.At(0, ResultsTable::kD, year) = events.pD;
    project.results.At(0, ResultsTable::kF, year) = events.pF;
    return true;
}

void CheckAccuracy(RunContext& run) {
    Project& project = run.project;
    RunState& state = project.run;
    // Cleared before any early return, so that a check of a former run cannot pass for this one's.
    state.accuracy.reset();
    const std::vector<int>& years = state.computedYears;
    if (years.empty()) return;

    AccuracyCheck check;
    check.designProbability = state.designProbability;
    // A single year (step 0) has no first-inspection search to compare.
    check.step = state.step;
    std::vector<double> runFailure;
    std::vector<double> comparisonFailure;
    for (int year : years) runFailure.push_back(project.results.At(0, ResultsTable::kF, year));

    const RefinedInputs inputs = RefinedInputsOf(project);
    check.intervals = IntervalCountOf(inputs);
    const bool refined = run.refinedModel != nullptr;
    check.comparison = refined ? AccuracyCheck::Comparison::RefinedAgainstHalfIntervals
                               : AccuracyCheck::Comparison::ClassicAgainstRefined;
    // A refined run is compared with its own model on thinned inputs, a classic run with the
    // refined model on the full inputs.
    const RefinedInputs comparisonInputs = refined ? CoarserTwin(inputs) : inputs;
    check.comparisonIntervals = IntervalCountOf(comparisonInputs);
    const int lastYear = *std::max_element(years.begin(), years.end());
    // The check never stops a run: a model it cannot form, or a fault inside, leaves no check.
    {
        FloatingPointFlagScope ownFlags;
        try {
            const std::unique_ptr<RefinedModel> model =
                RefinedModel::Make(comparisonInputs, lastYear, nullptr, run.refinedModel.get());
            if (model) FillYears(*model, years, comparisonFailure);
        } catch (...) {
            comparisonFailure.clear();
        }
        // A floating-point fault may only raise a flag and throw nothing, so it is asked for
        // separately.
        if (ArithmeticFaultPending()) comparisonFailure.clear();
    }
    // The one exit for every failure above: no model, an exception partway through the years or a
    // pending fault all leave a list of the wrong length.
    if (comparisonFailure.size() != years.size()) return;

    const double pd = state.designProbability;
    // With a design probability of zero the very first year would count as reaching it.
    if (pd > 0 && state.step >= 1) {
        check.firstYear = FirstReaching(years, runFailure, pd);
        check.comparisonFirstYear = FirstReaching(years, comparisonFailure, pd);
    }
    // The run's own first year goes before the comparison's, and the last computed year serves
    // when neither reaches the limit. If the run reaches it in year 24 and the comparison in 26,
    // year 24 is compared.
    check.comparedYear =
        check.firstYear ? *check.firstYear : check.comparisonFirstYear.value_or(years.back());
    for (std::size_t k = 0; k < years.size(); ++k) {
        check.years.push_back({years[k], runFailure[k], comparisonFailure[k]});
        if (years[k] == check.comparedYear) {
            check.failure = runFailure[k];
            check.comparisonFailure = comparisonFailure[k];
        }
    }
    state.accuracy = std::move(check);
}

void KeepProjectSaveWithClassicHistograms(RunContext& run) {
    Project& project = run.project;
    // Both resistance marks must be valid to leave the display alone. This function only switches
    // saving off and never on again.
    if (project.IsValid(CacheMark::ResistanceAd) && project.IsValid(CacheMark::ResistanceAac)) {
        return;
    }
    ChangeDisplay(project, [](RunDisplay& display) { display.projectSaveEnabled = false; });
}

}  // namespace run_detail
}  // namespace ferrolyt
