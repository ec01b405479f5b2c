#pragma once

#include "engine/planning/InspectionPlanning.h"

namespace ferrolyt {

class RefinedModel;

// The same for a refined run, whose block 0 is `model`'s: block j holds, from the j-th
// inspection year on, the exact probabilities of each year given that inspections 1..j found no
// crack (RefinedInspections), so every year of every block is a probability triple. The
// inspection years and the search for the next one follow the same rules as above. The
// structures are followed on `threads` threads (0: one per core).
void PlanRefinedLaterInspections(Project& project, InspectionPlan& plan,
                                 const InspectionYears& years, bool& probNotExceeded,
                                 const RefinedModel& model, int threads);

}  // namespace ferrolyt
