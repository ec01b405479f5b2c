#pragma once

#include "CommandLine.h"

namespace ferrolyt::batch {

// Generates the working histogram the options describe, prints it and returns the exit status.
int HistogramCommand(const HistogramOptions& options);

}  // namespace ferrolyt::batch
