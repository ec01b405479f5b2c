// The compute button: the run from the inputs to the yearly probabilities and the inspections.
#include "engine/run/CalculationRun.h"

#include "CalculationRunSteps.h"

namespace ferrolyt {
namespace run_detail {

// Runs at the end of finished runs too, not just broken-off ones. It sets only these four fields,
// so the refinement button and the results buttons keep the state the inspection planning gave
// them.
void EndEarly(Project& project) {
    ChangeDisplay(project, [](RunDisplay& display) {
        display.interruptVisible = false;
        display.progressGaugeVisible = false;
        display.progressTableVisible = false;
        display.controlsEnabled = true;
    });
}

// For a run under RunningMark, which clears interruptRequested at the start, a flag found set here
// belongs to this run; without it, a step did the stopping.
RunEnd StoppedEnd(const Project& project) {
    return project.run.interruptRequested ? RunEnd::Interrupted : RunEnd::Stopped;
}

}  // namespace run_detail

namespace {

using run_detail::RunContext;

// Keeps project.run.running true for exactly as long as the run lasts, whichever way it ends.
class RunningMark {
  public:
    explicit RunningMark(Project& project) : project_(project) {
        project_.run.running = true;
        project_.run.interruptRequested = false;
    }
    // interruptRequested is left as it is, so it can still be read after the run whether the
    // person interrupted it.
    ~RunningMark() { project_.run.running = false; }
    RunningMark(const RunningMark&) = delete;
    RunningMark& operator=(const RunningMark&) = delete;

  private:
    Project& project_;
};

// Each step hands back an end only when the run must not go on; an empty optional means continue.
// An end from the first two steps comes before the clearing below, so the previous run's computed
// years and accuracy check are not cleared here.
RunEnd Run(RunContext& run) {
    Project& project = run.project;
    if (const auto end = run_detail::PrepareRun(run)) return *end;
    if (const auto end = run_detail::SettleYears(run)) return *end;

    project.run.computedYears.clear();
    project.run.accuracy.reset();
    project.StopFlag = false;
    if (RunObserver* observer = run.Observer()) observer->RunStarted(project);

    if (project.integration.refined) {
        if (const auto end = run_detail::PrepareRefinedModel(run)) return *end;
    } else {
        run_detail::WarnOfIgnoredSpread(run);
        if (const auto end = run_detail::FormYearIndependentHistograms(run)) return *end;
    }
    if (const auto end = run_detail::ComputeYears(run)) return *end;

    if (RunObserver* observer = run.Observer()) observer->YearTableCompleted(project);
    const RunEnd end = run_detail::PlanInspectionsAndReport(run);
    // Comes after the planning whatever its end, so a run whose first inspection was not found or
    // whose report was not written still gets the comparison. The check has no say in the end
    // returned.
    run_detail::CheckAccuracy(run);
    return end;
}

}  // namespace

namespace run_detail {

// Takes the same path through preparation and years as Run, but makes no RunStarted or
// YearTableCompleted call of its own and leaves out the spread warning, the inspections and the
// accuracy check.
RunEnd RunBlockZero(Project& project, const RunEnvironment& environment) {
    RunningMark running(project);
    RunContext run{project, environment, false};
    RunEnd end = RunEnd::Finished;
    if (const auto early = PrepareRun(run)) {
        end = *early;
    } else if (const auto settled = SettleYears(run)) {
        end = *settled;
    } else {
        project.run.computedYears.clear();
        project.run.accuracy.reset();
        project.StopFlag = false;
        std::optional<RunEnd> stopped;
        if (project.integration.refined) {
            stopped = PrepareRefinedModel(run);
        } else {
            stopped = FormYearIndependentHistograms(run);
        }
        if (!stopped) stopped = ComputeYears(run);
        if (stopped) end = *stopped;
    }
    EndEarly(project);
    return end;
}

}  // namespace run_detail

bool FormHistogramsToSave(Project& project, const RunEnvironment& environment) {
    if (project.IsValid(CacheMark::ResistanceAd) && project.IsValid(CacheMark::ResistanceAac)) {
        return true;
    }
    RunningMark running(project);
    RunContext run{project, environment, false};
    run.keepResults = true;
    project.StopFlag = false;
    const std::optional<RunEnd> stopped = run_detail::FormYearIndependentHistograms(run);
    run_detail::EndEarly(project);
    return !stopped && project.IsValid(CacheMark::ResistanceAd) &&
           project.IsValid(CacheMark::ResistanceAac);
}

bool WriteResultsReport(Project& project, const RunEnvironment& environment) {
    if (!project.inputs.ControlPrintOn()) return true;
    RunContext run{project, environment, false};
    return run_detail::WriteReport(run);
}

RunEnd RunCalculation(Project& project, const RunEnvironment& environment) {
    RunningMark running(project);
    // The button's visibility is read before Run starts, because planning after a step above 1
    // makes it visible itself.
    RunContext run{project, environment, project.Display().refinementVisible};
    const RunEnd end = Run(run);
    // Whatever ended the run, the person is not left without controls or with an interrupt
    // button that has nothing left to interrupt.
    run_detail::EndEarly(project);
    return end;
}

bool BreakdownApplies(double pU, double pD, double pF) {
    return (pD < 0.0 && pF > 0.99) || (pU > 0.999 && pF > 0.5);
}

}  // namespace ferrolyt
