#pragma once

#include "model/AccuracyCheck.h"
#include "spreadsheet/TextSheet.h"
#include "texts/Language.h"

namespace ferrolyt {

// The accuracy check of the last run as its own worksheet, "Přesnost" ("Accuracy" in English):
// the check's text in A1, then the headings "Rok" / "Year", "p(F)" and the comparison's p(F) in
// row 3 and one row per computed year below, numbers in the program's scientific layout.
TextSheet ComposeAccuracySheet(const AccuracyCheck& check, const Language& language);

}  // namespace ferrolyt
