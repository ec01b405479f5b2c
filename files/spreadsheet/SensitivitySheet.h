#pragma once

#include "model/SensitivityTable.h"
#include "spreadsheet/Worksheet.h"
#include "texts/Language.h"

namespace ferrolyt {

// The sensitivity table as its own worksheet, named as the results window's page ("Citlivost",
// "Sensitivity"): the line on the base inputs in A1, the column headings in row 3 and one row
// per input below, in the table's order. Values, first years, p(F) and the elasticity are
// numbers (p(F) in the program's six-digit layout); a year not reached, a skipped move and the
// note are texts.
Worksheet ComposeSensitivitySheet(const SensitivityTable& table, const Language& language);

}  // namespace ferrolyt
