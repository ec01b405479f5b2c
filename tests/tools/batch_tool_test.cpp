// ferrolyt-batch as a script sees it: what it prints where, and the status it ends with.
#include <string>
#include <vector>

#include "BatchProcess.h"

namespace {

using namespace ferrolyt::batch_testing;

// Gives RunBatch one command line at a time and compares the captured exit status, standard output
// and error output with what is expected. Status 0 stands for a finished command, 1 for one that
// failed or was declined once under way, and 2 for a command line or setting refused beforehand.
// Lines cuts the output into rows, Fields cuts a row into columns, and Number turns a column into
// a value. The year table comes from standard output, or from a scratch file when --csv is given,
// which leaves standard output to the inspection result.
TEST(BatchHistogram, PrintsEveryIntervalThenTheDescriptionInFullPrecision) {
    const Outcome run = RunBatch(
        {"histogram", "--type", "0", "--mi", "0", "--sigma", "1", "--n", "8", "--eps", "1e-7"});
    ASSERT_EQ(run.status, 0) << run.err;
    EXPECT_EQ(run.err, "");
    const std::vector<std::string> lines = Lines(run.out);
    // Eight interval rows, then five description rows from row 8 on. The test has to stop here on
    // another count, since the loops below index rows 0 to 12.
    ASSERT_EQ(lines.size(), 13u);

    const std::vector<std::string> names = {"Min", "Max", "dx", "N", "Total"};
    std::vector<double> description;
    for (std::size_t k = 0; k < names.size(); ++k) {
        const std::vector<std::string> fields = Fields(lines[8 + k], ' ');
        ASSERT_EQ(fields.size(), 2u) << lines[8 + k];
        EXPECT_EQ(fields[0], names[k]);
        description.push_back(Number(fields[1]));
    }
    const double min = description[0], max = description[1], dx = description[2];
    EXPECT_EQ(description[3], 8);
    // The working histogram keeps its outer edges: the density of N(0, 1) falls to 1E-7 of its
    // peak at 5.68 (the search walks in steps of 0.01).
    EXPECT_NEAR(min, -5.68, 1e-9);
    EXPECT_NEAR(max, 5.68, 1e-9);
    // Edges at -5.68 and 5.68 give 11.36 / 8 = 1.42. The comparison allows 4 units in the last
    // place, so numbers printed with too few digits would be likely to fail.
    EXPECT_DOUBLE_EQ(dx, (max - min) / 8);

    double sum = 0;
    for (int i = 1; i <= 8; ++i) {
        const std::vector<std::string> fields = Fields(lines[static_cast<std::size_t>(i - 1)], ' ');
        ASSERT_EQ(fields.size(), 3u);
        EXPECT_EQ(fields[0], std::to_string(i));
        // The second column is the middle of the interval: -5.68 + 0.5 * 1.42 = -4.97 for i = 1,
        // and 4.97 for i = 8.
        EXPECT_DOUBLE_EQ(Number(fields[1]), min + (i - 0.5) * dx);
        sum += Number(fields[2]);
    }
    // Roughly 1E-8 of N(0, 1) lies beyond the two edges, far more than this tolerance, so the
    // printed probabilities have to make up for the tails.
    EXPECT_NEAR(sum, 1.0, 1e-15);
    // The two middle intervals hold the same probability to the last digit.
    EXPECT_EQ(Fields(lines[3], ' ')[2], Fields(lines[4], ' ')[2]);
}

// The options are well formed and it is the generation that refuses their values, hence status 1
// and not 2. Its message comes without the program's name or the help hint, and no row is printed
// before it.
TEST(BatchHistogram, FailedGenerationPrintsItsMessageAndEndsWithStatus1) {
    struct Case {
        std::vector<std::string> arguments;
        std::string message;
    };
    const std::vector<Case> cases = {
        {{"--type", "LogNormal_2P", "--mi", "-1", "--sigma", "1", "--n", "8", "--eps", "1e-7"},
         "E r r o r: Parameter Mi none > 0 !\n"},
        {{"--type", "0", "--mi", "0", "--sigma", "1", "--n", "2", "--eps", "1e-7"},
         "E r r o r: Intervals number is not in range 3 .. 256 :\n"},
    };
    for (const Case& c : cases) {
        std::vector<std::string> arguments = {"histogram"};
        arguments.insert(arguments.end(), c.arguments.begin(), c.arguments.end());
        const Outcome run = RunBatch(arguments);
        EXPECT_EQ(run.status, 1);
        EXPECT_EQ(run.out, "");
        EXPECT_EQ(run.err, c.message);
    }
}

TEST(BatchRun, RefusesAValueTheFieldCheckRefusesWithItsMessage) {
    struct Case {
        std::string setting;
        std::string message;
    };
    // Several values sit at or just past a limit: 2 is the excluded upper end of a coefficient of
    // variation, and 2147483647 is the largest 32-bit int, so adding it to any year above 0 would
    // overflow. Two keys are in lower case, so the lookup has to ignore case.
    const std::vector<Case> cases = {
        {"EdMocM=0", "E r r o r: Exponent m (0) < 0\n"},
        {"EdNavPravd=1.5", "E r r o r: Number entry is not correct (Pd=1.5)\n"},
        {"ednintegrace=5", "E r r o r: N-Integrace < 10 (n=5)\n"},
        {"EdRokKrok=2147483647", "E r r o r: Number entry is not correct (Step=2147483647)\n"},
        {"EdEps=0", "E r r o r: Number entry is not correct (Eps=0)\n"},
        {"EdKonstCCoV=2",
         "E r r o r: The coefficient of variation of the material constant C must be a number "
         "from 0 to less than 2 (CoV C=2)\n"},
        {"edmodelbcov=-0.1",
         "E r r o r: The coefficient of variation of the model factor B must be a number from 0 "
         "to less than 2 (CoV B=-0.1)\n"},
    };
    for (const Case& c : cases) {
        const Outcome run = RunBatch({"run", "--set", "EdRokKon=5", "--set", c.setting});
        EXPECT_EQ(run.status, 2) << c.setting;
        EXPECT_EQ(run.out, "") << c.setting;
        EXPECT_EQ(run.err, c.message);
    }
    EXPECT_EQ(RunBatch({"run", "--set", "EdNoSuchField=1"}).status, 2);
    // The evenness of n_int holds whichever of the two is set first.
    const Outcome odd = RunBatch(
        {"run", "--set", "EdRokKon=5", "--set", "EdNintegrace=999", "--set", "CBMetoda=1"});
    // 999 is above the lower limit of 10, so being odd is what it is refused for. Here the method
    // arrives after the number.
    EXPECT_EQ(odd.status, 2);
    EXPECT_EQ(odd.err, "E r r o r: N-Integrace not even (n=999)\n");
    EXPECT_EQ(RunBatch({"run", "--frobnicate"}).status, 2);
}

TEST(BatchRun, WritesOneCsvLinePerYearAndTheInspectionResult) {
    const std::filesystem::path csv = Scratch("run.csv");
    // A file left by an earlier run could otherwise satisfy the reading below though this run
    // wrote nothing.
    std::filesystem::remove(csv);
    const Outcome run = RunBatch({"run", "--set", "EdRokKon=5", "--set", "EdPocetIntervalu=8",
                                  "--set", "CBMetoda=1", "--csv", csv.string()});
    ASSERT_EQ(run.status, 0) << run.err;
    // The question, its answer and the accuracy check all go to standard error. Without --no the
    // answer is Yes.
    EXPECT_EQ(run.err,
              "C o n f i r m a t i o n: Calculation will proceed for years\n\n     0 to 5 using "
              "step 1          \n\n     C o n t i n u e ?\n-> Yes\n"
              "Accuracy check, classic against refined computation: first inspection not found, "
              "refined not found; p(F) in year 5: 0.00000E+00, refined 0.00000E+00. The first "
              "inspection is the same.\n");
    // Six years are far too few to reach Pd.
    EXPECT_EQ(run.out,
              "Time of the first inspection : Probability of the F event in end year of "
              "calculation < design value of the limit probability pd\n");

    const std::vector<std::string> lines = Lines(ReadFile(csv));
    ASSERT_EQ(lines.size(), 7u);
    std::string header = "year";
    // Eleven blocks of three columns after the year make 1 + 11 * 3 = 34 columns, the count the
    // year rows are held to below.
    for (int block = 0; block <= 10; ++block) {
        const std::string n = std::to_string(block);
        header += ",U" + n + ",D" + n + ",F" + n;
    }
    EXPECT_EQ(lines[0], header);
    for (int year = 0; year <= 5; ++year) {
        const std::vector<std::string> fields =
            Fields(lines[static_cast<std::size_t>(year + 1)], ',');
        ASSERT_EQ(fields.size(), 34u);
        EXPECT_EQ(fields[0], std::to_string(year));
    }
}

TEST(BatchRun, AClassicRunWithSpreadsOfCAndBSaysOnceThatItLeavesThemOut) {
    // No method is named here, so the first two runs take the default one, which the notice shows
    // to be the classic.
    const std::vector<std::string> study = {"run", "--set", "EdRokKon=5", "--set",
                                            "EdPocetIntervalu=8"};
    const Outcome exact = RunBatch(study);
    const Outcome spread =
        RunBatch(Join(study, {"--set", "EdKonstCCoV=0.35", "--set", "EdModelBCoV=0.1"}));
    ASSERT_EQ(spread.status, 0) << spread.err;
    const std::string notice =
        "W a r n i n g: The classic computation takes the material constant C at its mean and "
        "the model factor B = 1: it ignores the spread of C (coefficient of variation 0.35) and "
        "of B (coefficient of variation 0.1). The refined computation takes it into account "
        "(selection of integration methods).\n";
    const std::size_t at = spread.err.find(notice);
    ASSERT_NE(at, std::string::npos) << spread.err;
    // The search resumes one character after the first match, so a second copy of the notice would
    // be found.
    EXPECT_EQ(spread.err.find(notice, at + 1), std::string::npos) << "said twice";
    EXPECT_FALSE(Contains(exact.err, "W a r n i n g")) << exact.err;
    // The classic answer is that of exact C and B.
    EXPECT_EQ(spread.out, exact.out);
    // A refined run takes the spreads and has nothing to say about them.
    const Outcome refined = RunBatch(
        Join(study, {"--refined", "--set", "EdKonstCCoV=0.35", "--set", "EdModelBCoV=0.1"}));
    EXPECT_FALSE(Contains(refined.err, "W a r n i n g")) << refined.err;
}

TEST(BatchRun, StartYearAfterTheEndYearIsRefusedBeforeAnyYear) {
    // The end year stays at its default of 80. The setting 90 passes the field check by itself and
    // it is the run that refuses the pair, so the status is 1 and not the 2 of a refused setting.
    const Outcome run = RunBatch({"run", "--set", "EdRokT=90"});
    EXPECT_EQ(run.status, 1);
    EXPECT_EQ(run.err, "E r r o r: end < start ! ! !   (start=90,end=80)\n");
    EXPECT_EQ(Lines(run.out).size(), 1u);  // the header alone
}

// An initial crack above the critical size (a0 about 45 mm against 0.3 h = 30 mm): both margins
// lie wholly below zero, so the crack has failed from the first year.
TEST(BatchRun, CrackAboveTheCriticalSizeFailsFromTheFirstYear) {
    const Outcome run = RunBatch({"run", "--set", "EdRokKon=2", "--set", "EdPoNaTrMi=45", "--set",
                                  "EdPoNaTrSigma=1", "--set", "EdPocetIntervalu=16"});
    const std::vector<std::string> lines = Lines(run.out);
    // Without --csv the table is on standard output: the header and years 0, 1 and 2.
    ASSERT_EQ(lines.size(), 4u) << run.err;
    for (std::size_t row = 1; row < lines.size(); ++row) {
        const std::vector<std::string> fields = Fields(lines[row], ',');
        EXPECT_EQ(Number(fields[1]), 0.0) << lines[row];  // U
        EXPECT_EQ(Number(fields[2]), 0.0) << lines[row];  // D
        EXPECT_EQ(Number(fields[3]), 1.0) << lines[row];  // F
    }
}

TEST(BatchRun, AnswerNoDeclinesTheRangeAndTheCsvGoesToStandardOutput) {
    // The header is already on standard output when the question is asked. After No no year
    // follows, and the declined run ends with status 1.
    const Outcome run =
        RunBatch({"run", "--no", "--set", "EdRokKon=5", "--set", "EdPocetIntervalu=8"});
    EXPECT_EQ(run.status, 1);
    EXPECT_EQ(Lines(run.out).size(), 1u);  // the header alone
    EXPECT_TRUE(run.err.ends_with("C o n t i n u e ?\n-> No\n")) << run.err;
}

TEST(BatchTool, RefusesAWrongCommandLineBeforeRunning) {
    // The file and the folder have to exist, because the refusals of --dis and --xlsx depend on
    // what is found at the path. The file starts empty so that the last check can show it was not
    // written to.
    const std::filesystem::path file = Scratch("a-file.csv");
    WriteFile(file, "");
    const std::filesystem::path folder = Scratch("a-folder");
    std::filesystem::create_directories(folder);
    struct Case {
        std::vector<std::string> arguments;
        std::string message;
    };
    const std::string tryHelp = "Try 'ferrolyt-batch --help'.\n";
    // --settings appears in both spellings, with a space and with =, and they count as one option.
    // A path of the wrong kind gets no help hint. The paths become arguments through the implicit
    // conversion of std::filesystem::path to its native string, which is std::string on POSIX but
    // not on Windows.
    const std::vector<Case> cases = {
        {{"run", "--settings", "a.INI", "--settings=b.INI"},
         "ferrolyt-batch: --settings is given twice\n" + tryHelp},
        {{"run", "--project"}, "ferrolyt-batch: --project needs a value\n" + tryHelp},
        {{"run", "--frobnicate"},
         "ferrolyt-batch: unknown option of run: '--frobnicate'\n" + tryHelp},
        {{"run", "--xlsx", folder},
         "ferrolyt-batch: --xlsx names a folder, not a file: " + folder.string() + "\n"},
        {{"run", "--dis", file},
         "ferrolyt-batch: --dis names a file, not a folder: " + file.string() + "\n"},
        {{"frobnicate"},
         "ferrolyt-batch: unknown command 'frobnicate' (the commands are run, histogram, fit, "
         "study)\n" +
             tryHelp},
        {{}, "ferrolyt-batch: a command is needed: run, histogram, fit, study\n" + tryHelp},
    };
    for (const Case& c : cases) {
        const Outcome run = RunBatch(c.arguments);
        EXPECT_EQ(run.status, 2) << c.message;
        EXPECT_EQ(run.out, "");
        EXPECT_EQ(run.err, c.message);
    }
    EXPECT_EQ(ReadFile(file), "");
}

TEST(BatchTool, HelpDocumentsEveryCommandAndOption) {
    const Outcome run = RunBatch({"--help"});
    EXPECT_EQ(run.status, 0);
    for (const char* usage :
         {"ferrolyt-batch run [--settings FILE.INI] [--project FILE.Vys] [--set KEY=VALUE]",
          "[--save-project FILE.Vys] [--xlsx FILE]", "[--dis DIR]",
          "ferrolyt-batch histogram --type T"}) {
        EXPECT_TRUE(Contains(run.out, usage)) << usage;
    }
    // The line break and spaces tie the match to the option's own entry: without the space after
    // the name, --set would also be found in --settings.
    for (const char* option : {"--settings", "--project", "--set", "--report", "--save-project",
                               "--xlsx", "--dis", "--csv", "--no", "--threads"}) {
        EXPECT_TRUE(Contains(run.out, std::string("\n  ") + option + " ")) << option;
    }
    for (const char* key : {"EdKonstCCoV", "EdModelBCoV"}) {
        EXPECT_TRUE(Contains(run.out, key)) << key;
    }
}

}  // namespace
