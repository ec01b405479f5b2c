#pragma once

#include <vector>

#include "engine/resistance/Calibration.h"

namespace ferrolyt::refined {

// The crack-growth integral R(a1, a2) = ∫ da / (F(a)·√(π·a))^m taken to about 1e-12 relative:
// Gauss-Legendre quadrature in u = ln a, where the integrand is smooth (the a^(−m/2) steepness
// near small cracks becomes a plain exponential), on pieces short enough for the rule to be exact
// to rounding.
class CrackGrowthPrimitive {
  public:
    CrackGrowthPrimitive(const CalibrationFunction& calibration, double exponent)
        : calibration_(calibration), exponent_(exponent) {}

    // For every point, the integral from the smallest point to it. Each stretch between
    // neighbouring points is integrated once, so R between any two of them is a difference of
    // two entries. Every point must be positive.
    std::vector<double> FromSmallest(const std::vector<double>& points) const;

    // ∫ from a1 to a2 (a1, a2 > 0).
    double Between(double a1, double a2) const;

  private:
    double IntegrandInLog(double u) const;
    double Stretch(double u0, double u1) const;

    CalibrationFunction calibration_;
    double exponent_;
};

}  // namespace ferrolyt::refined
