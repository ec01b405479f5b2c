// The thresholds of the refined computation, gathered in fine logarithmic bins.
#include "RefinedThresholds.h"

#include <algorithm>
#include <cmath>

namespace ferrolyt::refined {
namespace {

// A bound on the bins, so that a pathological spread of the inputs costs memory, not the machine.
constexpr double kMostBins = 4'000'000;

}  // namespace

// With lowest 100, highest 10000 and rootStep 0.5 the root runs from 10 to 100, which gives 2 bins
// per unit and 181 bins; a threshold of 400 then falls into bin (20 − 10) · 2 = 20.
ThresholdDistribution::ThresholdDistribution(double lowest, double highest, double rootStep)
    : lowest_(lowest), highest_(highest) {
    rootFloor_ = std::sqrt(std::max(lowest, 0.0));
    const double span = std::sqrt(std::max(highest, lowest)) - rootFloor_;
    // The largest of the three wins: the width asked for, the width that keeps the count near
    // kMostBins, and a tiny floor that prevents a division by zero when the span and rootStep are
    // both zero.
    binsPerRoot_ = 1.0 / std::max({rootStep, span / kMostBins, 1e-300});
    const auto count = static_cast<std::size_t>(span * binsPerRoot_) + 1;
    probability_.assign(count, 0.0);
    weightedThreshold_.assign(count, 0.0);
}

std::size_t ThresholdDistribution::BinOf(double threshold) const {
    const double position = (std::sqrt(threshold) - rootFloor_) * binsPerRoot_;
    // The negated test also sends a NaN position to bin 0, before the cast to an unsigned index,
    // which a negative or NaN value must not reach.
    if (!(position > 0)) return 0;
    return std::min(static_cast<std::size_t>(position), probability_.size() - 1);
}

void ThresholdDistribution::Add(double threshold, double probability) {
    if (probability == 0) return;
    // Zero is tested before lowest_, because these thresholds already count in year 0. A threshold
    // at or above highest_ matches no branch and its probability is dropped, so the stored total
    // may stay below one.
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

// Reads occupied_ and the bin means of `unscaled`, which exist only after its Finish. Thresholds
// that `unscaled` dropped at its own upper limit cannot come back, so that limit times `scale`
// must not lie below this one's highest_. A bin of mean 50 and probability 0.2, with scale 2 and
// weight 0.5, is added as threshold 100 with 0.1.
void ThresholdDistribution::AddRescaled(const ThresholdDistribution& unscaled, double scale,
                                        double weight) {
    atOrBelowZero_ += unscaled.atOrBelowZero_ * weight;
    atOrBelowLowest_ += unscaled.atOrBelowLowest_ * weight;
    for (std::size_t b : unscaled.occupied_) {
        Add(unscaled.weightedThreshold_[b] * scale, unscaled.probability_[b] * weight);
    }
}

// Turns the weighted sums into means in place, so it must run once: a second call would divide
// again, and a later Add would mix a sum into a mean.
void ThresholdDistribution::Finish() {
    below_.assign(probability_.size() + 1, 0.0);
    occupied_.clear();
    for (std::size_t b = 0; b < probability_.size(); ++b) {
        if (probability_[b] > 0) {
            weightedThreshold_[b] /= probability_[b];
            occupied_.push_back(b);
        }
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
    // Bins before `first` lie wholly below the smallest count and are taken from the running sum
    // in one step. The bin that holds `low` may straddle it, so it is evaluated with the others.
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
    // A highest of 10 with a step of 3 gives 3 + 3 = 6 entries, multiples 0 to 5, leaving room for
    // the upper half of a split just below `highest`. Entry 0 stays empty, as multiples at or
    // below zero go to atOrBelowZero_.
    const double multiples = std::clamp(highest / step, 0.0, kMostBins);
    mass_.assign(static_cast<std::size_t>(multiples) + 3, 0.0);
}

void LatticeThresholds::AddRuns(const std::vector<double>& levels,
                                const std::vector<double>& weights, double x,
                                const std::vector<double>& reversed,
                                const std::vector<double>& tails) {
    if (reversed.empty()) return;
    const auto count = static_cast<double>(reversed.size());
    const auto size = static_cast<double>(mass_.size());
    shares_.clear();
    for (std::size_t i = 0; i < levels.size(); ++i) {
        const double weight = weights[i];
        if (weight == 0) continue;
        const double position = (levels[i] - x) / step_;
        const double whole = std::floor(position);
        // A level of −∞, or one below x: every threshold of the run is at or below zero.
        if (!(whole >= 0)) {
            atOrBelowZero_ += weight * tails[0];
            continue;
        }
        // Also keeps an infinite or huge level away from the integer cast below.
        if (whole - count > size) continue;  // none reachable
        const double share = position - whole;
        const auto multiple = static_cast<std::ptrdiff_t>(whole);
        // A position of 7.25 puts 0.75 of the weight on multiple 7 and 0.25 on 8, so the mean
        // stays 7.25.
        shares_.emplace_back(multiple, weight * (1.0 - share));
        shares_.emplace_back(multiple + 1, weight * share);
    }
    // Sorting brings equal multiples together, so two levels between 7 and 8 cost two runs instead
    // of four.
    std::stable_sort(shares_.begin(), shares_.end(),
                     [](const auto& a, const auto& b) { return a.first < b.first; });
    for (std::size_t i = 0; i < shares_.size();) {
        const std::ptrdiff_t multiple = shares_[i].first;
        double weight = 0.0;
        for (; i < shares_.size() && shares_[i].first == multiple; ++i) weight += shares_[i].second;
        AddWholeRun(multiple, reversed, tails, weight);
    }
}

void LatticeThresholds::AddPoint(const std::vector<double>& levels,
                                 const std::vector<double>& weights, double x, double mass) {
    if (mass == 0) return;
    const auto last = static_cast<std::ptrdiff_t>(mass_.size()) - 1;
    // As AddWholeRun with a run of one: at or below zero reached from the start, past the array
    // dropped.
    const auto add = [&](std::ptrdiff_t multiple, double weight) {
        if (multiple <= 0) {
            atOrBelowZero_ += weight * mass;
        } else if (multiple <= last) {
            mass_[static_cast<std::size_t>(multiple)] += weight * mass;
        }
    };
    for (std::size_t i = 0; i < levels.size(); ++i) {
        const double weight = weights[i];
        if (weight == 0) continue;
        const double position = (levels[i] - x) / step_;
        const double whole = std::floor(position);
        if (!(whole >= 0)) {
            atOrBelowZero_ += weight * mass;
            continue;
        }
        // Must precede the cast, as in AddRuns. A level exactly on the last multiple passes, and
        // `add` drops any share beyond it.
        if (whole > static_cast<double>(last)) continue;  // not reachable
        const double share = position - whole;
        const auto multiple = static_cast<std::ptrdiff_t>(whole);
        add(multiple, weight * (1.0 - share));
        if (share > 0) add(multiple + 1, weight * share);
    }
}

void LatticeThresholds::AddWholeRun(std::ptrdiff_t multiple, const std::vector<double>& reversed,
                                    const std::vector<double>& tails, double weight) {
    if (weight == 0) return;
    const auto count = static_cast<std::ptrdiff_t>(reversed.size());
    const auto size = static_cast<std::ptrdiff_t>(mass_.size());
    // Threshold k lies at multiple − k: past the array (beyond `highest`) it is dropped, at or
    // below zero it is reached from the start.
    const std::ptrdiff_t kFirst = std::clamp<std::ptrdiff_t>(multiple - (size - 1), 0, count);
    // With 6 entries, multiple 7 and 10 masses, kFirst is 2 and kZero is 7: masses 2 to 6 land on
    // multiples 5 down to 1, read from reversed[3] onwards, and tails[7] covers masses 7 to 9.
    const std::ptrdiff_t kZero = std::clamp<std::ptrdiff_t>(multiple, kFirst, count);
    // Mass k is reversed[count − 1 − k]: the multiples rise with the reversed index.
    if (kZero > kFirst) {
        AddScaled(mass_.data() + (multiple - kZero + 1), reversed.data() + (count - kZero),
                  kZero - kFirst, weight);
    }
    if (kZero < count) atOrBelowZero_ += weight * tails[static_cast<std::size_t>(kZero)];
}

// Merge parts before Finish, since below_ is not updated here.
void LatticeThresholds::Add(const LatticeThresholds& part) {
    atOrBelowZero_ += part.atOrBelowZero_;
    const std::size_t size = std::min(mass_.size(), part.mass_.size());
    for (std::size_t j = 0; j < size; ++j) mass_[j] += part.mass_[j];
}

void LatticeThresholds::Finish() {
    below_.assign(mass_.size() + 1, 0.0);
    for (std::size_t j = 0; j < mass_.size(); ++j) below_[j + 1] = below_[j] + mass_[j];
}

double LatticeThresholds::Reached(const CycleCountSums& sums) const {
    if (sums.Year() == 0) return atOrBelowZero_;
    const auto last = static_cast<double>(mass_.size() - 1);
    // With step 2 and counts from 5 to 11, multiples 1 and 2 are reached for certain and 3 to 5
    // are evaluated one by one. The upper clamp of last + 1 is still a valid index into below_,
    // which has one entry more than mass_.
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
