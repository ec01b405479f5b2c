#pragma once

#include <cstdint>
#include <vector>

#include "RefinedCycleSums.h"

namespace ferrolyt::refined {

// The distribution of a threshold T on the number of stress ranges: an event has happened by
// year n when Nn ≥ T (for failure T = R(aac) / (C·ΔS^m), for a detectable crack R(ad) / (C·ΔS^m)).
// Every combination of input values gives one T with its probability. Instead of evaluating
// P(Nn ≥ T) for each of them every year, they are gathered into bins at most `relativeWidth` wide
// relative to their thresholds; each bin keeps its probability at its probability-weighted mean
// T, so the binning only costs the curvature of P(Nn ≥ t) across a bin: a relative 1e-4 or less
// when the width is a thirty-second of Nn's relative spread. Only the bins inside Nn's range are
// evaluated each year: those below are reached, those above are not.
class ThresholdDistribution {
  public:
    // Thresholds in (lowest, highest) are binned; at or below `lowest` (the smallest Nn of any
    // year from 1 on) they are reached from year 1, at or below 0 already in year 0, and at or
    // above `highest` in no year considered.
    ThresholdDistribution(double lowest, double highest, double relativeWidth);

    void Add(double threshold, double probability);
    // After the last Add.
    void Finish();

    // Σ probability · P(Nn ≥ T) for Nn as `sums` holds it.
    double Reached(const CycleCountSums& sums) const;

  private:
    std::size_t BinOf(double threshold) const;

    double lowest_;
    double highest_;
    std::uint64_t floorBits_ = 0;  // bit pattern of the lowest binned threshold
    int shift_ = 0;                // bits below a bin's index
    double atOrBelowZero_ = 0.0;
    double atOrBelowLowest_ = 0.0;  // above zero
    std::vector<double> probability_;
    std::vector<double> weightedThreshold_;  // Σ probability·T, then the bin's mean T
    std::vector<double> below_;              // below_[b] = Σ probability of the bins before b
};

}  // namespace ferrolyt::refined
