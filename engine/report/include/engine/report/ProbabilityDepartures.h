#pragma once

#include <optional>
#include <span>
#include <string>

#include "model/ResultsTable.h"
#include "texts/Language.h"

namespace ferrolyt {

class Project;

// The blocks of the later inspections are formed by an update that, in late years, can give
// values outside 0..1 (p(U) above 1, p(D) below 0, p(F) outside 0..1). They are kept as computed,
// so that older results stay reproducible, and go to the CSV, the report and the files as they
// are; but the person is never shown them as if they were probabilities: the run warns once, and
// the result grids mark the cells that this query names.

// A value is no probability when it lies below 0 or above 1 by more than the rounding of the
// arithmetic that formed it (1E-12), or is no number at all.
bool IsOutsideProbabilities(double value);

// Whether the cell of `block` (1..10), `event` and `year` of the results table holds a value that
// is no probability. Block 0, the run itself, is never marked.
bool IsMarkedResultCell(const ResultsTable& table, int block, ResultsTable::Event event, int year);

// The first block (1..10) with a value that is no probability in one of `years`, and the first
// such year of that block.
struct ProbabilityDeparture {
    int block = 0;
    int year = 0;
};
std::optional<ProbabilityDeparture> FindProbabilityDeparture(const ResultsTable& table,
                                                             std::span<const int> years);

// The warning's text, in the given language.
std::string ProbabilityDepartureText(const Language& language,
                                     const ProbabilityDeparture& departure);

// After the later inspections: shows the warning once through the project's user port when the
// run's years hold such a value. True when it warned. Where the person's side offers the refined
// plan (project.run.refinedPlanOffered) and the run was classic, the warning asks too whether to
// plan with the refined computation (Yes, No; No by default) and leaves the answer in
// project.run.refinedPlanChosen.
bool WarnOfProbabilityDeparture(Project& project);

}  // namespace ferrolyt
