#pragma once

#include <optional>

#include "model/InspectionPlan.h"
#include "model/Project.h"

namespace ferrolyt {

// When must the structure be inspected? The first inspection is due in the first year whose
// p(F) reaches the design probability Pd. An inspection that finds no detectable crack restarts
// the probabilities from its year, conditioned on that outcome; where the conditioned p(F)
// reaches Pd again lies the next inspection, and so on.
//
// The calculation run calls these after its last year, in this order:
//   FindFirstInspection          when Pd > 0 and the step is at least 1;
//   PlanLaterInspections         when the step text is "1" and the start differs from the end
//   (or PlanRefinedLaterInspections, for a refined run);
//   CloseInspectionTable         in every case.
// The two later-inspection plans live with their computations (ClassicLaterInspections.h,
// RefinedLaterInspections.h); what both follow is here and in InspectionTable.h.
// Each reads block 0 of project.results as the run left it, Pd from project.inputs and writes the
// outcome into `plan` (and, for the later inspections, blocks 1..10 of project.results).
//
// `years` are the years the run computed. In a refinement run those are the refinement's own
// years (the bracket with a step of one year, see RefinementYears), not the person's range: the
// refined table holds only the bracket's years, and stepping through it with the person's step
// would just find the coarse bracket again, so the refinement would tell nothing new.

// First inspection. Hides the interrupt button and the gauge, sets `plan.firstInspectionText`
// and shows it. Returns true with the bracket in row 1 of the table (and, unless `refinementRun`,
// kept as the refinement bracket). Returns false when p(F) of the start year already exceeds Pd
// (message 232) or no year reaches it (234); StopFlag is set and the controls are enabled then.
bool FindFirstInspection(Project& project, InspectionPlan& plan, const InspectionYears& years,
                         bool refinementRun);

// Fills the rows without an inspection with "not calculated", counts the inspections found and
// warns (message 254) when a year-by-year run over a range never exceeded Pd, so that the end
// year came before the next inspection.
void CloseInspectionTable(Project& project, InspectionPlan& plan, const InspectionYears& years,
                          bool probNotExceeded);

// The years of the refinement run: the kept bracket with a step of one year. Empty when no
// bracket is kept. A bracket that starts before year 0 (p(F) = Pd exactly in year 0 with a
// coarse step) is refined from year 0, the first year there is.
std::optional<InspectionYears> RefinementYears(const InspectionPlan& plan);

}  // namespace ferrolyt
