#pragma once

// The parts of the calculation run, in the order the run calls them. Each returns nothing when
// the run goes on, or how the run ended.

#include <optional>

#include "engine/CalculationRun.h"
#include "engine/InspectionPlan.h"

namespace ferrolyt::run_detail {

// One run: the project, what the caller lent it, and whether it refines the first-inspection
// bracket (the refinement button was shown when it started).
struct RunContext {
    Project& project;
    const RunEnvironment& environment;
    bool refinementRun = false;
    // No p(F) of the run has exceeded Pd yet (the later inspections clear it too).
    bool probNotExceeded = true;

    RunObserver* Observer() const { return environment.observer; }
    InspectionYears Years() const { return {project.run.start, project.run.step, project.run.end}; }
};

// Changes the run display by `change` and publishes it once.
template <class Change>
void ChangeDisplay(Project& project, Change&& change) {
    RunDisplay display = project.Display();
    change(display);
    project.SetDisplay(display);
}

// The run is over early: the progress display and the interrupt go and the person gets the
// controls back.
void EndEarly(Project& project);

// How a run that stopped with StopFlag ended: by the person's interrupt or by a failing step.
RunEnd StoppedEnd(const Project& project);

// Steps 1 to 6: the checks of the interval count and epsilon, the headings, the cleared results,
// and the input histograms that are missing. An epsilon its check refuses (one from a file, which
// no field check has seen) refuses the run: no range walk could end with it.
std::optional<RunEnd> PrepareRun(RunContext& run);

// Steps 7 to 9: the years from the remembered texts, the warning for a step other than 1, the
// refusal of a zero step and the confirmation of the range.
std::optional<RunEnd> SettleYears(RunContext& run);

// Step 11: the stress range, ΔS^m, R(ad) and R(aac), unless still valid from an earlier run.
std::optional<RunEnd> FormYearIndependentHistograms(RunContext& run);

// Steps 12 to 14: the years themselves, with the breakdown rule.
std::optional<RunEnd> ComputeYears(RunContext& run);

// Steps 16 to 18: the first and later inspections and the U-D-F report.
RunEnd PlanInspectionsAndReport(RunContext& run);

}  // namespace ferrolyt::run_detail
