#pragma once

#include <iosfwd>
#include <optional>
#include <string>

#include "CommandLine.h"
#include "engine/run/CalculationRun.h"
#include "model/Project.h"

namespace ferrolyt::batch {

// Before the run: what is wrong with an output path that could never be written (a file option
// naming a folder, or --dis naming something that is no folder), so that a long run is not
// spent for nothing. Nothing when the paths may be right.
std::optional<std::string> CheckOutputPaths(const RunOptions& options);

// After the run, the files it leaves besides the CSV and the report, in this order:
// --save-project, --xlsx, --dis. Each is written only when the program's own command for it
// would be available now: the project save once the run has formed its results, the spreadsheet
// once it has found the first inspection, a histogram once its graph button is enabled. A line on
// `notes` names each file written and each one not written, with the reason. True when every
// output asked for was written or its overwrite declined by --no.
bool WriteRunOutputs(Project& project, const RunOptions& options, std::ostream& notes);

// The U-D-F report follows the inspections: a run that ended without a first inspection writes
// none. When --report asked for one, a line on `notes` says so and why (p(F) at or above Pd from
// the first year, or below it up to the last); false then, as for any output not written.
bool NoteReportNotWritten(const Project& project, const RunOptions& options, RunEnd end,
                          std::ostream& notes);

// The same after a plan from an inspection history that found no next inspection (the last
// record already reaches Pd, or no year after it does): the line names what the plan says.
bool NoteHistoryReportNotWritten(const Project& project, const RunOptions& options,
                                 std::ostream& notes);

}  // namespace ferrolyt::batch
