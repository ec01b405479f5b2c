#include "spreadsheet/WorkbookFile.h"

#include <xlsxwriter.h>

#include <cmath>
#include <map>
#include <string>

namespace ferrolyt {
namespace {

// The library's own description of a failed call, or its number when it has none.
std::string LibraryError(lxw_error error) {
    const char* text = lxw_strerror(error);
    return text ? std::string(text) : "error " + std::to_string(static_cast<int>(error));
}

// The workbook's formats of numbers, one for each number format text.
class NumberFormats {
  public:
    explicit NumberFormats(lxw_workbook* workbook) : workbook_(workbook) {}
    // Null (the general format) for an empty text.
    lxw_format* For(const std::string& numberFormat) {
        if (numberFormat.empty()) return nullptr;
        auto [found, added] = formats_.try_emplace(numberFormat, nullptr);
        if (added) {
            found->second = workbook_add_format(workbook_);
            if (found->second) format_set_num_format(found->second, numberFormat.c_str());
        }
        return found->second;
    }

  private:
    lxw_workbook* workbook_;
    std::map<std::string, lxw_format*> formats_;
};

lxw_error WriteCell(lxw_worksheet* worksheet, const SheetCell& cell, NumberFormats& formats) {
    const auto row = static_cast<lxw_row_t>(cell.row - 1);
    const auto column = static_cast<lxw_col_t>(cell.column - 1);
    // A spreadsheet has no number for infinity or NaN: such a value stays the text we show.
    if (cell.number && std::isfinite(*cell.number)) {
        return worksheet_write_number(worksheet, row, column, *cell.number,
                                      formats.For(cell.numberFormat));
    }
    return worksheet_write_string(worksheet, row, column, cell.text.c_str(), nullptr);
}

// Adds `sheet` to `workbook`. Empty on success, else what failed.
std::string AddSheet(lxw_workbook* workbook, const Worksheet& sheet, NumberFormats& formats) {
    lxw_worksheet* worksheet = workbook_add_worksheet(workbook, sheet.name.c_str());
    if (!worksheet) return "cannot add the worksheet \"" + sheet.name + "\"";
    for (const SheetCell& cell : sheet.cells) {
        if (cell.row < 1 || cell.column < 1 || cell.row > LXW_ROW_MAX ||
            cell.column > LXW_COL_MAX) {
            return "no cell at row " + std::to_string(cell.row) + ", column " +
                   std::to_string(cell.column);
        }
        const lxw_error error = WriteCell(worksheet, cell, formats);
        if (error != LXW_NO_ERROR) return LibraryError(error);
    }
    for (const auto& [column, width] : sheet.columnWidths) {
        if (column < 1 || column > LXW_COL_MAX) continue;
        const auto index = static_cast<lxw_col_t>(column - 1);
        worksheet_set_column(worksheet, index, index, width, nullptr);
    }
    return {};
}

// Builds the workbook in `file`. Empty on success, else what failed.
std::string BuildWorkbook(const std::filesystem::path& file, std::span<const Worksheet> sheets) {
    lxw_workbook* workbook = workbook_new(file.c_str());
    if (!workbook) return "cannot start a workbook";
    // The library frees the workbook in workbook_close, on success and failure alike.
    NumberFormats formats(workbook);
    for (const Worksheet& sheet : sheets) {
        if (std::string failed = AddSheet(workbook, sheet, formats); !failed.empty()) {
            workbook_close(workbook);
            return failed;
        }
    }
    const lxw_error error = workbook_close(workbook);
    return error == LXW_NO_ERROR ? std::string() : LibraryError(error);
}

}  // namespace

FileWriteResult WriteWorkbook(const std::filesystem::path& path, const Worksheet& sheet) {
    return WriteWorkbook(path, std::span<const Worksheet>(&sheet, 1));
}

FileWriteResult WriteWorkbook(const std::filesystem::path& path,
                              std::span<const Worksheet> sheets) {
    // The workbook library writes to a file name of its own opening.
    return WriteFileAtomicallyThrough(
        path, [sheets](const std::filesystem::path& file) { return BuildWorkbook(file, sheets); });
}

}  // namespace ferrolyt
