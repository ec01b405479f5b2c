// ferrolyt-batch study from outside: its rows against separate runs, its shards through GNU
// parallel, an interrupted and a resumed study, and the details files it refuses.
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <regex>
#include <thread>

#include "BatchProcess.h"

namespace ferrolyt::batch_testing {
namespace {

namespace fs = std::filesystem;

// The bracket "from,to" of a run's inspection table row, as `run` prints the table.
struct RunAnswer {
    std::vector<std::pair<std::string, std::string>> brackets;  // row 1 first
    std::string failure;
    std::optional<std::pair<std::string, std::string>> check;
    std::string status = "ok";
};

// What `run` says of one detail: the inspection table on standard output, p(F) of the first
// inspection year in its CSV, the accuracy check's bracket on standard error.
RunAnswer SeparateRun(const std::vector<std::string>& arguments) {
    const fs::path csv = Scratch("run.csv");
    const Outcome outcome = RunBatch(Join({"run", "--csv", csv.string()}, arguments));
    RunAnswer answer;
    if (outcome.status != 0) {
        // The first box the run shows is the refusal: "Title: text".
        const std::string first = Lines(outcome.err).front();
        answer.status = first.substr(first.find(": ") + 2);
        return answer;
    }
    const std::regex row(R"(^\s*\d+\s+(\d+)  -  (\d+)$)");
    for (const std::string& line : Lines(outcome.out)) {
        std::smatch match;
        if (std::regex_match(line, match, row)) answer.brackets.emplace_back(match[1], match[2]);
    }
    const std::regex check(R"(first inspection [^,]+, [^;]*?(\d+) - (\d+);)");
    std::smatch match;
    if (std::regex_search(outcome.err, match, check)) answer.check.emplace(match[1], match[2]);
    if (!answer.brackets.empty()) {
        for (const std::string& line : Lines(ReadFile(csv))) {
            const std::vector<std::string> cells = Fields(line, ',');
            if (cells[0] == answer.brackets.front().second) answer.failure = cells[3];
        }
    }
    return answer;
}

// The row a study should write for that answer.
std::string ExpectedRow(int position, const std::string& id, const RunAnswer& answer) {
    std::string row = std::to_string(position) + ',' + id + ',';
    if (answer.brackets.empty()) return row + ",,,,,,," + answer.status;
    row += answer.brackets[0].first + ',' + answer.brackets[0].second + ',' + answer.failure + ',';
    for (std::size_t i = 1; i < answer.brackets.size(); ++i) {
        if (i > 1) row += ' ';
        row += answer.brackets[i].first + '-' + answer.brackets[i].second;
    }
    row += ',';
    if (answer.check) {
        row +=
            answer.check->first + ',' + answer.check->second + ',' +
            std::to_string(std::stoi(answer.brackets[0].second) - std::stoi(answer.check->second));
    } else {
        row += ",,";
    }
    return row + ",ok";
}

constexpr char kHeader[] =
    "position,id,first_from,first_to,pF,later,check_from,check_to,"
    "check_shift,status";

TEST(Study, RowsAreThoseOfSeparateRuns) {
    // A results file for the project column, made by a run of its own.
    const fs::path project = Scratch("saved.Vys");
    ASSERT_EQ(RunBatch({"run", "--set", "EdPocetIntervalu=16", "--set", "EdRokKon=70",
                        "--save-project", project.string(), "--csv", Scratch("x.csv").string()})
                  .status,
              0);
    // A history for the history column: no crack in year 30, a crack of 3.0 ± 0.5 mm in 40.
    const fs::path history = Scratch("history.csv");
    WriteFile(history, "year,outcome,size_mm,sd_mm\n30,none,,\n40,crack,3.0,0.5\n");
    struct Detail {
        std::string id;
        std::vector<std::pair<std::string, std::string>> cells;  // column, value
        std::vector<std::string> runArguments;
    };
    const std::vector<Detail> details = {
        {"classic-16", {{"EdPocetIntervalu", "16"}}, {"--set", "EdPocetIntervalu=16"}},
        {"refined-16",
         {{"EdPocetIntervalu", "16"}, {"refined", "1"}},
         {"--set", "EdPocetIntervalu=16", "--refined"}},
        {"classic-32-60",
         {{"EdRokKon", "60"}, {"EdPocetIntervalu", "32"}, {"CBMetoda", "1"}},
         {"--set", "EdRokKon=60", "--set", "EdPocetIntervalu=32", "--set", "CBMetoda=1"}},
        {"refined-project",
         {{"project", "saved.Vys"}, {"refined", "1"}, {"EdNavPravd", "1E-3"}},
         {"--project", project.string(), "--set", "EdNavPravd=1E-3", "--refined"}},
        {"refused", {{"EdRokKon", "abc"}}, {"--set", "EdRokKon=abc"}},
        {"refined-history",
         {{"EdPocetIntervalu", "16"}, {"refined", "1"}, {"history", "history.csv"}},
         {"--set", "EdPocetIntervalu=16", "--refined", "--history", history.string()}},
        {"classic-history",
         {{"EdPocetIntervalu", "16"}, {"history", "history.csv"}},
         {"--set", "EdPocetIntervalu=16", "--history", history.string()}},
    };
    const std::vector<std::string> columns = {"id",       "EdRokKon",   "EdPocetIntervalu",
                                              "CBMetoda", "EdNavPravd", "project",
                                              "history",  "refined"};
    std::string csv;
    for (const std::string& column : columns) csv += (csv.empty() ? "" : ",") + column;
    csv += '\n';
    std::vector<std::string> expected = {kHeader};
    for (std::size_t i = 0; i < details.size(); ++i) {
        std::string line = details[i].id;
        for (std::size_t c = 1; c < columns.size(); ++c) {
            const auto cell = std::ranges::find_if(
                details[i].cells, [&](const auto& entry) { return entry.first == columns[c]; });
            line += ',' + (cell == details[i].cells.end() ? std::string() : cell->second);
        }
        csv += line + '\n';
        RunAnswer answer = SeparateRun(details[i].runArguments);
        // The accuracy check speaks of the years without the history: a row with one leaves it.
        // A study names no option in its refusals: the refined column or --refined choose.
        if (details[i].id.ends_with("history")) answer.check.reset();
        if (answer.status.ends_with(" (--refined)"))
            answer.status.resize(answer.status.size() - 12);
        expected.push_back(ExpectedRow(static_cast<int>(i) + 1, details[i].id, answer));
    }
    WriteFile(Scratch("details.csv"), csv);

    const fs::path out = Scratch("results.csv");
    const Outcome study = RunBatch(
        {"study", Scratch("details.csv").string(), "--out", out.string(), "--threads", "3"});
    EXPECT_EQ(study.status, 0) << study.err;
    EXPECT_EQ(Lines(ReadFile(out)), expected);
}

// Details cheap to compute: a few intervals, the end year moving from row to row.
std::string CheapDetails(int rows) {
    std::string csv = "id,EdPocetIntervalu,EdRokKon,refined\n";
    for (int row = 1; row <= rows; ++row) {
        csv += "d" + std::to_string(row) + ",8," + std::to_string(40 + row % 41) + ',' +
               std::to_string(row % 2) + '\n';
    }
    return csv;
}

TEST(Study, ShardsThroughParallelMakeTheWholeStudy) {
    const fs::path details = Scratch("details.csv");
    WriteFile(details, CheapDetails(10));
    const fs::path whole = Scratch("whole.csv");
    ASSERT_EQ(RunBatch({"study", details.string(), "--out", whole.string()}).status, 0);

    // As the README puts it: three shards side by side, then one header and the rows sorted.
    const fs::path folder = details.parent_path();
    const std::string command =
        "cd " + Quoted(folder.string()) + " && " + Quoted(FERROLYT_PARALLEL) + " " +
        Quoted(FERROLYT_BATCH_EXECUTABLE) +
        " study details.csv --out part{}.csv --shard {}/3 ::: 0 1 2 && "
        "{ head -n 1 part0.csv; tail -q -n +2 part0.csv part1.csv part2.csv | "
        "sort -t, -k1,1n; } > joined.csv";
    ASSERT_EQ(std::system(command.c_str()), 0);
    EXPECT_EQ(ReadFile(folder / "joined.csv"), ReadFile(whole));
    // Each shard holds its own rows: positions 1, 4, 7, 10 are those of shard 1.
    const std::vector<std::string> shard = Lines(ReadFile(folder / "part1.csv"));
    ASSERT_EQ(shard.size(), 5u);
    EXPECT_EQ(Fields(shard[4], ',')[0], "10");
}

TEST(Study, ResumeKeepsTheRowsThereAndComputesTheRest) {
    const fs::path details = Scratch("details.csv");
    WriteFile(details, CheapDetails(6));
    const fs::path whole = Scratch("whole.csv");
    ASSERT_EQ(RunBatch({"study", details.string(), "--out", whole.string()}).status, 0);
    const std::vector<std::string> rows = Lines(ReadFile(whole));
    ASSERT_EQ(rows.size(), 7u);

    // An earlier output: its first row marked, so that a row computed again would show, and its
    // last line cut short as a killed study leaves it.
    const std::string marked = "1,d1,1,2,0.5,,,,,ok";
    const fs::path out = Scratch("results.csv");
    WriteFile(out, rows[0] + '\n' + marked + '\n' + rows[2] + '\n' + rows[3].substr(0, 7));
    const Outcome resumed =
        RunBatch({"study", details.string(), "--out", out.string(), "--resume"});
    EXPECT_EQ(resumed.status, 0) << resumed.err;
    std::vector<std::string> expected = rows;
    expected[1] = marked;
    EXPECT_EQ(Lines(ReadFile(out)), expected);

    // A file that is no study output is refused and left as it is.
    const fs::path other = Scratch("other.csv");
    WriteFile(other, "year,F\n1,0.5\n");
    const Outcome refused =
        RunBatch({"study", details.string(), "--out", other.string(), "--resume"});
    EXPECT_EQ(refused.status, 2);
    EXPECT_TRUE(Contains(refused.err, "is no study output")) << refused.err;
    EXPECT_EQ(ReadFile(other), "year,F\n1,0.5\n");
}

TEST(Study, InterruptedStudyLeavesAValidOutputThatResumes) {
    const fs::path details = Scratch("details.csv");
    std::string csv = "id,EdPocetIntervalu,refined\n";
    for (int row = 1; row <= 400; ++row) csv += "d" + std::to_string(row) + ",24,1\n";
    WriteFile(details, csv);
    const fs::path out = Scratch("results.csv");

    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        execl(FERROLYT_BATCH_EXECUTABLE, FERROLYT_BATCH_EXECUTABLE, "study", details.c_str(),
              "--out", out.c_str(), "--threads", "2", static_cast<char*>(nullptr));
        _exit(127);
    }
    // Ctrl-C once a few rows are out.
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(60);
    while (Lines(ReadFile(out)).size() < 4 && std::chrono::steady_clock::now() < deadline) {
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    kill(child, SIGINT);
    int status = 0;
    waitpid(child, &status, 0);
    ASSERT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), 130);

