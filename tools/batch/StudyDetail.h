#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "CsvRecords.h"
#include "StudyColumns.h"
#include "model/InspectionPlan.h"

namespace ferrolyt::batch {

// What a study needs besides a row to compute it.
struct StudyDefaults {
    bool refined = false;                 // for a row without a refined cell of its own
    std::filesystem::path detailsFolder;  // relative settings and project files start here
};

// The answer for one detail, as its output row gives it.
struct DetailOutcome {
    std::optional<YearBracket> firstInspection;
    std::string failure;  // p(F) in the first-inspection year, in full precision
    std::vector<YearBracket> laterInspections;
    std::optional<YearBracket> checkFirstInspection;  // the accuracy check's comparison
    std::optional<int> checkShift;  // years by which the run's first inspection lies later
    std::string status;             // "ok", or the message that refused the row
};

inline constexpr std::string_view kStatusOk = "ok";

// One detail computed in a project of its own, exactly as `ferrolyt-batch run` computes it with
// the row's cells as --settings, --project, --set KEY=VALUE (in the order of the columns; an
// empty cell keeps its value) and --refined: the same sources in the same order, the run's
// questions answered Yes. Its resistance integrals run on the calling thread alone, so that
// details may be computed side by side on threads. Whatever refuses the row (a bad cell, a
// refused file or value, a run that ends without results) becomes its status; nothing is
// written to any stream.
DetailOutcome ComputeDetail(const StudyColumns& columns, const CsvRecord& row,
                            const StudyDefaults& defaults);

}  // namespace ferrolyt::batch
