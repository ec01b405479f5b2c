#pragma once

#include <map>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace ferrolyt {

// One cell of a worksheet. Rows and columns count from 1, as the person reads them in the
// spreadsheet (row 1, column 1 is A1). A cell holds a text, or a number that the spreadsheet shows
// in `numberFormat` (its own general format when empty) so that it reads like `text`, the layout
// the program shows it in.
struct SheetCell {
    int row = 1;
    int column = 1;
    std::string text;  // UTF-8
    std::optional<double> number;
    std::string numberFormat;

    bool operator==(const SheetCell&) const = default;
};

// A cell holding a text.
inline SheetCell TextCell(int row, int column, std::string text) {
    return {row, column, std::move(text), std::nullopt, {}};
}

// A cell holding a whole number, shown as the spreadsheet shows integers.
inline SheetCell IntegerCell(int row, int column, int value) {
    return {row, column, std::to_string(value), value, {}};
}

// A cell holding `value`, shown as `text` in the spreadsheet's number format `format`.
inline SheetCell NumberCell(int row, int column, std::string text, double value,
                            std::string format) {
    return {row, column, std::move(text), value, std::move(format)};
}

// The spreadsheet's number formats of the program's scientific layouts: TiskPrv (eighteen digits,
// the exponent as short as it can be) and StrNaCarku (six digits, an exponent of two digits).
inline constexpr const char* kEighteenDigitFormat = "0.00000000000000000E+0";
inline constexpr const char* kSixDigitFormat = "0.00000E+00";

struct Worksheet {
    std::string name;
    std::vector<SheetCell> cells;        // in the order they are written
    std::map<int, double> columnWidths;  // by column; a column not listed keeps the default

    bool operator==(const Worksheet&) const = default;
};

}  // namespace ferrolyt
