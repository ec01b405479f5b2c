// The block after the last value of the results file that keeps the inspection history: its bytes,
// that it reads back to the same history, and the histories the program never writes.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "FixtureFileTest.h"
#include "ProjectSnapshot.h"
#include "projectfile/ProjectFile.h"
#include "projectfile/ProjectFileFormat.h"
#include "projectfile/ValueWriter.h"
#include "testing/ScriptedUserPort.h"

namespace ferrolyt {
namespace {

namespace fs = std::filesystem;
using testing::FixtureCase;
using testing::ProjectSnapshot;
using Kind = ProjectFileProblem::Kind;

// The values of a history block: the count, then the groups of years, outcomes, sizes and
// deviations.
std::string HistoryValues(const std::vector<int>& years, const std::vector<int>& outcomes,
                          const std::vector<double>& sizes, const std::vector<double>& deviations,
                          int count) {
    // Nothing compares the list lengths with count, which lets a case below build a block that
    // holds fewer values than its count asks for.
    ValueWriter values;
    values.WriteInteger(count);
    for (int year : years) values.WriteInteger(year);
    for (int outcome : outcomes) values.WriteInteger(outcome);
    for (double size : sizes) values.WriteReal(size);
    for (double deviation : deviations) values.WriteReal(deviation);
    return values.Bytes();
}

// The length written here counts the encoded bytes of values, not the values themselves, and it is
// taken from the finished string, so it agrees with what follows even when the values are wrong.
std::string Block(const std::string& values) {
    ValueWriter block;
    block.WriteString("Ferrolyt:history");
    block.WriteInteger(1);
    block.WriteInteger(static_cast<std::int32_t>(values.size()));
    return block.Bytes() + values;
}

// Two records share the year 40, so years may repeat but not decrease. A crack carries both a size
// and a deviation, while the other two outcomes keep both at zero.
const InspectionHistory kHistory = {{30, InspectionOutcome::kNoCrack, 0.0, 0.0},
                                    {40, InspectionOutcome::kCrack, 3.0, 0.5},
                                    {40, InspectionOutcome::kRepaired, 0.0, 0.0}};

class ResultsFileHistoryTest : public testing::FixtureFileTest {
  protected:
    // Hides the inherited Write and fixes the file name. The qualified call is needed, because the
    // unqualified name would find this one-argument version.
    fs::path Write(const std::string& bytes) { return FixtureFileTest::Write(bytes, "history.Vys"); }
};

TEST_F(ResultsFileHistoryTest, AHistoryIsWrittenAfterTheLastValueAndReadBack) {
    const fs::path path = scratch.Path() / "saved.Vys";
    project.inspectionHistory = kHistory;
    ASSERT_EQ(SaveProject(project, path), ProjectSaveResult::Saved);
    const std::string saved = Read(path);
    // Three records become four groups, one per field: all years, then all outcomes, sizes and
    // deviations. The crack of year 40 is thus the second entry of each group: 40, 1, 3.0, 0.5.
    EXPECT_TRUE(saved == plain + Block(HistoryValues({30, 40, 40}, {0, 1, 2}, {0.0, 3.0, 0.0},
                                                     {0.0, 0.5, 0.0}, 3)));
    // Emptied first, so that the history compared after opening can come from nowhere but the
    // file.
    project.inspectionHistory.clear();
    ASSERT_TRUE(OpenProject(project, path).opened);
    EXPECT_EQ(project.inspectionHistory, kHistory);
    // Saved again, the same bytes; a file without the block leaves no history behind.
    fs::remove(path);
    // With the old file removed there is no overwrite question, which the final check for no
    // messages relies on.
    ASSERT_EQ(SaveProject(project, path), ProjectSaveResult::Saved);
    EXPECT_TRUE(Read(path) == saved);
    // The project still holds three records here, so the empty history afterwards shows that
    // opening replaces it.
    ASSERT_TRUE(OpenProject(project, Write(plain)).opened);
    EXPECT_TRUE(project.inspectionHistory.empty());
    EXPECT_TRUE(port.Messages().empty());
}

TEST_F(ResultsFileHistoryTest, AHistoryTheProgramNeverWritesIsRefusedAndChangesNothing) {
    struct Case {
        const char* what;
        std::string block;
        Kind kind;
        int value;
    };
    // The block continues the numbering of the 50 plain values: 51 is its name, 53 its length, 54
    // the count, and 55 to 58 the years, outcomes, sizes and deviations. In "values missing" a
    // count of 2 calls for eight values and seven are there, so the length is reported rather than
    // a deviation.
    const Case cases[] = {
        {"no records", Block(HistoryValues({}, {}, {}, {}, 0)), Kind::OutOfRange, 54},
        {"years that decrease", Block(HistoryValues({40, 30}, {0, 0}, {0, 0}, {0, 0}, 2)),
         Kind::Impossible, 55},
        {"a year past 300", Block(HistoryValues({301}, {0}, {0}, {0}, 1)), Kind::OutOfRange, 55},
        {"an unknown outcome", Block(HistoryValues({30}, {3}, {0}, {0}, 1)), Kind::OutOfRange, 56},
        {"a crack without a size", Block(HistoryValues({30}, {1}, {0}, {0.5}, 1)), Kind::Impossible,
         57},
        {"a crack without its deviation", Block(HistoryValues({30}, {1}, {3}, {0}, 1)),
         Kind::Impossible, 58},
        {"a repair measured", Block(HistoryValues({30}, {2}, {0}, {0.5}, 1)), Kind::Impossible, 58},
        {"values missing", Block(HistoryValues({30, 40}, {0, 0}, {0, 0}, {0}, 2)),
         Kind::BlockLength, 53},
        {"the block twice",
         Block(HistoryValues({30}, {0}, {0}, {0}, 1)) +
             Block(HistoryValues({30}, {0}, {0}, {0}, 1)),
         Kind::BlockTwice, 51},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Starts the message list afresh, so that the count of one at the end of the loop belongs
        // to this case alone.
        port = testing::ScriptedUserPort{};
        const ProjectSnapshot before(project);
        const fs::path path = Write(plain + c.block);
        const ProjectOpenResult result = OpenProject(project, path);
        EXPECT_FALSE(result.opened);
        ASSERT_TRUE(result.problem.has_value());
        EXPECT_EQ(result.problem->kind, c.kind);
        EXPECT_EQ(result.problem->valueNumber, c.value);
        EXPECT_EQ(result.problem->block, "Ferrolyt:history");
        EXPECT_TRUE(ProjectSnapshot(project) == before);
        EXPECT_TRUE(project.inspectionHistory.empty());
        ASSERT_EQ(port.Messages().size(), 1U);
    }
    Language english;
    english.czech = false;
    ProjectFileProblem years{Kind::Impossible, 55};
    // The block's name decides what the number means: without a block, value 55 is a field of
    // another block, that of the spreads.
    years.block = "Ferrolyt:history";
    EXPECT_EQ(ProjectFileRefusalText(english, "a.Vys", years),
              "The results file cannot be opened:\r\n\r\n    a.Vys\r\n\r\n"
              "Value no. 55, the years of the records of the inspection history, holds a "
              "number the program never writes there.\r\n\r\nNothing has been changed.");
}

}  // namespace
}  // namespace ferrolyt
