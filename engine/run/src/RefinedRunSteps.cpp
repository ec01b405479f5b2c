// The refined computation inside the calculation run: its model from the input histograms and
// the years of block 0.
#include "CalculationRunSteps.h"
#include "engine/refined/RefinedProjectInputs.h"
#include "model/EngineStep.h"

namespace ferrolyt::run_detail {
namespace {

constexpr const char* kRefinedProcName = "Refined computation";

}  // namespace

// Needs the end year that SettleYears puts into the run state. The model is kept in the run, where
// its presence turns ComputeYear to the refined computation.
std::optional<RunEnd> PrepareRefinedModel(RunContext& run) {
    Project& project = run.project;
    RefinedModelError error;
    const bool finished = RunEngineStep(project, [&] {
        project.ProcName = kRefinedProcName;
        run.refinedModel = RefinedModel::Make(RefinedInputsOf(project), project.run.end, &error);
    });
    if (!finished) return RunEnd::Stopped;
    // The step finished but Make gave no model, so the reason is shown and the routine stopped
    // here.
    if (!run.refinedModel) {
        project.ShowError(error.text);
        project.StopRoutine();
        return RunEnd::Stopped;
    }
    return std::nullopt;
}

// Requires the model from PrepareRefinedModel. The events go into block 0 only once the step has
// finished, so a fault writes no partial result here.
bool ComputeRefinedYear(RunContext& run, int year) {
    Project& project = run.project;
    RefinedEvents events;
    const bool finished = RunEngineStep(project, [&] {
        project.ProcName = kRefinedProcName;
        events = run.refinedModel->Year(year);
    });
    if (!finished) return false;
    project.results.At(0, ResultsTable::kU, year) = events.pU;
    project.results.At(0, ResultsTable::kD, year) = events.pD;
    project.results.At(0, ResultsTable::kF, year) = events.pF;
    return true;
}

}  // namespace ferrolyt::run_detail
