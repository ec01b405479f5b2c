// The thresholds of the refined computation, gathered in fine logarithmic bins.
#include "RefinedThresholds.h"

#include <algorithm>
#include <cmath>

namespace ferrolyt::refined {
namespace {

// A bound on the bins, so that a pathological spread of the inputs costs memory, not the machine.
constexpr double kMostBins = 4'000'000;

}  // namespace

ThresholdDistribution::ThresholdDistribution(double lowest, double highest, double rootStep)
    : lowest_(lowest), highest_(highest) {
    rootFloor_ = std::sqrt(std::max(lowest, 0.0));
    const double span = std::sqrt(std::max(highest, lowest)) - rootFloor_;
    binsPerRoot_ = 1.0 / std::max({rootStep, span / kMostBins, 1e-300});
    const auto count = static_cast<std::size_t>(span * binsPerRoot_) + 1;
    probability_.assign(count, 0.0);
    weightedThreshold_.assign(count, 0.0);
}

std::size_t ThresholdDistribution::BinOf(double threshold) const {
    const double position = (std::sqrt(threshold) - rootFloor_) * binsPerRoot_;
    if (!(position > 0)) return 0;
    return std::min(static_cast<std::size_t>(position), probability_.size() - 1);
}

void ThresholdDistribution::Add(double threshold, double probability) {
    if (probability == 0) return;
    if (threshold <= 0) {
        atOrBelowZero_ += probability;
    } else if (threshold <= lowest_) {
        atOrBelowLowest_ += probability;
    } else if (threshold < highest_) {
        const std::size_t bin = BinOf(threshold);
        probability_[bin] += probability;
        weightedThreshold_[bin] += probability * threshold;
    }
}

void ThresholdDistribution::Finish() {
    below_.assign(probability_.size() + 1, 0.0);
    for (std::size_t b = 0; b < probability_.size(); ++b) {
        if (probability_[b] > 0) weightedThreshold_[b] /= probability_[b];
        below_[b + 1] = below_[b] + probability_[b];
    }
}

double ThresholdDistribution::Reached(const CycleCountSums& sums) const {
    if (sums.Year() == 0) {
        // Nn = 0: only thresholds at or below zero are reached.
        return atOrBelowZero_;
    }
    double reached = atOrBelowZero_ + atOrBelowLowest_;
    const double low = sums.Lowest();
    const double high = sums.Highest();
    if (high <= lowest_) return reached;
    const std::size_t first = low > lowest_ ? BinOf(low) : 0;
    const std::size_t last = high < highest_ ? BinOf(high) : probability_.size() - 1;
    reached += below_[first];
    for (std::size_t b = first; b <= last; ++b) {
        if (probability_[b] == 0) continue;
        reached += probability_[b] * sums.Reached(weightedThreshold_[b]);
    }
    return reached;
}

}  // namespace ferrolyt::refined
