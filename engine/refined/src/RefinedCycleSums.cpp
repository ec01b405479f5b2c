// Nn of the refined computation: the n-fold sum of the annual counts on their lattice.
#include "RefinedCycleSums.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <utility>

#include "RefinedAddScaled.h"

namespace ferrolyt::refined {
namespace {

// Probability left off at either end of Nn as its tails thin out: far below anything a
// probability of this program resolves.
constexpr double kNegligibleTail = 1e-18;

}  // namespace

CycleCountSums::CycleCountSums(double first, double step, std::vector<double> probabilities)
    : annualFirst_(first), step_(step), annual_(std::move(probabilities)) {
    double mean = 0.0;
    double square = 0.0;
    for (std::size_t j = 0; j < annual_.size(); ++j) {
        const double value = annualFirst_ + static_cast<double>(j) * step_;
        mean += annual_[j] * value;
        square += annual_[j] * value * value;
    }
    annualMean_ = mean;
    // An even spread over one step adds step²/12 to the variance. The max keeps rounding from
    // putting a negative number under the root when the count is nearly certain.
    annualDeviation_ = std::sqrt(std::max(0.0, square - mean * mean) + step_ * step_ / 12);
    Restart();
}

void CycleCountSums::Restart() {
    year_ = 0;
    first_ = 0.0;
    // Year 0 is a count of 0 with certainty, the neutral element of the convolution, so the first
    // AddOneYear reproduces the annual counts.
    sums_.assign(1, 1.0);
    atOrAbove_.assign({1.0, 0.0});
}

void CycleCountSums::AddOneYear() {
    std::vector<double> next(sums_.size() + annual_.size() - 1, 0.0);
    for (std::size_t i = 0; i < sums_.size(); ++i) {
        const double p = sums_[i];
        if (p == 0) continue;
        AddScaled(next.data() + i, annual_.data(), static_cast<std::ptrdiff_t>(annual_.size()), p);
    }
    // Each end drops points while their total stays below the limit, and at least one point
    // remains. The rest is not rescaled to sum to 1.
    std::size_t low = 0;
    double dropped = 0.0;
    while (low + 1 < next.size() && dropped + next[low] < kNegligibleTail) dropped += next[low++];
    std::size_t high = next.size();
    dropped = 0.0;
    while (high > low + 1 && dropped + next[high - 1] < kNegligibleTail) dropped += next[--high];

    // Index 0 of the convolution stands for first_ + annualFirst_; each point dropped at the low
    // end moves the start up one step.
    first_ += annualFirst_ + static_cast<double>(low) * step_;
    sums_.assign(next.begin() + static_cast<std::ptrdiff_t>(low),
                 next.begin() + static_cast<std::ptrdiff_t>(high));
    atOrAbove_.assign(sums_.size() + 1, 0.0);
    // Summing from the top keeps small upper tails precise, which subtracting from 1 would lose.
    // The extra last entry stays 0, so Reached can read k + 1 at the last point.
    for (std::size_t k = sums_.size(); k-- > 0;) atOrAbove_[k] = atOrAbove_[k + 1] + sums_[k];
    ++year_;
}

// Asking for the current year does nothing, and a negative year ends at year 0.
void CycleCountSums::MoveTo(int year) {
    if (year < year_) Restart();
    while (year_ < year) AddOneYear();
}

double CycleCountSums::Lowest() const {
    return year_ == 0 ? 0.0 : first_ - step_ / 2;
}

double CycleCountSums::Highest() const {
    return year_ == 0 ? 0.0 : first_ + (static_cast<double>(sums_.size()) - 0.5) * step_;
}

double CycleCountSums::Reached(double t) const {
    // Without a spread the probability is a jump at first_, and a step of 0 must not reach the
    // division below.
    if (year_ == 0 || step_ <= 0) return t <= first_ ? 1.0 : 0.0;
    const double position = (t - Lowest()) / step_;
    if (position <= 0) return 1.0;
    if (position >= static_cast<double>(sums_.size())) return 0.0;
    const auto k = static_cast<std::size_t>(position);
    const double above = position - static_cast<double>(k);
    // With first_ 10, step 2 and probabilities 0.25, 0.5, 0.25, Lowest() is 9. For t = 12 the
    // position is 1.5, so the result is 0.25 + 0.5·0.5 = 0.5.
    return atOrAbove_[k + 1] + (1.0 - above) * sums_[k];
}

}  // namespace ferrolyt::refined
