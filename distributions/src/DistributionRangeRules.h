// The per-type part of PrepareType: the search step h, the scaling of ε and the range.
#pragma once

#include <optional>

#include "distributions/DistributionCatalogue.h"

namespace ferrolyt {

// Sets distribution.step, distribution.epsilon (from request.epsilon) and distribution.range
// for the shape already in `distribution`. In fitting mode the range arrives as [Dmin, Dmax].
std::optional<PreparationError> ApplyRangeRule(const PreparationRequest& request,
                                               PreparedDistribution& distribution);

}  // namespace ferrolyt
