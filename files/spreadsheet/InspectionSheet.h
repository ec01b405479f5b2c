#pragma once

#include <string_view>

#include "model/InspectionPlan.h"
#include "model/Project.h"
#include "spreadsheet/Worksheet.h"

namespace ferrolyt {

// The sheet of the spreadsheet export: the heading of the last run in rows 1 to 5, then one table
// per inspection found, side by side, four columns each (inspection k in columns 4k - 3 .. 4k):
// its title in row 7, the column headings in row 8 and from row 9 on one row per year of the run
// with the year and p(U), p(D), p(F). The first inspection lists the run itself (block 0 of the
// results), inspection k >= 2 the block after the k-th inspection. Years are whole numbers and
// probabilities numbers in the spreadsheet format of TiskPrv's layout; headings and titles are
// texts. The sheet is named the same in both languages.
inline constexpr std::string_view kInspectionSheetName = "Prohlídky";

// `years` are the years the last run walked (a refinement's own years after a refinement), and
// `loadTypeText` is the load type as the load type combo shows it. The texts come in the
// project's current language.
Worksheet ComposeInspectionSheet(const Project& project, const InspectionYears& years,
                                 std::string_view loadTypeText);

}  // namespace ferrolyt
