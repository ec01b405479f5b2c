// The crack size of a value of the crack-growth primitive.
#include "RefinedCrackSizes.h"

#include <algorithm>
#include <cmath>

namespace ferrolyt::refined {
namespace {

constexpr int kEntries = 4096;

double Interpolate(const std::vector<double>& from, const std::vector<double>& to, double x) {
    // The negated test also sends a NaN to the first entry, keeping it out of the search.
    if (!(x > from.front())) return to.front();
    if (!(x < from.back())) return to.back();
    // Here x lies strictly between the ends, so k is 1 to size - 1 and from[k - 1] <= x < from[k]:
    // the divisor stays positive even where entries repeat.
    const auto above = std::upper_bound(from.begin(), from.end(), x);
    const auto k = static_cast<std::size_t>(above - from.begin());
    const double share = (x - from[k - 1]) / (from[k] - from[k - 1]);
    return to[k - 1] + share * (to[k] - to[k - 1]);
}

}  // namespace

CrackSizeTable::CrackSizeTable(const CrackGrowthPrimitive& primitive, double smallest, double top) {
    const double low = std::log(smallest);
    // A top at or below the smallest size still leaves a narrow range to divide.
    const double high = std::log(std::max(top, smallest * (1 + 1e-9)));
    logSize_.resize(kEntries);
    primitive_.assign(kEntries, 0.0);
    for (int k = 0; k < kEntries; ++k) {
        logSize_[static_cast<std::size_t>(k)] = low + (high - low) * k / (kEntries - 1);
    }
    for (std::size_t k = 1; k < logSize_.size(); ++k) {
        // Summing stretch by stretch keeps ψ ascending, which SizeOf needs to search it.
        primitive_[k] =
            primitive_[k - 1] + primitive.Between(std::exp(logSize_[k - 1]), std::exp(logSize_[k]));
    }
}

double CrackSizeTable::PrimitiveOf(double size) const {
    if (!(size > 0)) return primitive_.front();
    return Interpolate(logSize_, primitive_, std::log(size));
}

double CrackSizeTable::SizeOf(double primitive) const {
    // A ψ midway between two entries gives the geometric mean of their sizes.
    return std::exp(Interpolate(primitive_, logSize_, primitive));
}

}  // namespace ferrolyt::refined
