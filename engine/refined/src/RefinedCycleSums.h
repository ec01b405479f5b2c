#pragma once

#include <vector>

namespace ferrolyt::refined {

// The number of stress ranges in n years, Nn, as the exact n-fold sum of the annual counts. The
// annual counts sit on a lattice (the interval values of their histogram), so Nn sits on one too
// and its probabilities follow by plain convolution, year after year. Within its lattice step
// each point spreads its probability evenly, as the annual histogram does within an interval, so
// that P(Nn ≥ t) is continuous in t. Tails below 1e-18 of probability are dropped as they form.
class CycleCountSums {
  public:
    // The annual lattice: the first value, the step and the probabilities (summing to 1).
    CycleCountSums(double first, double step, std::vector<double> probabilities);

    // Nn of year `year` (0: no stress range yet). Going forward convolves once per year; going
    // back starts again from year 0.
    void MoveTo(int year);
    int Year() const { return year_; }

    // P(Nn ≥ t).
    double Reached(double t) const;
    // Nn lies within [Lowest(), Highest()].
    double Lowest() const;
    double Highest() const;

    // The lattice itself: Nn = First() + k·Step() with probability Probabilities()[k].
    double First() const { return first_; }
    double Step() const { return step_; }
    const std::vector<double>& Probabilities() const { return sums_; }

    // Whether `other` sums the same annual counts (whatever year either has reached).
    bool SameAnnualCounts(const CycleCountSums& other) const {
        return annualFirst_ == other.annualFirst_ && step_ == other.step_ &&
               annual_ == other.annual_;
    }

    // Mean and standard deviation of the annual count, with its spread within the lattice step.
    double AnnualMean() const { return annualMean_; }
    double AnnualDeviation() const { return annualDeviation_; }

  private:
    void Restart();
    void AddOneYear();

    double annualFirst_;
    double step_;
    std::vector<double> annual_;
    double annualMean_ = 0.0;
    double annualDeviation_ = 0.0;

    int year_ = 0;
    double first_ = 0.0;             // value of sums_[0]
    std::vector<double> sums_;       // probabilities of the lattice points of Nn
    std::vector<double> atOrAbove_;  // atOrAbove_[k] = Σ sums_[j], j ≥ k
};

}  // namespace ferrolyt::refined
