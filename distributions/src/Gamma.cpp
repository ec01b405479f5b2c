// The gamma function: a rational form on [2, 3) reached by the recurrence for |x| <= 13, series
// near the poles at 0, Stirling's formula above 13 and the reflection formula below -13.
#include <cmath>
#include <cstdint>

#include "FloatGuards.h"
#include "distributions/SpecialFunctions.h"

namespace ferrolyt {

using detail::FiniteOrBig;
using detail::IsNaN;
using detail::QuietNaN;
using detail::SaturateToDouble;

namespace {

constexpr long double Pi = 3.141592653589793238462643383279502884L;
constexpr double TinyArg = 1.0 / 32;
// Above this magnitude Γ of a negative non-integer lies far below the smallest double (it is
// already below it from about 185), while Stirling's formula would soon leave even the
// extended range.
constexpr double ReflectionUnderflowArg = 1700.0;

// Stirling's formula in extended precision for 13 < x <= ReflectionUnderflowArg; extended,
// because the reflection formula needs it far beyond the double range.
long double StirlingExtended(double x) {
    const double w = 1.0 / x;
    double s = 0.0;
    if (x > 1024) {
        const auto& a = StirlingAsymptoticCoef;
        s = static_cast<double>(a[0] * w + a[1]);
        s = static_cast<double>(s * static_cast<long double>(w) - a[2]);
        s = static_cast<double>(s * static_cast<long double>(w) - a[3]);
        s = static_cast<double>(s * static_cast<long double>(w) + a[4]);
        s = static_cast<double>(s * static_cast<long double>(w) + a[5]);
    } else {
        s = HornerEval(w, StirlingCoef, 8);
    }
    const long double xe = x;
    return SqrtTwoPi * std::exp((xe - 0.5L) * std::log(xe) - xe) *
           (1 + static_cast<long double>(w) * s);
}

// Γ(-z) for z > 13 by the reflection formula Γ(-z) = -π / (z · sin(πz) · Γ(z)).
double ReflectedGamma(double z, int sign) {
    if (z > ReflectionUnderflowArg) return 0.0;
    double k = std::trunc(z);
    double d = z - k;  // exact; the nearest integer keeps the sine's argument within ±π/2
    if (d > 0.5) {
        k += 1;
        d = z - k;
    }
    const long double y = std::fabs(z * std::sin(Pi * d)) * StirlingExtended(z);
    if (y <= ReflectionLimit) return sign * BigNumber;
    return static_cast<double>(sign * Pi / y);
}

}  // namespace

int GammaSignOf(double x) {
    if (IsNaN(x) || x > 0) return 1;
    const double magnitude = std::fabs(x);
    // Every double from 2^53 up is an even integer; -inf is taken as one of them.
    if (!(magnitude < 0x1p53)) return -1;
    return static_cast<int64_t>(magnitude) % 2 != 0 ? 1 : -1;
}

double GammaLarge(double x) {
    if (IsNaN(x)) return QuietNaN();
    if (!(x > 13)) return GammaFn(x);  // Stirling's formula is not accurate enough down there
    if (x > GammaArgMax) return BigNumber;
    return SaturateToDouble(StirlingExtended(x));
}

double GammaTiny(double p, double t) {
    if (IsNaN(p) || IsNaN(t)) return QuietNaN();
    if (t == 0) return BigNumber;  // the pole itself
    p = FiniteOrBig(p);
    t = FiniteOrBig(t);
    // 1/Γ(1 + t) near 1 has its own polynomial on each side of the pole.
    const long double denominator =
        t < 0 ? static_cast<long double>(-t) * HornerEval(-t, TinyNegCoef, 8)
              : static_cast<long double>(t) * HornerEval(t, TinyPosCoef, 8);
    if (denominator == 0) return BigNumber;  // only a t far outside ±1/32 can get here
    // Next to the pole p/(t·q) exceeds the double range: the overflow substitute keeps its sign.
    return SaturateToDouble(p / denominator);
}

double GammaFn(double x) {
    if (IsNaN(x)) return QuietNaN();
    const int sign = GammaSignOf(x);
    if (x == 0 || (x < 0 && x == std::trunc(x))) return sign * BigNumber;  // poles, and -inf
    if (x > GammaArgMax) return BigNumber;

    const double z = std::fabs(x);
    if (z > 13) return x > 0 ? GammaLarge(x) : ReflectedGamma(z, sign);

    // Move t into [2, 3) (or next to the pole at 0) and collect the factors in p.
    double p = 1.0;
    double t = x;
    while (t >= 3) {
        t -= 1;
        p *= t;
    }
    while (t < -TinyArg) {
        p /= t;
        t += 1;
    }
    if (t <= TinyArg) return GammaTiny(p, t);
    while (t < 2) {
        p /= t;
        t += 1;
    }
    if (t == 2) return p;
    // The last step rounds up to 3 only from the double just below 2, where Γ(3) = 2 applies.
    if (t == 3) return 2 * p;
    t -= 2;
    return static_cast<double>(static_cast<long double>(p) * HornerEval(t, GammaNumCoef, 7) /
                               HornerEval(t, GammaDenCoef, 8));
}

}  // namespace ferrolyt
