#pragma once

#include <optional>
#include <ostream>
#include <string>

#include "model/InspectionHistory.h"
#include "model/Project.h"

namespace ferrolyt::batch {

// The message that refuses a history with the classic computation, offering the refined one.
inline constexpr int kClassicHasNoHistory = 823;

// An inspection-history file (see ReadInspectionHistory) read and checked against the project's
// inputs before anything is run: a missing, malformed or unordered file, or a record after the
// end year, is refused with its message on `notes`.
std::optional<InspectionHistory> ReadHistorySource(const Project& project, const std::string& path,
                                                   std::ostream& notes);

}  // namespace ferrolyt::batch
