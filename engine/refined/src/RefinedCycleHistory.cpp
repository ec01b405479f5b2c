// Nn of the refined computation, year by year, kept for every later question.
#include "RefinedCycleHistory.h"

#include <algorithm>
#include <cstddef>
#include <utility>

namespace ferrolyt::refined {

CycleCountHistory::CycleCountHistory(CycleCountSums annual) {
    annual.MoveTo(0);
    sums_.push_back(std::move(annual));
}

const CycleCountSums& CycleCountHistory::Of(int years) {
    const auto wanted = static_cast<std::size_t>(std::max(years, 0));
    while (sums_.size() <= wanted) {
        CycleCountSums next = sums_.back();
        next.MoveTo(next.Year() + 1);
        sums_.push_back(std::move(next));
    }
    return sums_[wanted];
}

}  // namespace ferrolyt::refined
