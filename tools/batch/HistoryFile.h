#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "model/InspectionHistory.h"
#include "texts/Language.h"

namespace ferrolyt::batch {

// An inspection history read from CSV text, or the message that refuses it (naming the line).
struct HistoryReading {
    std::optional<InspectionHistory> history;
    std::vector<int> lines;  // the line of each record
    std::string error;
};

// The header `year,outcome,size_mm,sd_mm`, then one record a line: a whole year 0..300 not
// before the one above, the outcome `none`, `crack` or `repaired`, and for a crack its measured
// size [mm] above zero and the standard deviation of the measurement (empty:
// `defaultDeviation`); the other outcomes leave both fields empty. Blank lines and a CR before a
// line's end are passed over. Numbers are read as every number the program takes in.
HistoryReading ReadInspectionHistory(std::string_view text, double defaultDeviation,
                                     const Language& language);

}  // namespace ferrolyt::batch
