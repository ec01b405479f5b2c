// The thresholds of the refined computation, gathered in fine logarithmic bins.
#include "RefinedThresholds.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstdint>

namespace ferrolyt::refined {
namespace {

// A bound on the bins, so that a pathological spread of the inputs costs memory, not the machine.
constexpr std::uint64_t kMostBins = 4'000'000;
// The bit pattern of a positive double grows with its value by 2^52 per octave, almost linearly
// within an octave: its top bits are a logarithm that costs no call of log.
constexpr int kMantissaBits = 52;

std::uint64_t Bits(double value) {
    return std::bit_cast<std::uint64_t>(value);
}

}  // namespace

ThresholdDistribution::ThresholdDistribution(double lowest, double highest, double relativeWidth)
    : lowest_(lowest), highest_(highest) {
    const double floor = lowest > 0 ? lowest : highest * 1e-12;
    floorBits_ = Bits(floor);
    // 2^k bins per octave make every bin at most 2^-k wide relative to its values.
    const int perOctave =
        std::clamp(static_cast<int>(std::ceil(-std::log2(relativeWidth))), 0, kMantissaBits);
    shift_ = kMantissaBits - perOctave;
    const std::uint64_t top = Bits(std::max(highest, floor));
    while (((top - floorBits_) >> shift_) + 1 > kMostBins) ++shift_;
    const std::size_t count = static_cast<std::size_t>((top - floorBits_) >> shift_) + 1;
    probability_.assign(count, 0.0);
    weightedThreshold_.assign(count, 0.0);
}

std::size_t ThresholdDistribution::BinOf(double threshold) const {
    const std::uint64_t bits = Bits(threshold);
    if (bits <= floorBits_) return 0;
    return std::min(static_cast<std::size_t>((bits - floorBits_) >> shift_),
                    probability_.size() - 1);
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
