// How closely a fitted histogram follows the histogram of the data, which fits are good enough to
// offer, and their ranking.
#pragma once

#include <span>

#include "rawdata/FitResults.h"

namespace ferrolyt {

// What the tightness needs to know of the data histogram y[1..n]: the mean probability (1/n when
// the probabilities add up to 1) and the square of their probability-weighted deviation,
// Σ y·(y - ȳ)².
struct TightnessReference {
    double meanProbability = 0.0;
    double weightedDeviationSquared = 0.0;
};
TightnessReference DataTightnessReference(std::span<const double> dataHist, int n);

// The tightness of a fitted histogram of n classes over the same classes as the data histogram,
// by the shared library: 1 for a histogram equal to the data's, smaller the further it strays.
// 0 when the data's probabilities do not deviate at all (every class equally full), since
// nothing can then be told apart.
double Tightness(std::span<const double> fitted, std::span<const double> dataHist, int n,
                 const TightnessReference& reference);

// A fit is offered only with a tightness in (0.0001, 1]: a value above 1 or a NAN is an
// artefact, and one this small means the shapes have next to nothing in common.
bool IsAcceptedTightness(double tightness);

// Sorts the positions by tightness, largest first, carrying the type order and the parameter
// descriptions along. Equal tightness values keep the order they had, so types that fit equally
// well stay in catalogue order. False when no position has a tightness above 0.
bool RankByTightness(FitResults& results);

}  // namespace ferrolyt
