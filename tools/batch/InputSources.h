#pragma once

#include <iosfwd>
#include <optional>

#include "CommandLine.h"
#include "model/Project.h"

namespace ferrolyt::batch {

// Puts the inputs of the run's sources into a project that holds those of a first start, in the
// order a person at the program would meet them: the settings file the program starts with
// (--settings), then a results file opened (--project), then the fields typed over them (--set,
// in the order given), then the rows given measured data (--data), each as the raw-data window
// hands its histogram back. Returns the exit status when a source is refused, after its message has
// been shown (in its box, or on `notes` when no box names it); nothing when the run may go on.
std::optional<int> ApplyInputSources(Project& project, const RunOptions& options,
                                     std::ostream& notes);

}  // namespace ferrolyt::batch
