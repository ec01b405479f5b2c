/*
 * Exports a small run to a real .xlsx file and checks the file, the messages shown and the request
 * to open it. The fixture fills the results table with values that reveal their own position,
 * ExportToSpreadsheet writes them, and ReadWorkbook reads the file back through a separate Python
 * process. A recording opener takes the place of the desktop, so its fixed answer decides between
 * the Opened and NotOpened ends. A scripted port collects what the person would be told.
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

#include "WorkbookDump.h"
#include "spreadsheet/SpreadsheetExport.h"
#include "testing/ScriptedUserPort.h"
#include "testing/TemporaryFolder.h"
#include "texts/MessageTexts.h"

namespace ferrolyt {
namespace {

using Cell = testing::WorkbookCellPlace;
using testing::ReadWorkbook;
using testing::WorkbookDump;

using testing::TemporaryFolder;

// The names of the files in `folder`.
std::vector<std::string> NamesIn(const std::filesystem::path& folder) {
    std::vector<std::string> names;
    // The iteration order is unspecified, so the result is compared only with an empty list or a
    // single name.
    for (const auto& entry : std::filesystem::directory_iterator(folder)) {
        names.push_back(entry.path().filename().string());
    }
    return names;
}

// Stands in for the desktop: it notes every path it is given and returns the answer fixed at
// construction. A test can thus tell an opening that failed from one that was never asked for.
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
                // The filler goes in first, because the loops below overwrite just 27 of these
                // entries; a sheet cell showing 0.999 was read from the wrong block or year.
                table.At(block, ResultsTable::kU, year) = 0.999;
                table.At(block, ResultsTable::kD, year) = 0.999;
                table.At(block, ResultsTable::kF, year) = 0.999;
            }
        }
        int k = 0;
        // The first inspection is shown from block 0, the second and third from blocks 2 and 3.
        // With nine values to a block, block 2 starts at 10/64 and block 3 at 19/64.
        for (const int block : {0, 2, 3}) {
            for (const int year : {10, 15, 20}) {
                for (const auto event : {ResultsTable::kU, ResultsTable::kD, ResultsTable::kF}) {
                    // Sixty-fourths are exact in binary, so the workbook's values can be compared
                    // for equality.
                    table.At(block, event, year) = ++k / 64.0;
                }
            }
        }
        // Replaces 5/64 by a value without a finite binary form, which comes back equal only if
        // enough digits are written.
        table.At(0, ResultsTable::kD, 15) = 0.1;
        // Replaces 25/64, to see that a zero still gets its number cell.
        table.At(3, ResultsTable::kU, 20) = 0.0;
        project.inspections.inspectionCount = 3;
    }

    testing::ScriptedUserPort port;
    Project project{port};
    const InspectionYears years{10, 5, 20};
    TemporaryFolder folder;
};

TEST_F(SpreadsheetExport, WorkbookHoldsEveryTextAndNumberAtItsRowAndColumn) {
    RecordingOpener opener(true);
    const std::filesystem::path path = folder.Path() / "Prohlídky.xlsx";
    // An assertion, since all that follows reads the file this call writes.
    ASSERT_EQ(ExportToSpreadsheet(project, path, years, "Tříbodový ohyb", opener),
              SpreadsheetExportEnd::Opened);

    const std::string year = "        Rok";
    // Taken from the program's text table, so the case below fixes only the part in parentheses
    // that is added to it.
    const std::string title = TextCis(project.language, 238);
    const std::map<Cell, std::string> texts = {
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
    };
    // Inspection i lists years 10, 15, 20 in rows 9..11 of column 4i - 3 and U, D, F of its
    // block beside them: k/64 in the order the fixture filled them, 0.1 and 0 in two places.
    std::map<Cell, double> probabilities;
    std::map<Cell, int> years;
    int k = 0;
    for (int inspection = 1; inspection <= 3; ++inspection) {
        for (int row = 9; row <= 11; ++row) {
            // Rows 9, 10 and 11 give 10, 15 and 20, and the years are repeated in columns 1, 5 and
            // 9, once for each table.
            years[{row, 4 * inspection - 3}] = 10 + 5 * (row - 9);
            for (int event = 0; event < 3; ++event) {
                // For inspection 2, row 9 and event 0 the column is 6 and k is 10, so 0.15625 is
                // expected there. From the second table on, the values stored as kU, kD and kF
                // stand under the headings p(D), p(F) and F with the inspection number.
                probabilities[{row, 4 * inspection - 2 + event}] = ++k / 64.0;
            }
        }
    }
    // These two repeat the fixture's exceptions: year 15 of the first table in its D column, and
    // year 20 of the third table in its first value column.
    probabilities[{10, 3}] = 0.1;
    probabilities[{11, 10}] = 0.0;

    const WorkbookDump dump = ReadWorkbook(path);
    ASSERT_EQ(dump.exitStatus, 0) << "read_cells.py failed on " << path;
    EXPECT_EQ(dump.sheets, std::vector<std::string>{"Prohlídky"});
    // Every cell found must belong to one of the three maps. Together with the count after the
    // loop this also proves that none is missing: 20 texts, 9 years and 27 probabilities make 56
    // cells.
    for (const auto& [cell, found] : dump.cells) {
        const std::string where =
            "row " + std::to_string(cell.first) + " column " + std::to_string(cell.second);
        if (texts.contains(cell)) {
            EXPECT_FALSE(found.number) << where;
            EXPECT_EQ(found.text, texts.at(cell)) << where;
        } else if (years.contains(cell)) {
            // A year stored as 10.0 would be a number too, but its point makes IsInteger false.
            EXPECT_TRUE(found.IsInteger()) << where << ": " << found.value;
            EXPECT_EQ(found.value, std::to_string(years.at(cell))) << where;
            EXPECT_EQ(found.format, "General") << where;
        } else if (probabilities.contains(cell)) {
            EXPECT_TRUE(found.number) << where << ": " << found.text;
            EXPECT_EQ(found.Value(), probabilities.at(cell)) << where;
            // Shown as the program shows it: eighteen digits, " 1.56250000000000000E-2".
            EXPECT_EQ(found.format, "0.00000000000000000E+0") << where;
        } else {
            ADD_FAILURE() << "unexpected " << where << ": " << found.text << found.value;
        }
    }
    EXPECT_EQ(dump.cells.size(), texts.size() + years.size() + probabilities.size());
    // The probabilities are not cut off by their neighbours.
    for (int column = 2; column <= 12; column += column % 4 == 0 ? 2 : 1) {
        // The step skips the year columns 5 and 9. A column without a recorded width counts as 0
        // and fails.
        EXPECT_GE(dump.widths.contains(column) ? dump.widths.at(column) : 0.0, 23.0)
            << "column " << column;
    }
    EXPECT_EQ(opener.opened, std::vector<std::filesystem::path>{path});
    EXPECT_TRUE(port.Messages().empty());
}

TEST_F(SpreadsheetExport, ExistingWorkbookIsReplacedWithoutLeftovers) {
    RecordingOpener opener(true);
    const std::filesystem::path path = folder.Path() / "Results.xlsx";
    // The temporary stream closes at the end of this statement, so the old content is on disk
    // before the permissions are set. It is no workbook, so a later successful read shows that it
    // was replaced.
    std::ofstream(path) << "an older file";
    std::filesystem::permissions(path, std::filesystem::perms::owner_read |
                                           std::filesystem::perms::owner_write |
                                           std::filesystem::perms::group_read);

    ASSERT_EQ(ExportToSpreadsheet(project, path, years, "Tah", opener),
              SpreadsheetExportEnd::Opened);
    // A temporary file left beside the workbook would appear as a second name.
    EXPECT_EQ(NamesIn(folder.Path()), std::vector<std::string>{"Results.xlsx"});
    // The new workbook must carry the permissions of the file it replaces, not those a newly
    // created file would get.
    EXPECT_EQ(std::filesystem::status(path).permissions() & std::filesystem::perms::all,
              std::filesystem::perms::owner_read | std::filesystem::perms::owner_write |
                  std::filesystem::perms::group_read);
    const WorkbookDump dump = ReadWorkbook(path);
    ASSERT_EQ(dump.exitStatus, 0);
    EXPECT_EQ(dump.cells.at({9, 1}).value, "10");
}

TEST_F(SpreadsheetExport, FileThatCannotBeWrittenIsToldAndNothingIsOpened) {
    // This opener would succeed, so an empty list at the end means that it was not asked.
    RecordingOpener opener(true);
    // The parent folder does not exist, so the file cannot be created; the last check shows that
    // the export does not create the folder either.
    const std::filesystem::path path = folder.Path() / "missing" / "Prohlídky.xlsx";
    project.language.czech = false;

    EXPECT_EQ(ExportToSpreadsheet(project, path, years, "Tah", opener),
              SpreadsheetExportEnd::NotWritten);
    ASSERT_EQ(port.Messages().size(), 1u);
    EXPECT_EQ(port.Messages()[0].title, "E r r o r");
    // The message gives the file name alone, without its folder.
    EXPECT_EQ(port.Messages()[0].text, "I/O error during saving the data file  Prohlídky.xlsx");
    EXPECT_EQ(port.Messages()[0].type, DialogType::Error);
    EXPECT_TRUE(opener.opened.empty());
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
        // A new port and project for each language, so that Messages() holds this round's warning
        // alone. The workbook of the first round is still there when the second one writes.
        testing::ScriptedUserPort warnedPort;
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
        // A failed opening is no reason to delete the file: the person can still open it by hand.
        EXPECT_TRUE(std::filesystem::exists(path));
    }
}

}  // namespace
}  // namespace ferrolyt
