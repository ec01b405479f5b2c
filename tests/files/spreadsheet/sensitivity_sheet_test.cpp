// The sensitivity table's own worksheet, written and read back by a library of its own.
#include <gtest/gtest.h>

#include <map>
#include <string>

#include "WorkbookDump.h"
#include "spreadsheet/SensitivitySheet.h"
#include "spreadsheet/WorkbookFile.h"
#include "testing/TemporaryFolder.h"

namespace ferrolyt {
namespace {

using Cell = testing::WorkbookCellPlace;

// Two rows: a load computed both ways, the upper first year beyond the years; and a row of
// measured data whose moves were skipped.
SensitivityTable TwoRows() {
    SensitivityTable table;
    table.designProbability = 2.277e-2;
    table.lastYear = 80;
    table.baseFirstYear = 35;
    table.baseYear = 35;
    table.baseFailure = 0.0245441;
    SensitivityRow load;
    load.input = "EdZatMi";
    load.parameter = SensitivityParameter::Mean;
    load.base = 6;
    load.baseText = "6";
    // Each side holds the moved value, its text, the reason for skipping it, the first year and
    // the probability of failure. The missing first year here is the case that the sheet has to
    // put into words.
    load.low = {5.4, "5.4", {}, std::nullopt, 0.0021};
    load.high = {6.6, "6.6", {}, 28, 0.140625};
    // Agrees with the two moves above: ln(0.140625 / 0.0021) / ln(6.6 / 5.4) = 4.2042 / 0.2007,
    // about 20.95.
    load.elasticity = 20.95058;
    SensitivityRow data;
    data.input = "EdMezKluMi";
    data.parameter = SensitivityParameter::Mean;
    data.base = 200;
    data.baseText = "200";
    data.low.skipped = "the row is given by measured data";
    data.high.skipped = data.low.skipped;
    table.rows = {load, data};
    return table;
}

TEST(SensitivitySheet, HoldsEveryRowAsNumbersWhereTheRunGaveThem) {
    for (const bool czech : {false, true}) {
        SCOPED_TRACE(czech ? "Czech" : "English");
        Language language;
        language.czech = czech;
        const Worksheet sheet = ComposeSensitivitySheet(TwoRows(), language);
        testing::TemporaryFolder folder;
        const std::filesystem::path path = folder.Path() / "citlivost.xlsx";
        ASSERT_TRUE(WriteWorkbook(path, {sheet}));
        const testing::WorkbookDump dump = testing::ReadWorkbook(path);
        ASSERT_EQ(dump.exitStatus, 0);
        EXPECT_EQ(dump.sheets, std::vector<std::string>{czech ? "Citlivost" : "Sensitivity"});
        // A missing cell reads as "(none)", so a comparison fails with a readable message and an
        // absent cell can be asked for by that text.
        const auto text = [&](int row, int column) {
            const auto found = dump.cells.find(Cell{row, column});
            return found == dump.cells.end() ? std::string("(none)") : found->second.text;
        };
        // Also requires that the cell is stored as a number, so a text "5.4" would fail.
        // EXPECT_TRUE does not end the test, hence the -1 for a missing cell instead of reading
        // through end().
        const auto number = [&](int row, int column) {
            const auto found = dump.cells.find(Cell{row, column});
            EXPECT_TRUE(found != dump.cells.end() && found->second.number) << row << ", " << column;
            return found == dump.cells.end() ? -1.0 : found->second.Value();
        };
        EXPECT_EQ(text(1, 1),
                  czech ? "Zpřesněný výpočet, výchozí vstupy: první rok s p(F) >= Pd 35, p(F) v "
                          "roce 35 = 2.45441E-02"
                        : "Refined computation, base inputs: first year with p(F) >= Pd 35, "
                          "p(F) in year 35 = 2.45441E-02");
        EXPECT_EQ(text(3, 1), czech ? "Vstup" : "Input");
        EXPECT_EQ(text(3, 11), czech ? "Poznámka" : "Note");
        EXPECT_EQ(text(4, 1), "EdZatMi");
        EXPECT_EQ(text(4, 2), czech ? "stř. hodnota" : "mean");
        // These comparisons are exact, so the file has to carry enough digits to give the same
        // double back.
        EXPECT_EQ(number(4, 3), 6.0);
        EXPECT_EQ(number(4, 4), 5.4);
        EXPECT_EQ(number(4, 5), 6.6);
        EXPECT_EQ(text(4, 6), czech ? "nedosažen" : "not reached");
        EXPECT_EQ(number(4, 7), 28.0);
        EXPECT_EQ(number(4, 8), 0.0021);
        // The format only governs the display, here 2.10000E-03; the cell itself keeps the number
        // 0.0021.
        EXPECT_EQ(dump.cells.at({4, 8}).format, "0.00000E+00");
        EXPECT_EQ(number(4, 9), 0.140625);
        EXPECT_EQ(number(4, 10), 20.95058);
        // The skipped row: its base and the reason, nothing computed.
        EXPECT_EQ(text(5, 1), "EdMezKluMi");
        EXPECT_EQ(number(5, 3), 200.0);
        // The cells must be absent rather than zero, since a 0 in a probability column would look
        // like a computed result.
        for (int column = 4; column <= 10; ++column) EXPECT_EQ(text(5, column), "(none)");
        // Both sides carry the same reason, yet the note holds it once, and it stays as given in
        // the Czech sheet too.
        EXPECT_EQ(text(5, 11), "the row is given by measured data");
    }
}

}  // namespace
}  // namespace ferrolyt
