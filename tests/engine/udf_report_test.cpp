// The U-D-F report: the number field, the file's exact bytes (heading, groups, CR LF), the year
// lists of unusual runs, the overwrite question and the message when the file cannot be written.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <limits>
#include <string>

#include "engine/report/UdfReport.h"
#include "model/Project.h"
#include "testing/ScriptedUserPort.h"
#include "texts/MessageTexts.h"

namespace ferrolyt {
namespace {

using testing::ScriptedUserPort;
using Event = ResultsTable::Event;
namespace fs = std::filesystem;

// The field is 23 characters wide: a minus sign or a space, one digit, the point, 14 more digits,
// E, the exponent's sign and four exponent digits. Infinities and Nan are padded on the left to
// the same width.
TEST(UdfReportNumberTest, FifteenDigitsInTheFixedField) {
    // Reference texts: tests/reference/udf_report_numbers.py (exact decimal value, rounded half
    // up to 15 significant digits).
    struct Case {
        double value;
        const char* text;
    };
    // The tie cases use integers that a double holds exactly, so the 16th digit really is a 5.
    // 1234567890123445 must end in 345, where rounding half to even would leave 344;
    // 1234567890123455 ends in 346 under both rules. 5e-324 prints as 4.94065645841247E-0324
    // because the digits come from the exact value of the double, not from its shortest text.
    const Case cases[] = {
        {0.02277, " 2.27700000000000E-0002"},
        {0.0, " 0.00000000000000E+0000"},
        {1.0, " 1.00000000000000E+0000"},
        {-0.5, "-5.00000000000000E-0001"},
        {0.1, " 1.00000000000000E-0001"},
        {1.0 / 3.0, " 3.33333333333333E-0001"},
        {2.0 / 3.0, " 6.66666666666667E-0001"},
        {1.2345678901234568e+17, " 1.23456789012346E+0017"},
        // Exact ties in the 16th digit go up whether the digit before is odd or even.
        {1234567890123445.0, " 1.23456789012345E+0015"},
        {1234567890123455.0, " 1.23456789012346E+0015"},
        {-1234567890123445.0, "-1.23456789012345E+0015"},
        {9.999999999999995, " 9.99999999999999E+0000"},   // the double lies just below the tie
        {0.9999999999999999, " 1.00000000000000E+0000"},  // the carry moves the exponent
        {5e-324, " 4.94065645841247E-0324"},
        {1.7976931348623157e+308, " 1.79769313486232E+0308"},
        {1e-05, " 1.00000000000000E-0005"},
        {std::numeric_limits<double>::infinity(), "                   +Inf"},
        {-std::numeric_limits<double>::infinity(), "                   -Inf"},
        {std::numeric_limits<double>::quiet_NaN(), "                    Nan"},
    };
    for (const Case& c : cases) {
        const std::string text = FormatReportNumber(c.value);
        EXPECT_EQ(text, c.text) << c.value;
        // Since the text must also equal the reference, this checks the width of the table's own
        // entries too.
        EXPECT_EQ(text.size(), 23u) << c.value;
    }
}

// Holds a project whose results are filled in by hand, so the report can be checked without a
// calculation. The port is declared before the project because the project is constructed on it
// and must be destroyed first.
class UdfReportTest : public ::testing::Test {
  protected:
    void SetUp() override {
        // Years 0..2 of a year-by-year run with two inspections: block 0 for the first, block 2
        // for the second (block 1 is not listed).
        const double block0[3][3] = {{1.0, 0.9, 0.5}, {0.0, 0.07723, 0.25}, {0.0, 0.02277, 0.25}};
        // The rows are the events in the order U, D, F and the columns are the years. Each column
        // adds up to 1, as in year 1 of block 0: 0.9 + 0.07723 + 0.02277.
        const double block2[3][3] = {{0.0, 1.0, 0.75}, {0.0, 0.0, 0.125}, {0.0, 0.0, 0.125}};
        for (int e = 0; e < 3; ++e) {
            for (int y = 0; y < 3; ++y) {
                const auto event = static_cast<Event>(e);
                project.results.At(0, event, y) = block0[e][y];
                // Block 1 gets a value in every cell so that a report reading the second
                // inspection from block 1 instead of block 2 fails the exact comparison.
                project.results.At(1, event, y) = 0.5;  // must not show up
                project.results.At(2, event, y) = block2[e][y];
            }
        }
        // This count decides how many inspections are listed, with three groups for each.
        plan.inspectionCount = 2;
    }

