/*
 * Clears the results of an inspection plan before a run and formats the cells of its table,
 * padding with leading blanks to place the text in the column.
 */
#include "model/InspectionPlan.h"

#include "texts/MessageTexts.h"

namespace ferrolyt {
namespace {

constexpr int kNotCalculated = 256;

}  // namespace

// Rows and curves are emptied but not removed, so their number stays the same and whatever else a
// row holds survives into the new run.
void InspectionPlan::StartRun() {
    for (InspectionTableRow& row : rows) row.interval.clear();
    firstInspectionText.clear();
    tablesShown = false;
    secondInspectionTableShown = false;
    for (std::vector<InspectionChartPoint>& curve : curves) curve.clear();
}

std::string InspectionNumberText(int inspection) {
    const std::string digits = std::to_string(inspection);
    // The column is ten characters wide; longer numbers do not occur (at most 11 inspections).
    return std::string(digits.size() < 10 ? 10 - digits.size() : 0, ' ') + digits;
}

std::string InspectionIntervalText(int lowerYear, int upperYear) {
    return std::string(10, ' ') + std::to_string(lowerYear) + "  -  " + std::to_string(upperYear);
}

std::string InspectionNotCalculatedText(const Language& language) {
    return std::string(6, ' ') + TextCis(language, kNotCalculated);
}

}  // namespace ferrolyt
