/*
 * Exports an inspection run to a real workbook in a temporary folder and reads it back through an
 * outside Python script, so the export is judged by what another program finds in the file. The
 * fixture fills the results table with recognisable probabilities, ExportToSpreadsheet writes the
 * workbook and hands it to an opener, and ReadWorkbook turns the script's output into maps by row
 * and column. A recording opener and a scripted user port take the place of the desktop, so a test
 * can also see what was opened and what the person was told. The failure cases change one of
 * these: the path, or the opener's answer.
 */
#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/testing/ScriptedUserPort.h"
#include "spreadsheet/SpreadsheetExport.h"
#include "testing/TemporaryFolder.h"
#include "texts/MessageTexts.h"

namespace ferrolyt {
namespace {

using Cell = std::pair<int, int>;  // row, column

// What openpyxl finds in a workbook (tests/app/spreadsheet/read_cells.py).
struct WorkbookDump {
    // Stays -1 when the script could not be started, so a check for 0 also catches that case.
    int exitStatus = -1;
    std::vector<std::string> sheets;
    std::map<Cell, std::string> cells;
    std::map<int, double> widths;
};

// Undoes the escaping that keeps a cell's text on one output line. A backslash followed by t, r or
// n becomes the control character, and before any other character it is dropped, so a doubled
// backslash gives one. A backslash at the very end has nothing to escape and is kept.
std::string Unescaped(const std::string& text) {
    std::string result;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] != '\\' || i + 1 == text.size()) {
            result += text[i];
            continue;
        }
        // Moving the index on here consumes the escaped character as well; otherwise the second
        // backslash of a pair would start a new escape.
        const char next = text[++i];
        result += next == 't' ? '\t' : next == 'r' ? '\r' : next == 'n' ? '\n' : next;
    }
    return result;
}

// Cuts at tabs into at most the given number of parts. The last part takes the rest of the line,
// further tabs included, and a line with too few tabs gives fewer parts.
std::vector<std::string> Split(const std::string& line, int fields) {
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

WorkbookDump ReadWorkbook(const std::filesystem::path& workbook) {
    // The shell sees each path in single quotes, so blanks in a folder name do not split it into
    // several arguments.
    const std::string command = std::string("'") + FERROLYT_OPENPYXL_PYTHON + "' '" +
                                FERROLYT_READ_CELLS_SCRIPT + "' '" + workbook.string() + "'";
    WorkbookDump dump;
    FILE* pipe = ::popen(command.c_str(), "r");
    if (!pipe) return dump;
    std::string output;
    char buffer[4096];
    // The output is read to its end before the pipe is closed; closing earlier could stop the
    // script in the middle of its writing.
    for (std::size_t n; (n = std::fread(buffer, 1, sizeof buffer, pipe)) > 0;)
        output.append(buffer, n);
    // This is the wait status of the shell, which is 0 only after a normal exit with code 0.
    dump.exitStatus = ::pclose(pipe);
    std::size_t start = 0;
    // Only lines ended by a line feed are taken; an unfinished last line is left out.
    for (std::size_t end; (end = output.find('\n', start)) != std::string::npos; start = end + 1) {
        const std::string line = output.substr(start, end - start);
        if (line.starts_with("sheet\t")) {
            // Six characters are skipped: the word "sheet" and its tab.
            dump.sheets.push_back(Unescaped(line.substr(6)));
        } else if (line.starts_with("width\t")) {
            const std::vector<std::string> parts = Split(line, 3);
            dump.widths[std::stoi(parts.at(1))] = std::stod(parts.at(2));
        } else {
            // Any other line is row, column and text. A missing field or a number that cannot be
            // read throws and fails the test, so a change in the script's format does not pass as
            // an empty cell.
            const std::vector<std::string> parts = Split(line, 3);
            dump.cells[{std::stoi(parts.at(0)), std::stoi(parts.at(1))}] = Unescaped(parts.at(2));
        }
    }
    return dump;
}

using testing::TemporaryFolder;

// The names of the files in `folder`.
std::vector<std::string> NamesIn(const std::filesystem::path& folder) {
    // The directory is listed in no particular order, so a comparison with more than one expected
    // name would need sorting first.
    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(folder)) {
        names.push_back(entry.path().filename().string());
    }
    return names;
}

