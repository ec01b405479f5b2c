// The constants each density needs, computed once per histogram after the parameter conditions.
#include <cmath>
#include <numbers>

#include "SaturatingArithmetic.h"
#include "distributions/DistributionDensity.h"
#include "distributions/SpecialFunctions.h"

namespace ferrolyt {
namespace {

using saturating::Real;
using saturating::ToDouble;

constexpr Real kPi = std::numbers::pi_v<long double>;
// Compared in extended precision. BetaFunction and the Snedecor constant are formed as Real, so a
// value between 1E308 and the largest double, or beyond it, can still be told apart here.
constexpr Real kOverflowingConstant = 1E308L;

PreparationError Failure(PreparationFailure failure) {
    return {failure, {}};
}

// B(α, β) = Γ(α)Γ(β)/Γ(α + β), the normalising constant of both Beta types.
Real BetaFunction(double alpha, double beta) {
    // The cast on the first factor makes the product extended, so Γ(α)·Γ(β) is not limited to the
    // range of a double before the division. For α = 2, β = 3 this gives 1·2/24 = 1/12.
    return static_cast<Real>(GammaFn(alpha)) * GammaFn(beta) /
           GammaFn(ToDouble(Real{alpha} + beta));
}

// LogNormal_3P: the threshold z0 of the standardised variable and w = exp(σ²) of its logarithm,
// from the skewness. The cubic is solved for a negative skewness; a positive one mirrors z0.
std::optional<PreparationError> LogNormal3PConstants(double skewness, DensityConstants& c) {
    // Taking g negative makes both terms of q positive, so the cube root has a positive argument.
    // The parameter conditions exclude a skewness of 0, which would divide by zero below.
    const Real g = -std::fabs(Real{skewness});
    const Real g2 = g * g;
    const Real q = std::sqrt(g2 + 4) / (2 * g2) - (g2 + 2) / (2 * g2 * g);
    const Real r = PowerGeneral(ToDouble(q), 1.0 / 3.0);
    // Must come before z0, which divides by r.
    if (r == 0) return Failure(PreparationFailure::UnusableParameters);
    Real z0 = 1 / (g2 * r) + r - 1 / g;
    if (skewness > 0) z0 = -z0;
    // z0 enters squared, so the mirrored sign does not matter, and w > 1 keeps its logarithm
    // positive for the root in c.D. Skewness 1 gives q ≈ 2.618, r ≈ 1.378, z0 ≈ -3.104 and w ≈
    // 1.104.
    const Real w = 1 / (z0 * z0) + 1;
    c.A = z0;
    c.B = w;
    c.C = LnGuarded(ToDouble(w));
    c.D = std::sqrt(c.C * 2 * kPi);
    return std::nullopt;
}

}  // namespace

// Type and parameters are copied before the checks, so a failed outcome still carries them, but
// its constants are zero or only partly filled. Use the shape only when ok() holds. Constants a
// type does not set stay 0.
ShapeOutcome MakeShape(DistributionType type, const DistributionParameters& parameters) {
    ShapeOutcome outcome;
    outcome.shape.type = type;
    outcome.shape.parameters = parameters;
    if (auto violated = CheckConditions(type, parameters)) {
        outcome.error = std::move(violated);
        return outcome;
    }
    DensityConstants& c = outcome.shape.constants;
    const Real p1 = parameters.p1;
    const Real p2 = parameters.p2;
    const Real p3 = parameters.p3;
    const Real p4 = parameters.p4;
    const Real sqrtTwoPi = std::sqrt(2 * kPi);
    switch (type) {
        case DistributionType::Normal:
            c.A = p2 * sqrtTwoPi;
            c.B = 2 * p2 * p2;
            break;
        case DistributionType::LogNormal2P:
            // With mean 10 and deviation 5, A = 1.25 and C = ln 1.25 ≈ 0.223.
            c.A = 1 + (p2 / p1) * (p2 / p1);
            c.B = sqrtTwoPi;
            c.C = LnGuarded(ToDouble(c.A));  // ln A, the variance of the logarithm
            break;
        case DistributionType::GumbelI:
        case DistributionType::GumbelII:
            // α has to be set first because u is derived from it. Mean 12 and deviation 2 give α ≈
            // 0.641 and u ≈ 11.10.
            c.A = kPi / (std::sqrt(Real{6}) * p2);  // α
            c.B = p1 - 0.577L / c.A;                // u, the same for both types
            break;
        case DistributionType::Cauchy:
            c.B = kPi * p2;
            break;
        case DistributionType::Laplace:
            c.C = 2 * p2;
            break;
        case DistributionType::Rayleigh:
            c.C = p1 * p1;
            break;
        case DistributionType::Levy:
            c.C = std::sqrt(0.5L * p1 / kPi);
            c.A = -0.5L * p1;
            break;
        case DistributionType::Student:
            c.C = (p1 + 1) / 2;
            c.A = GammaFn(ToDouble(p1 / 2)) * std::sqrt(p1 * kPi);
            // Normalising factor Γ((n+1)/2) / (Γ(n/2)·√(nπ)), built from C and A set just above.
            // One degree of freedom gives 1/π ≈ 0.318.
            c.B = saturating::Quotient(GammaFn(ToDouble(c.C)), c.A);
            break;
        case DistributionType::BetaInZero:
            c.C = BetaFunction(parameters.p1, parameters.p2);
            break;
        case DistributionType::BetaUniversal:
            c.C = BetaFunction(parameters.p1, parameters.p2);
            if (c.C > kOverflowingConstant) {
                outcome.error = Failure(PreparationFailure::ConstantOverflow);
                return outcome;
            }
            c.A = p1 - 1;
            c.B = p2 - 1;
            c.D = p4 - p3;
            c.E = p1 + p2 - 1;
            // The condition a < b keeps the base positive. α = 2, β = 3 on [0, 10] give 10^4.
            c.F = PowerGeneral(ToDouble(c.D), ToDouble(c.E));  // D^E, the width's share of C
            break;
        case DistributionType::Gamma:
            c.C = p1 - 1;
            // Γ(p1)·p2^p1, so p1 = 2 and p2 = 3 give 9. The power can underflow to 0 for a small
            // p2 with a large p1, hence the check that follows.
            c.A = GammaFn(parameters.p1) *
                  static_cast<Real>(PowerGeneral(parameters.p2, parameters.p1));
            if (c.A == 0) {
                outcome.error = Failure(PreparationFailure::ConstantZero);
                return outcome;
            }
            break;
        case DistributionType::Snedecor: {
            // Dividing by one gamma after the other avoids forming their product, which could be
            // far larger than the quotient. For 2 and 4 degrees of freedom g = 2 and C = 2·0.5 =
            // 1.
            const Real g = static_cast<Real>(GammaFn(ToDouble((p1 + p2) / 2))) /
                           GammaFn(ToDouble(p1 / 2)) / GammaFn(ToDouble(p2 / 2));
            c.C = g * PowerGeneral(ToDouble(p1 / p2), ToDouble(p1 / 2));
            if (c.C > kOverflowingConstant) {
                outcome.error = Failure(PreparationFailure::ConstantOverflow);
                return outcome;
            }
            c.A = p1 / 2 - 1;
            c.B = -(p1 + p2) / 2;
            c.D = p1 / p2;
            break;
        }
        case DistributionType::Pareto:
            c.C = p2 * PowerGeneral(parameters.p1, parameters.p2);
            break;
        case DistributionType::Uniform:
            c.C = 1 / (p2 - p1);
            break;
        case DistributionType::Triangular:
            // Twice the usual factor on each side: the density is a quarter of the textbook one,
            // which the normalisation of the histogram absorbs.
            c.C = 2 * (p2 - p1) * (p3 - p1);
            // C belongs to the rising side and A to the falling one: a = 0, b = 10, c = 4 give 80
            // and 120. The conditions allow c = a or c = b, and then the constant of that side is
            // 0.
            c.A = 2 * (p2 - p1) * (p2 - p3);
            break;
        case DistributionType::ChiSquared:
            c.D = GammaFn(ToDouble(p1 / 2));
            c.E = PowerGeneral(2, ToDouble(p1 / 2));
            break;
        case DistributionType::LogNormal3P:
            if (auto failed = LogNormal3PConstants(parameters.p3, c)) {
                outcome.error = std::move(failed);
                return outcome;
            }
            break;
        // Listed by name instead of a default, so a compiler can warn when a new type is missing
        // from the switch.
        case DistributionType::RaisedCosine:
        case DistributionType::FisherTippett:
        case DistributionType::Logistic:
        case DistributionType::Weibull:
        case DistributionType::Exponential:
        case DistributionType::HalfLogistic:
            break;  // their densities use the parameters directly
    }
    return outcome;
}

}  // namespace ferrolyt
