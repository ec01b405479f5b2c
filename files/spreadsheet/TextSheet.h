#pragma once

#include <map>
#include <string>
#include <vector>

namespace ferrolyt {

// One cell of a worksheet that holds a text. Rows and columns count from 1, as the person reads
// them in the spreadsheet (row 1, column 1 is A1).
struct SheetCell {
    int row = 1;
    int column = 1;
    std::string text;  // UTF-8

    bool operator==(const SheetCell&) const = default;
};

// A worksheet of texts only: numbers keep exactly the layout we gave them, whatever the
// spreadsheet application would make of a number cell.
struct TextSheet {
    std::string name;
    std::vector<SheetCell> cells;        // in the order they are written
    std::map<int, double> columnWidths;  // by column; a column not listed keeps the default

    bool operator==(const TextSheet&) const = default;
};

}  // namespace ferrolyt
