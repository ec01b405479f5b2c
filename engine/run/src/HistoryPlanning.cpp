// The plan from an inspection history, written into the project as a run's results.
#include "engine/run/HistoryPlanning.h"

#include <memory>

#include "engine/refined/RefinedHistoryPlan.h"
#include "engine/refined/RefinedProjectInputs.h"
#include "model/EngineStep.h"
#include "texts/MessageFormat.h"

namespace ferrolyt {
namespace {

constexpr int kEndYearBelowPd = 234;
constexpr int kDueAtLastRecord = 820;
constexpr int kNextAfterHistory = 821;
constexpr int kImpossibleRecord = 822;

void Enter(ResultsTable& table, int block, int year, const RefinedEvents& events) {
    table.At(block, ResultsTable::kU, year) = events.pU;
    table.At(block, ResultsTable::kD, year) = events.pD;
    table.At(block, ResultsTable::kF, year) = events.pF;
}

}  // namespace

HistoryPlanEnd PlanFromInspectionHistory(Project& project, const InspectionHistory& history,
                                         int threads) {
    if (history.empty()) return HistoryPlanEnd::Planned;
    RefinedModelError error;
    std::unique_ptr<RefinedModel> model;
    RefinedHistoryPlan plan;
    const bool finished = RunEngineStep(project, [&] {
        project.ProcName = "procedure InspectionHistory (refined computation)";
        model = RefinedModel::Make(InputsForHistory(RefinedInputsOf(project), history),
                                   project.run.end, &error);
        if (!model) return;
        plan = PlanFromHistory(*model, history, project.run.designProbability,
                               project.inputs.LaterInspectionsFromLowerBound(),
                               InspectionPlan::kTableRows, threads);
    });
    if (!finished) return HistoryPlanEnd::Stopped;
    if (!model) {
        project.ShowError(error.text);
        return HistoryPlanEnd::Stopped;
    }
    if (plan.impossibleRecord) {
        project.ShowError(FormatMessage(project.Text(kImpossibleRecord),
                                        {std::to_string(history[*plan.impossibleRecord].year)}));
        return HistoryPlanEnd::Impossible;
    }

    // The run's accuracy check compares its own first inspection, not the one after the records:
    // beside the plan it would read as the plan's.
    project.run.accuracy.reset();
    project.run.plannedFromHistory = true;
    // A table of sensitivities computed before belongs to the run, not to the plan.
    project.sensitivity.reset();

    // Before the first record nothing is known of the structure but the inputs: block 0 keeps the
    // run's own probabilities there (the plan may take a0 on finer intervals, see
    // InputsForHistory, which moves them in the last digits).
    ResultsTable& table = project.results;
    for (int year : project.run.computedYears) {
        if (year < 0 || year >= static_cast<int>(plan.given.size())) continue;
        if (year >= history.front().year) {
            Enter(table, 0, year, plan.given[static_cast<std::size_t>(year)]);
        }
        for (int block = 1; block <= ResultsTable::kLastBlock; ++block) {
            Enter(table, block, year, RefinedEvents{0.0, 0.0, 0.0});
        }
    }
    InspectionPlan& inspections = project.inspections;
    for (InspectionTableRow& row : inspections.rows) row = InspectionTableRow{};
    for (std::vector<InspectionChartPoint>& curve : inspections.curves) curve.clear();
    inspections.refinementBracket.reset();
    inspections.inspectionCount = static_cast<int>(plan.blocks.size());
    for (std::size_t k = 0; k < plan.blocks.size(); ++k) {
        const RefinedHistoryPlan::Block& block = plan.blocks[k];
        const int number = static_cast<int>(k) + 1;
        InspectionTableRow& row = inspections.Row(number);
        row.number = InspectionNumberText(number);
        row.interval = InspectionIntervalText(block.reachesPd - 1, block.reachesPd);
        if (number > ResultsTable::kLastBlock) continue;
        for (std::size_t y = 0; y < block.years.size(); ++y) {
            const int year = block.inspection + static_cast<int>(y);
            if (year <= ResultsTable::kLastYear) Enter(table, number, year, block.years[y]);
        }
    }
    if (plan.dueAtLastRecord) {
        inspections.firstInspectionText =
            FormatMessage(project.Text(kDueAtLastRecord), {std::to_string(plan.lastRecord)});
        return HistoryPlanEnd::DueNow;
    }
    if (plan.blocks.empty()) {
        inspections.firstInspectionText = project.Text(kEndYearBelowPd);
        return HistoryPlanEnd::NotReachingPd;
    }
    const int reach = plan.blocks.front().reachesPd;
    inspections.firstInspectionText =
        project.Text(kNextAfterHistory) + std::to_string(reach - 1) + " - " + std::to_string(reach);
    inspections.tablesShown = true;
    return HistoryPlanEnd::Planned;
}

}  // namespace ferrolyt
