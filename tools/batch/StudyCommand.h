#pragma once

#include "CommandLine.h"

namespace ferrolyt::batch {

// `ferrolyt-batch study`: every detail of a details file computed on all cores, one output row
// per detail in the file's order, streamed to the output as the rows are done.
int StudyCommand(const StudyOptions& options);

}  // namespace ferrolyt::batch
