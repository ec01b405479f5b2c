#include "spreadsheet/AccuracySheet.h"

#include <string>

#include "tessalib/tessalib.hpp"

namespace ferrolyt {

TextSheet ComposeAccuracySheet(const AccuracyCheck& check, const Language& language) {
    const bool czech = language.czech;
    TextSheet sheet;
    sheet.name = czech ? "Přesnost" : "Accuracy";
    sheet.cells.push_back({1, 1, AccuracyCheckText(check, language)});
    std::string comparison;
    if (check.comparison == AccuracyCheck::Comparison::ClassicAgainstRefined) {
        comparison = czech ? "p(F) zpřesněný výpočet" : "p(F) refined";
    } else {
        comparison = "p(F) " + std::to_string(check.comparisonIntervals) +
                     (czech ? " intervalů" : " intervals");
    }
    sheet.cells.push_back({3, 1, czech ? "Rok" : "Year"});
    sheet.cells.push_back({3, 2, "p(F)"});
    sheet.cells.push_back({3, 3, comparison});
    int row = 4;
    for (const AccuracyCheck::Year& year : check.years) {
        sheet.cells.push_back({row, 1, std::to_string(year.year)});
        sheet.cells.push_back({row, 2, tessalib::StrNaCarku(year.failure)});
        sheet.cells.push_back({row, 3, tessalib::StrNaCarku(year.comparisonFailure)});
        ++row;
    }
    sheet.columnWidths = {{1, 8}, {2, 16}, {3, 24}};
    return sheet;
}

}  // namespace ferrolyt