// Stands in for the application that shows the workbook: it notes each path it is asked to open
// and gives the answer chosen at construction, so both outcomes can be tested without starting
// anything.
class RecordingOpener : public DocumentOpener {
  public:
    explicit RecordingOpener(bool succeeds) : succeeds_(succeeds) {}
    bool Open(const std::filesystem::path& file) override {
        opened.push_back(file);
        return succeeds_;
    }
    std::vector<std::filesystem::path> opened;

  private:
    bool succeeds_;
};

// A run over the years 10, 15, 20 with three inspections. Every probability the sheet shows is
// distinct (k/64 in the order block, year, event), with 0.1 and 0 in two places; block 1 and the
// years between the steps hold values the sheet must not show.
class SpreadsheetExport : public ::testing::Test {
  protected:
    SpreadsheetExport() {
        ResultsTable& table = project.results;
        for (int block = 0; block <= ResultsTable::kLastBlock; ++block) {
            for (int year = 0; year <= ResultsTable::kLastYear; ++year) {
                // The filler covers every block and year first. Whatever the sheet takes from a
                // wrong place then appears as 0.999, which is none of the expected values.
                table.At(block, ResultsTable::kU, year) = 0.999;
                table.At(block, ResultsTable::kD, year) = 0.999;
                table.At(block, ResultsTable::kF, year) = 0.999;
            }
        }
        // The counter runs from 1 to 27 and equals the index into the test's list of texts. Block
        // 0 gets 1 to 9, block 2 gets 10 to 18 and block 3 gets 19 to 27, three events for each
        // year. Sixty-fourths are exact in binary, so their decimal texts are exact too.
        int k = 0;
        for (const int block : {0, 2, 3}) {
            for (const int year : {10, 15, 20}) {
                for (const auto event : {ResultsTable::kU, ResultsTable::kD, ResultsTable::kF}) {
                    table.At(block, event, year) = ++k / 64.0;
                }
            }
        }
        // These two replace the values numbered 5 and 25: one that has no exact binary form, and
        // zero.
        table.At(0, ResultsTable::kD, 15) = 0.1;
        table.At(3, ResultsTable::kU, 20) = 0.0;
        project.inspections.inspectionCount = 3;
    }

    // The port is declared before the project because members are built in this order and the
    // project is constructed with it.
    testing::ScriptedUserPort port;
    Project project{port};
    // First year, step and last year: 10, 15 and 20.
    const InspectionYears years{10, 5, 20};
    TemporaryFolder folder;
};

