#pragma once

#include <filesystem>
#include <iosfwd>

#include "model/Project.h"

namespace ferrolyt::batch {

// --dis: every input and intermediate histogram of the project as a histogram file (*.dis) in
// `folder`, which is created when missing. A histogram is written when the program's graph button
// for it would be enabled (the run has formed it) and it has intervals; each one skipped gets a
// line on `notes` that says why, and so does each file written. An existing file is replaced only
// after the question. False when a file that was to be written was not (the folder could not be
// made, or a write failed and its message was shown).
bool WriteHistogramFiles(Project& project, const std::filesystem::path& folder,
                         std::ostream& notes);

}  // namespace ferrolyt::batch
