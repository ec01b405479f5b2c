// The searches that find where a density becomes negligible, walking in steps of h from a start
// point both ways. Each returns the range it found; the catalogue's range rules decide what to do
// with it (several types then put the lower end at 0).
#pragma once

#include "distributions/DistributionDensity.h"

namespace ferrolyt {

struct ValueRange {
    double min = 0.0;
    double max = 0.0;
};

struct SearchOutcome {
    ValueRange range;
    // False when a walk could not end: the step no longer moves x, or the walk took more than
    // kMaxSearchSteps steps. The density never fell below the threshold, so there is no range.
    bool ended = true;
};

// A guard against endless walks only; any sensible search ends after far fewer steps.
inline constexpr long kMaxSearchSteps = 100'000'000;

// Relative search, symmetric variant (Normal, Cauchy, Laplace, Logistic, Studentovo): the
// threshold is ε·f(x0). Upwards x grows while f(x) > T and Xmax is the first point at or below T;
// downwards likewise for Xmin.
SearchOutcome SymmetricSearch(const DistributionShape& shape, double x0, double step,
                              double epsilon);

// Relative search, one-sided variant (LogNormal_2P, Gumbel, Fisher-Tippett, LogNormal_3P): walks
// while |f(x)/f(x0)| > ε; the downward walk also stops where the density equals f(x0) again.
SearchOutcome OneSidedSearch(const DistributionShape& shape, double x0, double step,
                             double epsilon);

// Absolute search (Weibull, Rayleigh, Lévy, Gama, Snedecorovo, X2): the threshold is ε itself.
// Each walk stops also where the density stops changing; the downward one stops as soon as x
// falls below 0.
SearchOutcome AbsoluteSearch(const DistributionShape& shape, double x0, double step,
                             double epsilon);

}  // namespace ferrolyt
