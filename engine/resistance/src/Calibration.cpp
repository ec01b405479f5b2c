/*
 * Picks, once at construction, the one or two cubics that F evaluates later, so no table is
 * searched during integration. Tension and pure bending ignore the span ratio; the two bending
 * cases with supports look it up among the breakpoints. F returns lower_ alone while between_ is
 * false, and the paths that return without setting it rely on that default.
 */
#include "engine/resistance/Calibration.h"

#include <array>
#include <cstddef>

namespace ferrolyt {
namespace {

constexpr CalibrationPolynomial kTensionPolynomial{1.1082, 0.6956, 1.2486, 8.415};
constexpr CalibrationPolynomial kPureBendingPolynomial{1.1211, -1.1975, 5.0694, -3.4248};

// The tabulated span-to-height ratios of the bending tests with supports.
constexpr std::size_t kBreakpointCount = 5;
constexpr std::array<double, kBreakpointCount> kSpanRatios = {2.0, 4.0, 8.0, 16.0, 80.0};

// Row i belongs to kSpanRatios[i], here and in the four-point table, so the three arrays must
// change together.
constexpr std::array<CalibrationPolynomial, kBreakpointCount> kThreePointPolynomials = {{
    {1.0259, -1.4659, 4.9318, -2.4637},
    {1.0691, -1.3496, 5.1865, -3.3509},
    {1.0963, -1.3052, 5.2829, -3.5972},
    {1.1079, -1.2328, 5.0551, -3.2837},
    {1.118, -1.1964, 5.0176, -3.3127},
}};

constexpr std::array<CalibrationPolynomial, kBreakpointCount> kFourPointPolynomials = {{
    {1.2505, -1.7928, 6.3295, -4.4492},
    {1.1535, -1.2847, 5.1957, -3.5502},
    {1.1202, -1.1634, 4.8443, -3.0085},
    {1.1222, -1.2277, 5.2654, -3.7958},
    {1.1179, -1.1235, 4.5993, -2.5619},
}};

}  // namespace

CalibrationFunction::CalibrationFunction(int loadType, double height, double spanOverHeight)
    : loadType_(loadType), height_(height), spanOverHeight_(spanOverHeight) {
    switch (loadType) {
        case kTension:
            lower_ = kTensionPolynomial;
            return;
        case kPureBending:
            lower_ = kPureBendingPolynomial;
            return;
        case kThreePointBending:
        case kFourPointBending:
            break;
        default:
            return;  // no polynomial: F = 0
    }
    const auto& table =
        loadType == kThreePointBending ? kThreePointPolynomials : kFourPointPolynomials;
    // Up to the first ratio and beyond the last the end polynomials hold; a ratio that equals a
    // breakpoint takes that breakpoint's polynomial as it stands.
    lower_ = table.back();
    if (spanOverHeight <= kSpanRatios.front()) {
        lower_ = table.front();
        return;
    }
    // Relies on ascending ratios: the first one not below s/h ends the search. At s/h = 100 none
    // does, and the last row set above stays.
    for (std::size_t upper = 1; upper < kBreakpointCount; ++upper) {
        if (spanOverHeight > kSpanRatios[upper]) continue;
        if (spanOverHeight == kSpanRatios[upper]) {
            lower_ = table[upper];
            return;
        }
        // At s/h = 6 these are the rows for 4 and 8, with lowerRatio_ = 4 and ratioGap_ = 4, so F
        // adds (6 − 4)/4 = 0.5 of their difference.
        lower_ = table[upper - 1];
        upper_ = table[upper];
        between_ = true;
        lowerRatio_ = kSpanRatios[upper - 1];
        ratioGap_ = kSpanRatios[upper] - kSpanRatios[upper - 1];
        return;
    }
}

}  // namespace ferrolyt