TEST_F(SpreadsheetExport, WorkbookHoldsEveryTextAtItsRowAndColumn) {
    RecordingOpener opener(true);
    const std::filesystem::path path = folder.Path() / "Prohlídky.xlsx";
    ASSERT_EQ(ExportToSpreadsheet(project, path, years, "Tříbodový ohyb", opener),
              SpreadsheetExportEnd::Opened);

    // Probability texts: tests/reference/spreadsheet_cells.py.
    const char* const t[] = {"",
                             " 1.56250000000000000E-2",
                             " 3.12500000000000000E-2",
                             " 4.68750000000000000E-2",
                             " 6.25000000000000000E-2",
                             " 7.81250000000000000E-2",
                             " 9.37500000000000000E-2",
                             " 1.09375000000000000E-1",
                             " 1.25000000000000000E-1",
                             " 1.40625000000000000E-1",
                             " 1.56250000000000000E-1",
                             " 1.71875000000000000E-1",
                             " 1.87500000000000000E-1",
                             " 2.03125000000000000E-1",
                             " 2.18750000000000000E-1",
                             " 2.34375000000000000E-1",
                             " 2.50000000000000000E-1",
                             " 2.65625000000000000E-1",
                             " 2.81250000000000000E-1",
                             " 2.96875000000000000E-1",
                             " 3.12500000000000000E-1",
                             " 3.28125000000000000E-1",
                             " 3.43750000000000000E-1",
                             " 3.59375000000000000E-1",
                             " 3.75000000000000000E-1",
                             " 3.90625000000000000E-1",
                             " 4.06250000000000000E-1",
                             " 4.21875000000000000E-1"};
    // The double nearest to 0.1 lies slightly above it, and seventeen decimals are enough to show
    // the difference.
    const std::string tenth = " 1.00000000000000006E-1";
    // Zero is not negative, so it has the blank in the sign's place like the other values.
    const std::string zero = " 0.00000000000000000E+0";
    const std::string year = "        Rok";
    const std::string title = TextCis(project.language, 238);

    // Each inspection takes four columns, a year followed by three probabilities: block 0 in
    // columns 1 to 4, block 2 in 5 to 8, block 3 in 9 to 12. The years 10, 15 and 20 are rows 9 to
    // 11, so row 10, column 7 holds number 14. Row 6 stays empty.
    const std::map<Cell, std::string> expected = {
        {{1, 1},
         "Pravděpodobností  U, D, F   při výpočtu doby první prohlídky ( roků : 10, 15,...,20)"},
        {{2, 1}, title + " (Tříbodový ohyb h= 100 mm, b= 10 mm, s= 400 mm, m= 3)"},
        {{3, 1}, "Návrhová pravděpodobnost Pd = 2.277E-2"},
        {{4, 1}, "Materiálová konstanta    C  = 2.2E-13"},
        {{5, 1}, "Materiálová konstanta    m  = 3"},
        {{7, 3}, "1.Prohlídka"},
        {{7, 7}, "2.Prohlídka"},
        {{7, 11}, "3.Prohlídka"},
        {{8, 1}, year},
        {{8, 2}, "       p(U)"},
        {{8, 3}, "       p(D)"},
        {{8, 4}, "       p(F)"},
        {{8, 5}, year},
        {{8, 6}, "       p(D)"},
        {{8, 7}, "       p(F)"},
        {{8, 8}, "       F2"},
        {{8, 9}, year},
        {{8, 10}, "       p(D)"},
        {{8, 11}, "       p(F)"},
        {{8, 12}, "       F3"},
        {{9, 1}, "10"},
        {{9, 2}, t[1]},
        {{9, 3}, t[2]},
        {{9, 4}, t[3]},
        {{9, 5}, "10"},
        {{9, 6}, t[10]},
        {{9, 7}, t[11]},
        {{9, 8}, t[12]},
        {{9, 9}, "10"},
        {{9, 10}, t[19]},
        {{9, 11}, t[20]},
        {{9, 12}, t[21]},
        {{10, 1}, "15"},
        {{10, 2}, t[4]},
        {{10, 3}, tenth},
        {{10, 4}, t[6]},
        {{10, 5}, "15"},
        {{10, 6}, t[13]},
        {{10, 7}, t[14]},
        {{10, 8}, t[15]},
        {{10, 9}, "15"},
        {{10, 10}, t[22]},
        {{10, 11}, t[23]},
        {{10, 12}, t[24]},
        {{11, 1}, "20"},
        {{11, 2}, t[7]},
        {{11, 3}, t[8]},
        {{11, 4}, t[9]},
        {{11, 5}, "20"},
        {{11, 6}, t[16]},
        {{11, 7}, t[17]},
        {{11, 8}, t[18]},
        {{11, 9}, "20"},
        {{11, 10}, zero},
        {{11, 11}, t[26]},
        {{11, 12}, t[27]},
    };

    const WorkbookDump dump = ReadWorkbook(path);
    // Stops here when the script failed; otherwise every expected cell would be reported as empty
    // and hide the cause.
    ASSERT_EQ(dump.exitStatus, 0) << "read_cells.py failed on " << path;
    EXPECT_EQ(dump.sheets, std::vector<std::string>{"Prohlídky"});
    // This pass finds cells that are missing or wrong; the one after it finds cells that should
    // not be there at all.
    for (const auto& [cell, text] : expected) {
        const auto found = dump.cells.find(cell);
        if (found == dump.cells.end()) {
            ADD_FAILURE() << "row " << cell.first << " column " << cell.second << " is empty";
        } else {
            EXPECT_EQ(found->second, text) << "row " << cell.first << " column " << cell.second;
        }
    }
    for (const auto& [cell, text] : dump.cells) {
        EXPECT_TRUE(expected.contains(cell))
            << "unexpected row " << cell.first << " column " << cell.second << ": " << text;
    }
    // The probabilities are not cut off by their neighbours.
    for (int column = 2; column <= 12; column += column % 4 == 0 ? 2 : 1) {
        // The step skips the year columns 5 and 9. A column without a stored width counts as 0 and
        // fails. The limit of 23 is the length of such a text: blank, digit, point, seventeen
        // decimals and three characters of exponent.
        EXPECT_GE(dump.widths.contains(column) ? dump.widths.at(column) : 0.0, 23.0)
            << "column " << column;
    }
    EXPECT_EQ(opener.opened, std::vector<std::filesystem::path>{path});
    EXPECT_TRUE(port.Messages().empty());
}

