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

// Plans from `history` (years not decreasing, none after the model's last year) with the design
// probability `pd`. With `fromLowerBound` each inspection comes a year before its block reaches
// Pd (not before the last record), as the later inspections of a run may. At most `inspections`
// inspections are planned; the structures are followed on `threads` threads.
RefinedHistoryPlan PlanFromHistory(RefinedModel& model, const InspectionHistory& history, double pd,
                                   bool fromLowerBound, int inspections, int threads);

}  // namespace ferrolyt
