#pragma once

#include <cstddef>
#include <utility>
#include <vector>

#include "RefinedAddScaled.h"
#include "RefinedCycleSums.h"

namespace ferrolyt::refined {

// The distribution of a threshold T on the number of stress ranges: an event has happened by
// year n when Nn ≥ T (for failure T = R(aac) / (C·ΔS^m), for a detectable crack R(ad) / (C·ΔS^m)).
// Every combination of input values gives one T with its probability. Instead of evaluating
// P(Nn ≥ T) for each of them every year, they are gathered into bins of equal width in √T: Nn of
// the year that reaches T spreads over a relative √(Var X / (T·E X)), so a width in √T of a
// fixed share of √(Var X / E X) keeps every bin the same small share of the spread where it
// matters. Each bin keeps its probability at its probability-weighted mean T, so the binning only
// costs the curvature of P(Nn ≥ t) across a bin: a relative 1e-4 or less at a sixty-fourth.
// Only the bins inside Nn's range are evaluated each year: those below are reached, those above
// are not.
class ThresholdDistribution {
  public:
    // Thresholds in (lowest, highest) are binned; at or below `lowest` (the smallest Nn of any
    // year from 1 on) they are reached from year 1, at or below 0 already in year 0, and at or
    // above `highest` in no year considered.
    ThresholdDistribution(double lowest, double highest, double rootStep);

    void Add(double threshold, double probability);
    // The thresholds of `unscaled` (finished) multiplied by `scale`, with their probabilities
    // times `weight`. Those that `unscaled` counts as reached from year 1 must stay so: its
    // lowest threshold times `scale` may not lie above this one's.
    void AddRescaled(const ThresholdDistribution& unscaled, double scale, double weight);
    // After the last Add.
    void Finish();

    // Σ probability · P(Nn ≥ T) for Nn as `sums` holds it.
    double Reached(const CycleCountSums& sums) const;

  private:
    std::size_t BinOf(double threshold) const;

    double lowest_;
    double highest_;
    double rootFloor_ = 0.0;    // √ of the lowest binned threshold
    double binsPerRoot_ = 1.0;  // bins per unit of √T
    double atOrBelowZero_ = 0.0;
    double atOrBelowLowest_ = 0.0;  // above zero
    std::vector<double> probability_;
    std::vector<double> weightedThreshold_;  // Σ probability·T, then the bin's mean T
    std::vector<double> below_;              // below_[b] = Σ probability of the bins before b
    std::vector<std::size_t> occupied_;      // the bins with a probability, after Finish
};

// Thresholds that come in runs of equal spacing: the states of structures on a grid of the annual
// counts' lattice step, each against one level, give the thresholds level − (base + k·step). Every
// threshold goes onto the multiples of that step, split between the two around it (which keeps
// its mean), so that a run costs two additions per state and a year's probability only the
// multiples within the range of Nn. Levels that fall between the same two multiples share those
// additions: a load's levels are often closer together than a step.
class LatticeThresholds {
  public:
    // Thresholds at or above `highest` are never reached in the years considered.
    LatticeThresholds(double step, double highest);

    // For every level i the thresholds levels[i] − x − k·step, k = 0, 1, ..., with the
    // probabilities weights[i]·masses[k], the masses given as `reversed` (reversed[j] =
    // masses[count − 1 − j]); `tails[k]` = Σ masses[j], j ≥ k (one more entry than masses). A
    // level of −∞ is reached from the start.
    void AddRuns(const std::vector<double>& levels, const std::vector<double>& weights, double x,
                 const std::vector<double>& reversed, const std::vector<double>& tails);
    // The same for one state x of probability `mass`: levels[i] − x with weights[i]·mass. Each
    // level's two multiples are added straight away, with no gathering of levels that share them.
    void AddPoint(const std::vector<double>& levels, const std::vector<double>& weights, double x,
                  double mass);
    // The thresholds of `part`, formed apart with the same step and highest threshold.
    void Add(const LatticeThresholds& part);
    // After the last AddRuns.
    void Finish();

    // Σ probability · P(Nn ≥ T) for Nn as `sums` holds it.
    double Reached(const CycleCountSums& sums) const;

  private:
    // The thresholds (multiple − k)·step with the probabilities weight·masses[k].
    void AddWholeRun(std::ptrdiff_t multiple, const std::vector<double>& reversed,
                     const std::vector<double>& tails, double weight);

    double step_;
    double atOrBelowZero_ = 0.0;
    std::vector<std::pair<std::ptrdiff_t, double>> shares_;  // of AddRuns: multiple, weight
    std::vector<double> mass_;   // mass_[j]: thresholds at j·step (j ≥ 1)
    std::vector<double> below_;  // below_[j] = Σ mass_[i], i < j
};

}  // namespace ferrolyt::refined
