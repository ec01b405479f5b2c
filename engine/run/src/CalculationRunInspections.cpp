// The end of a run: the inspections found from its years and the U-D-F report.
#include "CalculationRunSteps.h"
#include "engine/classic/ClassicLaterInspections.h"
#include "engine/planning/InspectionPlanning.h"
#include "engine/refined/RefinedLaterInspections.h"
#include "engine/report/ProbabilityDepartures.h"
#include "engine/report/UdfReport.h"

namespace ferrolyt::run_detail {

// True also covers the cases where nothing is written by choice: no dialog to ask with, a
// cancelled dialog or an overwrite not confirmed. False comes only from WriteUdfReport.
bool WriteReport(RunContext& run) {
    Project& project = run.project;
    const RunEnvironment& environment = run.environment;
    if (!environment.chooseReportFile) return true;
    const std::optional<std::filesystem::path> path =
        environment.chooseReportFile(ProposedUdfReportName(project.inputs));
    if (!path || !ConfirmReportOverwrite(project, *path)) return true;
    project.folders.FileUsed(*path);
    if (RunObserver* observer = run.Observer()) observer->ReportWritten(*path);
    return WriteUdfReport(project, *path, project.inspections, run.Years(),
                          environment.captions.loadTypeText);
}

RunEnd PlanInspectionsAndReport(RunContext& run) {
    Project& project = run.project;
    const RunState& state = project.run;
    const InspectionYears years = run.Years();

    if (state.designProbability > 0 && state.step >= 1) {
        const bool found =
            FindFirstInspection(project, project.inspections, years, run.refinementRun);
        // Decided before the search result is looked at, so the button appears even when no first
        // inspection was found. A step of 5, say, leaves years between the computed ones to
        // refine; a step of 1 leaves none.
        if (state.step > 1 && !project.StopFlag) {
            ChangeDisplay(project, [](RunDisplay& display) { display.refinementVisible = true; });
        }
        // Leaves before the later inspections, the closing of the table and the report. A StopFlag
        // set during a successful search ends the same way.
        if (!found || project.StopFlag) return RunEnd::FirstInspectionNotFound;
        ChangeDisplay(project, [](RunDisplay& display) {
            display.resultsChartEnabled = true;
            display.spreadsheetEnabled = true;
            display.projectSaveEnabled = true;
        });
    }

    // Later inspections need every year, so only a year-by-year run over a range looks for them.
    if (project.inputs.yearStepText == "1" && state.start != state.end) {
        // The pointer is null in a classic run, so it also selects which of the two planners
        // matches the model that gave the years.
        if (run.refinedModel) {
            PlanRefinedLaterInspections(project, project.inspections, years, run.probNotExceeded,
                                        *run.refinedModel, run.environment.threads);
        } else {
            PlanLaterInspections(project, project.inspections, years, run.probNotExceeded);
        }
    }
    // Also reached when both searches above were skipped, as for a single year with step 0.
    CloseInspectionTable(project, project.inspections, years, run.probNotExceeded);
    WarnOfProbabilityDeparture(project);

    // A cancelled dialog makes WriteReport return true, so such a run still counts as Finished.
    if (project.inputs.ControlPrintOn() && !WriteReport(run)) return RunEnd::ReportNotWritten;
    return RunEnd::Finished;
}

}  // namespace ferrolyt::run_detail
