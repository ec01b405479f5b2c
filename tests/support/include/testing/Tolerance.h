#pragma once

#include <gtest/gtest.h>

#include <cmath>

namespace ferrolyt::testing {

// The one comparison of computed numbers in the suite: |actual - expected| <= max(atol,
// rtol·|expected|). NaN equals only NaN and an infinity only the same infinity, so a test can pin
// a value that is meant to be one of them. The failure names both numbers in full precision.
inline ::testing::AssertionResult AlmostEqual(long double actual, long double expected,
                                              long double rtol, long double atol = 0.0L) {
    const bool same = (std::isnan(actual) && std::isnan(expected)) ||
                      (std::isinf(expected) && actual == expected) ||
                      (std::isfinite(actual) && std::isfinite(expected) &&
                       std::fabs(actual - expected) <= std::fmax(atol, rtol * std::fabs(expected)));
    if (same) return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure()
           << ::testing::PrintToString(static_cast<double>(actual)) << " differs from "
           << ::testing::PrintToString(static_cast<double>(expected)) << " by more than rtol "
           << static_cast<double>(rtol) << " / atol " << static_cast<double>(atol);
}

}  // namespace ferrolyt::testing
