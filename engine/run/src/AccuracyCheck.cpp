// The accuracy check every run ends with: the run's p(F) and first inspection beside those of the
// refined computation (or, for a refined run, of its coarser twin).
#include <algorithm>

#include "CalculationRunSteps.h"
#include "engine/refined/RefinedProjectInputs.h"
#include "model/ArithmeticFaults.h"

namespace ferrolyt::run_detail {
namespace {

// p(F) of every computed year by `model`, and the first year reaching Pd stepping as the run did.
void FillYears(RefinedModel& model, const std::vector<int>& years, std::vector<double>& failure) {
    failure.clear();
    for (int year : years) failure.push_back(model.Year(year).pF);
}

std::optional<int> FirstReaching(const std::vector<int>& years, const std::vector<double>& failure,
                                 double pd) {
    for (std::size_t k = 0; k < years.size(); ++k) {
        if (failure[k] >= pd) return years[k];
    }
    return std::nullopt;
}

}  // namespace

void CheckAccuracy(RunContext& run) {
    Project& project = run.project;
    RunState& state = project.run;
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
        if (ArithmeticFaultPending()) comparisonFailure.clear();
    }
    if (comparisonFailure.size() != years.size()) return;

    const double pd = state.designProbability;
    if (pd > 0 && state.step >= 1) {
        check.firstYear = FirstReaching(years, runFailure, pd);
        check.comparisonFirstYear = FirstReaching(years, comparisonFailure, pd);
    }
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

}  // namespace ferrolyt::run_detail
