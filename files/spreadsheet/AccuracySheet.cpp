/*
 * Lays out an accuracy check as cells of an in-memory Worksheet, which ExportToSpreadsheet places
 * after the inspection sheet and passes to WriteWorkbook.
 */
#include "spreadsheet/AccuracySheet.h"

#include <string>

#include "tessalib/tessalib.hpp"

namespace ferrolyt {

Worksheet ComposeAccuracySheet(const AccuracyCheck& check, const Language& language) {
    const bool czech = language.czech;
    Worksheet sheet;
    sheet.name = czech ? "Přesnost" : "Accuracy";
    sheet.cells.push_back(TextCell(1, 1, AccuracyCheckText(check, language)));
    std::string comparison;
    if (check.comparison == AccuracyCheck::Comparison::ClassicAgainstRefined) {
        comparison = czech ? "p(F) zpřesněný výpočet" : "p(F) refined";
    } else {
        // With 40 intervals the English heading reads "p(F) 40 intervals".
        comparison = "p(F) " + std::to_string(check.comparisonIntervals) +
                     (czech ? " intervalů" : " intervals");
    }
    sheet.cells.push_back(TextCell(3, 1, czech ? "Rok" : "Year"));
    sheet.cells.push_back(TextCell(3, 2, "p(F)"));
    sheet.cells.push_back(TextCell(3, 3, comparison));
    int row = 4;
    for (const AccuracyCheck::Year& year : check.years) {
        sheet.cells.push_back(IntegerCell(row, 1, year.year));
        // Text and number travel together because WriteCell writes the text instead when the
        // number is infinite or NaN.
        sheet.cells.push_back(
            NumberCell(row, 2, tessalib::StrNaCarku(year.failure), year.failure, kSixDigitFormat));
        sheet.cells.push_back(NumberCell(row, 3, tessalib::StrNaCarku(year.comparisonFailure),
                                         year.comparisonFailure, kSixDigitFormat));
        ++row;
    }
    // The refined heading in Czech, "p(F) zpřesněný výpočet", has 22 characters and fits the 24 of
    // column 3.
    sheet.columnWidths = {{1, 8}, {2, 16}, {3, 24}};
    return sheet;
}

}  // namespace ferrolyt
