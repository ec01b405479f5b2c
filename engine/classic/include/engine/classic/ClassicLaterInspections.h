#pragma once

#include "engine/planning/InspectionPlanning.h"

namespace ferrolyt {

// The inspections 2..11 from blocks 1..10. `probNotExceeded` is the run's flag that no p(F) has
// exceeded Pd yet; a conditioned p(F) above Pd clears it. Starts each later block at the lower
// bound of the previous inspection when the inputs ask for it (`DolMez`), else at the upper.
// An arithmetic fault is reported once and stops the run.
void PlanLaterInspections(Project& project, InspectionPlan& plan, const InspectionYears& years,
                          bool& probNotExceeded);

}  // namespace ferrolyt
