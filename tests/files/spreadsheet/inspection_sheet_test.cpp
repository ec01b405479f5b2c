/*
 * Composes the inspection worksheet in memory and checks which text stands in which cell, with no
 * workbook written. A test sets inputs and language on the fixture's project, calls Compose with a
 * range of years and a count of inspections, then looks cells up with At. The project lives
 * through a whole test, so a setting made before one Compose still holds for the later ones.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "spreadsheet/InspectionSheet.h"
#include "testing/ScriptedUserPort.h"

namespace ferrolyt {
namespace {

// The layout of the sheet without a file: where the years go, and the texts of the headings.
class InspectionSheetLayout : public ::testing::Test {
  protected:
    // A place that was never written gives nullopt, distinct from a cell with empty text, so a
    // test can require that nothing stands there.
    std::optional<std::string> At(int row, int column) const {
        for (const SheetCell& cell : sheet.cells) {
            if (cell.row == row && cell.column == column) return cell.text;
        }
        return std::nullopt;
    }
    void Compose(const InspectionYears& years, int inspections) {
        project.inspections.inspectionCount = inspections;
        sheet = ComposeInspectionSheet(project, years, "Tah");
    }

    // Members are built in the order of declaration and the project takes the port in its
    // constructor, so the port must stay above it.
    testing::ScriptedUserPort port;
    Project project{port};
    Worksheet sheet;
};

TEST_F(InspectionSheetLayout, YearsRunDownFromRowNineToTheLastYear) {
    struct Case {
        InspectionYears years;
        const char* firstRowEnd;
        std::vector<int> listed;
    };
    // The years are first, step and last: {3, 4, 13} lists 3, 7 and 11, since 15 would pass 13. An
    // empty list stands for the years 0 to 40, which the loop below fills in; it takes each case
    // by copy for that.
    const Case cases[] = {
        {{0, 1, 40}, "0, 1,...,40)", {}},
        {{10, 5, 80},
         "10, 15,...,80)",
         {10, 15, 20, 25, 30, 35, 40, 45, 50, 55, 60, 65, 70, 75, 80}},
        // A range that does not end on a step stops at the last year inside it.
        {{3, 4, 13}, "3, 7,...,13)", {3, 7, 11}},
        // A single-year run lists its one year once.
        {{25, 0, 25}, "25, 25,...,25)", {25}},
    };
    for (Case c : cases) {
        if (c.listed.empty()) {
            for (int year = 0; year <= 40; ++year) c.listed.push_back(year);
        }
        SCOPED_TRACE(c.firstRowEnd);
        Compose(c.years, 1);
        const std::string first = At(1, 1).value_or("");
        EXPECT_TRUE(first.ends_with(std::string(" ( roků : ") + c.firstRowEnd)) << first;
        int row = 9;
        for (const int year : c.listed) {
            EXPECT_EQ(At(row, 1), std::to_string(year)) << "row " << row;
            for (int column = 2; column <= 4; ++column) {
                EXPECT_TRUE(At(row, column).has_value()) << "row " << row << " column " << column;
            }
            ++row;
        }
        EXPECT_EQ(At(row, 1), std::nullopt) << "row " << row << " is past the last year";
    }
}

TEST_F(InspectionSheetLayout, LaterTablesStandSideBySideWithTheirOwnHeadings) {
    // Table n starts at column 4(n - 1) + 1: the third covers columns 9 to 12 and the tenth 37 to
    // 40, with the title over the third column of each. Year 2 is the third one listed, hence row
    // 11.
    Compose({0, 1, 2}, 3);
    EXPECT_EQ(At(7, 11), "3.Prohlídka");
    EXPECT_EQ(At(8, 9), "        Rok");
    EXPECT_EQ(At(8, 10), "       p(D)");
    EXPECT_EQ(At(8, 11), "       p(F)");
    EXPECT_EQ(At(8, 12), "       F3");
    EXPECT_EQ(At(11, 9), "2");
    EXPECT_EQ(At(8, 13), std::nullopt);

    project.language.czech = false;
    Compose({0, 1, 2}, 10);
    EXPECT_EQ(At(7, 39), "10.Inspection");
    EXPECT_EQ(At(8, 37), "       Year");
    EXPECT_EQ(At(8, 40), "       F10");
    EXPECT_TRUE(At(1, 1).value_or("").starts_with("Probability of Events U, D, F  in calculation"));
    EXPECT_EQ(At(3, 1), "Design probability   Pd = 2.277E-2");
}

// The spreads of C and B in the free row under the heading, only when there are any.
TEST_F(InspectionSheetLayout, TheHeadingNamesTheSpreadsOfCAndBWhenThereAreAny) {
    project.inputs.modelFactorCoVText = "0.00";
    Compose({0, 1, 2}, 1);
    EXPECT_EQ(At(6, 1), std::nullopt);
    // One spread above zero is enough for the row to appear, and it then names both, the other one
    // as 0.
    project.inputs.modelFactorCoVText = "0.15";
    Compose({0, 1, 2}, 1);
    EXPECT_EQ(At(6, 1), "Variační koeficient  C  = 0,  modelového součinitele B  = 0.15");
    EXPECT_EQ(At(5, 1), "Materiálová konstanta    m  = 3");
    EXPECT_EQ(At(7, 3), "1.Prohlídka");
    project.language.czech = false;
    project.inputs.materialConstantCoVText = "0.35";
    Compose({0, 1, 2}, 1);
    EXPECT_EQ(At(6, 1), "Coefficient of variation of C  = 0.35,  of the model factor B  = 0.15");
}

TEST_F(InspectionSheetLayout, WithoutInspectionsOnlyTheHeadingIsWritten) {
    Compose({0, 1, 40}, 0);
    // Must stop the test on a wrong count, because back() on an empty vector is undefined.
    ASSERT_EQ(sheet.cells.size(), 5u);
    EXPECT_EQ(sheet.cells.back().row, 5);
    EXPECT_EQ(sheet.name, "Prohlídky");
}

}  // namespace
}  // namespace ferrolyt
