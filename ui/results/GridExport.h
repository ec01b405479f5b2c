#pragma once

#include <QString>

class QTableWidget;

namespace ferrolyt::ui {

// A result table as text for the clipboard and for a CSV file: the heading row, then every row,
// each cell without the blanks that align it on screen, so that a spreadsheet reads the numbers.

// Cells separated by tabs, one line per row: what a spreadsheet takes from the clipboard.
QString TabSeparatedText(const QTableWidget& table);
// Cells separated by commas; a cell with a comma, a quote or a line break is quoted.
QString CommaSeparatedText(const QTableWidget& table);

}  // namespace ferrolyt::ui
