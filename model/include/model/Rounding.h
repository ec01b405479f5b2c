#pragma once

#include <cmath>
#include <cstdint>

namespace ferrolyt {

// Every real that becomes an interval index or a count is rounded to the nearest integer with ties
// to even (2.5 -> 2, 3.5 -> 4, -0.5 -> 0), under the default rounding mode. A value that has no
// 64-bit integer (NaN, infinite, too large) raises the invalid-operation flag, which the running
// engine step then reports.
inline std::int64_t RoundHalfToEven(double x) {
#if defined(__x86_64__) && defined(__SSE2__)
    // The conversion instruction under the current rounding mode is what the C library's llrint
    // runs on this platform, with the same result and flags; inline, it saves a call in the
    // placement loops, which round hundreds of thousands of values per year. Volatile, so that it
    // runs where it stands and raises its flag even when its result goes unused, as the call did.
    std::int64_t rounded;
    asm volatile("cvtsd2si %1, %0" : "=r"(rounded) : "x"(x));
    return rounded;
#else
    return std::llrint(x);
#endif
}
inline std::int64_t RoundHalfToEven(long double x) {
    return std::llrint(x);
}

}  // namespace ferrolyt
