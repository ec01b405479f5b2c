// The polynomial evaluator and the guarded exponential and logarithm.
#include "distributions/SpecialFunctions.h"

#include <algorithm>
#include <cmath>
#include <cstddef>

#include "FloatGuards.h"

namespace ferrolyt {

using detail::FiniteOrBig;
using detail::IsNaN;
using detail::QuietNaN;
using detail::SaturateToDouble;

double HornerEval(double x, std::span<const double> coef, int n) {
    if (coef.empty()) return 0.0;
    const auto last = std::min<std::ptrdiff_t>(n, static_cast<std::ptrdiff_t>(coef.size()) - 1);
    if (last <= 0) return coef[0];
    if (IsNaN(x)) return QuietNaN();
    // Each step r·x + c is formed in extended precision, where it cannot overflow for finite
    // operands, and only then rounded to a double (or held at ±BigNumber).
    const long double xe = FiniteOrBig(x);
    double r = FiniteOrBig(coef[0]);
    for (std::ptrdiff_t i = 1; i <= last; ++i) {
        r = SaturateToDouble(r * xe + FiniteOrBig(coef[static_cast<size_t>(i)]));
    }
    return r;
}

int SignNonNeg(double x) {
    if (IsNaN(x)) return 1;  // even the quiet comparison raises a flag for a signalling NaN
    return x < 0 ? -1 : 1;
}

double detail::ExpExtendedToDouble(long double t) {
    if (t < ExpArgLow) return 0.0;
    if (t > ExpArgHigh) return BigNumber;
    // ExpArgHigh lies a little above ln(DBL_MAX); an extended argument in between must not
    // overflow when the result is rounded to a double.
    return SaturateToDouble(std::exp(t));
}

double ExpGuarded(double x) {
    if (IsNaN(x)) return QuietNaN();
    return detail::ExpExtendedToDouble(x);
}

double LnGuarded(double x) {
    if (IsNaN(x)) return QuietNaN();
    if (x <= 0) return -BigNumber;  // a negative argument and the singularity at 0 alike
    if (std::isinf(x)) return BigNumber;
    return static_cast<double>(std::log(static_cast<long double>(x)));
}

}  // namespace ferrolyt
