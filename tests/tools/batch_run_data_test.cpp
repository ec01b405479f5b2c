// `ferrolyt-batch run --data STEM=FILE [--fit TYPE|best|histogram] [--criterion C]`: a row
// given measured data as the raw-data window hands it back, and the refusals of what cannot be.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "BatchProcess.h"

namespace ferrolyt {
namespace {

using batch_testing::Outcome;
using batch_testing::ReadFile;
using batch_testing::RunBatch;
using batch_testing::Scratch;

const std::filesystem::path kFixtures = FERROLYT_RAWDATA_FIXTURES;
const std::string kYields = (kFixtures / "ml_normal.txt").string();

// The value of `key=` in a histogram file's text.
std::string Entry(const std::string& text, const std::string& key) {
    const auto at = text.find("\n" + key + "=");
    if (at == std::string::npos) return {};
    const auto start = at + key.size() + 2;
    // The file ends its lines with CR LF.
    return text.substr(start, text.find_first_of("\r\n", start) - start);
}

// The yield strengths' row from the data, in the three ways it can be given; the histogram
// files of the run show what the row got.
TEST(BatchRunData, TheRowGetsTheDataHistogramOrAFittedType) {
    struct Case {
        std::vector<std::string> choice;
        std::string folder;
    };
    const Case cases[] = {
        {{}, "histogram"},
        {{"--fit", "best", "--criterion", "aic"}, "best-aic"},
        {{"--fit", "weibull"}, "weibull"},
    };
    std::vector<std::string> files;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.folder);
        const std::string folder = Scratch(c.folder).string();
        std::vector<std::string> arguments = {"run",
                                              "--set",
                                              "EdRokKon=5",
                                              "--set",
                                              "EdPocetIntervalu=20",
                                              "--data",
                                              "MezKlu=" + kYields,
                                              "--dis",
                                              folder};
        arguments.insert(arguments.end(), c.choice.begin(), c.choice.end());
        const Outcome run = RunBatch(arguments);
        ASSERT_EQ(run.status, 0) << run.err;
        files.push_back(ReadFile(std::filesystem::path(folder) / "input-MezKlu.dis"));
        EXPECT_EQ(Entry(files.back(), "Bins"), "20") << files.back();
    }
    // The data's own histogram spans the data's extremes, 176.434 and 399.534.
    EXPECT_DOUBLE_EQ(std::stod(Entry(files[0], "Min")), 176.434);
    EXPECT_DOUBLE_EQ(std::stod(Entry(files[0], "Max")), 399.534);
    // A fitted type reaches over its own range, further than the data.
    EXPECT_LT(std::stod(Entry(files[1], "Min")), std::stod(Entry(files[0], "Min")));
    EXPECT_NE(files[1], files[2]);
}

TEST(BatchRunData, WhatCannotBeGivenIsRefused) {
    struct Case {
        std::vector<std::string> arguments;
        int status;
        std::string message;
    };
    const Case cases[] = {
        {{"--data", "Fy=" + kYields}, 2, "unknown row 'Fy'"},
        {{"--data", "MezKlu"}, 2, "--data needs STEM=FILE"},
        {{"--data", "MezKlu=" + kYields, "--fit", "Lognormal"}, 2, "unknown type"},
        {{"--data", "MezKlu=" + kYields, "--criterion", "r2"}, 2, "unknown criterion"},
        {{"--data", "MezKlu=" + kYields, "--fit", "Cauchy"}, 1, "Cauchy is not offered"},
        {{"--data", "MezKlu=" + (kFixtures / "missing.txt").string()}, 2, "missing.txt"},
    };
    for (const Case& c : cases) {
        std::vector<std::string> arguments = {"run", "--set", "EdRokKon=5"};
        arguments.insert(arguments.end(), c.arguments.begin(), c.arguments.end());
        const Outcome run = RunBatch(arguments);
        EXPECT_EQ(run.status, c.status) << c.message << "\n" << run.err;
        EXPECT_NE(run.err.find(c.message), std::string::npos) << run.err;
        EXPECT_EQ(run.out, "") << c.message;
    }
}

}  // namespace
}  // namespace ferrolyt
