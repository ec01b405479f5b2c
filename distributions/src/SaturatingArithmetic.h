// Extended-precision helpers for the densities and their constants. The guarded functions return
// ±BigNumber for singular terms; a product or quotient of such terms must not then overflow or
// divide by zero, so the densities compute in long double (whose range holds BigNumber² easily)
// and saturate back to ±BigNumber on the way out.
#pragma once

#include <cmath>

#include "distributions/SpecialFunctions.h"

namespace ferrolyt::saturating {

using Real = long double;

// v as a double, saturated at ±BigNumber so that the conversion cannot overflow.
inline double ToDouble(Real v) {
    if (v > BigNumber) return BigNumber;
    if (v < -BigNumber) return -BigNumber;
    return static_cast<double>(v);
}

// num/den, where a zero numerator gives 0 whatever the denominator and a zero denominator gives
// a signed BigNumber: the substitute of a singular term, as the guarded functions have it.
inline Real Quotient(Real num, Real den) {
    if (num == 0) return 0;
    if (den == 0) return (num < 0) != std::signbit(den) ? -BigNumber : BigNumber;
    return num / den;
}

}  // namespace ferrolyt::saturating
