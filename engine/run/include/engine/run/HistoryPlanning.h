#pragma once

#include "model/InspectionHistory.h"
#include "model/Project.h"

namespace ferrolyt {

// How planning from an inspection history ended.
enum class HistoryPlanEnd {
    Planned,        // the next inspection after the history lies in the run's years
    DueNow,         // p(F) of the last record's year already reaches Pd (message 820)
    NotReachingPd,  // no year after the history reaches Pd (message 234)
    Impossible,     // no structure could give a record (message 822 shown)
    Stopped,        // the refined model could not be formed or a step faulted
};

// After a refined run: the probabilities of the run's years and its inspections from `history`
// (see PlanFromHistory, on the inputs of InputsForHistory). Block 0 of project.results holds, for
// each computed year from the first record's on, the probabilities given the records up to that
// year (before it, the run's own); blocks 1.. the inspections after the last record, each
// assumed to find no crack; the inspection table and the first-inspection text name the
// inspections after the history (or say that the last record is already due). The run's accuracy
// check, which concerns its own first inspection, is dropped, and so is a sensitivity table
// computed before; project.run.plannedFromHistory says the results are the plan's. An empty
// history leaves the run as it is. The structures are followed on `threads` threads.
HistoryPlanEnd PlanFromInspectionHistory(Project& project, const InspectionHistory& history,
                                         int threads);

}  // namespace ferrolyt
