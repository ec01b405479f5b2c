// `ferrolyt-batch run --refined --history FILE`: the plan from an inspection history, and the
// histories it refuses.
#include <algorithm>
#include <string>
#include <vector>

#include "BatchProcess.h"

namespace {

using namespace ferrolyt::batch_testing;

constexpr const char* kHeader = "year,outcome,size_mm,sd_mm\n";

// The CSV lines of a run, by year (line 0 is the header).
std::vector<std::vector<std::string>> Table(const std::string& csv) {
    std::vector<std::vector<std::string>> table;
    for (const std::string& line : Lines(csv)) table.push_back(Fields(line, ','));
    return table;
}

TEST(BatchHistory, PlansFromACrackFoundAndAfterItsRepair) {
    const auto history = Scratch("history.csv");
    WriteFile(history, std::string(kHeader) + "30,none,,\r\n40,crack,3.0,0.5\r\n");
    const auto plain = Scratch("plain.csv");
    const auto found = Scratch("found.csv");
    ASSERT_EQ(RunBatch({"run", "--refined", "--csv", plain}).status, 0);
    const Outcome run = RunBatch({"run", "--refined", "--history", history, "--csv", found});
    ASSERT_EQ(run.status, 0) << run.err;
    // The first-inspection line names the next inspection after the history: p(F) given the
    // crack reaches Pd in year 49 (the refined reference), the inspection falls a year before.
    EXPECT_TRUE(Contains(run.out, "after the inspection history between years : 48 - 49"))
        << run.out;
    EXPECT_TRUE(Contains(run.out, "1          48  -  49")) << run.out;
    // The run's accuracy check concerns its own first inspection (34 - 35), not this one.
    EXPECT_FALSE(Contains(run.err, "Accuracy check")) << run.err;
    const auto withHistory = Table(ReadFile(found));
    const auto without = Table(ReadFile(plain));
    ASSERT_EQ(withHistory.size(), 82u);
    ASSERT_EQ(without.size(), 82u);
    // Before the first record the probabilities are the run's own, to the bit; from it on they
    // are conditioned: the crack measured in 40 stands (p(F) = 0) and is detectable.
    for (std::size_t line = 1; line <= 30; ++line) {
        EXPECT_EQ(
            std::vector<std::string>(withHistory[line].begin(), withHistory[line].begin() + 4),
            std::vector<std::string>(without[line].begin(), without[line].begin() + 4));
    }
    EXPECT_EQ(Number(withHistory[41][3]), 0.0);
    EXPECT_GT(Number(withHistory[41][2]), 0.97);
    EXPECT_NEAR(Number(withHistory[50][3]), 5.19e-2, 2.6e-3);  // year 49
    // Block 1 follows the inspection in 48, which finds no crack.
    EXPECT_EQ(Number(withHistory[48][6]), 0.0);
    EXPECT_NEAR(
        Number(withHistory[49][4]) + Number(withHistory[49][5]) + Number(withHistory[49][6]), 1.0,
        1e-12);

    // Repaired in the same year: the new cracks start from a0 in 40.
    WriteFile(history, std::string(kHeader) + "30,none,,\n40,crack,3.0,\n40,repaired,,\n");
    const Outcome repaired = RunBatch({"run", "--refined", "--history", history, "--csv", found});
    ASSERT_EQ(repaired.status, 0) << repaired.err;
    EXPECT_TRUE(Contains(repaired.out, "after the inspection history between years : 77 - 78"))
        << repaired.out;
    // Fifteen years after the repair no new crack has grown to failure (year 55).
    EXPECT_LT(Number(Table(ReadFile(found))[56][3]), 1e-9);
}

// The outputs that concern the plan follow it: the U-D-F report lists its blocks and names the
// records, and a refined project saved with it reads back with its history, planning the same.
TEST(BatchHistory, TheReportAndTheSavedProjectAreThoseOfThePlan) {
    const auto history = Scratch("history.csv");
    WriteFile(history, std::string(kHeader) + "30,none,,\n40,crack,3.0,0.5\n");
    const auto found = Scratch("found.csv");
    const auto report = Scratch("found.txt");
    const auto saved = Scratch("found.Vys");
    const Outcome run = RunBatch({"run", "--refined", "--history", history, "--csv", found,
                                  "--report", report, "--save-project", saved});
    ASSERT_EQ(run.status, 0) << run.err;
    const std::vector<std::string> lines = Lines(ReadFile(report));
    ASSERT_GT(lines.size(), 200u);
    EXPECT_EQ(lines[5], "Inspection history : 30 no crack; 40 crack found 3 ± 0.5 mm\r");
    // The first block's p(F) is block 0 given the records: its year 49 as in the CSV.
    const auto heading = std::find(lines.begin(), lines.end(), "************* 1.prohlídka p(F) *************\r");
    ASSERT_NE(heading, lines.end());
    std::string year49 = *(heading + 2 + 49);
    year49.erase(std::remove(year49.begin(), year49.end(), '\r'), year49.end());
    const double inCsv = Number(Table(ReadFile(found))[50][3]);
    EXPECT_NEAR(std::stod(year49), inCsv, 1e-13 * inCsv);

    const auto again = Scratch("again.csv");
    const Outcome reopened = RunBatch({"run", "--refined", "--project", saved, "--csv", again});
    ASSERT_EQ(reopened.status, 0) << reopened.err;
    EXPECT_EQ(ReadFile(again), ReadFile(found));
}

TEST(BatchHistory, AHeaderAloneIsNoHistory) {
    const auto history = Scratch("history.csv");
    WriteFile(history, kHeader);
    const auto plain = Scratch("plain.csv");
    const auto empty = Scratch("empty.csv");
    ASSERT_EQ(RunBatch({"run", "--refined", "--csv", plain}).status, 0);
    ASSERT_EQ(RunBatch({"run", "--refined", "--history", history, "--csv", empty}).status, 0);
    EXPECT_EQ(ReadFile(empty), ReadFile(plain));
}

// A results file that brings a history (its block after the last value, as the program writes it
// for no crack in 30 and a crack of 3.0 ± 0.5 mm in 40) is planned from by a refined run of it,
// as the same history given by --history; a classic run of it is refused.
TEST(BatchHistory, AResultsFileBringsItsHistory) {
    const auto project = Scratch("project.Vys");
    ASSERT_EQ(RunBatch({"run", "--save-project", project, "--csv", Scratch("classic.csv")}).status,
              0);
    const auto integer = [](int value) { return std::string{'\x02', static_cast<char>(value)}; };
    const std::string zero = std::string(1, '\x05') + std::string(10, '\0');
    const std::string three =
        std::string(1, '\x05') + std::string(7, '\0') + "\xC0" + '\0' + "\x40";
    const std::string half = std::string(1, '\x05') + std::string(7, '\0') + "\x80\xFE\x3F";
    const std::string values = integer(2) + integer(30) + integer(40) + integer(0) + integer(1) +
                               zero + three + zero + half;
    const std::string name = "Ferrolyt:history";
    const std::string block = std::string(1, '\x06') + static_cast<char>(name.size()) + name +
                              integer(1) + integer(static_cast<int>(values.size())) + values;
    WriteFile(project, ReadFile(project) + block);

    const auto history = Scratch("history.csv");
    WriteFile(history, std::string(kHeader) + "30,none,,\n40,crack,3.0,0.5\n");
    const auto given = Scratch("given.csv");
    const auto brought = Scratch("brought.csv");
    ASSERT_EQ(RunBatch({"run", "--refined", "--history", history, "--csv", given}).status, 0);
    const Outcome reopened = RunBatch({"run", "--refined", "--project", project, "--csv", brought});
    ASSERT_EQ(reopened.status, 0) << reopened.err;
    EXPECT_TRUE(Contains(reopened.out, "after the inspection history between years : 48 - 49"))
        << reopened.out;
    EXPECT_EQ(ReadFile(brought), ReadFile(given));
    const Outcome classic = RunBatch({"run", "--project", project, "--csv", Scratch("c.csv")});
    EXPECT_EQ(classic.status, 2);
    EXPECT_TRUE(Contains(classic.err, "the refined computation plans from it. (--refined)"))
        << classic.err;
}

TEST(BatchHistory, SaysWhenTheLastRecordIsAlreadyDue) {
    // Under 30 ± 3 kN a quarter of the beams have failed from the start with their crack below
    // ad: an inspection before the first load that finds no crack does not clear them.
    const auto history = Scratch("history.csv");
    WriteFile(history, std::string(kHeader) + "0,none,,\n");
    const Outcome run =
        RunBatch({"run", "--refined", "--set", "EdZatMi=30", "--set", "EdZatSigma=3", "--history",
                  history, "--csv", Scratch("due.csv")});
    EXPECT_EQ(run.status, 0) << run.err;
    EXPECT_TRUE(Contains(run.out,
                         "already in the year of the history's last record (0): repair "
                         "or inspect the structure now."))
        << run.out;
}

TEST(BatchHistory, RefusesAMalformedHistoryWithItsLine) {
    struct Case {
        std::string content;
        std::string message;
    };
    const std::string cannot = "ferrolyt-batch: The inspection history cannot be read: line ";
    const std::vector<Case> cases = {
        {"year,outcome,size\n", cannot + "1: the header must be year,outcome,size_mm,sd_mm\n"},
        {"", cannot + "1: the header must be year,outcome,size_mm,sd_mm\n"},
        {std::string(kHeader) + "30,none,\n",
         cannot + "2: the line must have four fields separated by commas\n"},
        {std::string(kHeader) + "\n30.5,none,,\n",
         cannot + "3: the year must be a whole number 0 .. 300\n"},
        {std::string(kHeader) + "40,none,,\n30,none,,\n",
         cannot + "3: the year comes before the year 40 of the record above\n"},
        {std::string(kHeader) + "30,found,,\n",
         cannot + "2: the outcome must be none, crack or repaired\n"},
        {std::string(kHeader) + "30,crack,,0.5\n",
         cannot + "2: a crack found needs its measured size in mm, above zero\n"},
        {std::string(kHeader) + "30,crack,3,0,5\n",
         cannot + "2: the line must have four fields separated by commas\n"},
        {std::string(kHeader) + "30,crack,3,-1\n",
         cannot + "2: the standard deviation must be above zero\n"},
        {std::string(kHeader) + "30,repaired,3,\n",
         cannot + "2: only a crack found has a size and a standard deviation\n"},
        {std::string(kHeader) + "30,none,,\n90,none,,\n",
         cannot + "3: the year lies after the end year 80 of the calculation\n"},
    };
    const auto history = Scratch("history.csv");
    const auto csv = Scratch("never.csv");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.content);
        WriteFile(history, c.content);
        const Outcome run = RunBatch({"run", "--refined", "--history", history, "--csv", csv});
        EXPECT_EQ(run.status, 2);
        EXPECT_EQ(run.err, c.message);
        EXPECT_FALSE(std::filesystem::exists(csv));
    }
    const Outcome missing =
        RunBatch({"run", "--refined", "--history", Scratch("none.csv"), "--csv", csv});
    EXPECT_EQ(missing.status, 2);
    EXPECT_TRUE(Contains(missing.err, "The inspection history cannot be opened: ")) << missing.err;
    // The classic computation has no history and says which one has.
    WriteFile(history, std::string(kHeader) + "30,none,,\n");
    const Outcome classic = RunBatch({"run", "--history", history, "--csv", csv});
    EXPECT_EQ(classic.status, 2);
    EXPECT_EQ(classic.err,
              "ferrolyt-batch: The classic computation takes no inspection history: the refined "
              "computation plans from it. (--refined)\n");
    EXPECT_FALSE(std::filesystem::exists(csv));
}

}  // namespace
