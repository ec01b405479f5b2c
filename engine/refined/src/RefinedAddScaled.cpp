// The multiply-add of the refined computation's convolutions.
#include "RefinedAddScaled.h"

namespace ferrolyt::refined {

void AddScaled(double* __restrict__ target, const double* __restrict__ source, std::ptrdiff_t count,
               double factor) {
    // Four at a time: the build's cheapest vectoriser leaves a loop of unknown length scalar, but
    // packs these independent statements into vector operations.
    std::ptrdiff_t i = 0;
    for (; i + 4 <= count; i += 4) {
        target[i] += factor * source[i];
        target[i + 1] += factor * source[i + 1];
        target[i + 2] += factor * source[i + 2];
        target[i + 3] += factor * source[i + 3];
    }
    for (; i < count; ++i) target[i] += factor * source[i];
}

}  // namespace ferrolyt::refined
