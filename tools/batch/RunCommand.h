#pragma once

#include "CommandLine.h"

namespace ferrolyt::batch {

// Runs the calculation as the options ask and returns the exit status.
int RunCommand(const RunOptions& options);

}  // namespace ferrolyt::batch
