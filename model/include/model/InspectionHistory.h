#pragma once

#include <optional>
#include <string>
#include <vector>

#include "texts/Language.h"

namespace ferrolyt {

// What one inspection of the structure found, or a repair.
enum class InspectionOutcome {
    kNoCrack,   // the crack of that year was below the inspection's ad
    kCrack,     // a crack was found and measured: `size` ± `deviation` [mm]
    kRepaired,  // the crack was replaced by a new initial crack
};

struct InspectionRecord {
    int year = 0;
    InspectionOutcome outcome = InspectionOutcome::kNoCrack;
    double size = 0.0;       // the measured crack [mm], for kCrack
    double deviation = 0.0;  // the standard deviation of its measurement [mm], for kCrack

    bool operator==(const InspectionRecord&) const = default;
};

// The records in the order they happened: years never decrease (a repair may follow a crack found
// in the same year).
using InspectionHistory = std::vector<InspectionRecord>;

// The standard deviation of a measured crack when a record gives none [mm].
inline constexpr double kDefaultMeasurementDeviation = 0.5;

// The last year a record may have: the last year the program computes.
inline constexpr int kLastRecordYear = 300;

// Why `record` cannot stand in a history after `previous` (null for the first record), in the
// words of `language`; nothing for a good record. A year is whole, 0 .. kLastRecordYear and not
// before the previous record's; a crack found has a measured size and a standard deviation above
// zero; the other outcomes have neither. Every reader of a history (its file, the window's table)
// refuses a record with this.
std::optional<std::string> InspectionRecordFault(const InspectionRecord& record,
                                                 const InspectionRecord* previous,
                                                 const Language& language);

// The first record of `history` that cannot stand where it is, and why; also a record after
// `endYear` when one is given (the run computes no year past it).
struct InspectionHistoryFault {
    std::size_t record = 0;
    std::string why;
};
std::optional<InspectionHistoryFault> FindInspectionHistoryFault(const InspectionHistory& history,
                                                                 std::optional<int> endYear,
                                                                 const Language& language);

}  // namespace ferrolyt
