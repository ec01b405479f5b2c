#include "spreadsheet/WorkbookFile.h"

#include <xlsxwriter.h>

#include <string>

namespace ferrolyt {
namespace {

// The library's own description of a failed call, or its number when it has none.
std::string LibraryError(lxw_error error) {
    const char* text = lxw_strerror(error);
    return text ? std::string(text) : "error " + std::to_string(static_cast<int>(error));
}

// Builds the workbook in `file`. Empty on success, else what failed.
std::string BuildWorkbook(const std::filesystem::path& file, const TextSheet& sheet) {
    lxw_workbook* workbook = workbook_new(file.c_str());
    if (!workbook) return "cannot start a workbook";
    // The library frees the workbook in workbook_close, on success and failure alike.
    lxw_worksheet* worksheet = workbook_add_worksheet(workbook, sheet.name.c_str());
    if (!worksheet) {
        workbook_close(workbook);
        return "cannot add the worksheet \"" + sheet.name + "\"";
    }
    for (const SheetCell& cell : sheet.cells) {
        if (cell.row < 1 || cell.column < 1 || cell.row > LXW_ROW_MAX ||
            cell.column > LXW_COL_MAX) {
            workbook_close(workbook);
            return "no cell at row " + std::to_string(cell.row) + ", column " +
                   std::to_string(cell.column);
        }
        const lxw_error error = worksheet_write_string(
            worksheet, static_cast<lxw_row_t>(cell.row - 1),
            static_cast<lxw_col_t>(cell.column - 1), cell.text.c_str(), nullptr);
        if (error != LXW_NO_ERROR) {
            workbook_close(workbook);
            return LibraryError(error);
        }
    }
    for (const auto& [column, width] : sheet.columnWidths) {
        if (column < 1 || column > LXW_COL_MAX) continue;
        const auto index = static_cast<lxw_col_t>(column - 1);
        worksheet_set_column(worksheet, index, index, width, nullptr);
    }
    const lxw_error error = workbook_close(workbook);
    return error == LXW_NO_ERROR ? std::string() : LibraryError(error);
}

}  // namespace

FileWriteResult WriteTextWorkbook(const std::filesystem::path& path, const TextSheet& sheet) {
    // The workbook library writes to a file name of its own opening.
    return WriteFileAtomicallyThrough(
        path, [&sheet](const std::filesystem::path& file) { return BuildWorkbook(file, sheet); });
}

}  // namespace ferrolyt
