/*
 * Orders the fitted rows by one column's values and judges whether a row's median and deviation
 * make it a plausible description of the data. The order comes back as zero-based positions into
 * the given values, and equal values keep their sequence.
 */
#include "rawdata/CharTableSorting.h"

#include <algorithm>
#include <cmath>
#include <numeric>

namespace ferrolyt {
namespace {

// A fitted type whose standard deviation strays further than this from the data's is not a
// plausible description of them.
constexpr double kLeastPlausibleDeviation = 0.75;
constexpr double kMostPlausibleDeviation = 1.25;

}  // namespace

bool HasDistanceSort(CharTableSortKey key) {
    return key == CharTableSortKey::Mean || key == CharTableSortKey::StandardDeviation ||
           key == CharTableSortKey::Skewness;
}

std::vector<int> SortedRowOrder(std::span<const double> values, std::optional<double> reference) {
    std::vector<int> order(values.size());
    std::iota(order.begin(), order.end(), 0);
    const auto value = [&](int row) { return values[static_cast<std::size_t>(row)]; };
    // With a reference the nearest value comes first, on either side of it: for 5, the values 9,
    // 4, 7 give the order 1, 2, 0.
    if (reference) {
        std::stable_sort(order.begin(), order.end(), [&](int a, int b) {
            return std::abs(value(a) - *reference) < std::abs(value(b) - *reference);
        });
    } else {
        std::stable_sort(order.begin(), order.end(),
                         [&](int a, int b) { return value(a) > value(b); });
    }
    return order;
}

// Both limits are inclusive: a data deviation of 2 admits 1.5 to 2.5. A median of 0 fails whatever
// the deviation.
bool IsPlausibleRow(const CharTableRow& row, double dataStandardDeviation) {
    const double deviation = CellValue(row, kStandardDeviationColumn);
    return CellValue(row, kMedianColumn) != 0 &&
           deviation >= kLeastPlausibleDeviation * dataStandardDeviation &&
           deviation <= kMostPlausibleDeviation * dataStandardDeviation;
}

}  // namespace ferrolyt
