// The orders in which the table of characteristics lists the fitted types.
#pragma once

#include <optional>
#include <span>
#include <vector>

#include "rawdata/CharTableRows.h"

namespace ferrolyt {

// The keys of the sort combo, 1..9 each sorting by the table column of the same number.
enum class CharTableSortKey : int {
    Tightness = 1,
    Median = 2,
    Mode = 3,
    Mean = 4,
    Variance = 5,
    StandardDeviation = 6,
    Variation = 7,
    Skewness = 8,
    Kurtosis = 9,
    // The likelihood criteria sort by the type's likelihood fit, smallest first, types without
    // one last.
    Aic = 10,
    Bic = 11,
    Ks = 12,
    Ad = 13
};

// Mean, standard deviation and skewness can also be sorted by their distance to a reference
// value instead of by size.
bool HasDistanceSort(CharTableSortKey key);

// The order of rows with the given key values, as indices into `values`: by distance
// |value - reference|, nearest first, when a reference is given, otherwise by value, largest
// first. Rows with equal keys keep their order.
std::vector<int> SortedRowOrder(std::span<const double> values, std::optional<double> reference);

// A fitted type describes the data plausibly when its median is not 0 (a median never reached
// reads as 0) and its standard deviation lies within [0.75, 1.25] times the data's.
bool IsPlausibleRow(const CharTableRow& row, double dataStandardDeviation);

}  // namespace ferrolyt
