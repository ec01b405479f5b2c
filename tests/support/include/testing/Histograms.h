#pragma once

#include <vector>

#include "engine/Histogram.h"

namespace ferrolyt::testing {

// A histogram of interval values: p[i] at Min + (i - 1)·dx for the given probabilities.
inline Histogram MakeHistogram(double min, double dx, const std::vector<double>& p) {
    Histogram h;
    h.N = static_cast<int>(p.size());
    h.Min = min;
    h.dx = dx;
    h.Max = min + (h.N - 1) * dx;
    h.Range = h.Max - h.Min;
    for (int i = 1; i <= h.N; ++i) h.p[i] = p[static_cast<std::size_t>(i - 1)];
    return h;
}

// The probabilities p[1..N] of a histogram.
inline std::vector<double> MeaningfulOf(const Histogram& h) {
    return {h.p.data(), h.p.data() + h.N};
}

}  // namespace ferrolyt::testing
