#pragma once

#include <deque>

#include "RefinedCycleSums.h"

namespace ferrolyt::refined {

// Nn of every number of years, each formed once from the one before and kept: the years of a run
// without inspections ask for them in turn, and every block after an inspection asks again for
// the years since that inspection. A deque, so that one stays in place while a later one is
// formed.
class CycleCountHistory {
  public:
    explicit CycleCountHistory(CycleCountSums annual);

    // Nn of `years` years (0: no stress range yet).
    const CycleCountSums& Of(int years);
    // The annual counts (Nn of year 0, with their lattice).
    const CycleCountSums& Annual() const { return sums_.front(); }

  private:
    std::deque<CycleCountSums> sums_;
};

}  // namespace ferrolyt::refined