    ScriptedUserPort port;
    Project project{port};
    InspectionPlan plan;
    // First year, step and last year. The heading prints these three numbers as they stand, which
    // gives "0, 1,...,2" here.
    const InspectionYears years{0, 1, 2};
};

// The whole text is compared, so spacing, blank lines and line ends are all pinned. The blank
// lines hold one space, and the last group of the second inspection is headed F2, where the first
// one has p(F).
TEST_F(UdfReportTest, FileHoldsTheHeadingAndOneGroupPerInspectionAndEvent) {
    // Taken from the program's own texts in the project's language, so this line follows the
    // wording used there.
    const std::string title = TextCis(project.language, 238);
    const std::string expected =
        "Pravděpodobností  U, D, F   při výpočtu doby první prohlídky ( roků : 0, 1,...,2)\r\n" +
        title + " (Tříbodový ohyb h= 100 mm, b= 10 mm, s= 400 mm, m= 3)\r\n" +
        "Návrhová pravděpodobnost Pd = 2.277E-2\r\n"
        "Materiálová konstanta    C  = 2.2E-13\r\n"
        "Materiálová konstanta    m  = 3\r\n"
        " \r\n"
        "************* 1.prohlídka p(U) *************\r\n"
        " \r\n"
        " 1.00000000000000E+0000\r\n"
        " 9.00000000000000E-0001\r\n"
        " 5.00000000000000E-0001\r\n"
        " \r\n"
        "************* 1.prohlídka p(D) *************\r\n"
        " \r\n"
        " 0.00000000000000E+0000\r\n"
        " 7.72300000000000E-0002\r\n"
        " 2.50000000000000E-0001\r\n"
        " \r\n"
        "************* 1.prohlídka p(F) *************\r\n"
        " \r\n"
        " 0.00000000000000E+0000\r\n"
        " 2.27700000000000E-0002\r\n"
        " 2.50000000000000E-0001\r\n"
        " \r\n"
        "************* 2.prohlídka p(U) *************\r\n"
        " \r\n"
        " 0.00000000000000E+0000\r\n"
        " 1.00000000000000E+0000\r\n"
        " 7.50000000000000E-0001\r\n"
        " \r\n"
        "************* 2.prohlídka p(D) *************\r\n"
        " \r\n"
        " 0.00000000000000E+0000\r\n"
        " 0.00000000000000E+0000\r\n"
        " 1.25000000000000E-0001\r\n"
        " \r\n"
        "************* 2.prohlídka F2 *************\r\n"
        " \r\n"
        " 0.00000000000000E+0000\r\n"
        " 0.00000000000000E+0000\r\n"
        " 1.25000000000000E-0001\r\n"
        " \r\n";
    EXPECT_EQ(ComposeUdfReport(project, plan, years, "Tříbodový ohyb"), expected);
}

TEST_F(UdfReportTest, HeadingFollowsTheLanguage) {
    project.language.czech = false;
    // The decimal comma must come out unchanged, which shows that the height is not parsed and
    // formatted again.
    project.inputs.heightText = "120,5";  // the texts as typed, not the values
    const std::string file = ComposeUdfReport(project, plan, {5, 5, 40}, "Three-point bending");
    const std::string expected =
        "Probability of Events U, D, F  in calculation of first inspection time (Years : 5, "
        "5,...,40)\r\n" +
        TextCis(project.language, 238) +
        " (Three-point bending h= 120,5 mm, b= 10 mm, s= 400 mm, m= 3)\r\n"
        "Design probability   Pd = 2.277E-2\r\n"
        "Constant of material C  = 2.2E-13\r\n"
        "Constant of material m  = 3\r\n"
        " \r\n";
    // Only the start is compared, because the groups for years 5 to 40 follow and the fixture sets
    // results for years 0 to 2 alone.
    EXPECT_EQ(file.substr(0, expected.size()), expected);
}

// With a spread of C or B the heading names both coefficients of variation, as typed, after m;
// the groups follow as before. Without one the heading is the one above.
TEST_F(UdfReportTest, HeadingNamesTheSpreadsOfCAndBWhenThereAreAny) {
    // The report with the spreads as a new project has them is the baseline for the comparisons
    // below.
    const std::string exact = ComposeUdfReport(project, plan, years, "Tah");
    // A zero written as 0.0 still counts as no spread, so the line must stay out.
    project.inputs.materialConstantCoVText = "0.0";
    EXPECT_EQ(ComposeUdfReport(project, plan, years, "Tah"), exact);
    project.inputs.materialConstantCoVText = "0.35";
    // One spread is enough to bring in the line, and it then names both coefficients, with B shown
    // as 0.
    const std::string czechLine =
        "Materiálová konstanta    m  = 3\r\n"
        "Variační koeficient  C  = 0.35,  modelového součinitele B  = 0\r\n \r\n";
    const std::string czech = ComposeUdfReport(project, plan, years, "Tah");
    EXPECT_NE(czech.find(czechLine), std::string::npos) << czech;
    // Only the line is new.
    const std::string line = "Variační koeficient  C  = 0.35,  modelového součinitele B  = 0\r\n";
    // Cutting the new line out must give back the baseline byte for byte, so nothing before or
    // after it may shift.
    EXPECT_EQ(czech.substr(0, czech.find(line)) + czech.substr(czech.find(line) + line.size()),
              exact);
    project.language.czech = false;
    // The spread of C is still 0.35 from the step above; 1E-1 must keep its exponent form.
    project.inputs.modelFactorCoVText = "1E-1";
    EXPECT_NE(ComposeUdfReport(project, plan, years, "Tah")
                  .find("Constant of material m  = 3\r\n"
                        "Coefficient of variation of C  = 0.35,  of the model factor B  = 1E-1\r\n"
                        " \r\n"),
              std::string::npos);
}

// The number lines of a report: 23 characters with the decimal point in the third place.
// Every line must end in CR LF.
int CountNumberLines(const std::string& file) {
    int numbers = 0;
    std::size_t start = 0;
    // Each pass takes one line up to its LF, and start then moves just past it. Text after the
    // last LF is not visited, which the check after the loop catches.
    for (std::size_t end; (end = file.find('\n', start)) != std::string::npos; start = end + 1) {
        EXPECT_TRUE(end > start && file[end - 1] == '\r') << "line at " << start;
        const std::string line = file.substr(start, end - start - 1);
        // The size is tested first, so the third character is read only where it exists. Blank
        // lines have one character and drop out here.
        if (line.size() == 23 && line[2] == '.') ++numbers;
    }
    EXPECT_EQ(start, file.size()) << "the last line is ended too";
    return numbers;
}

TEST_F(UdfReportTest, GroupsListEveryYearOfTheRun) {
    struct Case {
        const char* name;
        InspectionYears years;
        int inspections;
        int valuesPerGroup;
    };
    // The last year is listed only if the steps land on it: 0, 5, ... 40 gives 9 values for an end
    // year of 42. A step of 0 with equal first and last years must give one value and not loop.
    // Ten inspections over years 0 to 3 give 3 * 10 * 4 = 120 number lines, and no inspection
    // gives none.
    const Case cases[] = {
        {"year by year 0..40", {0, 1, 40}, 1, 41},
        {"steps of 5 not ending on the end year", {0, 5, 42}, 1, 9},
        {"single year", {7, 0, 7}, 1, 1},
        {"no inspection found", {0, 1, 40}, 0, 0},
        {"ten inspections", {0, 1, 3}, 10, 4},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        plan.inspectionCount = c.inspections;
        const std::string file = ComposeUdfReport(project, plan, c.years, "Tah");
        EXPECT_EQ(CountNumberLines(file), 3 * c.inspections * c.valuesPerGroup);
        // The tenth inspection is the highest number in these cases, so a group numbered 11 would
        // be one too many.
        EXPECT_EQ(file.find("11.prohl"), std::string::npos);
    }
}

// Without a project text a fixed name is proposed. The extension is kept apart from the name and
// has no dot.
TEST(UdfReportNameTest, ProposesTheProjectDescription) {
    Inputs inputs;
    EXPECT_EQ(ProposedUdfReportName(inputs), "Histograms U-D-F");
    inputs.projectText = "Most přes Vltavu";
    EXPECT_EQ(ProposedUdfReportName(inputs), "Most přes Vltavu");
    EXPECT_EQ(kUdfReportExtension, "txt");
}

// Adds a temporary folder of its own for each test to the results of the base fixture.
class UdfReportFileTest : public UdfReportTest {
  protected:
    void SetUp() override {
        // The override replaces the base version, so the results and the plan are set only if it
        // is called here.
        UdfReportTest::SetUp();
        // mkdtemp writes the final name over the X characters, so this must be a writable array,
        // and the folder is taken from it afterwards.
        char pattern[] = "/tmp/udf_report_test.XXXXXX";
        ASSERT_NE(::mkdtemp(pattern), nullptr);
        folder = pattern;
    }
    void TearDown() override { fs::remove_all(folder); }

