#pragma once

#include <vector>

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

}  // namespace ferrolyt
