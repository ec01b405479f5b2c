// Small helpers shared by the guarded special functions. Everything here avoids the ordered
// comparisons and the arithmetic that would raise the invalid-operation or overflow flag, so the
// functions built on them stay silent for NaN, infinite and huge arguments.
#pragma once

#include <bit>
#include <cmath>
#include <cstdint>
#include <limits>

#include "distributions/SpecialFunctions.h"

// The guards only work if the compiler keeps every floating-point operation behind the test that
// protects it. GCC does so by default; Clang would hoist conversions and divisions out of their
// branches unless told that the flags matter in the files that include this header.
#if defined(__clang__)
#pragma STDC FENV_ACCESS ON
#endif

namespace ferrolyt::detail {

// Decided on the bits: even a comparison of a signalling NaN with itself would raise the flag.
inline bool IsNaN(double x) {
    return (std::bit_cast<uint64_t>(x) & 0x7FFFFFFFFFFFFFFFu) > 0x7FF0000000000000u;
}

inline double QuietNaN() {
    return std::numeric_limits<double>::quiet_NaN();
}

// An infinite argument is taken as the substitute for infinity, so that later steps can never
// form inf·0 or inf - inf.
inline double FiniteOrBig(double x) {
    if (std::isinf(x)) return std::signbit(x) ? -BigNumber : BigNumber;
    return x;
}

// Rounds an extended result to a double; a magnitude past the double range (including an
// infinity) becomes ±BigNumber instead of raising the overflow flag. A quiet NaN passes through.
inline double SaturateToDouble(long double v) {
    constexpr long double largest = std::numeric_limits<double>::max();
    if (std::isgreater(std::fabs(v), largest)) return std::signbit(v) ? -BigNumber : BigNumber;
    return static_cast<double>(v);
}

// e^t for a non-NaN extended argument, with the substitutes of the exponential: 0 below
// ExpArgLow, BigNumber above ExpArgHigh.
double ExpExtendedToDouble(long double t);

}  // namespace ferrolyt::detail