    // Whole lines only, the rows of the first details in their order.
    const std::string stopped = ReadFile(out);
    ASSERT_FALSE(stopped.empty());
    EXPECT_EQ(stopped.back(), '\n');
    const std::vector<std::string> rows = Lines(stopped);
    EXPECT_EQ(rows[0], kHeader);
    EXPECT_LT(rows.size(), 401u) << "the study ended before the interrupt reached it";
    for (std::size_t i = 1; i < rows.size(); ++i) {
        EXPECT_EQ(Fields(rows[i], ',')[0], std::to_string(i));
        EXPECT_EQ(Fields(rows[i], ',').back(), "ok");
    }

    const Outcome resumed =
        RunBatch({"study", details.string(), "--out", out.string(), "--resume", "--threads", "4"});
    EXPECT_EQ(resumed.status, 0) << resumed.err;
    const std::vector<std::string> all = Lines(ReadFile(out));
    ASSERT_EQ(all.size(), 401u);
    for (std::size_t i = 1; i < all.size(); ++i) {
        EXPECT_EQ(Fields(all[i], ',')[0], std::to_string(i));
        // Every detail is the same, so every row but its position and id is the first one's.
        EXPECT_EQ(all[i].substr(all[i].find(",d") + 1 + std::to_string(i).size() + 1),
                  all[1].substr(all[1].find(",d") + 2 + 1));
    }
}

