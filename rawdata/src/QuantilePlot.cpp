/*
 * Pairs sorted data values with the quantiles a class histogram has at the same probabilities, the
 * points of a quantile plot. QuantilePlotPoints chooses the ranks and Quantile inverts the
 * histogram's cumulative sum for each.
 */
#include "rawdata/QuantilePlot.h"

#include <algorithm>
#include <cstddef>
#include <numeric>

namespace ferrolyt {
namespace {

// The quantile of the piecewise linear distribution function at the probability `target`
// (already scaled by the histogram's total).
double Quantile(std::span<const double> probabilities, double lowerEdge, double dx, double target) {
    // With probabilities 0.2 and 0.8, edge 0, dx 1 and target 0.6, the second class is reached
    // with 0.2 below it: 1 + 0.4 / 0.8 = 1.5.
    double below = 0.0;
    for (std::size_t k = 0; k < probabilities.size(); ++k) {
        const double p = probabilities[k];
        // Skipping empty classes avoids a division by zero.
        if (p > 0 && below + p >= target) {
            return lowerEdge + (static_cast<double>(k) + (target - below) / p) * dx;
        }
        below += p;
    }
    // Reached when rounding leaves the sum just short of the target; the upper edge is the answer
    // then.
    return lowerEdge + static_cast<double>(probabilities.size()) * dx;
}

}  // namespace

std::vector<QuantilePoint> QuantilePlotPoints(std::span<const double> sortedValues,
                                              std::span<const double> probabilities,
                                              double firstClass, double lastClass, int maxPoints) {
    std::vector<QuantilePoint> points;
    const std::size_t classes = probabilities.size();
    const double total = std::accumulate(probabilities.begin(), probabilities.end(), 0.0);
    // Fewer than two classes would make the divisor of dx zero.
    if (sortedValues.empty() || classes < 2 || !(total > 0) || maxPoints < 1) return points;
    const double dx = (lastClass - firstClass) / static_cast<double>(classes - 1);
    const double lowerEdge = firstClass - dx / 2;
    const std::size_t n = sortedValues.size();
    const std::size_t shown = std::min(n, static_cast<std::size_t>(maxPoints));
    points.reserve(shown);
    // Ten values and four points give the ranks 0, 3, 6 and 9.
    for (std::size_t i = 0; i < shown; ++i) {
        // Evenly spaced ranks, the first and the last value always among them.
        const std::size_t j = shown == 1 ? 0 : (i * (n - 1) + (shown - 1) / 2) / (shown - 1);
        // The half keeps the probability off 0 and 1: four values give 0.125 to 0.875.
        const double position = (static_cast<double>(j) + 0.5) / static_cast<double>(n);
        points.push_back(
            {Quantile(probabilities, lowerEdge, dx, position * total), sortedValues[j]});
    }
    return points;
}

}  // namespace ferrolyt
