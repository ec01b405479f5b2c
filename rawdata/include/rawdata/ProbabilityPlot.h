// The points of a probability-probability plot: the shown histogram's distribution function at
// each measured value against the value's plotting position. Beside the Q-Q plot, which shows
// the tails, it shows where in the middle of the data a fit strays.
#pragma once

#include <span>
#include <vector>

#include "rawdata/QuantilePlot.h"

namespace ferrolyt {

// One point per measured value (or per evenly spaced rank, up to `maxPoints`): `model` the
// histogram's distribution function at the j-th of n ascending values, `data` (j - 1/2)/n. The
// histogram's classes are laid out as for QuantilePlotPoints, each spreading its probability
// evenly over its interval. Empty without values, with fewer than two classes or without
// probability.
std::vector<QuantilePoint> ProbabilityPlotPoints(std::span<const double> sortedValues,
                                                 std::span<const double> probabilities,
                                                 double firstClass, double lastClass,
                                                 int maxPoints = 400);

}  // namespace ferrolyt