TEST(Study, CellsInQuotesAndBadRowsGetTheirOwnRows) {
    const fs::path details = Scratch("details.csv");
    WriteFile(details,
              "\xEF\xBB\xBF"
              "id,EdRokKon,EdPocetIntervalu\r\n"
              "\"a, \"\"quoted\"\"\",,8\r\n"
              "\r\n"
              "short,50\r\n"
              ",50,8\r\n"
              "last,50,\"8\n");
    const fs::path out = Scratch("results.csv");
    const Outcome study = RunBatch({"study", details.string(), "--out", out.string()});
    EXPECT_EQ(study.status, 0) << study.err;
    const std::vector<std::string> rows = Lines(ReadFile(out));
    ASSERT_EQ(rows.size(), 5u);
    EXPECT_EQ(rows[1].substr(0, 18), "1,\"a, \"\"quoted\"\"\",");
    EXPECT_TRUE(rows[1].ends_with(",ok")) << rows[1];
    EXPECT_EQ(rows[2], "2,short,,,,,,,,\"The row has 2 cells, the header 3\"");
    EXPECT_EQ(rows[3], "3,,,,,,,,,The row has no id");
    EXPECT_EQ(rows[4], "4,last,,,,,,,,The row's quotes are not closed");
}

TEST(Study, RefusedDetailsFilesLeaveNoOutput) {
    struct Case {
        std::string details;
        std::string message;
    };
    const std::vector<Case> cases = {
        {"id,EdRokKon,EdFoo\na,1,2\n", "Unknown column \"EdFoo\""},
        {"id,EdRokKon,edrokkon\na,1,2\n", "The column \"edrokkon\" is in the header twice"},
        {"EdRokKon\n40\n", "has no column id"},
        {"", "is empty: it has no header"},
    };
    for (const Case& c : cases) {
        const fs::path details = Scratch("details.csv");
        WriteFile(details, c.details);
        const fs::path out = Scratch("results.csv");
        const Outcome study = RunBatch({"study", details.string(), "--out", out.string()});
        EXPECT_EQ(study.status, 2) << c.details;
        EXPECT_TRUE(Contains(study.err, c.message)) << study.err;
        EXPECT_FALSE(fs::exists(out)) << c.details;
    }
    const fs::path details = Scratch("details.csv");
    WriteFile(details, "id\na\n");
    const Outcome same = RunBatch({"study", details.string(), "--out", details.string()});
    EXPECT_EQ(same.status, 2);
    EXPECT_TRUE(Contains(same.err, "is the details file itself")) << same.err;
    EXPECT_EQ(ReadFile(details), "id\na\n");
    const Outcome missing = RunBatch({"study", Scratch("none.csv").string(), "--out", "x.csv"});
    EXPECT_EQ(missing.status, 2);
    EXPECT_TRUE(Contains(missing.err, "cannot be read")) << missing.err;
    for (const std::vector<std::string>& arguments :
         std::vector<std::vector<std::string>>{{"study", "d.csv"},
                                               {"study", "d.csv", "--out", "o", "--shard", "3/3"},
                                               {"study", "d.csv", "--out", "o", "--shard", "1"},
                                               {"study", "--out", "o"}}) {
        EXPECT_EQ(RunBatch(arguments).status, 2) << arguments.back();
    }
}

}  // namespace
}  // namespace ferrolyt::batch_testing
