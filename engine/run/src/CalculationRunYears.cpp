// The histograms of the run: the year-independent ones once, then Nn, Sn and the margins of
// every year, with the breakdown rule.
#include <string>

#include "CalculationRunSteps.h"
#include "engine/classic/EventProbabilities.h"
#include "engine/loads/LoadEffects.h"
#include "engine/resistance/ResistanceHistograms.h"

namespace ferrolyt::run_detail {
namespace {

constexpr int kYearLimitExceeded = 251;
constexpr int kResistanceAdCaption = 269;
constexpr int kResistanceAacCaption = 270;

// The caption of a result label as it stands: the language's own until a formation grows it.
std::string& LabelCaption(std::string& caption, const Project& project, int message) {
    // Filled only while empty: a caption that an earlier formation has already grown is handed
    // back as it stands, by reference, so that the next formation works on the text in the run
    // state itself.
    if (caption.empty()) caption = project.Text(message);
    return caption;
}

ResistanceRequest ResistanceRequestFor(const RunContext& run) {
    const RunEnvironment& environment = run.environment;
    ResistanceRequest request = MakeResistanceRequest(
        run.project, environment.captions.loadTypeText, environment.captions.methodHeading);
    request.threads = environment.threads;
    request.progress = environment.progress;
    request.clock = environment.clock;
    return request;
}

// Nn, Sn and the margins of `year` into block 0; false when a step stopped the run.
bool ComputeYear(RunContext& run, int year) {
    // A refined model in the run replaces the four steps below; ComputeRefinedYear then writes
    // block 0 itself.
    if (run.refinedModel) return ComputeRefinedYear(run, year);
    Project& project = run.project;
    const MarginRequest margins{run.environment.captions.marginHeading,
                                run.environment.captions.loadTypeText};
    // The steps report failure through StopFlag, not by a return value, so it is read after each
    // one. Without that a margin would be formed from what a stopped step left behind.
    VypocetNroku(project, project.loadEffects);
    if (project.StopFlag) return false;
    VypocetDsNt(project, project.loadEffects, year);
    if (project.StopFlag) return false;
    EventStepU(project, year, margins);
    if (project.StopFlag) return false;
    EventStepF(project, year, margins);
    return !project.StopFlag;
}

}  // namespace

std::optional<RunEnd> FormYearIndependentHistograms(RunContext& run) {
    Project& project = run.project;
    // R(ad) valid means every year-independent histogram is (an input change takes them all).
    if (project.IsValid(CacheMark::ResistanceAd)) return std::nullopt;

    StressPowerRequest stress = StressPowerRequestOf(project);
    if (run.keepResults) stress.refinementRun = true;  // which keeps the derived results
    FormStressRangeAndPower(project, project.loadEffects, stress);
    // A stop here is returned as Stopped without asking StoppedEnd; the interrupt is put on show
    // only after this step.
    if (project.StopFlag) {
        project.StopRoutine();
        return RunEnd::Stopped;
    }

    // Cleared before the interrupt is shown, so that a press made from then on is not wiped out.
    project.BreakFlag = false;
    ChangeDisplay(project, [](RunDisplay& display) { display.interruptVisible = true; });
    const ResistanceRequest request = ResistanceRequestFor(run);
    RunState& state = project.run;
    FormResistanceAd(project, request,
                     LabelCaption(state.resistanceAdLabel, project, kResistanceAdCaption));
    if (project.StopFlag) return StoppedEnd(project);
    FormResistanceAac(project, request,
                      LabelCaption(state.resistanceAacLabel, project, kResistanceAacCaption));
    if (project.StopFlag) return StoppedEnd(project);
    return std::nullopt;
}

// Walks the years settled in the run state, leaving the probabilities in block 0 and the year
// numbers in computedYears, which later steps go through. Returns nothing when the walk reached
// its end.
std::optional<RunEnd> ComputeYears(RunContext& run) {
    Project& project = run.project;
    RunState& state = project.run;
    const int start = state.start;
    const int step = state.step;
    const int end = state.end;
    const double pd = state.designProbability;

    // Integer division counts the years actually met: start 0, end 12 and step 5 give 12 / 5 + 1 =
    // 3, for the years 0, 5 and 10. A zero step has no gauge and must not reach the division.
    const int gaugeMaximum = step != 0 ? (end - start) / step + 1 : 0;
    ChangeDisplay(project, [&](RunDisplay& display) {
        display.projectSaveEnabled = true;
        display.progressTableVisible = false;
        display.interruptVisible = step != 0;
        display.progressGaugeVisible = step != 0;
    });
    if (step != 0) project.Port().ReportProgress(0, gaugeMaximum);

    project.BreakFlag = false;
    state.computedYears.clear();
    run.probNotExceeded = true;
    bool broken = false;
    int gauge = 0;
    // Starts one step early because the loop adds the step before computing. With 0, 12 and 5 it
    // runs from -5 while year <= 7, so 10 is the last year computed.
    int year = start - step;
    ResultsTable& table = project.results;

    // SettleYears lets a zero step through only when start equals end. The condition then stays
    // true, and the break at the bottom ends the loop after that one year.
    while (year <= end - step || step == 0) {
        // Tests the year about to be computed, before the table is accessed for it; the years
        // already computed keep their results.
        if (year + step > ResultsTable::kLastYear) {
            project.ShowError(project.Text(kYearLimitExceeded) + std::to_string(year + step) + ">" +
                              std::to_string(ResultsTable::kLastYear) + ")");
            ChangeDisplay(project, [](RunDisplay& display) { display.refinementVisible = false; });
            EndEarly(project);
            return RunEnd::YearLimitReached;
        }
        // Handling pending events lets a press of the interrupt set BreakFlag, which is read just
        // below, before the next year begins.
        project.Port().ProcessPendingEvents();
        if (step != 0) project.Port().ReportProgress(++gauge, gaugeMaximum);
        if (project.BreakFlag) {
            ChangeDisplay(project, [](RunDisplay& display) { display.refinementVisible = false; });
            EndEarly(project);
            return RunEnd::Interrupted;
        }

        year += step;
        state.year = year;
        state.computedYears.push_back(year);
        project.inputs.yearSelectorText = std::to_string(year);
        ChangeDisplay(project, [](RunDisplay& display) { display.yearGroupVisible = true; });

        if (!ComputeYear(run, year)) {
            project.StopRoutine();
            return StoppedEnd(project);
        }

        // References into the table, so the breakdown rule below overwrites the stored
        // probabilities.
        double& pU = table.At(0, ResultsTable::kU, year);
        double& pD = table.At(0, ResultsTable::kD, year);
        double& pF = table.At(0, ResultsTable::kF, year);
        // Once the crack has broken through, it stays broken for the rest of the run.
        if (broken || BreakdownApplies(pU, pD, pF)) {
            pU = 0.0;
            pD = 0.0;
            pF = 1.0;
            broken = true;
        }

        // The comparison is strict: with Pd = 0.02 a p(F) of 0.02 leaves the flag set and 0.021
        // clears it. A Pd of 0 neither clears it nor shows the chart.
        if (pd > 0 && pF > pd) run.probNotExceeded = false;
        if (pd > 0) {
            ChangeDisplay(project, [](RunDisplay& display) { display.resultsChartVisible = true; });
        }
        // Called after the breakdown rule, so the observer finds the final values in the table.
        if (RunObserver* observer = run.Observer()) observer->YearComputed(project, year);

        if (step == 0) {
            ChangeDisplay(project,
                          [](RunDisplay& display) { display.resultsChartVisible = false; });
            break;
        }
    }
    return std::nullopt;
}

}  // namespace ferrolyt::run_detail
