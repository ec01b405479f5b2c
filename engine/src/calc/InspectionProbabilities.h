#pragma once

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

}  // namespace ferrolyt::inspection_detail
