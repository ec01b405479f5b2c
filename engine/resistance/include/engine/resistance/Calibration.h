#pragma once

#include "model/Inputs.h"

namespace ferrolyt {

// A cubic in the relative crack size α = a/h: c0 + c1·α + c2·α² + c3·α³.
struct CalibrationPolynomial {
    double c0 = 0.0;
    double c1 = 0.0;
    double c2 = 0.0;
    double c3 = 0.0;

    double operator()(double alpha) const {
        return c0 + c1 * alpha + c2 * alpha * alpha + c3 * alpha * alpha * alpha;
    }
};

// The calibration (geometry) function F(a) of a crack of size a [mm] in a section of height h
// [mm]. Tension and pure bending have one polynomial each; the two bending tests with supports
// have one per span-to-height ratio 2, 4, 8, 16 and 80 and interpolate linearly in s/h between
// them (holding the end polynomials below 2 and above 80).
//
// `loadType` is the item index of the load type list (LoadTypeIndex); an index outside it has no
// calibration and gives F = 0, which the integrand then reports as a division by zero.
//
// Built once per run: the breakpoints are chosen here, so F itself costs two cubics at most. It
// holds no state that changes, so any number of threads may evaluate it at once. A zero height or
// a huge crack leaves the division-by-zero, invalid or overflow flag up for the calling step.
class CalibrationFunction {
  public:
    CalibrationFunction(int loadType, double height, double spanOverHeight);

    double F(double a) const {
        const double alpha = a / height_;
        const double lower = lower_(alpha);
        if (!between_) return lower;
        return lower + (upper_(alpha) - lower) * (spanOverHeight_ - lowerRatio_) / ratioGap_;
    }

    int LoadType() const { return loadType_; }
    double Height() const { return height_; }

  private:
    int loadType_;
    double height_;
    double spanOverHeight_;
    CalibrationPolynomial lower_;  // the polynomial in force, or that of the lower breakpoint
    CalibrationPolynomial upper_;  // the polynomial of the upper breakpoint when between two
    bool between_ = false;
    double lowerRatio_ = 0.0;  // s/h of the lower breakpoint
    double ratioGap_ = 1.0;    // distance in s/h to the upper breakpoint
};

}  // namespace ferrolyt