TEST_F(SpreadsheetExport, ExistingWorkbookIsReplacedWithoutLeftovers) {
    RecordingOpener opener(true);
    const std::filesystem::path path = folder.Path() / "Results.xlsx";
    // The stream is a temporary, so the file is written and closed by the end of this statement,
    // before the export starts.
    std::ofstream(path) << "an older file";
    // Read and write for the owner, read for the group and nothing for others. A new file under
    // the common umask 022 would also be readable by others, so rights that were not carried over
    // show up.
    std::filesystem::permissions(path, std::filesystem::perms::owner_read |
                                           std::filesystem::perms::owner_write |
                                           std::filesystem::perms::group_read);

    ASSERT_EQ(ExportToSpreadsheet(project, path, years, "Tah", opener),
              SpreadsheetExportEnd::Opened);
    // A single name means that no helper file was left beside the workbook.
    EXPECT_EQ(NamesIn(folder.Path()), std::vector<std::string>{"Results.xlsx"});
    EXPECT_EQ(std::filesystem::status(path).permissions() & std::filesystem::perms::all,
              std::filesystem::perms::owner_read | std::filesystem::perms::owner_write |
                  std::filesystem::perms::group_read);
    // The old content was no workbook, so a readable one proves the replacement.
    const WorkbookDump dump = ReadWorkbook(path);
    ASSERT_EQ(dump.exitStatus, 0);
    EXPECT_EQ(dump.cells.at({9, 1}), "10");
}

TEST_F(SpreadsheetExport, FileThatCannotBeWrittenIsToldAndNothingIsOpened) {
    RecordingOpener opener(true);
    // The folder "missing" is never created, so the file cannot be written.
    const std::filesystem::path path = folder.Path() / "missing" / "Prohlídky.xlsx";
    project.language.czech = false;

    EXPECT_EQ(ExportToSpreadsheet(project, path, years, "Tah", opener),
              SpreadsheetExportEnd::NotWritten);
    // The count is checked fatally because the lines below index the first message.
    ASSERT_EQ(port.Messages().size(), 1u);
    EXPECT_EQ(port.Messages()[0].title, "E r r o r");
    // The message names the file alone, without its folder.
    EXPECT_EQ(port.Messages()[0].text, "I/O error during saving the data file  Prohlídky.xlsx");
    EXPECT_EQ(port.Messages()[0].type, DialogType::Error);
    EXPECT_TRUE(opener.opened.empty());
    // Still empty: the export neither created the missing folder nor left a partial file elsewhere
    // in it.
    EXPECT_TRUE(NamesIn(folder.Path()).empty());
}

TEST_F(SpreadsheetExport, WithoutAnApplicationTheWorkbookStaysAndThePersonIsWarned) {
    struct Case {
        bool czech;
        const char* title;
        const char* text;
    };
    const Case cases[] = {
        {true, "U p o z o r n ě n í", "Propojení na aplikaci Microsoft Excel není dostupné ..."},
        {false, "W a r n i n g", "Link to Microsoft Excel is not available ..."},
    };
    for (const Case& c : cases) {
        testing::ScriptedUserPort warnedPort;
        // Each language gets its own port and project, so exactly one message is expected in each
        // round and the fixture's language is left alone.
        Project warned(warnedPort);
        warned.language.czech = c.czech;
        RecordingOpener opener(false);
        const std::filesystem::path path = folder.Path() / "Prohlídky.xlsx";

        EXPECT_EQ(ExportToSpreadsheet(warned, path, years, "Tah", opener),
                  SpreadsheetExportEnd::NotOpened);
        ASSERT_EQ(warnedPort.Messages().size(), 1u);
        EXPECT_EQ(warnedPort.Messages()[0].title, c.title);
        EXPECT_EQ(warnedPort.Messages()[0].text, c.text);
        EXPECT_EQ(warnedPort.Messages()[0].type, DialogType::Warning);
        // A refused opening does not undo the export: the written workbook is kept for the person
        // to open by other means.
        EXPECT_TRUE(std::filesystem::exists(path));
    }
}

}  // namespace
}  // namespace ferrolyt
