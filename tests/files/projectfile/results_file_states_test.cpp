// Every results file the program writes opens again: over the states of ProjectStates.h, saving
// a project after its run, opening the file and saving again gives the same bytes, and the opened
// project runs to the same numbers and the same inspections. And the path a new user takes —
// measured yield strengths fitted in the raw-data window, a run, the results saved — opens again
// in the program and in the batch tool.
#include <gtest/gtest.h>

#include <bit>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "ProjectStates.h"
#include "projectfile/ProjectFile.h"
#include "testing/ScriptedUserPort.h"
#include "testing/TemporaryFolder.h"

namespace ferrolyt {
namespace {

namespace fs = std::filesystem;
using testing::ProjectState;
using testing::ScriptedUserPort;

std::string Bytes(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// What a run leaves: how it ended, every cell of the results table it computed (as bits, so that
// a NaN compares too) and the inspections.
struct RunOutcome {
    RunEnd end = RunEnd::Stopped;
    std::vector<std::uint64_t> cells;
    InspectionPlan plan;

    bool operator==(const RunOutcome&) const = default;
};

RunOutcome RunAndKeep(Project& project) {
    RunEnvironment environment;
    environment.captions = DesignedRunCaptions(project);
    RunOutcome outcome;
    outcome.end = RunCalculation(project, environment);
    for (int block = 0; block <= ResultsTable::kLastBlock; ++block) {
        for (auto event : {ResultsTable::kU, ResultsTable::kD, ResultsTable::kF}) {
            for (int year : project.run.computedYears) {
                outcome.cells.push_back(
                    std::bit_cast<std::uint64_t>(project.results.At(block, event, year)));
            }
        }
    }
    outcome.plan = project.inspections;
    return outcome;
}

// The messages of a port, for a failure message.
std::string Shown(const ScriptedUserPort& port) {
    std::string text;
    for (const auto& message : port.Messages()) text += message.text + "\n";
    return text;
}

// Opens `file` into a new project that keeps what the settings file, not the results file, holds
// (the refined computation and the bound of the later inspections) as `saved` has it.
struct Reopened {
    Reopened(const Project& saved, const fs::path& file) {
        project.integration.refined = saved.integration.refined;
        project.inputs.laterInspectionBound = saved.inputs.laterInspectionBound;
        opened = OpenProject(project, file).opened;
    }
    ScriptedUserPort port;
    Project project{port};
    bool opened = false;
};

TEST(ResultsFileStates, SavedOpenedAndSavedAgainIsTheSameFileAndRunsToTheSameNumbers) {
    ::ferrolyt::testing::TemporaryFolder folder;
    testing::StateMaker maker(folder.Path());
    const fs::path first = folder.Path() / "first.Vys";
    const fs::path second = folder.Path() / "second.Vys";
    std::set<int> inspectionsFound;
    std::set<bool> spreadsKept;
    for (int index = 0; index < 243; ++index) {
        const ProjectState state = testing::StateOfIndex(index);
        SCOPED_TRACE(testing::Describe(state));
        ScriptedUserPort port;
        Project project(port);
        maker.Make(project, state);
        // A refined run forms no classic resistances, and saving is offered only with them: the
        // classic run comes first, as the program asks of a person who wants to save.
        if (state.refined) {
            project.integration.refined = false;
            const RunEnd classic = RunAndKeep(project).end;
            ASSERT_TRUE(classic == RunEnd::Finished || classic == RunEnd::FirstInspectionNotFound)
                << static_cast<int>(classic) << Shown(port);
            project.integration.refined = true;
        }
        const RunOutcome before = RunAndKeep(project);
        ASSERT_TRUE(before.end == RunEnd::Finished || before.end == RunEnd::FirstInspectionNotFound)
            << Shown(port);
        ASSERT_TRUE(project.Display().projectSaveEnabled);
        inspectionsFound.insert(project.inspections.inspectionCount);
        fs::remove(first);
        fs::remove(second);
        ASSERT_EQ(SaveProject(project, first), ProjectSaveResult::Saved);

        Reopened reopened(project, first);
        ASSERT_TRUE(reopened.opened) << Shown(reopened.port);
        ASSERT_EQ(SaveProject(reopened.project, second), ProjectSaveResult::Saved);
        ASSERT_TRUE(Bytes(first) == Bytes(second));
        EXPECT_EQ(reopened.project.inputs.materialConstantCoVText,
                  project.inputs.materialConstantCoVText);
        EXPECT_EQ(reopened.project.inputs.modelFactorCoV, project.inputs.modelFactorCoV);
        EXPECT_TRUE(RunAndKeep(reopened.project) == before);
        spreadsKept.insert(project.inputs.HasSpread());
    }
    EXPECT_EQ(spreadsKept, (std::set<bool>{false, true}));
    // The years of the table reach every count of inspections the table can show.
    EXPECT_EQ(inspectionsFound, (std::set<int>{1, 2, 3, 4, 5, 6, 7, 8, 9, 10}));
}

// The user's path: "RawData" for the yield strength, a file of 200 values, a fit, the window
// closed, a run, the results saved. The row shows no type then; the file keeps that and opens
// again, in the program and with `ferrolyt-batch run --project`.
TEST(ResultsFileStates, MeasuredYieldStrengthsFittedAndRunOpenAgain) {
    ::ferrolyt::testing::TemporaryFolder folder;
    testing::MeasuredData data(folder.Path());
    ScriptedUserPort port;
    Project project(port);
    SetInputByKey(project, "EdPocetIntervalu", "16");
    testing::TakeMeasuredData(project, kMezKluSlot, data.File(kMezKluSlot, kThreePointBending),
                              true);
    ASSERT_EQ(project.inputs.Quantity(kMezKluSlot).source, kRawDataSource);
    ASSERT_EQ(project.inputs.Quantity(kMezKluSlot).type, kNoQuantityType);
    const RunOutcome before = RunAndKeep(project);
    ASSERT_EQ(before.end, RunEnd::Finished) << Shown(port);
    const fs::path file = folder.Path() / "measured.Vys";
    ASSERT_EQ(SaveProject(project, file), ProjectSaveResult::Saved);
    const std::string saved = Bytes(file);

    Reopened reopened(project, file);
    ASSERT_TRUE(reopened.opened) << Shown(reopened.port);
    EXPECT_TRUE(reopened.port.Messages().empty()) << Shown(reopened.port);
    EXPECT_EQ(reopened.project.inputs.Quantity(kMezKluSlot), project.inputs.Quantity(kMezKluSlot));
    EXPECT_TRUE(RunAndKeep(reopened.project) == before);

    // The batch tool opens it, runs to the same years and saves the same file again.
    const fs::path csv = folder.Path() / "years.csv";
    const fs::path again = folder.Path() / "again.Vys";
    const std::string command = std::string(FERROLYT_BATCH_EXECUTABLE) + " run --project '" +
                                file.string() + "' --csv '" + csv.string() + "' --save-project '" +
                                again.string() + "' >/dev/null 2>&1";
    ASSERT_EQ(std::system(command.c_str()), 0);
    EXPECT_TRUE(Bytes(again) == saved);
    std::istringstream lines(Bytes(csv));
    std::string line;
    std::getline(lines, line);  // the header
    for (int year : project.run.computedYears) {
        ASSERT_TRUE(std::getline(lines, line)) << year;
        std::istringstream fields(line);
        std::string field;
        std::getline(fields, field, ',');
        EXPECT_EQ(field, std::to_string(year));
        for (auto event : {ResultsTable::kU, ResultsTable::kD, ResultsTable::kF}) {
            std::getline(fields, field, ',');
            EXPECT_EQ(std::strtod(field.c_str(), nullptr), project.results.At(0, event, year))
                << "year " << year << ": " << line;
        }
    }
}

}  // namespace
}  // namespace ferrolyt
