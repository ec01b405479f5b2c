// Integer and real powers x^y that never fault: the densities raise parameters and tail values
// to powers far outside the double range and rely on 0 and BigNumber coming back.
#include <cmath>
#include <cstdint>

#include "FloatGuards.h"
#include "distributions/SpecialFunctions.h"

namespace ferrolyt {

using detail::FiniteOrBig;
using detail::IsNaN;
using detail::QuietNaN;

bool PowerTrivial(double x, double y, double& z) {
    if (IsNaN(x) || IsNaN(y)) return false;
    if (x == 0) {
        if (y == 0) {
            z = 1.0;
        } else if (y > 0) {
            z = 0.0;
        } else {
            z = BigNumber;  // singularity of 0 raised to a negative power
        }
        return true;
    }
    if (y == 0) {
        z = 1.0;
        return true;
    }
    if (y == 1) {
        z = FiniteOrBig(x);
        return true;
    }
    return false;
}

double PowerWhole(double x, int32_t n) {
    double z = 0.0;
    if (PowerTrivial(x, n, z)) return z;
    if (IsNaN(x)) return QuietNaN();

    // The sign is kept apart from the magnitude so that it survives a power that underflows.
    const bool negative = std::signbit(x) && n % 2 != 0;
    // A base above 1 is inverted first, so that the repeated squaring only ever shrinks and the
    // one reciprocal left (if any) is taken of a checked magnitude.
    bool invert = n < 0;
    long double base = std::fabs(static_cast<long double>(x));
    if (base > 1) {
        base = 1 / base;
        invert = !invert;
    }
    long double power = 1;
    for (int64_t m = n < 0 ? -static_cast<int64_t>(n) : n; m > 0; m /= 2) {
        if (m % 2 != 0) power *= base;
        base *= base;
    }
    if (invert) {
        if (power < TinyPowerLimit) return negative ? -BigNumber : BigNumber;
        power = 1 / power;
    }
    const double magnitude = static_cast<double>(power);
    return negative ? -magnitude : magnitude;
}

double PowerGeneral(double x, double y) {
    double z = 0.0;
    if (PowerTrivial(x, y, z)) return z;
    if (IsNaN(x) || IsNaN(y)) return QuietNaN();
    // Whole exponents take the exact route, which also serves negative bases.
    if (std::fabs(y) < 2147483647.0 && y == std::trunc(y)) {
        return PowerWhole(x, static_cast<int32_t>(y));
    }
    if (x <= 0) return 0.0;  // a negative base with a fractional exponent has no real power
    const long double lnX = std::log(static_cast<long double>(x));
    if (lnX == 0) return 1.0;  // x = 1: keeps an infinite exponent from forming inf·0
    return detail::ExpExtendedToDouble(y * lnX);
}

}  // namespace ferrolyt
