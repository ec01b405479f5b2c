// The table of characteristics: its sorts, the plausibility of the fitted types and their
// removal, and the choice of a type by its row.
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "TestProject.h"
#include "rawdata/CharTableView.h"
#include "rawdata/FitSession.h"
#include "tessalib/tessalib.hpp"

namespace ferrolyt {
namespace {

using testing::kFixtures;
using testing::TestProject;

TEST(CharTableSorting, SortsByValueOrByDistanceKeepingTies) {
    struct Case {
        std::vector<double> values;
        std::optional<double> reference;
        std::vector<int> order;
    };
    const Case cases[] = {
        {{1.0, 3.0, 2.0, 3.0}, std::nullopt, {1, 3, 2, 0}},
        {{-1.0, 0.0, -5.0}, std::nullopt, {1, 0, 2}},
        {{1.0, 3.0, 2.0, 3.0}, 2.2, {2, 1, 3, 0}},
        {{4.0, 0.0, 6.0, 5.0}, 5.0, {3, 0, 2, 1}},
        {{}, std::nullopt, {}},
    };
    for (const Case& c : cases) EXPECT_EQ(SortedRowOrder(c.values, c.reference), c.order);
}

TEST(CharTableSorting, OnlyMeanDeviationAndSkewnessSortByDistance) {
    for (int key = 1; key <= 9; ++key) {
        EXPECT_EQ(HasDistanceSort(static_cast<CharTableSortKey>(key)),
                  key == 4 || key == 6 || key == 8)
            << key;
    }
}

TEST(CharTableSorting, APlausibleTypeHasAMedianAndADeviationNearTheData) {
    struct Case {
        std::string median;
        std::string deviation;
        bool plausible;
    };
    // Against a data standard deviation of 4.
    const Case cases[] = {
        {" 1.00000E+01", " 4.00000E+00", true},
        {" 1.00000E+01", " 5.20000E+00", false},
        {" 1.00000E+01", " 5.00000E+00", true},
        {" 1.00000E+01", " 3.00000E+00", true},
        {" 1.00000E+01", " 2.96000E+00", false},
        {" 0.00000E+00", " 4.00000E+00", false},
        {"", "", false},
    };
    for (const Case& c : cases) {
        CharTableRow row;
        row[kMedianColumn] = c.median;
        row[kStandardDeviationColumn] = c.deviation;
        EXPECT_EQ(IsPlausibleRow(row, 4.0), c.plausible) << c.median << " " << c.deviation;
    }
}

// The table after a fit of fit_normal.txt (1000 values drawn from a normal distribution with
// mean 50 and standard deviation 5, tests/reference/fit_reference.py).
class NormalDataTable : public ::testing::Test {
  protected:
    void SetUp() override {
        ASSERT_TRUE(session.OpenFile(kFixtures / "fit_normal.txt"));
        ASSERT_EQ(fit.Fit(), FitOutcome::Ranked);
        table.Open();
    }

    std::string TypeAt(int row) const { return table.Cell(1, row); }
    double ValueAt(int column, int row) const {
        return CellValue(fit.Results().table[static_cast<std::size_t>(table.ShownTableRow(row))],
                         column);
    }

