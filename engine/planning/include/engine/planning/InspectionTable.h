#pragma once

#include "model/InspectionPlan.h"
#include "model/ResultsTable.h"

namespace ferrolyt::inspection_detail {

// The planning steps through years as the run's range and step give them, which can take a look
// one year past the end (the lower-bound search) or past a range that does not end on a step.
// Years outside the table read as a cleared cell, which is what the run leaves in years it did
// not compute.
inline bool InTable(int year) {
    return year >= 0 && year <= ResultsTable::kLastYear;
}

inline double Probability(const ResultsTable& table, int block, ResultsTable::Event event,
                          int year) {
    return InTable(year) ? table.At(block, event, year) : 0.0;
}

// Enters later inspection `inspection`, whose block reaches Pd in `year`, into the table (the 11th
// has no row). False when that year lies at or past the run's end year: the inspections found so
// far are all there are, and the count says so.
inline bool EnterLaterInspection(InspectionPlan& plan, int inspection, int year, int endYear) {
    if (year >= endYear) {
        plan.inspectionCount = inspection - 1;
        return false;
    }
    if (inspection <= InspectionPlan::kTableRows) {
        InspectionTableRow& row = plan.Row(inspection);
        row.number = InspectionNumberText(inspection);
        row.interval = InspectionIntervalText(year - 1, year);
    }
    return true;
}

}  // namespace ferrolyt::inspection_detail
