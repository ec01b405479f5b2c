#pragma once

// What openpyxl finds in a workbook (tests/files/spreadsheet/read_cells.py, run by the Python
// named FERROLYT_OPENPYXL_PYTHON): read by a library that shares nothing with the one that wrote
// it.

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <map>
#include <string>
#include <utility>
#include <vector>

namespace ferrolyt::testing {

using WorkbookCellPlace = std::pair<int, int>;  // row, column, from 1

struct WorkbookCell {
    bool number = false;
    std::string text;    // a text cell's text
    std::string format;  // a number cell's number format ("General" for the default)
    std::string value;   // a number cell's value as Python writes it: "10", "0.015625"

    double Value() const { return std::strtod(value.c_str(), nullptr); }
    bool IsInteger() const { return number && value.find_first_of(".eE") == std::string::npos; }
};

struct WorkbookDump {
    int exitStatus = -1;
    std::string output;  // the whole dump, every sheet
    std::vector<std::string> sheets;
    std::map<WorkbookCellPlace, WorkbookCell> cells;  // of the first sheet
    std::map<int, double> widths;                     // of the first sheet, by column
};

namespace workbook_dump_detail {

inline std::string Unescaped(const std::string& text) {
    std::string result;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] != '\\' || i + 1 == text.size()) {
            result += text[i];
            continue;
        }
        const char next = text[++i];
        result += next == 't' ? '\t' : next == 'r' ? '\r' : next == 'n' ? '\n' : next;
    }
    return result;
}

inline std::vector<std::string> Split(const std::string& line, int fields) {
    std::vector<std::string> parts;
    std::size_t start = 0;
    while (static_cast<int>(parts.size()) + 1 < fields) {
        const std::size_t tab = line.find('\t', start);
        if (tab == std::string::npos) break;
        parts.push_back(line.substr(start, tab - start));
        start = tab + 1;
    }
    parts.push_back(line.substr(start));
    return parts;
}

}  // namespace workbook_dump_detail

inline WorkbookDump ReadWorkbook(const std::filesystem::path& workbook) {
    using namespace workbook_dump_detail;
    const std::string command = std::string("'") + FERROLYT_OPENPYXL_PYTHON + "' '" +
                                FERROLYT_READ_CELLS_SCRIPT + "' '" + workbook.string() + "'";
    WorkbookDump dump;
    FILE* pipe = ::popen(command.c_str(), "r");
    if (!pipe) return dump;
    char buffer[4096];
    for (std::size_t n; (n = std::fread(buffer, 1, sizeof buffer, pipe)) > 0;) {
        dump.output.append(buffer, n);
    }
    dump.exitStatus = ::pclose(pipe);
    std::size_t start = 0;
    for (std::size_t end; (end = dump.output.find('\n', start)) != std::string::npos;
         start = end + 1) {
        const std::string line = dump.output.substr(start, end - start);
        const bool firstSheet = dump.sheets.size() == 1;
        if (line.starts_with("sheet\t")) {
            dump.sheets.push_back(Unescaped(line.substr(6)));
        } else if (!firstSheet) {
            continue;
        } else if (line.starts_with("width\t")) {
            const std::vector<std::string> parts = Split(line, 3);
            dump.widths[std::stoi(parts.at(1))] = std::stod(parts.at(2));
        } else if (line.starts_with("text\t")) {
            const std::vector<std::string> parts = Split(line, 4);
            dump.cells[{std::stoi(parts.at(1)), std::stoi(parts.at(2))}] = {
                false, Unescaped(parts.at(3)), {}, {}};
        } else if (line.starts_with("number\t")) {
            const std::vector<std::string> parts = Split(line, 5);
            dump.cells[{std::stoi(parts.at(1)), std::stoi(parts.at(2))}] = {
                true, {}, Unescaped(parts.at(3)), parts.at(4)};
        }
    }
    return dump;
}

}  // namespace ferrolyt::testing
