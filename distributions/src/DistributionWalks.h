// The walks of the types that find their range in a way of their own rather than by one of the
// common searches: climbs to the mode, and threshold walks that respect a bounded support.
// Each returns nothing when the walk could not end (see SearchWalk).
#pragma once

#include <optional>

#include "distributions/DistributionSearch.h"

namespace ferrolyt {

struct ClimbRule {
    // A density value of 0 is assumed at and beyond this point (Beta_obecné's upper bound).
    std::optional<double> upperEnd;
    // Stop also where two successive values are equal (Snedecorovo, whose flat tail would
    // otherwise be climbed for ever).
    bool stopWhenFlat = false;
};

// From `start` upwards while the density does not decrease; the mode is the last point before
// the first decrease.
std::optional<double> ClimbToMode(const DistributionShape& shape, double start, double step,
                                  const ClimbRule& rule);

// Beta_v_nule from its mode m down towards 0 and up towards 1, with the threshold ε·f(m). An end
// that the walk reaches stays at 0 or 1.
std::optional<ValueRange> BetaInZeroWalk(const DistributionShape& shape, double mode, double step,
                                         double epsilon);

struct BetaUniversalWalkOutcome {
    ValueRange range;
    // The upward walk met two equal densities and stopped there (a failure in fitting mode).
    bool stoppedOnFlat = false;
};

// Beta_obecné from its mode m down towards a and up towards b, with the threshold ε·f(m).
std::optional<BetaUniversalWalkOutcome> BetaUniversalWalk(const DistributionShape& shape,
                                                          double mode, double step, double epsilon);

// Pareto from xm upwards while the density stays above ε·f(xm) and keeps changing; the upper
// end is the last point above the threshold.
std::optional<double> ParetoUpperEnd(const DistributionShape& shape, double xm, double step,
                                     double epsilon);

// Exponenciální and Half-Logistic: from `start` upwards while the density is above `threshold`.
// Returns the first point at or below it.
std::optional<double> FirstPointAtOrBelow(const DistributionShape& shape, double start, double step,
                                          long double threshold);

}  // namespace ferrolyt