    static std::string Read(const fs::path& path) {
        // Binary mode keeps the CR LF pairs as they are on disk.
        std::ifstream in(path, std::ios::binary);
        return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    }

    fs::path folder;
};

TEST_F(UdfReportFileTest, WritesTheComposedReport) {
    const fs::path path = folder / "Most.txt";
    ASSERT_TRUE(WriteUdfReport(project, path, plan, years, "Tah"));
    EXPECT_EQ(Read(path), ComposeUdfReport(project, plan, years, "Tah"));
    EXPECT_TRUE(port.Messages().empty());
}

TEST_F(UdfReportFileTest, OverwriteIsAskedWithTheFullName) {
    const fs::path path = folder / "Most.txt";
    EXPECT_TRUE(ConfirmReportOverwrite(project, path)) << "a new file is not asked about";
    EXPECT_TRUE(port.Messages().empty());

    // The temporary stream is closed at the end of this statement, so the file exists before the
    // question is asked.
    std::ofstream(path) << "old";
    // The answers are used up in order: No makes the first call return false, Yes makes the second
    // return true.
    port.Answer(ModalResult::No);
    port.Answer(ModalResult::Yes);
    EXPECT_FALSE(ConfirmReportOverwrite(project, path));
    EXPECT_TRUE(ConfirmReportOverwrite(project, path));
    ASSERT_EQ(port.Messages().size(), 2u);
    const DialogMessage& question = port.Messages()[0];
    // The question shows the full path, whereas the message about a failed write gives the file
    // name alone.
    EXPECT_EQ(question.text,
              "Soubor \r\n\r\n    " + path.string() + "\r\n\r\njiž existuje ! Přepsat ?\r\n");
    EXPECT_EQ(question.title, "P o t v r z e n í");
    EXPECT_EQ(question.buttons, DialogButtons::Yes | DialogButtons::No);
}

TEST_F(UdfReportFileTest, FailureNamesTheFileAndKeepsTheOldOne) {
    struct Case {
        const char* name;
        bool czech;
        const char* text;
    };
    const Case cases[] = {
        {"cs", true, "Chyba při zapisování souboru  Most.txt"},
        {"en", false, "I/O error during saving the data file  Most.txt"},
    };
    // The report's name is taken by a folder with a file in it: nothing can replace it.
    const fs::path path = folder / "Most.txt";
    fs::create_directory(path);
    std::ofstream(path / "keep") << "kept";
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A new port for each case starts with no messages, so the count of one belongs to this
        // write. It also leaves the fixture's port empty for the last check.
        ScriptedUserPort casePort;
        Project caseProject{casePort};
        caseProject.language.czech = c.czech;
        EXPECT_FALSE(WriteUdfReport(caseProject, path, plan, years, "Tah"));
        ASSERT_EQ(casePort.Messages().size(), 1u);
        EXPECT_EQ(casePort.Messages()[0].text, c.text);
        EXPECT_EQ(casePort.Messages()[0].type, DialogType::Error);
        EXPECT_EQ(Read(path / "keep"), "kept");
    }
    // The iterator does not go into subfolders, so the one entry counted is the folder Most.txt
    // itself.
    EXPECT_EQ(std::distance(fs::directory_iterator(folder), fs::directory_iterator()), 1)
        << "no temporary file is left behind";

    // A folder that does not exist.
    EXPECT_FALSE(WriteUdfReport(project, folder / "missing" / "Most.txt", plan, years, "Tah"));
    ASSERT_EQ(port.Messages().size(), 1u);
    EXPECT_EQ(port.Messages()[0].text, "Chyba při zapisování souboru  Most.txt");
}

}  // namespace
}  // namespace ferrolyt
