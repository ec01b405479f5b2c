// `ferrolyt-batch fit` as a script sees it: the data file's statistics, its histogram and the
// ranking of the fitted types on standard output, messages on standard error, and the status.
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "BatchProcess.h"

namespace ferrolyt {
namespace {

const std::filesystem::path kFixtures = FERROLYT_RAWDATA_FIXTURES;

using batch_testing::Lines;
using batch_testing::Outcome;
using batch_testing::RunBatch;
using batch_testing::Scratch;

std::vector<std::string> Fields(const std::string& line) {
    return batch_testing::Fields(line, '\t');
}

// The lines after the section heading `name`, up to the next heading (a line without a tab).
std::vector<std::string> Section(const std::vector<std::string>& lines, const std::string& name) {
    auto at = std::find(lines.begin(), lines.end(), name);
    EXPECT_NE(at, lines.end()) << "no section " << name;
    std::vector<std::string> section;
    if (at == lines.end()) return section;
    for (++at; at != lines.end() && at->find('\t') != std::string::npos; ++at) {
        section.push_back(*at);
    }
    return section;
}

const std::string kNormalData = (kFixtures / "fit_normal.txt").string();

TEST(BatchFit, PrintsTheStatisticsTheHistogramAndTheRankingBestFirst) {
    const Outcome run = RunBatch({"fit", kNormalData, "--n", "20"});
    ASSERT_EQ(run.status, 0) << run.err;
    EXPECT_EQ(run.err, "");
    const std::vector<std::string> lines = Lines(run.out);

    const std::vector<std::string> statistics = Section(lines, "Statistics");
    ASSERT_EQ(statistics.size(), 4u);
    EXPECT_EQ(statistics[0], "Count\t     1000");
    EXPECT_EQ(Fields(statistics[1])[0], "Mean");

    // Xmin, Xmax, N and one line per class whose probabilities add up to one.
    const std::vector<std::string> histogram = Section(lines, "Histogram");
    ASSERT_EQ(histogram.size(), 3u + 20u);
    EXPECT_EQ(histogram[2], "N\t20");
    double sum = 0;
    for (std::size_t i = 1; i <= 20; ++i) {
        const std::vector<std::string> fields = Fields(histogram[2 + i]);
        ASSERT_EQ(fields.size(), 3u) << histogram[2 + i];
        EXPECT_EQ(fields[0], std::to_string(i));
        sum += std::stod(fields[2]);
    }
    EXPECT_NEAR(sum, 1.0, 1e-12);

    // A heading, the raw data's row with the tightness of a histogram with itself, then the
    // accepted types with falling tightness; the Normal family fits this sample.
    const std::vector<std::string> ranking = Section(lines, "Ranking");
    ASSERT_GE(ranking.size(), 3u);
    EXPECT_EQ(Fields(ranking[0]).front(), "Type");
    EXPECT_EQ(Fields(ranking[0])[10], "Parameters");
    EXPECT_EQ(Fields(ranking[1])[1], " 1.00000E+00");
    double previous = 2.0;
    bool normal = false;
    for (std::size_t row = 2; row < ranking.size(); ++row) {
        const std::vector<std::string> fields = Fields(ranking[row]);
        ASSERT_GE(fields.size(), 10u) << ranking[row];
        const double tightness = std::stod(fields[1]);
        EXPECT_LE(tightness, previous) << ranking[row];
        previous = tightness;
        normal = normal || fields[0] == "Normal";
    }
    EXPECT_TRUE(normal) << run.out;
}

TEST(BatchFit, CharacteristicsPrintTheSummaryOfTheDataHistogram) {
    const Outcome run = RunBatch({"fit", kNormalData, "--characteristics"});
    ASSERT_EQ(run.status, 0) << run.err;
    const std::vector<std::string> lines = Lines(run.out);
    EXPECT_NE(std::find(lines.begin(), lines.end(), "Characteristics"), lines.end());
    EXPECT_NE(run.out.find(std::string(40, '_')), std::string::npos) << run.out;
    EXPECT_EQ(run.out.find('\r'), std::string::npos);
}

TEST(BatchFit, RefusedInputsEndWithStatus2AndTheirMessage) {
    struct Case {
        std::vector<std::string> arguments;
        std::string message;  // empty: a command-line error, no message box
    };
    const std::string missing = Scratch("no_such_file.txt").string();
    const std::vector<Case> cases = {
        {{"fit", missing}, "E r r o r: File " + missing + " does  n o t  e x i s t !\n"},
        {{"fit", kNormalData, "--n", "2"}, "E r r o r: Intervals number is not in range 3 .. "},
        {{"fit", kNormalData, "--eps", "abc"}, "E r r o r: Invalid number input !  Eps : abc\n"},
        {{"fit"}, ""},
        {{"fit", kNormalData, "--frobnicate"}, ""},
        {{"fit", kNormalData, "--n"}, ""},
    };
    for (const Case& c : cases) {
        const Outcome run = RunBatch(c.arguments);
        EXPECT_EQ(run.status, 2) << c.arguments.back();
        EXPECT_EQ(run.out, "") << c.arguments.back();
        if (!c.message.empty()) {
            EXPECT_EQ(run.err.rfind(c.message, 0), 0u) << run.err;
        } else {
            EXPECT_NE(run.err.find("ferrolyt-batch: "), std::string::npos) << run.err;
        }
    }
}

TEST(BatchFit, DataNoTypeSuitsEndWithStatus1AndMessage110) {
    // Every class equally full: no parametric type follows a flat histogram.
    const std::filesystem::path flat = Scratch("flat.txt");
    {
        std::ofstream file(flat, std::ios::binary);
        for (int v = 1; v <= 32; ++v) file << v << "\r\n";
    }
    const Outcome run = RunBatch({"fit", flat.string()});
    EXPECT_EQ(run.status, 1);
    EXPECT_EQ(run.err.rfind("E r r o r: \tNo type of parametric distribution histogram", 0), 0u)
        << run.err;
    // The data's own histogram is printed before the fit, the ranking is not.
    const std::vector<std::string> lines = Lines(run.out);
    EXPECT_EQ(Section(lines, "Histogram").size(), 3u + 32u);
    EXPECT_EQ(std::find(lines.begin(), lines.end(), "Ranking"), lines.end());
}

// A type whose own-range histogram has no characteristics (a row of 0, NAN or INF) is not
// offered: data far from the origin, and data with one far outlier.
TEST(BatchFit, NoRowWithoutCharacteristicsIsOffered) {
    const std::filesystem::path far = Scratch("far.txt");
    {
        std::ofstream file(far, std::ios::binary);
        // 500 values around 1E6 with a spread of 1E5, evenly over the classes of a bell.
        for (int i = 0; i < 500; ++i) {
            const double z = (i - 249.5) / 100.0;
            file << 1e6 + 1e5 * z * (1.0 - 0.1 * z * z / 3) << "\r\n";
        }
    }
    const std::filesystem::path outlier = Scratch("outlier.txt");
    {
        std::ofstream file(outlier, std::ios::binary);
        file << "1\r\n2\r\n3\r\n1e307\r\n";
    }
    for (const std::filesystem::path& data : {far, outlier}) {
        const Outcome run = RunBatch({"fit", data.string()});
        const std::vector<std::string> lines = Lines(run.out);
        const auto ranking = std::find(lines.begin(), lines.end(), "Ranking");
        // A fit that offers no type at all prints no ranking, which is as good.
        if (ranking == lines.end()) continue;
        // After the heading, the column headings and the raw data's own row (which may well
        // hold an INF): the offered types.
        for (auto line = ranking + std::min<std::ptrdiff_t>(3, lines.end() - ranking);
             line != lines.end(); ++line) {
            EXPECT_EQ(line->find("NAN"), std::string::npos) << data << ": " << *line;
            EXPECT_EQ(line->find("INF"), std::string::npos) << data << ": " << *line;
        }
    }
}

TEST(BatchFit, BoundsAndThePureDiscreteLayoutPlaceTheClasses) {
    const Outcome run =
        RunBatch({"fit", kNormalData, "--min", "30", "--max", "70", "--n", "5", "--discrete"});
    ASSERT_EQ(run.status, 0) << run.err;
    const std::vector<std::string> histogram = Section(Lines(run.out), "Histogram");
    ASSERT_EQ(histogram.size(), 3u + 5u);
    // Pure discrete: the first and last class values are the bounds, the others evenly between.
    EXPECT_EQ(std::stod(Fields(histogram[0])[1]), 30.0);
    EXPECT_EQ(std::stod(Fields(histogram[1])[1]), 70.0);
    EXPECT_EQ(std::stod(Fields(histogram[5])[1]), 50.0);
}

}  // namespace
}  // namespace ferrolyt