    TestProject t;
    RawDataSession session{t.project};
    FitSession fit{t.project, session};
    CharTableView table{t.project, session, fit};
};

TEST_F(NormalDataTable, OpensSortedByTightnessAndMarksTheImplausibleTypes) {
    const FitResults& results = fit.Results();
    const int count = results.fitCount;
    ASSERT_EQ(count, 11);
    EXPECT_EQ(table.Cell(0, 1), "  1");
    EXPECT_EQ(table.Cell(0, 10), "10");
    EXPECT_EQ(table.Cell(0, count + 1), "");
    EXPECT_EQ(table.Cell(1, count + 1), "");
    for (int row = 1; row <= count; ++row) {
        const int type = results.order[static_cast<std::size_t>(row - 1)];
        EXPECT_EQ(TypeAt(row), results.names[static_cast<std::size_t>(type)]) << row;
        EXPECT_EQ(table.Cell(2, row),
                  tessalib::StrNaCarku(results.tightness[static_cast<std::size_t>(row - 1)]));
    }
    EXPECT_EQ(table.RawDataRow(), fit.RawDataRow());
    const RawDataStatisticsTexts texts = session.StatisticsTexts();
    EXPECT_EQ(table.DataStatistics()[0], texts.mean);
    EXPECT_EQ(table.DataStatistics()[1], texts.standardDeviation);
    EXPECT_FALSE(table.SelectorShown());

    // The six near-normal types come first; Students (standard deviation 12.2 against the
    // data's 5.01) is the first implausible one and everything below it is marked.
    EXPECT_EQ(TypeAt(7), "Students");
    EXPECT_EQ(table.FirstMarkedRow(), 7);
    EXPECT_TRUE(table.RemovalOffered());
}

TEST_F(NormalDataTable, RemovesTheMarkedTypesFromTheTableAndTheTypeList) {
    std::vector<std::string> kept;
    for (int row = 1; row < 7; ++row) kept.push_back(TypeAt(row));
    const int chosen = fit.ChosenType();

    table.RemoveMarkedRows();
    EXPECT_FALSE(table.RemovalOffered());
    EXPECT_EQ(table.FirstMarkedRow(), 0);
    EXPECT_EQ(fit.TypeList(), kept);
    EXPECT_EQ(fit.Results().keptCount, 6);
    EXPECT_EQ(fit.ChosenType(), chosen);
    for (int row = 7; row <= 11; ++row) {
        EXPECT_EQ(table.Cell(0, row), row < 10 ? "  " + std::to_string(row) : std::to_string(row));
        for (int column = 1; column <= 11; ++column) EXPECT_EQ(table.Cell(column, row), "");
    }
    // Sorted again, the removed rows stay below the remaining ones.
    table.SortBy(CharTableSortKey::Variance);
    for (int row = 1; row <= 6; ++row) EXPECT_NE(table.Cell(2, row), "") << row;
    for (int row = 7; row <= 11; ++row) EXPECT_EQ(table.Cell(2, row), "") << row;
}

TEST_F(NormalDataTable, SortsByAnyCharacteristic) {
    table.SortBy(CharTableSortKey::Variance);
    EXPECT_FALSE(table.SelectorShown());
    EXPECT_EQ(TypeAt(1), "Snedecorovo");
    for (int row = 2; row <= 11; ++row) {
        EXPECT_GE(ValueAt(kVarianceColumn, row - 1), ValueAt(kVarianceColumn, row)) << row;
    }

    // Nearest the values' own standard deviation 5.01436: Normal, LogNormal_2P and Gama share
    // it and keep the order in which they were tried.
    table.SortBy(CharTableSortKey::StandardDeviation);
    EXPECT_TRUE(table.SelectorShown());
    EXPECT_EQ(table.SelectorText(), "Raw data");
    EXPECT_EQ(TypeAt(1), "Normal");
    EXPECT_EQ(TypeAt(2), "LogNormal_2P");
    EXPECT_EQ(TypeAt(3), "Gama");
    // Nearest the data histogram's 5.01767 instead: Raised-cosine's 5.01439.
    table.ChooseReference(DistanceReference::RawDataHistogram);
    EXPECT_EQ(table.SelectorText(), "Histograms of RawData");
    EXPECT_EQ(TypeAt(1), "Raised-cosine");

    // Skewness nearest the data's 0.0701: LogNormal_3P, fitted with that very skewness.
    table.SortBy(CharTableSortKey::Skewness);
    EXPECT_EQ(table.SelectorText(), "Raw data");
    EXPECT_EQ(TypeAt(1), "LogNormal_3P");
    EXPECT_EQ(table.FirstMarkedRow(), 0);
}

TEST_F(NormalDataTable, ARowChoosesItsType) {
    table.SortBy(CharTableSortKey::StandardDeviation);
    table.ChooseRow(3);  // Gama
    EXPECT_EQ(fit.Results().names[static_cast<std::size_t>(fit.ChosenType())], "Gama");
    EXPECT_TRUE(fit.FittedHistogramShown());
    EXPECT_TRUE(table.TypeChartShown());
    EXPECT_TRUE(table.SelectorShown());
    EXPECT_EQ(table.SelectorText(), "Gama");

    table.ChooseRow(20);
    EXPECT_FALSE(table.TypeChartShown());
    EXPECT_EQ(fit.ChosenPosition(), 0);
}

}  // namespace
}  // namespace ferrolyt
