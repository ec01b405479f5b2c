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

LatticeThresholds::LatticeThresholds(double step, double highest) : step_(step) {
    const double multiples = std::clamp(highest / step, 0.0, kMostBins);
    mass_.assign(static_cast<std::size_t>(multiples) + 3, 0.0);
}

void LatticeThresholds::AddRun(double offset, const std::vector<double>& reversed,
                               const std::vector<double>& tails, double weight) {
    if (weight == 0 || reversed.empty()) return;
    if (!(offset > -HUGE_VAL)) {
        atOrBelowZero_ += weight * tails[0];
        return;
    }
    const double position = offset / step_;
    const double whole = std::floor(position);
    const double share = position - whole;
    const auto count = static_cast<std::ptrdiff_t>(reversed.size());
    const auto size = static_cast<std::ptrdiff_t>(mass_.size());
    // Threshold k lies at multiple j0 − k (and its share at j0 − k + 1).
    if (whole < 0) {
        atOrBelowZero_ += weight * tails[0];  // every threshold at or below zero
        return;
    }
    if (whole - static_cast<double>(count) > static_cast<double>(size)) return;  // none reachable
    const auto j0 = static_cast<std::ptrdiff_t>(whole);
    // Multiples beyond the array lie past `highest`: those thresholds are dropped.
    const std::ptrdiff_t kFirst = std::clamp<std::ptrdiff_t>(j0 - (size - 2), 0, count);
    // From k = j0 on the threshold is at or below zero (its share at 1 for k = j0).
    const std::ptrdiff_t kZero = std::clamp<std::ptrdiff_t>(j0, kFirst, count);
    // Mass k is reversed[count − 1 − k]: the run's multiples j0 − k rise with the reversed index.
    if (kZero > kFirst) {
        const std::ptrdiff_t from = count - kZero;
        double* target = mass_.data() + (j0 - kZero + 1);
        AddScaled(target, reversed.data() + from, kZero - kFirst, weight * (1.0 - share));
        AddScaled(target + 1, reversed.data() + from, kZero - kFirst, weight * share);
    }
    if (kZero < count) {
        const double m = weight * reversed[static_cast<std::size_t>(count - 1 - kZero)];
        atOrBelowZero_ += m * (1.0 - share);
        mass_[1] += m * share;
        atOrBelowZero_ += weight * tails[static_cast<std::size_t>(kZero) + 1];
    }
}

void LatticeThresholds::Finish() {
    below_.assign(mass_.size() + 1, 0.0);
    for (std::size_t j = 0; j < mass_.size(); ++j) below_[j + 1] = below_[j] + mass_[j];
}

double LatticeThresholds::Reached(const CycleCountSums& sums) const {
    if (sums.Year() == 0) return atOrBelowZero_;
    const auto last = static_cast<double>(mass_.size() - 1);
    const double low = std::clamp(std::ceil(sums.Lowest() / step_), 1.0, last + 1);
    const double high = std::clamp(std::floor(sums.Highest() / step_), 0.0, last);
    const auto first = static_cast<std::size_t>(low);
    double reached = atOrBelowZero_ + below_[first] - below_[1];
    for (auto j = first; static_cast<double>(j) <= high; ++j) {
        if (mass_[j] == 0) continue;
        reached += mass_[j] * sums.Reached(static_cast<double>(j) * step_);
    }
    return reached;
}

}  // namespace ferrolyt::refined
