// `ferrolyt-batch fit --criterion`: the likelihood columns after the table's own, the ranking by
// the chosen measure and the refusal of an unknown one.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "BatchProcess.h"

namespace ferrolyt {
namespace {

// Runs the batch program's fit command as a child process on one log-normal data file and judges
// it by exit status, standard output and standard error. The printed ranking is cut into rows of
// tab-separated cells, and the tests address those cells by fixed column numbers. The expected
// heading list in the first test is what ties these numbers to the measures, so a moved column has
// to be followed in both.
const std::filesystem::path kFixtures = FERROLYT_RAWDATA_FIXTURES;

using batch_testing::Lines;
using batch_testing::Outcome;
using batch_testing::RunBatch;

// Row 0 holds the column headings, row 1 the raw data's own row, and the fitted types start at row
// 2. Without a "Ranking" line the result is empty, so callers assert the row count before
// indexing.
std::vector<std::vector<std::string>> Ranking(const std::string& out) {
    const std::vector<std::string> lines = Lines(out);
    auto at = std::find(lines.begin(), lines.end(), "Ranking");
    std::vector<std::vector<std::string>> rows;
    if (at == lines.end()) return rows;
    for (++at; at != lines.end() && at->find('\t') != std::string::npos; ++at) {
        rows.push_back(batch_testing::Fields(*at, '\t'));
    }
    return rows;
}

// Must stay below kFixtures: constants in one source file are initialised in order of declaration.
const std::string kLogNormalData = (kFixtures / "ml_lognormal.txt").string();

TEST(BatchFitCriteria, TheLikelihoodColumnsFollowThePresentOnes) {
    const Outcome plain = RunBatch({"fit", kLogNormalData});
    const Outcome tightness = RunBatch({"fit", kLogNormalData, "--criterion", "tightness"});
    ASSERT_EQ(plain.status, 0) << plain.err;
    EXPECT_EQ(tightness.out, plain.out);  // the default, bit for bit
    const auto rows = Ranking(plain.out);
    ASSERT_GE(rows.size(), 3u);
    const std::vector<std::string> headings = {"Type",
                                               "Tightness",
                                               "Median",
                                               "Mode",
                                               "Mean",
                                               "Variance",
                                               "Standard deviation",
                                               "Variation",
                                               "Skewness",
                                               "Kurtosis",
                                               "Parameters",
                                               "loglik",
                                               "aic",
                                               "bic",
                                               "ks",
                                               "ks_p",
                                               "ad"};
    EXPECT_EQ(rows[0], headings);
    for (std::size_t row = 2; row < rows.size(); ++row) {
        if (rows[row][0] == "Students") {
            // No likelihood fit: its cells are empty.
            EXPECT_TRUE(rows[row].size() <= 12 || rows[row][12].empty());
            continue;
        }
        ASSERT_EQ(rows[row].size(), headings.size()) << row;
        // AIC = 2k - 2 lnL with k = 2 for the Normal row.
        if (rows[row][0] == "Normal") {
            // A loglik of -100 must give an aic of 204; the tolerance leaves room for rounding in
            // the printed cells.
            EXPECT_NEAR(std::stod(rows[row][12]), 4 - 2 * std::stod(rows[row][11]), 1e-2);
        }
    }
}

TEST(BatchFitCriteria, RanksByTheChosenMeasureSmallestFirst) {
    for (const char* criterion : {"aic", "bic", "ks", "ad"}) {
        SCOPED_TRACE(criterion);
        const Outcome run = RunBatch({"fit", kLogNormalData, "--criterion", criterion});
        ASSERT_EQ(run.status, 0) << run.err;
        const auto rows = Ranking(run.out);
        ASSERT_GE(rows.size(), 4u);
        // Column 15 is skipped because ks_p is not a criterion here.
        const std::size_t column = std::string(criterion) == "aic"   ? 12
                                   : std::string(criterion) == "bic" ? 13
                                   : std::string(criterion) == "ks"  ? 14
                                                                     : 16;
        // Starting at 3 compares the first two types and leaves out the data's own row; ties pass.
        for (std::size_t row = 3; row < rows.size(); ++row) {
            EXPECT_LE(std::stod(rows[row - 1][column]), std::stod(rows[row][column])) << row;
        }
        // A type without a likelihood fit has no measure to be ranked by.
        for (std::size_t row = 2; row < rows.size(); ++row) EXPECT_NE(rows[row][0], "Students");
    }
}

TEST(BatchFitCriteria, AnUnknownCriterionIsRefused) {
    const Outcome run = RunBatch({"fit", kLogNormalData, "--criterion", "likelihood"});
    EXPECT_EQ(run.status, 2);
    EXPECT_NE(run.err.find("tightness, aic, bic, ks or ad"), std::string::npos) << run.err;
    // The option as last argument, with its value missing, ends with the same status.
    EXPECT_EQ(RunBatch({"fit", kLogNormalData, "--criterion"}).status, 2);
}

}  // namespace
}  // namespace ferrolyt
