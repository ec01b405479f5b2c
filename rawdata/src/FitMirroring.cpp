/*
 * Reverses a fitted histogram's probabilities, leaving its range alone, when its median and the
 * data's mean lie strictly on opposite sides of the middle.
 */
#include "rawdata/FitMirroring.h"

#include <algorithm>

#include "rawdata/NumberSyntax.h"
#include "tessalib/tessalib.hpp"

namespace ferrolyt {

bool MirrorTowardsData(Histogram& fitted, double dataMean) {
    const int n = fitted.N;
    if (n < 2) return false;
    const double median =
        ValueOfShownText(tessalib::VypMedian(true, fitted.p.first(n), fitted.Min, fitted.Max, n));
    const double middle = (fitted.Min + fitted.Max) / 2;
    // Over 0 to 10, median 3 with mean 6 mirrors; either one at exactly 5 does not.
    const bool oppositeSides =
        (median < middle && dataMean > middle) || (median > middle && dataMean < middle);
    if (!oppositeSides) return false;
    std::span<double> p = fitted.p.first(n);
    std::reverse(p.begin(), p.end());
    return true;
}

}  // namespace ferrolyt
