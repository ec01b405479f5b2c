#pragma once

#include "model/AccuracyCheck.h"
#include "spreadsheet/Worksheet.h"
#include "texts/Language.h"

namespace ferrolyt {

// The accuracy check of the last run as its own worksheet, "Přesnost" ("Accuracy" in English):
// the check's text in A1, then the headings "Rok" / "Year", "p(F)" and the comparison's p(F) in
// row 3 and one row per computed year below: the year as a whole number, the probabilities as
// numbers in the spreadsheet format of the program's six-digit scientific layout.
Worksheet ComposeAccuracySheet(const AccuracyCheck& check, const Language& language);

}  // namespace ferrolyt
