/*
 * Builds the sensitivity worksheet from two parallel views of one table: the display texts from
 * ComposeSensitivityDisplay and the raw figures in the table's rows. Both views are walked with
 * the same row index, so each cell pairs the text the program shows with the number behind it. The
 * small helpers decide whether a figure exists; where it does not, the cell falls back to its
 * display text.
 */
#include "spreadsheet/SensitivitySheet.h"

#include <string>

#include "engine/run/Sensitivity.h"
#include "texts/MessageTexts.h"

namespace ferrolyt {
namespace {

constexpr int kSheetName = 700;
// Table row k lands in sheet row 4 + k, so the first input is in row 4, directly under the
// headings.
constexpr int kFirstRow = 4;

// The cell of `text` as a number when the move gave one, else as the text it shows.
SheetCell Cell(int row, int column, const std::string& text, std::optional<double> number,
               const char* format = "") {
    if (!number) return TextCell(row, column, text);
    return NumberCell(row, column, text, *number, format);
}

// Gives a number only when the move was computed and has a first year. The check comes before the
// dereference, and the empty result makes Cell write the display text instead.
std::optional<double> YearOf(const SensitivityMoveResult& move) {
    if (!move.Computed() || !move.firstYear) return std::nullopt;
    return *move.firstYear;
}

std::optional<double> FailureOf(const SensitivityMoveResult& move) {
    if (!move.Computed()) return std::nullopt;
    return move.failure;
}

}  // namespace

Worksheet ComposeSensitivitySheet(const SensitivityTable& table, const Language& language) {
    const SensitivityDisplay display = ComposeSensitivityDisplay(table, language);
    Worksheet sheet;
    sheet.name = TextCis(language, kSheetName);
    sheet.cells.push_back(TextCell(1, 1, display.heading));
    // Display columns count from 0 and sheet columns from 1, hence the + 1 here and in the rows
    // below.
    for (int column = 0; column < kSensitivityColumns; ++column) {
        sheet.cells.push_back(
            TextCell(3, column + 1, display.columns[static_cast<std::size_t>(column)]));
    }
    // The display's rows are indexed without a check, so it must hold at least as many rows as the
    // table, in the same order.
    for (std::size_t k = 0; k < table.rows.size(); ++k) {
        const SensitivityRow& row = table.rows[k];
        const std::vector<std::string>& cells = display.rows[k];
        const int r = kFirstRow + static_cast<int>(k);
        const auto at = [&](int column) { return cells[static_cast<std::size_t>(column)]; };
        // A move with an empty text has no value to show; without this test its value field would
        // appear as a number.
        const auto value = [](const SensitivityMoveResult& move) -> std::optional<double> {
            if (move.text.empty()) return std::nullopt;
            return move.value;
        };
        sheet.cells.push_back(TextCell(r, kSensitivityInput + 1, at(kSensitivityInput)));
        sheet.cells.push_back(TextCell(r, kSensitivityParameter + 1, at(kSensitivityParameter)));
        sheet.cells.push_back(Cell(r, kSensitivityBase + 1, at(kSensitivityBase), row.base));
        sheet.cells.push_back(Cell(r, kSensitivityLow + 1, at(kSensitivityLow), value(row.low)));
        sheet.cells.push_back(Cell(r, kSensitivityHigh + 1, at(kSensitivityHigh), value(row.high)));
        sheet.cells.push_back(
            Cell(r, kSensitivityFirstYearLow + 1, at(kSensitivityFirstYearLow), YearOf(row.low)));
        sheet.cells.push_back(Cell(r, kSensitivityFirstYearHigh + 1, at(kSensitivityFirstYearHigh),
                                   YearOf(row.high)));
        // Only the two p(F) columns pass a number format; the other numeric cells keep the
        // spreadsheet's general format.
        sheet.cells.push_back(Cell(r, kSensitivityFailureLow + 1, at(kSensitivityFailureLow),
                                   FailureOf(row.low), kSixDigitFormat));
        sheet.cells.push_back(Cell(r, kSensitivityFailureHigh + 1, at(kSensitivityFailureHigh),
                                   FailureOf(row.high), kSixDigitFormat));
        sheet.cells.push_back(
            Cell(r, kSensitivityElasticity + 1, at(kSensitivityElasticity), row.elasticity));
        sheet.cells.push_back(TextCell(r, kSensitivityNote + 1, at(kSensitivityNote)));
    }
    // Keys are sheet columns counted from 1. These widths are fixed, not measured from the texts,
    // so longer texts need them adjusted here.
    sheet.columnWidths = {{1, 16}, {2, 16}, {3, 12}, {4, 12},  {5, 12}, {6, 18},
                          {7, 18}, {8, 14}, {9, 14}, {10, 12}, {11, 40}};
    return sheet;
}

}  // namespace ferrolyt
