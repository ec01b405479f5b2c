// The files of `ferrolyt-batch run`: a settings file and a results file as inputs, and the
// results file, the spreadsheet and the histogram files it writes.
#include <algorithm>
#include <filesystem>
#include <set>
#include <string>
#include <vector>

#include "BatchProcess.h"

namespace {

using namespace ferrolyt::batch_testing;

// A short study for the runs below: six years on eight intervals, with the Simpson method and
// a C of its own, so that a file that lost any of them would give other numbers.
const std::vector<std::string> kShortStudy = {"--set", "EdRokKon=5", "--set", "EdPocetIntervalu=8",
                                              "--set", "CBMetoda=1", "--set", "EdKonstC=3E-13"};

TEST(BatchRun, SettingsFileGivesTheInputsAndSetGoesOverThem) {
    // Keys of the main window and of the integration settings window, in their own sections.
    const std::filesystem::path settings = Scratch("study.INI");
    WriteFile(settings,
              "[--  Position  --]\n"
              "Nastaveni*Form9.CBMetoda=1\n"
              "[--  Component  --]\n"
              "Ferrolyt-Form1EdRokKon=7\n"
              "Ferrolyt-Form1EdPocetIntervalu=8\n"
              "Ferrolyt-Form1EdKonstC=3E-13\n");
    const std::filesystem::path fromFile = Scratch("file.csv");
    const Outcome read = RunBatch({"run", "--settings", settings, "--csv", fromFile});
    ASSERT_EQ(read.status, 0) << read.err;
    EXPECT_EQ(Lines(ReadFile(fromFile)).size(), 9u);  // the header and the years 0..7

    // The same inputs typed give the same numbers: the method, the interval count and C (which
    // the run takes only from a checked field) all came from the file.
    const std::filesystem::path typed = Scratch("typed.csv");
    ASSERT_EQ(RunBatch({"run", "--set", "CBMetoda=1", "--set", "EdRokKon=7", "--set",
                        "EdPocetIntervalu=8", "--set", "EdKonstC=3E-13", "--csv", typed})
                  .status,
              0);
    EXPECT_EQ(ReadFile(fromFile), ReadFile(typed));

    // --set goes over the file wherever it stands on the command line.
    const std::filesystem::path over = Scratch("over.csv");
    const Outcome set =
        RunBatch({"run", "--set", "EdRokKon=3", "--settings", settings, "--csv", over});
    ASSERT_EQ(set.status, 0) << set.err;
    EXPECT_EQ(Lines(ReadFile(over)).size(), 5u);
}

TEST(BatchRun, SavedProjectOpensToTheSameResults) {
    const std::filesystem::path project = Scratch("study.Vys");
    const std::filesystem::path first = Scratch("first.csv");
    const Outcome save =
        RunBatch(Join({"run", "--save-project", project, "--csv", first}, kShortStudy));
    ASSERT_EQ(save.status, 0) << save.err;
    // The note on the file, then the accuracy check that ends every run.
    EXPECT_TRUE(Contains(save.err, "\nwritten: " + project.string() + "\nAccuracy check, "))
        << save.err;
    const std::string saved = ReadFile(project);

    // The years, the method, C and the histograms come back from the file alone. Saving over the
    // file asks first and, with nothing changed in between, writes the same bytes again.
    const std::filesystem::path second = Scratch("second.csv");
    const Outcome open =
        RunBatch({"run", "--project", project, "--save-project", project, "--csv", second});
    ASSERT_EQ(open.status, 0) << open.err;
    EXPECT_EQ(Lines(ReadFile(second)).size(), 7u);
    EXPECT_EQ(ReadFile(second), ReadFile(first));
    EXPECT_TRUE(Contains(open.err, project.string() +
                                       "\n\n\t\t\t\t exists.  O v e r w r i t e ?"
                                       "\n\n-> Yes\nwritten: " +
                                       project.string() + "\n"))
        << open.err;
    EXPECT_EQ(ReadFile(project), saved);

    // --set goes over the opened file.
    const std::filesystem::path shorter = Scratch("shorter.csv");
    ASSERT_EQ(
        RunBatch({"run", "--set", "EdRokKon=2", "--project", project, "--csv", shorter}).status, 0);
    EXPECT_EQ(Lines(ReadFile(shorter)).size(), 4u);
}

TEST(BatchRun, RefusedInputFileEndsWithStatus2AndWritesNothing) {
    const std::filesystem::path project = Scratch("whole.Vys");
    ASSERT_EQ(RunBatch(Join({"run", "--save-project", project}, kShortStudy)).status, 0);
    const std::string bytes = ReadFile(project);
    const std::filesystem::path truncated = Scratch("truncated.Vys");
    WriteFile(truncated, bytes.substr(0, bytes.size() / 2));
    const std::filesystem::path badConstant = Scratch("bad-constant.INI");
    WriteFile(badConstant, "[--  Component  --]\nFerrolyt-Form1EdKonstC=x\n");
    const std::filesystem::path badMethodParameter = Scratch("bad-integration.INI");
    WriteFile(badMethodParameter, "[--  Position  --]\nNastaveni*Form9.EdNintegrace=abc\n");
    const std::filesystem::path missing = Scratch("missing.INI");

    struct Case {
        std::vector<std::string> source;
        std::string messageStart;  // what standard error starts with
        std::string messageEnd;    // and ends with
    };
    const std::vector<Case> cases = {
        {{"--project", truncated},
         "E r r o r: The results file cannot be opened:\n\n    " + truncated.string() +
             "\n\nValue no. ",
         "\n\nNothing has been changed.\n"},
        {{"--settings", missing},
         "ferrolyt-batch: cannot read the settings file ",
         missing.string() + "\n"},
        {{"--settings", badConstant}, "E r r o r: Number entry is not correct (C=x)\n", ""},
        {{"--settings", badMethodParameter}, "E r r o r: 'abc' is not a valid integer value\n", ""},
    };
    const std::filesystem::path csv = Scratch("out.csv");
    const std::filesystem::path saved = Scratch("out.Vys");
    const std::filesystem::path workbook = Scratch("out.xlsx");
    const std::filesystem::path histograms = Scratch("dis");
    for (const Case& c : cases) {
        const Outcome run = RunBatch(Join(
            {"run", "--csv", csv, "--save-project", saved, "--xlsx", workbook, "--dis", histograms},
            c.source));
        EXPECT_EQ(run.status, 2) << c.source[1];
        EXPECT_EQ(run.out, "") << c.source[1];
        EXPECT_TRUE(run.err.starts_with(c.messageStart)) << run.err;
        EXPECT_TRUE(run.err.ends_with(c.messageEnd)) << run.err;
        for (const std::filesystem::path& output : {csv, saved, workbook, histograms}) {
            EXPECT_FALSE(std::filesystem::exists(output)) << c.source[1] << " " << output;
        }
    }
    EXPECT_EQ(ReadFile(project), bytes);
}

// Cells of the first worksheet as openpyxl reads them, one line each, after the sheet's name.
std::vector<std::string> WorkbookCells(const std::filesystem::path& workbook,
                                       const std::vector<std::string>& cells) {
    const std::string script =
        "import sys, openpyxl\n"
        "sheet = openpyxl.load_workbook(sys.argv[1]).worksheets[0]\n"
        "texts = [sheet.title] + [str(sheet[cell].value) for cell in sys.argv[2:]]\n"
        "sys.stdout.buffer.write(''.join(t + '\\n' for t in texts).encode('utf-8'))\n";
    const Outcome read =
        RunProcess(FERROLYT_OPENPYXL_PYTHON, Join({"-c", script, workbook.string()}, cells));
    EXPECT_EQ(read.status, 0) << read.err;
    return Lines(read.out);
}

TEST(BatchRun, SpreadsheetHoldsTheInspectionSheetOfTheRun) {
    // Eight intervals over the 80 years of a first start reach Pd near year 70.
    const std::filesystem::path workbook = Scratch("study.xlsx");
    const std::filesystem::path csv = Scratch("study.csv");
    const Outcome run =
        RunBatch({"run", "--set", "EdPocetIntervalu=8", "--xlsx", workbook, "--csv", csv});
    ASSERT_EQ(run.status, 0) << run.err;
    EXPECT_TRUE(Contains(run.err, "written: " + workbook.string() + "\n")) << run.err;

    const std::vector<std::string> cells = WorkbookCells(workbook, {"A1", "A9", "B9", "A89"});
    ASSERT_EQ(cells.size(), 5u);
    EXPECT_EQ(cells[0], "Prohlídky");
    EXPECT_TRUE(cells[1].ends_with("(Years : 0, 1,...,80)")) << cells[1];
    EXPECT_EQ(cells[2], "0");
    EXPECT_EQ(cells[4], "80");
    // p(U) of year 0 as the sheet prints it, to the digits the CSV carries.
    const double pU = Number(Fields(Lines(ReadFile(csv)).at(1), ',').at(1));
    EXPECT_NEAR(std::stod(cells[3]), pU, 1e-15) << cells[3];

    // Without an inspection there is no sheet to write, and the tool says so.
    const std::filesystem::path none = Scratch("none.xlsx");
    const Outcome empty = RunBatch(Join({"run", "--xlsx", none}, kShortStudy));
    EXPECT_EQ(empty.status, 1);
    EXPECT_TRUE(Contains(empty.err, "not written: " + none.string() +
                                        " (the spreadsheet lists the inspections, and the run "
                                        "has found none)\n"))
        << empty.err;
    EXPECT_FALSE(std::filesystem::exists(none));
}

TEST(BatchRun, RefinedRunWritesItsAccuracyCheckBesideTheProbabilities) {
    const std::filesystem::path workbook = Scratch("refined.xlsx");
    const std::filesystem::path csv = Scratch("refined.csv");
    const std::filesystem::path accuracy = Scratch("accuracy.csv");
    const Outcome run = RunBatch({"run", "--refined", "--set", "EdPocetIntervalu=16", "--xlsx",
                                  workbook, "--csv", csv, "--accuracy", accuracy});
    ASSERT_EQ(run.status, 0) << run.err;
    EXPECT_TRUE(Contains(run.err, "\nAccuracy check, 16 against 8 intervals: first inspection "))
        << run.err;

    // The probabilities keep their columns; the check has a file of its own.
    const std::vector<std::string> years = Lines(ReadFile(csv));
    EXPECT_TRUE(years.at(0).starts_with("year,U0,D0,F0,U1,"));
    const std::vector<std::string> check = Lines(ReadFile(accuracy));
    ASSERT_EQ(check.size(), 82u);
    EXPECT_EQ(check[0], "year,F,F_check");
    const std::vector<std::string> year40 = Fields(check[41], ',');
    ASSERT_EQ(year40.size(), 3u);
    EXPECT_EQ(year40[0], "40");
    EXPECT_EQ(Number(year40[1]), Number(Fields(years.at(41), ',').at(3)));

    // Its own sheet in the workbook, after the inspection sheet.
    const std::string script =
        "import sys, openpyxl\n"
        "sheet = openpyxl.load_workbook(sys.argv[1]).worksheets[1]\n"
        "texts = [sheet.title, str(sheet['A1'].value), str(sheet['A3'].value), "
        "str(sheet['A44'].value)]\n"
        "sys.stdout.buffer.write(''.join(t + '\\n' for t in texts).encode('utf-8'))\n";
    const Outcome read = RunProcess(FERROLYT_OPENPYXL_PYTHON, {"-c", script, workbook.string()});
    ASSERT_EQ(read.status, 0) << read.err;
    const std::vector<std::string> cells = Lines(read.out);
    ASSERT_EQ(cells.size(), 4u);
    EXPECT_EQ(cells[0], "Accuracy");
    EXPECT_TRUE(cells[1].starts_with("Accuracy check, 16 against 8 intervals")) << cells[1];
    EXPECT_EQ(cells[2], "Year");
    EXPECT_EQ(cells[3], "40");
}

// A write-protected file is not replaced, whatever the folder allows, and an output that could
// not be written fails the run, the U-D-F report among them.
TEST(BatchRun, WriteProtectedOutputsAreKeptAndFailTheRun) {
    const std::filesystem::path report = Scratch("protected.txt");
    const std::filesystem::path project = Scratch("protected.Vys");
    const std::filesystem::path workbook = Scratch("protected.xlsx");
    const std::filesystem::path folder = Scratch("protected-dis");
    std::filesystem::create_directories(folder);
    const std::filesystem::path histogram = folder / "DeltaSm.dis";
    for (const std::filesystem::path& file : {report, project, workbook, histogram}) {
        WriteFile(file, "old");
        std::filesystem::permissions(file, std::filesystem::perms::owner_read);
    }
    const Outcome run =
        RunBatch({"run", "--set", "EdPocetIntervalu=8", "--report", report, "--save-project",
                  project, "--xlsx", workbook, "--dis", folder, "--csv", Scratch("p.csv")});
    EXPECT_EQ(run.status, 1) << run.err;
    for (const std::filesystem::path& file : {report, project, workbook, histogram}) {
        EXPECT_EQ(ReadFile(file), "old") << file;
    }
    EXPECT_TRUE(Contains(run.err, "I/O error during saving the data file  protected.txt"))
        << run.err;
    for (const std::filesystem::path& file : {project, workbook, histogram}) {
        EXPECT_TRUE(Contains(run.err, "not written: " + file.string())) << run.err;
    }
    EXPECT_FALSE(Contains(run.err, "[ERROR]")) << run.err;
}

// A settings file's values get the checks typed values get, and a file too large to be one is
// refused rather than read as empty.
TEST(BatchRun, SettingsFileWithARefusedValueIsRefusedWhole) {
    const std::filesystem::path subintervals = Scratch("huge-nint.INI");
    WriteFile(subintervals,
              "[--  Position  --]\nNastaveni*Form9.CBMetoda=0\n"
              "Nastaveni*Form9.EdNintegrace=2147483647\n");
    const std::filesystem::path epsilon = Scratch("zero-eps.INI");
    WriteFile(epsilon, "[--  Component  --]\nFerrolyt-Form1EdEps=0\n");
    const std::filesystem::path large = Scratch("large.INI");
    WriteFile(large, "[--  Component  --]\nFerrolyt-Form1EdRokKon=5\n");
    std::filesystem::resize_file(large, (16u << 20) + 1);
    const std::filesystem::path classicMac = Scratch("mac.INI");
    WriteFile(classicMac, "[--  Component  --]\rFerrolyt-Form1EdRokKon=3\r");

    const std::vector<std::pair<std::filesystem::path, std::string>> cases = {
        {subintervals, "E r r o r: N-Integrace > 10000 (n=2147483647)\n"},
        {epsilon, "E r r o r: Number entry is not correct (Eps=0)\n"},
        {large, "E r r o r: The settings file cannot be read:\n\n    " + large.string() +
                    "\n\nThe file is too large to be a settings file.\n"},
    };
    for (const auto& [file, message] : cases) {
        const Outcome run = RunBatch({"run", "--settings", file});
        EXPECT_EQ(run.status, 2) << file;
        EXPECT_EQ(run.err, message);
    }
    // CR line ends read: the end year of the file is the one the run takes.
    const Outcome mac = RunBatch({"run", "--settings", classicMac});
    ASSERT_EQ(mac.status, 0) << mac.err;
    EXPECT_EQ(Lines(mac.out).size(), 5u) << mac.out;  // the header and the years 0..3
}

std::set<std::string> FileNames(const std::filesystem::path& folder) {
    std::set<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(folder)) {
        names.insert(entry.path().filename().string());
    }
    return names;
}

