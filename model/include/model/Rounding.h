#pragma once

#include <cmath>
#include <cstdint>

namespace ferrolyt {

// Every real that becomes an interval index or a count is rounded to the nearest integer with ties
// to even (2.5 -> 2, 3.5 -> 4, -0.5 -> 0), under the default rounding mode. A value that has no
// 64-bit integer (NaN, infinite, too large) raises the invalid-operation flag, which the running
// engine step then reports.
inline std::int64_t RoundHalfToEven(double x) {
    return std::llrint(x);
}
inline std::int64_t RoundHalfToEven(long double x) {
    return std::llrint(x);
}

}  // namespace ferrolyt
