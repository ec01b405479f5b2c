// The chosen type drawn over the data: the data histogram on a value axis, and over it the fitted
// histogram and the type's maximum-likelihood density, each scaled to the probability a class of
// the data histogram would hold, so that all three read on one probability axis.
#pragma once

#include <span>
#include <vector>

#include "rawdata/MaximumLikelihood.h"

namespace ferrolyt {

struct OverlayPoint {
    double x = 0.0;
    double y = 0.0;

    bool operator==(const OverlayPoint&) const = default;
};

struct FitOverlay {
    // The data histogram's outline: a step at every class edge, from the lower edge of the first
    // class to the upper edge of the last, each class at its probability.
    std::vector<OverlayPoint> dataSteps;
    // The fitted histogram at its class values, each probability times (data class width /
    // fitted class width), over the total of its probabilities.
    std::vector<OverlayPoint> fitted;
    // The likelihood density times the data class width at `samples` points across the data
    // histogram's edges; empty for a type without a likelihood fit.
    std::vector<OverlayPoint> likelihood;
    double lowerEdge = 0.0;
    double upperEdge = 0.0;
};

// The data histogram has dataProbabilities.size() classes whose values run evenly from
// dataFirstClass to dataLastClass; the fitted one likewise. Empty parts for a histogram of fewer
// than two classes or without probability.
FitOverlay MakeFitOverlay(std::span<const double> dataProbabilities, double dataFirstClass,
                          double dataLastClass, std::span<const double> fittedProbabilities,
                          double fittedFirstClass, double fittedLastClass,
                          const LikelihoodFit& likelihood, int samples = 200);

}  // namespace ferrolyt