TEST(BatchRun, HistogramFolderHoldsEveryHistogramTheRunFormed) {
    const std::set<std::string> inputs = {"input-PocKmit.dis", "input-MezKlu.dis", "input-Zat.dis",
                                          "input-PoNaTr.dis", "input-NejRoz.dis"};
    std::set<std::string> every = inputs;
    every.insert({"DeltaSigma.dis", "DeltaSm.dis", "R-ad.dis", "R-aac.dis", "Nn.dis", "Sn.dis",
                  "margin-U.dis", "margin-F.dis"});

    const std::filesystem::path folder = Scratch("out") / "histograms";  // made by the tool
    const Outcome run =
        RunBatch(Join({"run", "--dis", folder, "--csv", Scratch("run.csv")}, kShortStudy));
    ASSERT_EQ(run.status, 0) << run.err;
    ASSERT_EQ(FileNames(folder), every);
    for (const std::string& name : every) {
        const std::filesystem::path path = folder / name;
        EXPECT_TRUE(Contains(run.err, "written: " + path.string() + "\n")) << name;
        const std::string file = ReadFile(path);
        EXPECT_TRUE(file.starts_with("[Description]\r\nIdentification=" + name + "\r\n")) << name;
        // Every interval has its frequency, and the frequencies are not all zero (the stress
        // range and ΔS^m carry no count scale of their own).
        const std::string::size_type bins = file.find("\r\nBins=");
        const std::string::size_type list = file.find("[Bins]\r\n");
        ASSERT_NE(bins, std::string::npos) << name;
        ASSERT_NE(list, std::string::npos) << name;
        const std::vector<std::string> counts = Lines(file.substr(list + 8));
        EXPECT_EQ(std::to_string(counts.size()) + "\r",
                  file.substr(bins + 7, file.find('\n', bins + 2) - bins - 7))
            << name;
        EXPECT_TRUE(std::any_of(counts.begin(), counts.end(), [](const std::string& count) {
            return count != "0\r";
        })) << name;
    }

    // A declined run has formed the inputs only; the rest is skipped with a note.
    const std::filesystem::path declined = Scratch("declined");
    const Outcome no = RunBatch(Join({"run", "--no", "--dis", declined}, kShortStudy));
    EXPECT_EQ(no.status, 1);
    EXPECT_EQ(FileNames(declined), inputs);
    EXPECT_TRUE(Contains(
        no.err, "skipped: " + (declined / "Nn.dis").string() + " (the run has not formed it)\n"))
        << no.err;
}

}  // namespace

// The U-D-F report follows the inspections. A run that finds no first inspection writes none, and
// says so and why instead of ending as if the report had been written.
TEST(BatchRun, ReportOfARunWithoutFirstInspectionIsNotWrittenAndSaysWhy) {
    struct Case {
        std::vector<std::string> settings;
        std::string why;
    };
    const Case cases[] = {
        {{"--set", "EdZatMi=30", "--set", "EdZatSigma=3"},
         "p(F) is at or above Pd = 2.277E-2 already in year 0"},
        {{"--set", "EdRokKon=10"}, "p(F) stays below Pd = 2.277E-2 up to year 10"},
    };
    const std::filesystem::path report = Scratch("no-inspection.txt");
    for (const Case& c : cases) {
        std::filesystem::remove(report);
        const Outcome run =
            RunBatch(Join({"run", "--set", "EdPocetIntervalu=16", "--report", report}, c.settings));
        EXPECT_EQ(run.status, 1) << c.why;
        EXPECT_FALSE(std::filesystem::exists(report)) << c.why;
        EXPECT_TRUE(Contains(run.err, "\nnot written: " + report.string() +
                                          " (the report lists the inspections, and the run has "
                                          "found no first inspection: " +
                                          c.why + ")\n"))
            << run.err;
    }
}
