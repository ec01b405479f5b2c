// The block after the last value of the results file that keeps the spreads of C and of the model
// factor B: its bytes, what a reader of the values 1..50 alone still finds, and every way a block
// can be malformed.
#include <gtest/gtest.h>

#include <filesystem>

#include "FixtureFileTest.h"
#include "ProjectSnapshot.h"
#include "engine/inputs/InputEdits.h"
#include "projectfile/ProjectFile.h"
#include "projectfile/ProjectFileFormat.h"
#include "testing/ScriptedUserPort.h"

namespace ferrolyt {
namespace {

namespace fs = std::filesystem;
using testing::Ascii;
using testing::B;
using testing::FixtureCase;
using testing::ProjectSnapshot;
using Kind = ProjectFileProblem::Kind;

// A block as the file holds it: name, version, length of its values, the values.
std::string Block(const std::string& name, int version, const std::string& values) {
    // Tag 2 holds a single signed byte, so a version or a length given here must stay at 127 or
    // below. The length counts the values as stored, with the tag and length byte of each text.
    return Ascii(name) + B({2, version}) + B({2, static_cast<int>(values.size())}) + values;
}

// Two texts of 2 + 4 and 2 + 3 bytes, so the length of this block is 11.
const std::string kSpreadValues = Ascii("0.35") + Ascii("0.1");

// Each test starts from the fixture project and its plain file. The fixture's values end at no.
// 50, so a first block continues the count: its name is value 51, its version 52, its length 53,
// and the spreads of C and B are 54 and 55.
class ResultsFileBlocksTest : public testing::FixtureFileTest {
  protected:
    fs::path Write(const std::string& bytes) { return FixtureFileTest::Write(bytes, "blocks.Vys"); }
    // Sets both fields as typed texts. A failed ASSERT leaves only this helper, not the test that
    // called it.
    void Spreads(const char* constantC, const char* modelFactorB) {
        ASSERT_EQ(SetInputByKey(project, "EdKonstCCoV", constantC).status,
                  KeyedInputResult::Status::Applied);
        ASSERT_EQ(SetInputByKey(project, "EdModelBCoV", modelFactorB).status,
                  KeyedInputResult::Status::Applied);
    }
    // The file of an earlier save is removed first, so the bytes returned can only come from this
    // one; removing a file that does not exist is no error. The check is an EXPECT because ASSERT
    // needs a function returning void.
    std::string Saved() {
        const fs::path path = scratch.Path() / "saved.Vys";
        fs::remove(path);
        EXPECT_EQ(SaveProject(project, path), ProjectSaveResult::Saved);
        return Read(path);
    }
};

TEST_F(ResultsFileBlocksTest, ExactCAndBWriteNoBlockSpreadsOneAfterTheLastValue) {
    // "0.0" is no spread either: the file is the one it has always been.
    Spreads("0.0", "0");
    // Compared inside EXPECT_TRUE, so a mismatch does not print both files, each over 30,000 bytes
    // long.
    EXPECT_TRUE(Saved() == plain);
    Spreads("0.35", "0.1");
    const std::string saved = Saved();
    EXPECT_TRUE(saved == plain + Block("Ferrolyt:spreads", 1, kSpreadValues));
    // A reader of the values 1..50 reads exactly the bytes of the file without spreads.
    EXPECT_TRUE(saved.substr(0, plain.size()) == plain);
    // One spread alone keeps both texts.
    Spreads("0", "2E-1");
    // The texts are kept as typed: "2E-1" does not become 0.2, and the "0" of C is written too, so
    // the values take 3 + 6 = 9 bytes.
    EXPECT_TRUE(Saved() == plain + Block("Ferrolyt:spreads", 1, Ascii("0") + Ascii("2E-1")));
}

TEST_F(ResultsFileBlocksTest, OpeningTakesTheSpreadsAndAFileWithoutThemIsExact) {
    Spreads("0.35", "0.1");
    const fs::path withSpreads = scratch.Path() / "with.Vys";
    ASSERT_EQ(SaveProject(project, withSpreads), ProjectSaveResult::Saved);
    // Other spreads than the saved ones, so that the values checked below can only have come from
    // the file.
    Spreads("0.5", "0.5");
    ASSERT_TRUE(OpenProject(project, withSpreads).opened);
    EXPECT_EQ(project.inputs.materialConstantCoVText, "0.35");
    EXPECT_EQ(project.inputs.materialConstantCoV, 0.35);
    EXPECT_EQ(project.inputs.modelFactorCoVText, "0.1");
    EXPECT_EQ(project.inputs.modelFactorCoV, 0.1);
    // A file of exact C and B leaves no spread of the project before behind.
    ASSERT_TRUE(OpenProject(project, Write(plain)).opened);
    // The project still held 0.35 and 0.1 from the opening before, so both the texts and the
    // numbers must be reset.
    EXPECT_EQ(project.inputs.materialConstantCoVText, "0");
    EXPECT_EQ(project.inputs.materialConstantCoV, 0.0);
    EXPECT_EQ(project.inputs.modelFactorCoVText, "0");
    EXPECT_EQ(project.inputs.modelFactorCoV, 0.0);
    EXPECT_TRUE(port.Messages().empty());
}

TEST_F(ResultsFileBlocksTest, ABlockOfALaterProgramIsSteppedOver) {
    // Name and version are both unknown to the reader; the length, 4 + 3 = 7 bytes, is what lets
    // it find the end of the block.
    const std::string later = Block("Ferrolyt:inspections", 3, B({2, 7, 9, 8}) + Ascii("x"));
    for (const std::string& bytes :
         {plain + later, plain + later + Block("Ferrolyt:spreads", 1, kSpreadValues),
          plain + Block("Ferrolyt:spreads", 1, kSpreadValues) + later}) {
        ProjectFileContents contents;
        ASSERT_FALSE(ParseProjectFile(bytes, contents).has_value());
        // The unknown block alone makes the two sizes equal, so no spreads are expected. The other
        // two files are longer by the spreads block, which must be found before or after the
        // unknown one.
        EXPECT_EQ(contents.spreads.has_value(), bytes.size() > plain.size() + later.size());
    }
}

TEST_F(ResultsFileBlocksTest, AMalformedBlockIsRefusedAndChangesNothing) {
    const std::string name = Ascii("Ferrolyt:spreads");
    struct Case {
        const char* what;
        std::string block;
        ProjectFileProblem problem;
    };
    // For the problems that carry the name of the block besides the number of the value.
    const auto named = [](Kind kind, int value) {
        ProjectFileProblem problem{kind, value};
        problem.block = "Ferrolyt:spreads";
        return problem;
    };
    // Version 2 lies within the range 1 to 2147483647 that version 0 fails, so it is refused as
    // unknown and not as out of range.
    ProjectFileProblem version2 = named(Kind::UnknownVersion, 52);
    version2.found = 2;
    version2.least = 1;
    // Each block is appended to the plain file. The true length of the values is 11: the lengths
    // 12 and 10 miss it by one on either side, while the extra byte 9 makes the length 12 although
    // the two texts fill only 11.
    const Case cases[] = {
        {"no marker of ours", Ascii("Ferrolyt") + B({2, 1, 2, 0}), {Kind::DataLeftOver}},
        {"the marker as UTF-16", B({18, 1, 0, 0, 0, 'F', 0}), {Kind::DataLeftOver}},
        {"the marker alone", name, {Kind::EndsEarly, 52}},
        {"a text for the version", name + Ascii("1"), {Kind::WrongKind, 52}},
        {"version 0",
         Block("Ferrolyt:spreads", 0, kSpreadValues),
         {Kind::OutOfRange, 52, 0, 1, 2147483647}},
        {"version 2", Block("Ferrolyt:spreads", 2, kSpreadValues), version2},
        {"a negative length",
         name + B({2, 1, 2, -1}) + kSpreadValues,
         {Kind::OutOfRange, 53, -1, 0, 2147483647}},
        {"a length past the end", name + B({2, 1, 2, 12}) + kSpreadValues,
         named(Kind::BlockLength, 53)},
        {"a length short of the values", name + B({2, 1, 2, 10}) + kSpreadValues,
         named(Kind::BlockLength, 53)},
        {"a length beyond the values", Block("Ferrolyt:spreads", 1, kSpreadValues + B({9})),
         named(Kind::BlockLength, 53)},
        {"an integer for the spread of C",
         Block("Ferrolyt:spreads", 1, B({2, 0}) + Ascii("0.1")),
         {Kind::WrongKind, 54}},
        {"the block twice",
         Block("Ferrolyt:spreads", 1, kSpreadValues) + Block("Ferrolyt:spreads", 1, kSpreadValues),
         named(Kind::BlockTwice, 51)},
        {"a byte after the block",
         Block("Ferrolyt:spreads", 1, kSpreadValues) + B({0}),
         {Kind::DataLeftOver}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Emptied in place, since the project was built on this very object; the count of messages
        // below is then that of this case alone.
        port = testing::ScriptedUserPort{};
        // Taken anew for each case, so a change is reported under the case that caused it.
        const ProjectSnapshot before(project);
        const fs::path path = Write(plain + c.block);
        const ProjectOpenResult result = OpenProject(project, path);
        EXPECT_FALSE(result.opened);
        // Must hold before the problem is dereferenced below.
        ASSERT_TRUE(result.problem.has_value());
        EXPECT_EQ(*result.problem, c.problem);
        EXPECT_TRUE(ProjectSnapshot(project) == before);
        ASSERT_EQ(port.Messages().size(), 1U);
        EXPECT_EQ(port.Messages()[0].text,
                  ProjectFileRefusalText(project.language, path, *result.problem));
    }
}

TEST_F(ResultsFileBlocksTest, ASpreadItsFieldRefusesRefusesTheFile) {
    // Everything but the spreads comes from the fixture project, so the refusal can only concern
    // them.
    ProjectFileContents contents = CollectProjectFile(project);
    // The text for C is within its range, while 2 is the first number too large for B; hence value
    // 55 and not 54.
    contents.spreads = StoredSpreads{"0.35", "2"};
    const auto problem = CheckProjectFile(contents);
    ASSERT_TRUE(problem.has_value());
    EXPECT_EQ(problem->kind, Kind::RefusedEntry);
    EXPECT_EQ(problem->valueNumber, 55);
    Language english;
    english.czech = false;
    EXPECT_EQ(ProjectFileRefusalText(english, "a.Vys", *problem),
              "The results file cannot be opened:\r\n\r\n    a.Vys\r\n\r\n"
              "Value no. 55, the coefficient of variation of the model factor B, fails the check "
              "of its field: The coefficient of variation of the model factor B must be a number "
              "from 0 to less than 2 (CoV B=2)\r\n\r\nNothing has been changed.");
}

TEST(ResultsFileBlockRefusalText, NamesTheBlockAndItsValuesInBothLanguages) {
    // A default Language is Czech, so only the English one needs its flag changed.
    Language czech;
    Language english;
    english.czech = false;
    ProjectFileProblem version{Kind::UnknownVersion, 52, 2, 1};
    version.block = "Ferrolyt:spreads";
    EXPECT_EQ(ProjectFileRefusalText(english, "a.Vys", version),
              "The results file cannot be opened:\r\n\r\n    a.Vys\r\n\r\n"
              "Value no. 52, the version of the block, is 2: this program knows version 1 "
              "only.\r\n\r\nNothing has been changed.");
    EXPECT_EQ(ProjectFileRefusalText(czech, "a.Vys", version),
              "Soubor výsledků nelze otevřít:\r\n\r\n    a.Vys\r\n\r\n"
              "Hodnota č. 52, verze bloku, je 2: tento program zná jen verzi 1.\r\n\r\n"
              "Nic nebylo změněno.");
    // No block name is set, and the text does without one.
    ProjectFileProblem length{Kind::BlockLength, 53};
    EXPECT_EQ(ProjectFileRefusalText(english, "a.Vys", length),
              "The results file cannot be opened:\r\n\r\n    a.Vys\r\n\r\n"
              "Value no. 53, the length of the block, does not match the values of the "
              "block.\r\n\r\nNothing has been changed.");
    ProjectFileProblem twice{Kind::BlockTwice, 51};
    twice.block = "Ferrolyt:spreads";
    // This text names the block and leaves out the value number 51.
    EXPECT_EQ(ProjectFileRefusalText(czech, "a.Vys", twice),
              "Soubor výsledků nelze otevřít:\r\n\r\n    a.Vys\r\n\r\n"
              "Blok Ferrolyt:spreads je v souboru dvakrát.\r\n\r\nNic nebylo změněno.");
}

}  // namespace
}  // namespace ferrolyt
