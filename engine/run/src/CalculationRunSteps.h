#pragma once

// The parts of the calculation run, in the order the run calls them. Each returns nothing when
// the run goes on, or how the run ended.

#include <memory>
#include <optional>

#include "engine/refined/RefinedModel.h"
#include "engine/run/CalculationRun.h"
#include "model/InspectionPlan.h"

namespace ferrolyt::run_detail {

// One run: the project, what the caller lent it, and whether it refines the first-inspection
// bracket (the refinement button was shown when it started).
struct RunContext {
    Project& project;
    const RunEnvironment& environment;
    bool refinementRun = false;
    // Forming for the results file after the run: the results on show are of the same inputs and
    // stay.
    bool keepResults = false;
    // No p(F) of the run has exceeded Pd yet (the later inspections clear it too).
    bool probNotExceeded = true;
    // The refined computation of block 0, when the integration settings choose it.
    std::unique_ptr<RefinedModel> refinedModel{};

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

// Before the years: checks the interval count, epsilon and the spreads of C and B, sets the
// headings, clears the results and forms the input histograms that are missing. An epsilon its
// check refuses (one from a file, which no field check has seen) refuses the run: no range walk
// could end with it.
std::optional<RunEnd> PrepareRun(RunContext& run);

// Takes the years from the remembered texts, warns of a step other than 1, refuses a zero step and
// asks the person to confirm the range.
std::optional<RunEnd> SettleYears(RunContext& run);

// A classic run takes C at its mean and the model factor B = 1: when either has a spread, the
// person is told once (a warning) that this run leaves it out. A refinement run says nothing.
void WarnOfIgnoredSpread(RunContext& run);

// Forms the stress range, ΔS^m, R(ad) and R(aac), unless they are still valid from an earlier run.
std::optional<RunEnd> FormYearIndependentHistograms(RunContext& run);

// Computes the years themselves, stopping by the breakdown rule.
std::optional<RunEnd> ComputeYears(RunContext& run);

// The refined computation in place of the year-independent histograms: its model from the input
// histograms. A model that cannot be formed shows why and stops the run.
std::optional<RunEnd> PrepareRefinedModel(RunContext& run);

// Block 0 of `year` by the refined model; false when a fault stopped the run.
bool ComputeRefinedYear(RunContext& run, int year);

// The U-D-F report of the inspections found, to the file the environment chooses. False only when
// the report was to be written and could not be: a declined file is no failure.
bool WriteReport(RunContext& run);

// After the inspections: how far the run's p(F) and first inspection are from converged
// (project.run.accuracy; nothing when no year was computed).
void CheckAccuracy(RunContext& run);

// After the years: finds the first and later inspections and writes the U-D-F report.
RunEnd PlanInspectionsAndReport(RunContext& run);

// A run that stops after block 0 of its years: the same preparation, years and computation as
// RunCalculation, without the inspections, the report and the accuracy check. What a question
// asked of many moved copies of the inputs needs, where only block 0 counts.
RunEnd RunBlockZero(Project& project, const RunEnvironment& environment);

}  // namespace ferrolyt::run_detail
