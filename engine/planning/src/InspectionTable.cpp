// The inspection table after the plans of either computation: rows without an inspection say so.
#include "engine/planning/InspectionPlanning.h"

namespace ferrolyt {
namespace {

constexpr int kNoFurtherInspection = 254;

}  // namespace

void CloseInspectionTable(Project& project, InspectionPlan& plan, const InspectionYears& years,
                          bool probNotExceeded) {
    if (probNotExceeded && years.step == 1 && years.start != years.end) {
        project.ShowWarning(project.Text(kNoFurtherInspection));
    }
    plan.inspectionCount = InspectionPlan::kTableRows;
    for (int row = 1; row <= InspectionPlan::kTableRows; ++row) {
        InspectionTableRow& cells = plan.Row(row);
        if (!cells.interval.empty()) continue;
        --plan.inspectionCount;
        cells.number = InspectionNumberText(row);
        cells.interval = InspectionNotCalculatedText(project.language);
    }
    plan.secondInspectionTableShown = plan.inspectionCount > 1;
}

}  // namespace ferrolyt
