/*
 * Checks the whole life of a histogram file: probabilities scaled to whole frequencies, the text
 * composed from them, saving with its overwrite question, and parsing back. ScaleToFrequencies
 * decides whether there is anything to write, and where it gives nothing ComposeHistogramFile
 * gives nothing either. Saving takes two calls in order, first ConfirmHistogramFileOverwrite and
 * then SaveHistogramFile. The reading tests close the circle by composing the parsed contents
 * again and comparing bytes. One more test covers which histogram of the store a window code and
 * slot select.
 */
#include <gtest/gtest.h>

#include <cfenv>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <initializer_list>
#include <iterator>
#include <limits>
#include <string>
#include <vector>

#include "histview/DisplayedHistogram.h"
#include "histview/HistogramFile.h"
#include "model/ArithmeticFaults.h"
#include "testing/ScriptedUserPort.h"
#include "testing/TemporaryFolder.h"

namespace ferrolyt {
namespace {

Histogram MakeHistogram(std::initializer_list<double> probabilities, double min, double max,
                        double dx, long double total) {
    Histogram histogram;
    // N is raised before it is used as an index, so the intervals occupy p[1] to p[N] and p[0] is
    // not set. Three probabilities give N = 3 and p[1..3].
    for (const double p : probabilities) histogram.p[++histogram.N] = p;
    histogram.Min = min;
    histogram.Max = max;
    histogram.dx = dx;
    histogram.Total = total;
    return histogram;
}

using testing::ReadBytes;
using testing::TemporaryFolder;

TEST(HistogramFile, SmallHistogramGivesEveryLineInOrder) {
    // Min and Max are the middles of the outer intervals, while the file gives outer edges: 1.0 -
    // 0.5 = 0.5 and 3.0 + 0.5 = 3.5. The frequencies are the probabilities times the total, here
    // 1, 2 and 1.
    const Histogram histogram = MakeHistogram({0.25, 0.5, 0.25}, 1.0, 3.0, 1.0, 4.0L);
    EXPECT_EQ(ComposeHistogramFile(histogram, "Histogram.dis"),
              "[Description]\r\n"
              "Identification=Histogram.dis\r\n"
              "Type=Discrete\r\n"
              "Form=Frequency\r\n"
              "\r\n"
              "[Parameters]\r\n"
              "Min= 5.00000E-01\r\n"
              "Max= 3.50000E+00\r\n"
              "Bins=3\r\n"
              "Total=4\r\n"
              "\r\n"
              "[Bins]\r\n"
              "1\r\n"
              "2\r\n"
              "1\r\n");
}

// Reference counts: tests/reference/histogram_file.py (the same double arithmetic in Python).
TEST(HistogramFile, CountScaleShrinksUntilTheSumFitsThenRoundsTiesToEven) {
    struct Case {
        const char* what;
        std::initializer_list<double> probabilities;
        long double total;
        std::vector<std::int64_t> counts;
        std::int64_t sum;
    };
    // Each count is a probability times the scale, rounded to the nearest whole number with ties
    // to even: 0.375 * 4 = 1.5 gives 2 and 0.125 * 20 = 2.5 gives 2. The scale is divided by ten
    // until the sum fits 64 bits, so 1E20 passes 1E19, still too large, and stops at 1E18, while
    // 9.2E18 is below 2^63 and stays.
    const Case cases[] = {
        {"plain scale", {0.25, 0.5, 0.25}, 4.0L, {1, 2, 1}, 4},
        {"0.5 -> 0, 1.5 -> 2", {0.125, 0.375, 0.5}, 4.0L, {0, 2, 2}, 4},
        {"2.5 -> 2, 7.5 -> 8", {0.125, 0.375, 0.5}, 20.0L, {2, 8, 10}, 20},
        {"below one half is 0", {0.1, 0.9}, 4.0L, {0, 4}, 4},
        {"1E20 divided twice",
         {0.25, 0.5, 0.25},
         1e20L,
         {250000000000000000, 500000000000000000, 250000000000000000},
         1000000000000000000},
        {"9.2E18 stays",
         {0.5, 0.5},
         9.2e18L,
         {4600000000000000000, 4600000000000000000},
         9200000000000000000},
        // The largest 64-bit integer is 2^63 as a double: the sum just passes the bound, but the
        // counts would add up beyond the 64-bit range, so the scale goes down once more.
        {"sum at the bound",
         {0.5, 0.5},
         9223372036854775807.0L,
         {461168601842738816, 461168601842738816},
         922337203685477632},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const Histogram histogram = MakeHistogram(c.probabilities, 0.0, 1.0, 1.0, c.total);
        // Clears flags left by earlier arithmetic, so that a fault found after the call can only
        // come from the scaling.
        std::feclearexcept(FE_ALL_EXCEPT);
        const std::optional<HistogramFrequencies> frequencies = ScaleToFrequencies(histogram);
        ASSERT_TRUE(frequencies.has_value());
        EXPECT_EQ(frequencies->counts, c.counts);
        // The total is the sum of the rounded counts, which is what the file's Total line has to
        // agree with when it is read.
        EXPECT_EQ(frequencies->total, c.sum);
        // Scaling is no engine step: it leaves no fault behind for the next one to report.
        EXPECT_FALSE(ArithmeticFaultPending());
    }
}

TEST(HistogramFile, ScaleThatOverflowsTheProductsStillEndsInCounts) {
    // The largest double, about 1.8E308, needs some 290 divisions by ten before the sum fits.
    const Histogram histogram =
        MakeHistogram({0.5, 0.5}, 0.0, 1.0, 1.0, std::numeric_limits<double>::max());
    const std::optional<HistogramFrequencies> frequencies = ScaleToFrequencies(histogram);
    ASSERT_TRUE(frequencies.has_value());
    EXPECT_LE(frequencies->total, std::numeric_limits<std::int64_t>::max());
    // The bound is a tenth of the largest 64-bit integer. The scaling stops at the first sum that
    // fits, so a smaller total would mean one division too many; here it ends near 1.8E18.
    EXPECT_GT(frequencies->total, 922337203685477580);
    EXPECT_FALSE(ArithmeticFaultPending());
}

TEST(HistogramFile, EdgesAreTheOuterEdgesRoundedHalfUp) {
    struct Case {
        double min, max, dx;
        const char* minLine;
        const char* maxLine;
    };
    // Half a step is taken from Min and added to Max: -2.0 with dx 0.5 gives -2.25, and 0.25 gives
    // 0.5. A number that is not negative has a space where the minus sign would stand. In the
    // third row both edges are ties, and 100002.5 becomes 1.00003E+05.
    const Case cases[] = {
        {1.0, 3.0, 1.0, "Min= 5.00000E-01", "Max= 3.50000E+00"},
        {-2.0, 0.25, 0.5, "Min=-2.25000E+00", "Max= 5.00000E-01"},
        // 100000.5 is exact in binary: a tie that goes up, where printf would keep the even 0.
        {100001.0, 100002.0, 1.0, "Min= 1.00001E+05", "Max= 1.00003E+05"},
        {0.5, 0.5, 1.0, "Min= 0.00000E+00", "Max= 1.00000E+00"},
    };
    for (const Case& c : cases) {
        const Histogram histogram = MakeHistogram({0.5, 0.5}, c.min, c.max, c.dx, 2.0L);
        const std::string file = ComposeHistogramFile(histogram, "x.dis").value();
        // The line breaks on both sides make this match a whole line, so extra digits or text
        // after the number would not pass.
        EXPECT_NE(file.find(std::string("\r\n") + c.minLine + "\r\n"), std::string::npos)
            << c.minLine << " in\n"
            << file;
        EXPECT_NE(file.find(std::string("\r\n") + c.maxLine + "\r\n"), std::string::npos)
            << c.maxLine << " in\n"
            << file;
    }
}

TEST(HistogramFile, HistogramWithoutMeaningfulCountsHasNoFile) {
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const double infinity = std::numeric_limits<double>::infinity();
    struct Case {
        const char* what;
        Histogram histogram;
    };
    Histogram empty = MakeHistogram({0.5}, 0.0, 1.0, 1.0, 2.0L);
    // Only the count is taken back, while the probability stays in p[1], so it is N that must
    // decide that the histogram is empty.
    empty.N = 0;
    // Each row has a single defect. The last total, 1e4000L, fits the extended long double of x86
    // but lies far beyond the double range of about 1.8E308, so it is refused although it is
    // finite in its own type.
    const Case cases[] = {
        {"no interval", empty},
        {"NaN probability", MakeHistogram({0.5, nan}, 0.0, 1.0, 1.0, 2.0L)},
        {"infinite probability", MakeHistogram({0.5, infinity}, 0.0, 1.0, 1.0, 2.0L)},
        {"infinite scale", MakeHistogram({0.5, 0.5}, 0.0, 1.0, 1.0, infinity)},
        {"scale beyond double", MakeHistogram({0.5, 0.5}, 0.0, 1.0, 1.0, 1e4000L)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(ScaleToFrequencies(c.histogram), std::nullopt);
        EXPECT_EQ(ComposeHistogramFile(c.histogram, "x.dis"), std::nullopt);
    }
}

// Messages pile up in the one port during a test, so a second failure is found at index 1. The
// project is built on the port and therefore has to follow it.
class HistogramFileSave : public ::testing::Test {
  protected:
    testing::ScriptedUserPort port;
    Project project{port};
    TemporaryFolder folder;
    const Histogram histogram = MakeHistogram({0.25, 0.5, 0.25}, 1.0, 3.0, 1.0, 4.0L);
};

TEST_F(HistogramFileSave, WritesTheFileNamedAfterItself) {
    const std::filesystem::path path = folder.Path() / "Zatížení.dis";
    // The file does not exist yet, so the answer is yes without a question; no answer is queued,
    // and the empty message list at the end confirms that nothing was asked.
    ASSERT_TRUE(ConfirmHistogramFileOverwrite(project, path));
    ASSERT_TRUE(SaveHistogramFile(project, path, histogram));
    const std::string file = ReadBytes(path);
    // The Identification line is the file name without its folder, and its accented letters must
    // reach the file with their bytes unchanged.
    EXPECT_NE(file.find("\r\nIdentification=Zatížení.dis\r\n"), std::string::npos) << file;
    EXPECT_TRUE(port.Messages().empty());
}

TEST_F(HistogramFileSave, ExistingFileIsOverwrittenOnlyAfterYes) {
    const std::filesystem::path path = folder.Path() / "Histogram.dis";
    std::ofstream(path) << "old";
    project.language.czech = false;  // the question keeps its words, the title follows

    // The answer has to be queued before the call that asks the question.
    port.Answer(ModalResult::No);
    EXPECT_FALSE(ConfirmHistogramFileOverwrite(project, path));
    ASSERT_EQ(port.Messages().size(), 1u);
    const DialogMessage& question = port.Messages()[0];
    EXPECT_EQ(question.title, "I n f o r m a t i o n");
    // The question gives the full path, unlike the message about a failed save, which gives the
    // name alone.
    EXPECT_EQ(question.text,
              "Soubor \r\n\r\n    " + path.string() + "\r\n\r\njiž existuje ! Přepsat ?");
    EXPECT_EQ(question.type, DialogType::Confirmation);
    EXPECT_EQ(question.buttons, DialogButtons::Yes | DialogButtons::No);
    // Confirming does not touch the file: after No the old content is still there, and it is up to
    // the caller not to save.
    EXPECT_EQ(ReadBytes(path), "old");

    port.Answer(ModalResult::Yes);
    EXPECT_TRUE(ConfirmHistogramFileOverwrite(project, path));
    ASSERT_TRUE(SaveHistogramFile(project, path, histogram));
    // Saving must give exactly the composed text, with the file's own name as identification and
    // nothing of the old content left.
    EXPECT_EQ(ReadBytes(path), ComposeHistogramFile(histogram, "Histogram.dis"));
    EXPECT_EQ(port.UnansweredQuestions(), 0);
}

TEST_F(HistogramFileSave, FailuresAreToldAndWriteNothing) {
    // The parent folder is missing, so the file cannot be created.
    const std::filesystem::path unreachable = folder.Path() / "missing" / "Histogram.dis";
    EXPECT_FALSE(SaveHistogramFile(project, unreachable, histogram));
    ASSERT_EQ(port.Messages().size(), 1u);
    EXPECT_EQ(port.Messages()[0].title, "C h y b a");
    EXPECT_EQ(port.Messages()[0].text, "Chyba při zapisování souboru Histogram.dis");
    EXPECT_EQ(port.Messages()[0].type, DialogType::Error);

    const std::filesystem::path path = folder.Path() / "Nan.dis";
    // A copy, because the fixture's histogram is const. With a NaN in its second interval there
    // are no frequencies, so saving has to stop before it creates the file.
    Histogram broken = histogram;
    broken.p[2] = std::numeric_limits<double>::quiet_NaN();
    EXPECT_FALSE(SaveHistogramFile(project, path, broken));
    ASSERT_EQ(port.Messages().size(), 2u);
    EXPECT_EQ(port.Messages()[1].text,
              "N e d e f i n o v a n á  operace v pohyblivé řádové čárce !");
    EXPECT_FALSE(std::filesystem::exists(path));
    // Covers both failures: neither the missing folder nor a partly written file may have
    // appeared.
    EXPECT_TRUE(std::filesystem::is_empty(folder.Path()));
}

TEST(FindDisplayedHistogram, CodesAndSlotsPickTheSlotTheWindowShows) {
    HistogramStore store;
    struct Case {
        int code;
        int slot;
        const Histogram* expected;
    };
    // The code picks the group and the slot picks the member: code 5 with slot 3 gives
    // ResistHist[3]. Codes 2 and 3 have one histogram each and are asked with slot 0. The rows
    // with nullptr are codes outside the groups, such as 0, 8 and 14, or slots outside their
    // group: 5 for ResistHist, 0 and 7 for InputHist.
    const Case cases[] = {
        {2, 0, &store.NnHist},
        {3, 0, &store.WorkHist},
        {4, 1, &store.ResistHist[1]},
        {7, 4, &store.ResistHist[4]},
        {5, 3, &store.ResistHist[3]},
        {9, 2, &store.InputHist[2]},
        {13, 6, &store.InputHist[6]},
        {11, 5, &store.InputHist[5]},
        {0, 1, nullptr},
        {8, 2, nullptr},
        {14, 2, nullptr},
        {4, 5, nullptr},
        {9, 0, nullptr},
        {10, 7, nullptr},
    };
    for (const Case& c : cases) {
        // Compares addresses, not contents: the result must point into the store itself, so it is
        // valid only as long as the store lives.
        EXPECT_EQ(FindDisplayedHistogram(store, c.code, c.slot), c.expected)
            << "code " << c.code << " slot " << c.slot;
    }
}

}  // namespace
}  // namespace ferrolyt

namespace ferrolyt {
namespace {

// Every histogram file the program writes reads back: over a table of interval counts, count
// scales, edges and shapes, the composed file parses, lists the frequencies it was made of, and
// composes again to the same bytes.
TEST(HistogramFileReading, EveryFileWrittenReadsBackToTheSameBytes) {
    // 1 and 256 are the ends of the range the reader accepts for Bins.
    const int counts[] = {1, 2, 3, 17, 64, 256};
    // At a total of 1 with 17 evenly weighted intervals every product is below one half, so all
    // frequencies are 0, and such a file must read back too. At 1E30 the scale has to be reduced
    // first.
    const long double totals[] = {1.0L, 300.0L, 1e6L, 1e30L};
    const std::pair<double, double> edges[] = {{0.5, 2.0}, {-3.25, 1e5}, {1e-9, 2e-9}};
    for (const int n : counts) {
        for (const long double total : totals) {
            for (const auto& [min, max] : edges) {
                for (const bool skewed : {false, true}) {
                    SCOPED_TRACE(::testing::Message()
                                 << n << " intervals, total " << total << ", " << min << " .. "
                                 << max << (skewed ? ", skewed" : ""));
                    Histogram histogram;
                    histogram.N = n;
                    double sum = 0.0;
                    for (int i = 1; i <= n; ++i) {
                        // The plain shape repeats the weights 2, 3, 1; the skewed one falls as 1,
                        // 1/4, 1/9, so that its far intervals round to 0 at small totals.
                        histogram.p[i] = skewed ? 1.0 / (i * i) : 1.0 + (i % 3);
                        sum += histogram.p[i];
                    }
                    // The weights become probabilities only here, once their sum is known.
                    for (int i = 1; i <= n; ++i) histogram.p[i] /= sum;
                    histogram.Min = min;
                    // A single interval has one middle, so Max equals Min. Its width is then the
                    // whole range instead of a division by n - 1 = 0, and stays positive, as the
                    // reader demands Min below Max. Otherwise n middles span n - 1 steps: three
                    // over 0.5 to 2.0 give dx = 0.75.
                    histogram.Max = n > 1 ? max : min;
                    histogram.dx = n > 1 ? (max - min) / (n - 1) : max - min;
                    histogram.Total = total;
                    const std::optional<std::string> file =
                        ComposeHistogramFile(histogram, "Histogram.dis");
                    ASSERT_TRUE(file.has_value());
                    const auto parsed = ParseHistogramFile(*file);
                    // The std::get in the message is evaluated only when this check fails, which
                    // is when the variant holds the problem.
                    ASSERT_TRUE(std::holds_alternative<HistogramFileContents>(parsed))
                        << HistogramFileProblemText(Language{false},
                                                    std::get<HistogramFileProblem>(parsed));
                    const auto& contents = std::get<HistogramFileContents>(parsed);
                    // Can be dereferenced unchecked, since a file was composed above and that
                    // needs frequencies.
                    const HistogramFrequencies frequencies = *ScaleToFrequencies(histogram);
                    EXPECT_EQ(contents.counts, frequencies.counts);
                    EXPECT_EQ(contents.total, frequencies.total);
                    EXPECT_EQ(contents.identification, "Histogram.dis");
                    // Composed from the parsed contents, not from the histogram, so the edges must
                    // survive being rounded to six digits and written again.
                    EXPECT_EQ(ComposeHistogramFileText(contents), *file);
                }
            }
        }
    }
}

// A file that breaks the layout is refused at its first wrong line, naming the line, its text and
// the reason.
TEST(HistogramFileReading, ARefusedFileNamesTheLineItsValueAndTheReason) {
    const std::string valid = *ComposeHistogramFile(
        MakeHistogram({0.25, 0.5, 0.25}, 1.0, 3.0, 1.0, 4.0L), "Histogram.dis");
    // Changes the first occurrence in a copy of the valid text. The searched text must occur in
    // it: otherwise find gives npos and replace throws.
    const auto replaced = [&](std::string_view from, std::string_view to) {
        std::string text = valid;
        text.replace(text.find(from), from.size(), to);
        return text;
    };
    using Reason = HistogramFileProblem::Reason;
    struct Case {
        std::string text;
        HistogramFileProblem problem;
        std::string english;
    };
    const Case cases[] = {
        {replaced("Total=4", "Total=5"),
         {Reason::TotalDiffers, 10, "5", "4"},
         "The histogram file cannot be read: line 10 (5): the frequencies add up to 4"},
        {replaced("Bins=3", "Bins=300"),
         {Reason::BinsOutOfRange, 9, "300", ""},
         "The histogram file cannot be read: line 9 (300): the number of intervals must be "
         "1 .. 256"},
        {replaced("Min= 5.00000E-01", "Min=abc"),
         {Reason::NoNumber, 7, "abc", ""},
         "The histogram file cannot be read: line 7 (abc): it is no number"},
        {replaced("Max= 3.50000E+00", "Max=0"),
         {Reason::MinNotBelowMax, 8, "0", ""},
         "The histogram file cannot be read: line 8 (0): Min must be less than Max"},
        {replaced("\r\n2\r\n", "\r\n2,5\r\n"),
         {Reason::NoWholeNumber, 14, "2,5", ""},
         "The histogram file cannot be read: line 14 (2,5): it is no whole number"},
        {replaced("Type=Discrete", "Type=Continuous"),
         {Reason::WrongLine, 3, "Type=Continuous", "Type=Discrete"},
         "The histogram file cannot be read: line 3 (Type=Continuous): the line "
         "\"Type=Discrete\" belongs here"},
        {valid.substr(0, valid.size() - 3),
         {Reason::Missing, 15, "", ""},
         "The histogram file cannot be read: line 15 (): the file ends before this line"},
        {valid + "7\r\n",
         {Reason::DataLeftOver, 16, "7", ""},
         "The histogram file cannot be read: line 16 (7): more data follow the last interval"},
    };
    for (const Case& c : cases) {
        const auto parsed = ParseHistogramFile(c.text);
        ASSERT_TRUE(std::holds_alternative<HistogramFileProblem>(parsed)) << c.english;
        // The parsed problem is compared as data, and the wording below is made from the expected
        // problem, so a parsing error and a wording error fail separately.
        EXPECT_EQ(std::get<HistogramFileProblem>(parsed), c.problem) << c.english;
        EXPECT_EQ(HistogramFileProblemText(Language{false}, c.problem), c.english);
    }
    // The same problem in the other language: line, value and sum stay, and only the words change.
    EXPECT_EQ(HistogramFileProblemText(Language{true}, cases[0].problem),
              "Soubor histogramu nelze přečíst: řádek 10 (5): četnosti dávají součet 4");
}

}  // namespace
}  // namespace ferrolyt
