#pragma once

#include <cstdint>
#include <span>

#include "model/OneBasedArray.h"

namespace ferrolyt {

// Capacity of every histogram of the program, and the largest interval count a histogram may have.
inline constexpr int kHistogramCapacity = 256;

using Probabilities = OneBasedArray<double, kHistogramCapacity>;

// A discrete random quantity: the probabilities of N equal-width intervals of its value.
//
// Engine convention: interval i (1..N) has the value Min + (i - 1)·dx and covers half a width on
// either side, so the histogram's outer edges lie at Min - dx/2 and Max + dx/2. Not every
// histogram keeps Max - Min = (N - 1)·dx (a fresh result grid leaves (N - 2)·dx, and some copies
// store edges in Min and Max), so interval values always come from Min and dx; Max is a bound.
//
// Working convention: a histogram freshly produced by the parametric generator or the raw-data
// analysis keeps its outer edges in Min and Max with dx = (Max - Min)/N. ConvertToEngineConvention
// turns it into the engine convention when it is bound to an input quantity.
//
// Positions above N are ignored by every operation and may hold stale values; copies carry all
// 256 positions along.
struct Histogram {
    Probabilities p;           // p[1..N]
    std::int32_t N = 0;        // number of intervals, 1..256
    double Min = 0.0;          // value of interval 1
    double Max = 0.0;          // value of interval N
    double dx = 0.0;           // interval width
    double Range = 0.0;        // Max - Min as the producing step left it
    long double Total = 0.0L;  // count scale: how many observations the histogram stands for

    // Value of interval i in the engine convention.
    double Value(int i) const { return Min + static_cast<double>(i - 1) * dx; }
    double LowerEdge() const { return Min - dx / 2; }
    double UpperEdge() const { return Max + dx / 2; }

    // The meaningful probabilities p[1..N], e.g. for the statistics of the shared library.
    std::span<const double> Meaningful() const { return p.first(N); }

    bool operator==(const Histogram&) const = default;
};

// Binds a working-convention histogram to an input slot: Min and Max move half a width inwards to
// become interval values and dx becomes their distance over N - 1 intervals. N and all 256
// positions are copied; Range is not touched (nothing reads it from an input slot). Input slots
// hold their count scale as a double, so Total is rounded to double precision here.
void ConvertToEngineConvention(const Histogram& working, Histogram& slot);

}  // namespace ferrolyt
