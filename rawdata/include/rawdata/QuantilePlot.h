// The points of a quantile-quantile plot: measured values against the quantiles of a histogram,
// so a person can judge by eye where a fitted distribution follows the data and where it leaves
// them (most often in a tail).
#pragma once

#include <span>
#include <vector>

namespace ferrolyt {

struct QuantilePoint {
    double model = 0.0;  // the histogram's quantile at the value's plotting position
    double data = 0.0;   // the measured value

    bool operator==(const QuantilePoint&) const = default;
};

// One point per measured value (or, for more than `maxPoints` values, per evenly spaced rank):
// the j-th of n ascending values at the plotting position (j - 1/2)/n, and the quantile of the
// histogram there. The histogram's n classes are spaced evenly from the first class value to the
// last one; each class spreads its probability evenly over its interval, so its distribution
// function is piecewise linear. Empty without values, with fewer than two classes or without
// probability.
std::vector<QuantilePoint> QuantilePlotPoints(std::span<const double> sortedValues,
                                              std::span<const double> probabilities,
                                              double firstClass, double lastClass,
                                              int maxPoints = 400);

}  // namespace ferrolyt
