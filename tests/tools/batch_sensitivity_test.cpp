// `ferrolyt-batch run --refined --sensitivity FILE`: each row of the table is what two separate
// `run --refined --set KEY=VALUE` runs of the moved inputs give.
#include <cmath>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "BatchProcess.h"

namespace {

using namespace ferrolyt::batch_testing;

constexpr double kPd = 2.277e-2;  // of a first start

// p(F) of block 0 by year, from the --csv file of a run.
std::map<int, double> FailureByYear(const std::filesystem::path& csv) {
    std::map<int, double> failure;
    const std::vector<std::string> lines = Lines(ReadFile(csv));
    for (std::size_t k = 1; k < lines.size(); ++k) {
        const std::vector<std::string> fields = Fields(lines[k], ',');
        failure[std::stoi(fields.at(0))] = Number(fields.at(3));
    }
    return failure;
}

std::optional<int> FirstReaching(const std::map<int, double>& failure) {
    for (const auto& [year, pF] : failure) {
        if (pF >= kPd) return year;
    }
    return std::nullopt;
}

TEST(BatchSensitivity, EachRowIsTwoSeparateRefinedRunsWithTheMovedInput) {
    const std::filesystem::path table = Scratch("sensitivity.csv");
    const std::filesystem::path base = Scratch("base.csv");
    const std::filesystem::path workbook = Scratch("workbook.xlsx");
    const Outcome run =
        RunBatch({"run", "--refined", "--sensitivity", table, "--csv", base, "--xlsx", workbook});
    ASSERT_EQ(run.status, 0) << run.err;
    const std::vector<std::string> lines = Lines(ReadFile(table));
    // One line per input moved: the five rows' Mi and Sigma and the five deterministic inputs.
    ASSERT_GE(lines.size(), 16u);
    EXPECT_EQ(lines[0],
              "input,parameter,base,low,high,first_year_low,first_year_high,pF_low,pF_high,"
              "elasticity");
    const std::optional<int> baseYear = FirstReaching(FailureByYear(base));
    ASSERT_TRUE(baseYear.has_value());

    std::map<std::string, std::vector<std::string>> rows;
    for (std::size_t k = 1; k < lines.size(); ++k) {
        std::vector<std::string> fields = Fields(lines[k] + ",", ',');
        ASSERT_EQ(fields.size(), 10u) << lines[k];
        rows[fields[0]] = fields;
    }
    // A Sigma, a deterministic input and m, whose lower move never reaches Pd.
    for (const char* input : {"EdZatSigma", "EdKonstC", "EdMocM"}) {
        ASSERT_TRUE(rows.contains(input)) << input;
        const std::vector<std::string>& row = rows[input];
        for (int side = 0; side < 2; ++side) {
            const std::string& value = row[3 + side];
            SCOPED_TRACE(std::string(input) + "=" + value);
            const std::filesystem::path csv = Scratch(std::string(input) + "-" + value + ".csv");
            const Outcome separate = RunBatch(
                {"run", "--refined", "--set", std::string(input) + "=" + value, "--csv", csv});
            ASSERT_EQ(separate.status, 0) << separate.err;
            const std::map<int, double> failure = FailureByYear(csv);
            const std::optional<int> first = FirstReaching(failure);
            EXPECT_EQ(row[5 + side], first ? std::to_string(*first) : std::string());
            const double expected = failure.at(*baseYear);
            EXPECT_NEAR(Number(row[7 + side]), expected, 1e-9 * expected);
        }
    }
    EXPECT_EQ(rows["EdMocM"][5], "");
    EXPECT_EQ(rows["EdMocM"][3], "2.7");

    // The workbook written after the table has a sheet of it, its rows in the table's order.
    const std::string script =
        "import sys, openpyxl\n"
        "sheet = openpyxl.load_workbook(sys.argv[1]).worksheets[-1]\n"
        "print(sheet.title, sheet['A4'].value, sheet['A18'].value)\n";
    const Outcome read = RunProcess(FERROLYT_OPENPYXL_PYTHON, {"-c", script, workbook.string()});
    ASSERT_EQ(read.status, 0) << read.err;
    EXPECT_EQ(read.out,
              "Sensitivity " + Fields(lines[1], ',')[0] + " " + Fields(lines[15], ',')[0] + "\n");
}

TEST(BatchSensitivity, RunThatDoesNotEndNormallyWritesNoTableAndAFolderIsRefused) {
    const std::filesystem::path table = Scratch("sensitivity.csv");
    // A step of 0 over a range of years is refused before any year.
    const Outcome refused = RunBatch({"run", "--refined", "--set", "EdRokKrok=0", "--set",
                                      "EdRokKon=5", "--sensitivity", table});
    EXPECT_EQ(refused.status, 1);
    EXPECT_TRUE(
        Contains(refused.err, "not written: " + table.string() + " (the run did not end normally)"))
        << refused.err;
    EXPECT_FALSE(std::filesystem::exists(table));

    const Outcome folder = RunBatch({"run", "--sensitivity", table.parent_path().string()});
    EXPECT_EQ(folder.status, 2);
    EXPECT_TRUE(Contains(folder.err, "--sensitivity names a folder, not a file")) << folder.err;
}

}  // namespace
