// The densities of the catalogue. Each is evaluated far into its tails by the range searches, so
// every term that can underflow, overflow or become singular goes through a guarded function or
// the saturating helpers; the result is always a finite double.
#include "distributions/DistributionDensity.h"

#include <cmath>
#include <numbers>

#include "SaturatingArithmetic.h"
#include "distributions/SpecialFunctions.h"

namespace ferrolyt {
namespace {

using saturating::Quotient;
using saturating::Real;
using saturating::ToDouble;

constexpr Real kPi = std::numbers::pi_v<long double>;

// The guarded functions take and return double, so a Real argument is narrowed first. A product of
// two such results has to be widened again before multiplying.
double Exp(Real v) {
    return ExpGuarded(ToDouble(v));
}

double Ln(Real v) {
    return LnGuarded(ToDouble(v));
}

double Power(Real base, Real exponent) {
    return PowerGeneral(ToDouble(base), ToDouble(exponent));
}

Real Normal(const DistributionShape& s, Real x) {
    const Real d = x - s.parameters.p1;
    // The exponential is taken with a positive exponent and put in the denominator, so far from p1
    // the divisor grows and the density falls towards 0.
    return Quotient(1, Exp(d * d / s.constants.B) * s.constants.A);
}

Real LogNormal2P(const DistributionShape& s, Real x) {
    const DensityConstants& c = s.constants;
    const double lnA = static_cast<double>(c.C);
    // L is 0 at x = p1 / sqrt(A), where the tail factor is 1. The exponent below is -L² over 2 ln
    // A, so it is never positive and plain std::exp cannot overflow. ln A must not be 0; the range
    // rule turns that case away before it evaluates any density.
    const double l = Ln(x * std::sqrt(c.A) / s.parameters.p1);
    const Real l2 = PowerGeneral(l, 2);
    // x <= 0 gives L = -BigNumber, so the exponential vanishes and the density is 0 (or -0).
    const Real tail = std::exp(Quotient(-l2, 2 * Real{lnA}));
    return Quotient(tail, std::sqrt(Real{lnA}) * x * c.B);
}

// Gumbelovo_I: t = -α(x - u); Gumbelovo_II: t = α(x - u).
Real Gumbel(const DistributionShape& s, Real x, Real sign) {
    const Real alpha = s.constants.A;
    const Real t = sign * alpha * (x - s.constants.B);
    // At x = B, t is 0 and the density is alpha * exp(-1), about 0.368 alpha. One side falls
    // through exp(t), the other, much faster, through exp(-exp(t)).
    return alpha * Exp(t - Exp(t));
}

Real RaisedCosine(const DistributionShape& s, Real x) {
    const Real scale = s.parameters.p2;
    // Gives 1/scale at p1 and 0 at p1 ± scale. The cosine repeats beyond these points, so the
    // formula is a density just inside that interval, which is the range the range rule sets.
    return (1 + std::cos(kPi * (x - s.parameters.p1) / scale)) / 2 / scale;
}

Real Cauchy(const DistributionShape& s, Real x) {
    const Real z = (x - s.parameters.p1) / s.parameters.p2;
    return 1 / ((z * z + 1) * s.constants.B);
}

Real FisherTippett(const DistributionShape& s, Real x) {
    const Real beta = s.parameters.p2;
    // z is 1 at x = p1, giving exp(-1) / beta. Far to the left z becomes huge and exp(-z) has to
    // cancel it, which works because z stays finite.
    const Real z = Exp((s.parameters.p1 - x) / beta);
    return z * Exp(-z) / beta;
}

Real Laplace(const DistributionShape& s, Real x) {
    return Exp(-std::fabs(x - s.parameters.p1) / s.parameters.p2) / s.constants.C;
}

Real Logistic(const DistributionShape& s, Real x) {
    const Real scale = s.parameters.p2;
    const Real e = Exp(-(x - s.parameters.p1) / scale);
    // At x = p1, e is 1 and the density is 1 / (4 * scale).
    return e / ((1 + e) * scale * (1 + e));
}

Real Weibull(const DistributionShape& s, Real x) {
    const Real k = s.parameters.p1;
    const Real lambda = s.parameters.p2;
    const Real ratio = x / lambda;
    // With k = 2 and lambda = 1, x = 1 gives 2 * 1 * exp(-1), about 0.736. For k < 1 the first
    // power has a negative exponent and is singular at x = 0.
    return (k / lambda) * Power(ratio, k - 1) * Exp(-Power(ratio, k));
}

Real Rayleigh(const DistributionShape& s, Real x) {
    const Real ratio = x / s.parameters.p1;
    return Exp(-0.5L * ratio * ratio) * x / s.constants.C;
}

Real Levy(const DistributionShape& s, Real x) {
    // At x = 0 the singular 1/x^1.5 meets exp(-c/(2x)) = 0 and the product is 0.
    const Real singular = Quotient(s.constants.C, Power(x, 1.5L));
    return singular * Exp(Quotient(s.constants.A, x));
}

Real Student(const DistributionShape& s, Real x) {
    // At x = 0 the base is 1, so B is the height of the peak.
    return Power(1 + x * x / s.parameters.p1, -s.constants.C) * s.constants.B;
}

Real BetaInZero(const DistributionShape& s, Real x) {
    // Power returns double; the cast makes the multiplication run in Real, so two large factors
    // are not multiplied in double. With p1 = 2, p2 = 3 and x = 0.25 the product is 0.25 * 0.75² =
    // 0.140625 before it is divided by C.
    const Real product = static_cast<Real>(Power(x, s.parameters.p1 - Real{1})) *
                         Power(1 - x, s.parameters.p2 - Real{1});
    return Quotient(product, s.constants.C);
}

Real BetaUniversal(const DistributionShape& s, Real x) {
    const DensityConstants& c = s.constants;
    const Real product =
        static_cast<Real>(Power(x - s.parameters.p3, c.A)) * Power(s.parameters.p4 - x, c.B);
    // Dividing by C and then by F avoids forming C * F, which could leave the range although the
    // final quotient does not.
    return Quotient(Quotient(product, c.C), c.F);
}

Real Gamma(const DistributionShape& s, Real x) {
    const Real product = static_cast<Real>(Power(x, s.constants.C)) * Exp(-x / s.parameters.p2);
    return Quotient(product, s.constants.A);
}

Real Snedecor(const DistributionShape& s, Real x) {
    const DensityConstants& c = s.constants;
    return Power(x, c.A) * c.C * Power(c.D * x + 1, c.B);
}

Real Pareto(const DistributionShape& s, Real x) {
    // The formula has no cut-off below p1; the range rule keeps x out of there by starting the
    // range at p1.
    return Quotient(s.constants.C, Power(x, s.parameters.p2 + Real{1}));
}

Real Triangular(const DistributionShape& s, Real x) {
    const Real a = s.parameters.p1;
    const Real b = s.parameters.p2;
    // The peak p3 belongs to the rising branch. Both differences are >= 0 on [p1, p2], the range
    // the range rule sets.
    if (x <= s.parameters.p3) return Quotient(x - a, s.constants.C);
    return Quotient(b - x, s.constants.A);
}

Real Exponential(const DistributionShape& s, Real x) {
    const Real delta = s.parameters.p1;
    return Exp(-x / delta) * (1 / delta);
}

Real ChiSquared(const DistributionShape& s, Real x) {
    const DensityConstants& c = s.constants;
    const Real product = static_cast<Real>(Exp(-x / 2)) * Power(x, s.parameters.p1 / Real{2} - 1);
    return Quotient(Quotient(product, c.D), c.E);
}

Real HalfLogistic(Real x) {
    const double e = Exp(-x);
    // Takes no parameters: δ affects just where the histogram starts. At x = 0 the value is 2 * 1
    // / 2² = 0.5.
    return Quotient(2 * Real{e}, PowerGeneral(ToDouble(Real{e} + 1), 2));
}

Real LogNormal3P(const DistributionShape& s, Real x) {
    const DensityConstants& c = s.constants;
    const Real z0 = c.A;
    const Real z = (x - s.parameters.p1) / s.parameters.p2;
    // The distance is absolute, so one formula serves values on either side of the threshold z0.
    const Real distance = std::fabs(z - z0);
    // At the threshold itself the logarithm is singular and the density 0.
    const Real l = Ln(std::sqrt(c.B) * distance / std::fabs(z0));
    const Real tail = Exp(Quotient(-(l * l), 2 * c.C));
    return Quotient(tail, c.D * distance);
}

}  // namespace

double DistributionShape::Density(double x) const {
    const Real at = x;
    switch (type) {
        case DistributionType::Normal:
            return ToDouble(Normal(*this, at));
        case DistributionType::LogNormal2P:
            return ToDouble(LogNormal2P(*this, at));
        case DistributionType::GumbelI:
            return ToDouble(Gumbel(*this, at, -1));
        case DistributionType::GumbelII:
            return ToDouble(Gumbel(*this, at, 1));
        case DistributionType::RaisedCosine:
            return ToDouble(RaisedCosine(*this, at));
        case DistributionType::Cauchy:
            return ToDouble(Cauchy(*this, at));
        case DistributionType::FisherTippett:
            return ToDouble(FisherTippett(*this, at));
        case DistributionType::Laplace:
            return ToDouble(Laplace(*this, at));
        case DistributionType::Logistic:
            return ToDouble(Logistic(*this, at));
        case DistributionType::Weibull:
            return ToDouble(Weibull(*this, at));
        case DistributionType::Rayleigh:
            return ToDouble(Rayleigh(*this, at));
        case DistributionType::Levy:
            return ToDouble(Levy(*this, at));
        case DistributionType::Student:
            return ToDouble(Student(*this, at));
        case DistributionType::BetaInZero:
            return ToDouble(BetaInZero(*this, at));
        case DistributionType::BetaUniversal:
            return ToDouble(BetaUniversal(*this, at));
        case DistributionType::Gamma:
            return ToDouble(Gamma(*this, at));
        case DistributionType::Snedecor:
            return ToDouble(Snedecor(*this, at));
        case DistributionType::Pareto:
            return ToDouble(Pareto(*this, at));
        case DistributionType::Uniform:
            return ToDouble(constants.C);
        case DistributionType::Triangular:
            return ToDouble(Triangular(*this, at));
        case DistributionType::Exponential:
            return ToDouble(Exponential(*this, at));
        case DistributionType::ChiSquared:
            return ToDouble(ChiSquared(*this, at));
        case DistributionType::HalfLogistic:
            return ToDouble(HalfLogistic(at));
        case DistributionType::LogNormal3P:
            return ToDouble(LogNormal3P(*this, at));
    }
    // Reached when no case matches, so a new type without a case here has density 0 everywhere and
    // its searches stop at their start.
    return 0.0;
}

}  // namespace ferrolyt
