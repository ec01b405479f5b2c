#pragma once

#include <optional>

#include "projectfile/ProjectFileContents.h"
#include "projectfile/ProjectFileProblem.h"

namespace ferrolyt::projectfile_detail {

// The years, the texts of values 10..32, the method parameter (46) and the spreads of the block
// after value 50 (54, 55), each through the check of its field; the first refusal names its value.
std::optional<ProjectFileProblem> CheckEntries(const ProjectFileContents& contents);
// The reals of the histograms (43, 44, 47..50): what the program itself could have written.
std::optional<ProjectFileProblem> CheckHistogramNumbers(const ProjectFileContents& contents);

}  // namespace ferrolyt::projectfile_detail
