#pragma once

#include <optional>
#include <vector>

#include "engine/refined/RefinedModel.h"
#include "model/InspectionHistory.h"

namespace ferrolyt {

// The inspections planned from a history of inspections and repairs, by the refined model.
struct RefinedHistoryPlan {
    // p(U), p(D), p(F) of every year 0..the model's last year given the records up to that year.
    std::vector<RefinedEvents> given;
    int lastRecord = 0;  // the year of the last record (0 without one)
    // p(F) of the last record's year already reaches Pd: repair or inspect now, no year to plan.
    bool dueAtLastRecord = false;
    // The inspections after the history, the first in the first year from the last record's on
    // whose p(F) reaches Pd, each later one where the block of the one before (given that it
    // finds no crack) reaches Pd again; the years of each block run from its inspection to the
    // model's last year (none for an inspection no structure could pass: the plan ends there).
    struct Block {
        int inspection = 0;
        int reachesPd = 0;  // the year whose p(F) reaches Pd, which places the inspection
        std::vector<RefinedEvents> years;
    };
    std::vector<Block> blocks;
    // The index of a record no structure could give (a crack no structure could have, an
    // inspection none could pass): nothing is planned then.
    std::optional<std::size_t> impossibleRecord;
};

// The inputs to plan from `history` on. A measured crack weighs each structure by the density of
// its crack size in that year, which is sharp where the crack grows fast: there the initial cracks
// of a few dozen intervals, each at one value, leave gaps between the sizes the loads grow them to,
// and the weights of the loads come out by how near one of their sizes happens to fall to the
// measurement (on the first start at 64 intervals, p(F) just after a crack of 3.0 ± 0.5 mm moves
// by 11 %, and more for a sharper measurement). With a crack in the history, each interval of a0
// is split into even pieces to give at least kMeasuredInitialCracks values; otherwise, and where
// a piece would not be a positive size, the inputs are kept as they are, so that a history of
// inspections that found nothing plans as the run's own inspections.
inline constexpr int kMeasuredInitialCracks = 128;
RefinedInputs InputsForHistory(const RefinedInputs& inputs, const InspectionHistory& history);

// Plans from `history` (years not decreasing, none after the model's last year) with the design
// probability `pd`. With `fromLowerBound` each inspection comes a year before its block reaches
// Pd (not before the last record), as the later inspections of a run may. At most `inspections`
// inspections are planned; the structures are followed on `threads` threads.
RefinedHistoryPlan PlanFromHistory(RefinedModel& model, const InspectionHistory& history, double pd,
                                   bool fromLowerBound, int inspections, int threads);

}  // namespace ferrolyt
