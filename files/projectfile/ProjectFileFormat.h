#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "projectfile/ProjectFileContents.h"
#include "projectfile/ProjectFileProblem.h"

namespace ferrolyt {

// The bytes of a results file: the values 1..50 in order, without header or signature, then the
// blocks the contents have (ProjectFileBlocks.h). Value 46 is present only for the integration
// methods 0..3.
std::string EncodeProjectFile(const ProjectFileContents& contents);

// Reads the values 1..50 of `bytes` into `contents`. Refuses at the first value that is missing,
// of another kind or a real that is no number; at an integration method outside 0..4 (whether
// value 46 follows depends on it); and when what follows value 50 is no well-formed block. Nothing
// else is checked here (CheckProjectFile does that); after a refusal `contents` holds a part of the
// file.
std::optional<ProjectFileProblem> ParseProjectFile(std::string_view bytes,
                                                   ProjectFileContents& contents);

// The ranges a file must keep before it may be applied: the load type 0..3, the start and end
// years 0..300 and a step of at least 0, the sources 0..1 and the distribution types 0..3, the
// method 0..4, and the interval count N of every histogram 1..256. The two margin histograms may
// also have N = 0: they are formed only by the years of a run, and a run interrupted before its
// first year leaves them empty (every run forms them again).
std::optional<ProjectFileProblem> CheckProjectFile(const ProjectFileContents& contents);

}  // namespace ferrolyt
