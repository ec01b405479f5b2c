// Probability densities of the catalogue: the constants derived once per histogram, and the
// density at any abscissa.
#pragma once

#include <optional>

#include "distributions/DistributionTypes.h"

namespace ferrolyt {

// Up to six constants derived from the parameters (their meaning differs by type). Extended
// precision, so that products such as BigNumber * σ√(2π) in a far tail stay representable.
struct DensityConstants {
    long double A = 0.0L;
    long double B = 0.0L;
    long double C = 0.0L;
    long double D = 0.0L;
    long double E = 0.0L;
    long double F = 0.0L;
};

// A distribution whose parameters have passed their conditions and whose constants are computed.
struct DistributionShape {
    DistributionType type = DistributionType::Normal;
    DistributionParameters parameters;
    DensityConstants constants;

    // f(x). Defined on the whole real line and never raises a floating-point fault (division by
    // zero, overflow, invalid operation): tails underflow to 0, singular terms saturate at
    // ±BigNumber. Outside the support a density keeps the closed form of its formula (Weibull with
    // a whole shape or Pareto below xm, for instance, give non-zero values there); the range rules
    // keep the histogram inside the support. Some densities deliberately differ from the textbook
    // form, and the normalisation of the histogram absorbs the difference:
    //   Gumbelovo_I/II use u = μ - 0.577/α for both, so II is the mirror form with the same u;
    //   Triangular is a quarter of the usual density;
    //   Half-Logistic is the standard density, its δ only marks where the histogram starts;
    //   LogNormal_3P is the density of z = (x - μ)/σ (no factor 1/σ), mirrored at its threshold.
    double Density(double x) const;
};

struct ShapeOutcome {
    DistributionShape shape;
    std::optional<PreparationError> error;

    bool ok() const { return !error.has_value(); }
};

// Checks the conditions (CheckConditions) and computes the constants. Fails also for a
// normalising constant above 1E308 (Beta_obecné, Snedecorovo), a zero one (Gama) and
// LogNormal_3P's degenerate cube root.
ShapeOutcome MakeShape(DistributionType type, const DistributionParameters& parameters);

}  // namespace ferrolyt
