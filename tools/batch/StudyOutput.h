#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <unordered_set>

#include "StudyDetail.h"

namespace ferrolyt::batch {

// The output of a study: a CSV file with one row per detail, in the order of the details file.
// The first column, the detail's position there (1, 2, ...), lets the outputs of shards be put
// together again by sorting; the later inspections share one cell ("47-48 49-50").
std::string StudyOutputHeader();

// The row of the detail at `position` (1 for the first row of the details file).
std::string StudyOutputRow(long position, const std::string& id, const DetailOutcome& outcome);

// The id as the output row holds it: a line end in it becomes a blank, so that every row of the
// output is one line.
std::string OutputId(const std::string& id);

// What an earlier output holds for --resume: the ids of its rows. A last line cut short by a
// killed study (no line end after it) is no row; `completeSize` is where the complete rows end,
// and the study appends from there. An empty file has no header yet (`headerSeen` false).
struct StudyOutputRead {
    std::unordered_set<std::string> ids;
    std::uintmax_t completeSize = 0;
    bool headerSeen = false;
    std::optional<std::string> refusal;  // the file is no study output
};
StudyOutputRead ReadStudyOutput(const std::string& path, const Language& language);

}  // namespace ferrolyt::batch
