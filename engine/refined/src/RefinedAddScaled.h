#pragma once

#include <cstddef>

namespace ferrolyt::refined {

// target[i] += factor·source[i], i < count, for arrays that do not overlap: the inner loop of the
// refined computation's convolutions, where nearly all of its time goes.
void AddScaled(double* __restrict__ target, const double* __restrict__ source, std::ptrdiff_t count,
               double factor);

}  // namespace ferrolyt::refined
