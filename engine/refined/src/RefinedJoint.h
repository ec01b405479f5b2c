#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "RefinedCrackGrowth.h"
#include "RefinedCycleHistory.h"
#include "engine/refined/RefinedModel.h"

namespace ferrolyt::refined {

// The refined model as the history of one structure needs it. With ψ the crack-growth primitive
// (ψ(a2) − ψ(a1) = R(a1, a2)) and E = C·ΔS^m of a load, a crack that started at a0 has grown by
// year n to the size a with ψ(a) = ψ(a0) + E·Nn. Measured in stress ranges of its own load, its
// state is X(n) = ψ(a0)/E + Nn: it has reached a size a when X(n) ≥ ψ(a)/E. For each load the
// initial states ψ(a0)/E form one mixture over a0, every ad and every critical size is a fixed
// level on the same scale, and Nn only adds to X, so the whole history of a structure of that
// load is a random walk from a random start, stopped or counted at those levels.
struct JointModel {
    struct Load {
        double weight = 0.0;
        double effect = 0.0;  // C·ΔS^m
        // ψ(aac)/E of each yield strength with its probability, equal levels merged; −∞ for a
        // critical size of zero or below (failed from the start).
        std::vector<double> failureLevels;
        std::vector<double> failureWeights;
        // The level at which a structure leaves U: the smaller of ψ(ad)/E and ψ(aac)/E, for ad
        // and the yield strength drawn independently; ascending, −∞ first. Failure counts before
        // detection, so a structure whose aac lies below its ad leaves U when it fails.
        std::vector<double> leavingLevels;
        std::vector<double> leavingWeights;
    };

    std::vector<double> initialPrimitive;  // ψ(a0) of each a0
    std::vector<double> initialWeights;
    std::vector<double> detectablePrimitive;  // ψ(ad) of each ad, ascending
    std::vector<double> detectableWeights;
    std::vector<Load> loads;
    // The first loads (the slowest effects, ascending) whose structures the inspections count as
    // settled from the start: below every level for the whole life, passing every inspection.
    std::size_t settledFromStart = 0;

    // The annual counts and the binning of thresholds the model uses for Nn.
    double annualFirst = 0.0;
    double annualStep = 0.0;
    std::vector<double> annualProbabilities;
    double rootStep = 0.0;
    int lastYear = 0;
    // Nn by years, shared with the model without inspections, which forms the same years.
    std::shared_ptr<CycleCountHistory> cycles;

    // The primitive itself, for the size of a measured crack: ψ is 0 at `smallestSize` (the
    // smallest size the levels were integrated from) and every level lies at or below ψ of
    // `capSize` (0.3·h), beyond which every structure has failed.
    std::optional<CrackGrowthPrimitive> primitive;
    double smallestSize = 0.0;
    double capSize = 0.0;
};

// The distribution of the smaller of two independent levels, each given ascending with its
// probabilities: ascending, equal levels merged.
void SmallerOfLevels(const std::vector<double>& firstLevels,
                     const std::vector<double>& firstWeights,
                     const std::vector<double>& secondLevels,
                     const std::vector<double>& secondWeights, std::vector<double>& levels,
                     std::vector<double>& weights);

// The events of a year from the probability that a structure has failed and the probability that
// it has left U (reached its ad or failed). Failure takes precedence: U is below ad and not
// failed, D at or above ad and not failed, F failed. The two come from thresholds binned apart,
// so where D is empty their difference may fall a rounding below zero; D is held at zero then
// (and a conditional p(F) that rounds above 1 at 1), so that every year is a probability triple.
RefinedEvents EventsOf(double failed, double left);

// The structures of `model` before any inspection (the model is copied), followed on `threads`
// threads (0: one per core).
std::unique_ptr<RefinedInspections> MakeInspections(const JointModel& model, int threads);

}  // namespace ferrolyt::refined
