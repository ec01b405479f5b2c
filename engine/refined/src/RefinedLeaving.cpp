// When a structure leaves the event U: at the smaller of its detectable and its critical level.
#include <algorithm>
#include <cmath>

#include "RefinedJoint.h"

namespace ferrolyt::refined {

void SmallerOfLevels(const std::vector<double>& firstLevels,
                     const std::vector<double>& firstWeights,
                     const std::vector<double>& secondLevels,
                     const std::vector<double>& secondWeights, std::vector<double>& levels,
                     std::vector<double>& weights) {
    levels.clear();
    weights.clear();
    // Tails: the probability of the levels from i on.
    const auto tails = [](const std::vector<double>& w) {
        std::vector<double> tail(w.size() + 1, 0.0);
        for (std::size_t i = w.size(); i-- > 0;) tail[i] = tail[i + 1] + w[i];
        return tail;
    };
    const std::vector<double> firstTail = tails(firstWeights);
    const std::vector<double> secondTail = tails(secondWeights);
    std::size_t i = 0;
    std::size_t j = 0;
    while (i < firstLevels.size() || j < secondLevels.size()) {
        const double level = std::min(i < firstLevels.size() ? firstLevels[i] : HUGE_VAL,
                                      j < secondLevels.size() ? secondLevels[j] : HUGE_VAL);
        // P(min = level) = P(first = level)·P(second ≥ level) + P(first > level)·P(second =
        // level), a sum of products that is never negative.
        double firstAt = 0.0;
        while (i < firstLevels.size() && firstLevels[i] == level) firstAt += firstWeights[i++];
        double secondAt = 0.0;
        const double secondFrom = secondTail[j];
        while (j < secondLevels.size() && secondLevels[j] == level) secondAt += secondWeights[j++];
        const double weight = firstAt * secondFrom + firstTail[i] * secondAt;
        if (weight == 0) continue;
        levels.push_back(level);
        weights.push_back(weight);
    }
}

RefinedEvents EventsOf(double failed, double left) {
    RefinedEvents events;
    // A share of the structures that passed the inspections can round a hair above 1.
    events.pF = std::clamp(failed, 0.0, 1.0);
    const double notFailed = 1.0 - events.pF;
    events.pD = std::clamp(left - events.pF, 0.0, notFailed);
    events.pU = notFailed - events.pD;
    return events;
}

}  // namespace ferrolyt::refined
