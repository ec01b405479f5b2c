#pragma once

#include "model/Histogram.h"

namespace ferrolyt {

// The shared operations on histograms. They work in place, allocate nothing and never throw: a
// floating-point fault (division by zero, overflow, invalid operation) is left in the exception
// flags for the running engine step to report.

// The largest 64-bit integer. A reciprocal sum above it is reduced by tens until it fits, so that
// it can serve as a count scale.
inline constexpr long double kLargestCountScale = 9223372036854775807.0L;

// Drops the zero intervals at both ends; interior zeros stay. Leaves the histogram untouched when
// p[1] and p[N] are both non-zero. Otherwise Min advances by one dx per leading zero, N becomes the
// number of kept intervals, Max := Min + (N - 1)·dx and Range := Max - Min; positions above the
// new N keep their old contents. An all-zero histogram ends with N = 0, Min advanced by the old
// N·dx and Max = Min - dx.
void TrimZeroEnds(Histogram& h);

// destination := histogram of k·X for X = source. Min and Max are multiplied by k as the caller
// passed them (interval values or edges); Range and dx by |k|. For k < 0 the probabilities are
// reversed and Min and Max swapped, so that Min < Max again. destination may be source.
void ScaleHistogram(Histogram& destination, const Histogram& source, double k);

// Divides p[1..n] by their sum. A zero sum raises the division-by-zero flag and leaves p as it is;
// the result is then false.
bool Normalise(Histogram& h, int n);

// Σ 1/p[i] over the non-zero p[1..n], in extended precision.
long double ReciprocalSum(const Histogram& h, int n);

// How a reciprocal sum too large for a count is brought down: most callers divide it by ten, the
// number of stress ranges in n years multiplies it by a tenth (the last bits can differ).
enum class ReciprocalSumReduction { DivideByTen, MultiplyByTenth };

// Normalises p[1..n], then zeroes every probability that the count scale R would round to zero
// observations, where R is the reciprocal sum reduced by tens to at most kLargestCountScale. The
// survivors are not renormalised. Returns the reduced R (some callers keep it as their Total);
// after a zero sum (division-by-zero flag raised) nothing is cut and the result is 0.
long double NormaliseAndCut(Histogram& h, int n,
                            ReciprocalSumReduction reduction = ReciprocalSumReduction::DivideByTen);

// The count scale of p[1..n]: 1/q for the smallest positive probability q (computed as s/(q·s)
// with the extended sum s, q starting at 1E300 so that no positive probability gives 1E-300).
// A zero sum makes it 0/0: NaN with the invalid-operation flag raised.
long double CountScale(const Histogram& h, int n);

}  // namespace ferrolyt
