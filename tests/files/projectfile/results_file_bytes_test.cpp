// What a saved results file holds, byte for byte, and what the parser and the range checks make
// of such bytes.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <limits>

#include "ResultsFileFixture.h"
#include "projectfile/ProjectFile.h"
#include "projectfile/ProjectFileFormat.h"
#include "testing/ScriptedUserPort.h"
#include "testing/TemporaryFolder.h"

namespace ferrolyt {
namespace {

namespace fs = std::filesystem;
using testing::Ascii;
using testing::B;
using testing::FixtureCase;
using Kind = ProjectFileProblem::Kind;

class ResultsFileBytesTest : public ::testing::Test {
  protected:
    static std::string Read(const fs::path& path) {
        std::ifstream in(path, std::ios::binary);
        return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    }

    // The first byte at which two files part, for a failure message that points at the fault.
    static std::string FirstDifference(const std::string& a, const std::string& b) {
        std::size_t at = 0;
        while (at < a.size() && at < b.size() && a[at] == b[at]) ++at;
        return "files part at byte " + std::to_string(at) + " of " + std::to_string(a.size()) +
               " / " + std::to_string(b.size());
    }

    testing::ScriptedUserPort port;
    Project project{port};
    testing::TemporaryFolder scratch;
    fs::path folder = scratch.Path();
};

// The saved file equals the one composed by hand from the tag table, for the cases that decide a
// value's form: the empty project text is UTF-16 with count 0, "Most" short ASCII, a Czech letter
// UTF-8; year 40 takes one byte and year 300 two; the method decides value 46 (none for the
// Gaussian quadrature, so value 47 follows value 45 at once).
TEST_F(ResultsFileBytesTest, SavedFileEqualsTheHandComposedOne) {
    struct Variant {
        const char* what;
        void (*change)(FixtureCase&);
    };
    const Variant variants[] = {
        {"Most, year 40, Romberg", [](FixtureCase&) {}},
        {"empty project text",
         [](FixtureCase& c) {
             c.projectText = "";
             c.projectTextBytes = B({18, 0, 0, 0, 0});
         }},
        {"Czech letter",
         [](FixtureCase& c) {
             c.projectText = "Most č. 5";
             c.projectTextBytes = B({20, 10, 0, 0, 0}) + "Most č. 5";
         }},
        {"year 300",
         [](FixtureCase& c) {
             c.endYear = 300;
             c.endYearBytes = B({3, 0x2C, 0x01});
         }},
        {"Gaussian quadrature",
         [](FixtureCase& c) {
             c.method = IntegrationMethod::GaussFivePoint;
             c.value46Bytes.reset();
         }},
        {"trapezoid",
         [](FixtureCase& c) {
             c.method = IntegrationMethod::Trapezoid;
             c.value46Bytes = Ascii("1000");  // EdNintegrace
         }},
        {"Simpson",
         [](FixtureCase& c) {
             c.method = IntegrationMethod::Simpson;
             c.value46Bytes = Ascii("1000");
         }},
        {"adaptive",
         [](FixtureCase& c) {
             c.method = IntegrationMethod::Adaptive;
             c.value46Bytes = Ascii("0.0001");  // EdTol0
         }},
    };
    for (const Variant& variant : variants) {
        FixtureCase fixture;
        variant.change(fixture);
        testing::MakeFixtureProject(project, fixture);
        const fs::path path = folder / "fixture.Vys";
        fs::remove(path);
        ASSERT_EQ(SaveProject(project, path), ProjectSaveResult::Saved) << variant.what;
        const std::string saved = Read(path);
        const std::string expected = testing::ComposeFixtureFile(fixture);
        EXPECT_TRUE(saved == expected) << variant.what << ": " << FirstDifference(saved, expected);
    }
    EXPECT_TRUE(port.Messages().empty());
}

TEST_F(ResultsFileBytesTest, ParsingGivesBackWhatWasComposed) {
    testing::MakeFixtureProject(project, FixtureCase{});
    const ProjectFileContents composed = CollectProjectFile(project);
    ProjectFileContents parsed;
    EXPECT_FALSE(ParseProjectFile(EncodeProjectFile(composed), parsed).has_value());
    EXPECT_EQ(parsed, composed);
    EXPECT_EQ(parsed.inputHistograms[3].fourth, 300.0);  // the Total of an input slot
    EXPECT_EQ(parsed.deltaSm.fourth, 0.25);              // the Range of ΔS^m
    EXPECT_EQ(parsed.integrationParameterText, "10");
}

// Where the layout breaks, the problem names the value (numbered as in the file).
TEST_F(ResultsFileBytesTest, ParsingNamesTheValueThatBreaks) {
    testing::MakeFixtureProject(project, FixtureCase{});
    const std::string file = testing::ComposeFixtureFile(FixtureCase{});
    // Offsets in the composed file: value 1 is 6 bytes, values 2..5 one byte each.
    const std::size_t value44 = file.find(testing::kHalf + testing::kTwo);
    const std::size_t value45 = value44 + 6 * (4 * 11 + 2);
    ASSERT_EQ(file.substr(value45, 2), B({2, 2}));
    struct Case {
        const char* what;
        std::string bytes;
        ProjectFileProblem problem;
    };
    const Case cases[] = {
        {"empty file", "", {Kind::EndsEarly, 1}},
        {"cut inside value 1", file.substr(0, 3), {Kind::EndsEarly, 1}},
        {"cut before value 6", file.substr(0, 10), {Kind::EndsEarly, 6}},
        {"cut in the last field", file.substr(0, file.size() - 1), {Kind::EndsEarly, 50}},
        {"integer for value 2",
         file.substr(0, 6) + B({2, 0}) + file.substr(7),
         {Kind::WrongKind, 2}},
        {"text for value 6",
         file.substr(0, 10) + Ascii("2") + file.substr(12),
         {Kind::WrongKind, 6}},
        {"integer among the reals of 43",
         file.substr(0, value44 - 11) + B({4, 0, 0, 0, 0}) + std::string(6, '\0') +
             file.substr(value44),
         {Kind::WrongKind, 43}},
        {"an unnormal real in 44",
         file.substr(0, value44) + testing::Real(0x3FFE, 0x4000000000000000ULL) +
             file.substr(value44 + 11),
         {Kind::InvalidReal, 44}},
        {"method 5",
         file.substr(0, value45) + B({2, 5}) + file.substr(value45 + 2),
         {Kind::OutOfRange, 45, 5, 0, 4}},
        {"one byte more", file + B({0}), {Kind::DataLeftOver}},
        {"a value more", file + B({2, 1}), {Kind::DataLeftOver}},
    };
    for (const Case& c : cases) {
        ProjectFileContents contents;
        const auto problem = ParseProjectFile(c.bytes, contents);
        ASSERT_TRUE(problem.has_value()) << c.what;
        EXPECT_EQ(*problem, c.problem) << c.what;
    }
}

// The ranges that keep the engine's fixed arrays safe, value by value.
TEST_F(ResultsFileBytesTest, ChecksEveryIndexYearAndIntervalCount) {
    testing::MakeFixtureProject(project, FixtureCase{});
    const ProjectFileContents valid = CollectProjectFile(project);
    ASSERT_FALSE(CheckProjectFile(valid).has_value());
    struct Case {
        const char* what;
        void (*damage)(ProjectFileContents&);
        ProjectFileProblem problem;
    };
    const Case cases[] = {
        {"load type 4",
         [](ProjectFileContents& c) { c.loadType = 4; },
         {Kind::OutOfRange, 6, 4, 0, 3}},
        {"load type -1",
         [](ProjectFileContents& c) { c.loadType = -1; },
         {Kind::OutOfRange, 6, -1, 0, 3}},
        {"start year 301",
         [](ProjectFileContents& c) { c.startYear = 301; },
         {Kind::OutOfRange, 7, 301, 0, 300}},
        {"negative step",
         [](ProjectFileContents& c) { c.yearStep = -1; },
         {Kind::OutOfRange, 8, -1, 0, 300}},
        // A step past the last year would overflow the sums of years.
        {"step 2147483647",
         [](ProjectFileContents& c) { c.yearStep = 2147483647; },
         {Kind::OutOfRange, 8, 2147483647, 0, 300}},
        {"end year -5",
         [](ProjectFileContents& c) { c.endYear = -5; },
         {Kind::OutOfRange, 9, -5, 0, 300}},
        {"source 2 of the third row",
         [](ProjectFileContents& c) { c.quantities[2].source = 2; },
         {Kind::OutOfRange, 35, 2, 0, 1}},
        {"type 4 of the last row",
         [](ProjectFileContents& c) { c.quantities[4].type = 4; },
         {Kind::OutOfRange, 42, 4, -1, 3}},
        {"type -2 of the yield-strength row",
         [](ProjectFileContents& c) { c.quantities[1].type = -2; },
         {Kind::OutOfRange, 39, -2, -1, 3}},
        {"input N 257",
         [](ProjectFileContents& c) { c.inputHistograms[6].N = 257; },
         {Kind::OutOfRange, 44, 257, 1, 256}},
        {"input N 0",
         [](ProjectFileContents& c) { c.inputHistograms[1].N = 0; },
         {Kind::OutOfRange, 44, 0, 1, 256}},
        {"ΔS^m N 0",
         [](ProjectFileContents& c) { c.deltaSm.N = 0; },
         {Kind::OutOfRange, 48, 0, 1, 256}},
        {"R(aac) N 0",
         [](ProjectFileContents& c) { c.resistances[2].N = 0; },
         {Kind::OutOfRange, 50, 0, 1, 256}},
        {"margin N 100000",
         [](ProjectFileContents& c) { c.resistances[4].N = 100000; },
         {Kind::OutOfRange, 50, 100000, 0, 256}},
    };
    for (const Case& c : cases) {
        ProjectFileContents contents = valid;
        c.damage(contents);
        const auto problem = CheckProjectFile(contents);
        ASSERT_TRUE(problem.has_value()) << c.what;
        EXPECT_EQ(*problem, c.problem) << c.what;
    }
    // Empty margins (a run interrupted before its first year), the extreme years and a row of
    // measured data, whose type list shows no item and whose Mi and Sigma are empty, are fine.
    ProjectFileContents edges = valid;
    edges.quantities[1].source = kRawDataSource;
    edges.quantities[1].type = kNoQuantityType;
    edges.quantities[1].meanText.clear();
    edges.quantities[1].deviationText.clear();
    edges.resistances[3].N = 0;
    edges.resistances[4].N = 0;
    edges.startYear = 300;
    edges.endYear = 300;
    edges.yearStep = 0;
    EXPECT_FALSE(CheckProjectFile(edges).has_value());
}

// A value a person types is held to its field's check, and every real of a histogram to what the
// program writes there; the first that fails names its value.
TEST_F(ResultsFileBytesTest, ChecksEveryEntryAndEveryRealOfTheHistograms) {
    testing::MakeFixtureProject(project, FixtureCase{});
    const ProjectFileContents valid = CollectProjectFile(project);
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const double inf = std::numeric_limits<double>::infinity();
    struct Case {
        const char* what;
        std::function<void(ProjectFileContents&)> damage;
        int valueNumber;
        Kind kind;
        const char* englishEntryMessage = "";
    };
    const Case cases[] = {
        {"start after end", [](auto& c) { c.startYear = 90; }, 9, Kind::RefusedEntry,
         "end < start ! ! !   (start=90,end=40)"},
        {"Pd above 1", [](auto& c) { c.designProbabilityText = "2"; }, 10, Kind::RefusedEntry,
         "Number entry is not correct (Pd=2)"},
        {"epsilon 0", [](auto& c) { c.epsilonText = "0"; }, 16, Kind::RefusedEntry,
         "Number entry is not correct (Eps=0)"},
        {"intervals abc", [](auto& c) { c.intervalCountText = "abc"; }, 17, Kind::RefusedEntry,
         "'abc' is not a valid integer value"},
        {"Mi of the load", [](auto& c) { c.quantities[2].meanText = "x"; }, 20, Kind::RefusedEntry,
         "Number entry is not correct (Sigma=x)"},
        {"N of ad", [](auto& c) { c.quantities[4].intervalCountText = "2"; }, 32,
         Kind::RefusedEntry, "Number entry is not correct (N=2)"},
        {"Romberg n 11", [](auto& c) { c.integrationParameterText = "11"; }, 46, Kind::RefusedEntry,
         "Parametr n > 10 (cn=11)"},
        {"negative probability", [](auto& c) { c.inputHistograms[2].p[7] = -3e15; }, 43,
         Kind::Impossible},
        {"NaN probability", [nan](auto& c) { c.resistances[1].p[1] = nan; }, 49, Kind::Impossible},
        {"probability above 1", [](auto& c) { c.deltaSm.p[3] = 1.5; }, 47, Kind::Impossible},
        {"infinite Max", [inf](auto& c) { c.inputHistograms[4].Max = inf; }, 44, Kind::Impossible},
        {"dx 0 with 3 intervals", [](auto& c) { c.inputHistograms[3].dx = 0; }, 44,
         Kind::Impossible},
        {"negative dx", [](auto& c) { c.deltaSm.dx = -2; }, 48, Kind::Impossible},
        {"Min above Max", [](auto& c) { c.resistances[2].Min = 5; }, 50, Kind::Impossible},
        {"NaN Total", [nan](auto& c) { c.resistances[4].fourth = nan; }, 50, Kind::Impossible},
    };
    for (const Case& c : cases) {
        ProjectFileContents contents = valid;
        c.damage(contents);
        const auto problem = CheckProjectFile(contents);
        ASSERT_TRUE(problem.has_value()) << c.what;
        EXPECT_EQ(problem->kind, c.kind) << c.what;
        EXPECT_EQ(problem->valueNumber, c.valueNumber) << c.what;
        EXPECT_EQ(problem->englishEntryMessage, c.englishEntryMessage) << c.what;
    }
    ProjectFileProblem refused{Kind::RefusedEntry, 16};
    refused.czechEntryMessage = "Chybný zápis čísla (Eps=0)";
    EXPECT_EQ(ProjectFileRefusalText(Language{true}, "a.Vys", refused),
              "Soubor výsledků nelze otevřít:\r\n\r\n    a.Vys\r\n\r\nHodnota č. 16, epsilon "
              "histogramů, neprojde kontrolou svého pole: Chybný zápis čísla (Eps=0)\r\n\r\n"
              "Nic nebylo změněno.");
    EXPECT_EQ(ProjectFileRefusalText(Language{false}, "a.Vys", {Kind::Impossible, 43}),
              "The results file cannot be opened:\r\n\r\n    a.Vys\r\n\r\nValue no. 43, the "
              "probabilities of the input histograms, holds a number the program never writes "
              "there.\r\n\r\nNothing has been changed.");
}

// Values 4 and 5 are the two check marks of the language menu, each as it stands: a settings file
// may have checked both or neither.
TEST_F(ResultsFileBytesTest, LanguageValuesAreTheTwoCheckMarks) {
    testing::MakeFixtureProject(project, FixtureCase{});
    for (const auto& [czech, english] :
         {std::pair{true, true}, {false, false}, {true, false}, {false, true}}) {
        project.language.czech = czech;
        project.language.englishChecked = english;
        const ProjectFileContents contents = CollectProjectFile(project);
        EXPECT_EQ(contents.czech, czech);
        EXPECT_EQ(contents.english, english);
    }
    // Without a settings file the marks are partners.
    project.language = Language{false};
    EXPECT_TRUE(CollectProjectFile(project).english);
}

}  // namespace
}  // namespace ferrolyt
