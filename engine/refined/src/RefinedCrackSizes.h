#pragma once

#include <vector>

#include "RefinedCrackGrowth.h"

namespace ferrolyt::refined {

// The crack size of a value of the crack-growth primitive ψ, for a measured crack: ψ is tabled at
// sizes equally spaced in ln a from the model's smallest size (where ψ = 0, the origin the model's
// levels are measured from) to its cap, and inverted by linear interpolation in ln a between the
// two entries around it. ψ is smooth in ln a, so 4096 entries over the few units of ln a between
// a tenth of a millimetre and the cap place a size within a relative 1e-6, far below any error
// of measurement.
class CrackSizeTable {
  public:
    CrackSizeTable(const CrackGrowthPrimitive& primitive, double smallest, double top);

    // ψ of `size`; held to the table's ends.
    double PrimitiveOf(double size) const;
    // The size whose ψ is `primitive`; held to the table's ends.
    double SizeOf(double primitive) const;
    // ψ of the table's largest size.
    double TopPrimitive() const { return primitive_.back(); }

  private:
    std::vector<double> logSize_;
    std::vector<double> primitive_;
};

}  // namespace ferrolyt::refined
