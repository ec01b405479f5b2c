// Reading a raw-data file: its values, their order and statistics, and every refusal with its
// exact message.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "TestProject.h"
#include "rawdata/RawDataFile.h"

namespace ferrolyt {
namespace {

using testing::kFixtures;
using testing::TestProject;

// n lines "1", "2", ... each ended by CR LF.
std::string CountingLines(int n) {
    // Because the values run 1 to n without a gap, their mean is (n + 1) / 2. The test of the
    // largest file relies on this.
    std::string text;
    for (int i = 1; i <= n; ++i) text += std::to_string(i) + "\r\n";
    return text;
}

// Every refusal checked through here must have produced exactly one error box with a single OK
// button. The title is looked up in the project under test, so it follows the language the caller
// built the project with.
void ExpectOneError(const TestProject& t, const std::string& text) {
    // An ASSERT, because indexing an empty list below would be undefined. It leaves only this
    // helper; the calling test goes on.
    ASSERT_EQ(t.Messages().size(), 1u);
    const DialogMessage& box = t.Messages()[0];
    EXPECT_EQ(box.text, text);
    EXPECT_EQ(box.title, t.project.Text(3));
    EXPECT_EQ(box.type, DialogType::Error);
    EXPECT_EQ(box.buttons, DialogButtons::OK);
}

TEST(ReadRawDataFile, ReadsCommaAndBlanksAndSortsAscending) {
    TestProject t;
    const auto data = ReadRawDataFile(t.project, kFixtures / "three_values.txt");
    ASSERT_TRUE(data.has_value());
    EXPECT_TRUE(t.Messages().empty());
    // Exact comparison works here: all three numbers have an exact binary form.
    EXPECT_EQ(data->values, (std::vector<double>{-300.0, 1.0, 2.5}));
    EXPECT_EQ(data->FileName(), "three_values.txt");
    EXPECT_EQ(data->statistics.count, 3);
    EXPECT_EQ(data->statistics.minimum, -300.0);
    EXPECT_EQ(data->statistics.maximum, 2.5);
}

// A line break ends a line and does not start another, so "3\n1\n2\n" gives three values and no
// extra 0. CR LF must count as one break, or each pair would add an empty line and with it a 0.
TEST(ReadRawDataFile, LineEndsAndEmptyLines) {
    struct Case {
        std::string name;
        std::string bytes;
        std::vector<double> sorted;
    };
    // The mark's literal is split from the digits after it: written together, "\xBF1" would be
    // read as one longer hex escape.
    const std::vector<Case> cases = {
        {"an empty middle line is 0", "5\r\n\r\n7\r\n", {0, 5, 7}},
        {"no line break after the last line", "5\r\n6\r\n7", {5, 6, 7}},
        {"LF alone", "3\n1\n2\n", {1, 2, 3}},
        {"CR alone", "3\r1\r2\r", {1, 2, 3}},
        {"an empty last line before the end", "1\r\n2\r\n\r\n", {0, 1, 2}},
        {"a byte-order mark",
         "\xEF\xBB\xBF"
         "1\r\n2\r\n3\r\n",
         {1, 2, 3}},
    };
    for (const Case& c : cases) {
        // A new project per case, so that the check for no messages speaks for this case alone.
        TestProject t;
        const auto data = ReadRawDataBytes(t.project, c.bytes, "case.txt");
        ASSERT_TRUE(data.has_value()) << c.name;
        EXPECT_EQ(data->values, c.sorted) << c.name;
        EXPECT_TRUE(t.Messages().empty()) << c.name;
    }
}

// The deviation divides by n - 1. For 1, 2.5 and -300 the squared distances from the mean add up
// to about 60703.17; half of that is 30351.58, whose root is 174.217. The skewness averages the
// cubed distances over n, about -2035091, and divides by that deviation cubed, about 5287762,
// which gives -0.38487.
TEST(ReadRawDataFile, StatisticsInExtendedPrecision) {
    // Reference values: tests/reference/rawdata_statistics.py (mpmath, 50 digits).
    struct Case {
        std::string name;
        std::string bytes;
        double mean;
        double sd;
        double skewness;
    };
    const std::vector<Case> cases = {
        {"three_values_file", "1\r\n2,5\r\n  -3E2\r\n", -98.833333333333333, 174.21705810090278,
         -0.38486807994635302},
        {"flange_thickness", "12.5\n13.1\n11.9\n14.2\n12.8\n13.7\n15.0\n11.4\n12.8\n",
         13.044444444444444, 1.119275559358721, 0.25094736581034977},
    };
    for (const Case& c : cases) {
        TestProject t;
        const auto data = ReadRawDataBytes(t.project, c.bytes, "case.txt");
        ASSERT_TRUE(data.has_value()) << c.name;
        // The tolerance is relative, a few units in the last place of a double. It needs fabs
        // because the first mean is negative, and no difference can be within a negative
        // tolerance.
        EXPECT_NEAR(data->statistics.mean, c.mean, 1e-15 * std::fabs(c.mean)) << c.name;
        EXPECT_NEAR(data->statistics.standardDeviation, c.sd, 1e-14 * c.sd) << c.name;
        EXPECT_NEAR(data->statistics.skewness, c.skewness, 1e-13) << c.name;
    }
}

// The count is right-aligned in six places. The other texts carry six significant digits, with a
// blank where a minus sign would stand, so 174.21705... becomes " 1.74217E+02".
TEST(ReadRawDataFile, StatisticsTextsAsTheGridShowsThem) {
    TestProject t;
    const auto data = ReadRawDataBytes(t.project, "1\r\n2,5\r\n  -3E2\r\n", "case.txt");
    ASSERT_TRUE(data.has_value());
    const RawDataStatisticsTexts texts = StatisticsTexts(data->statistics);
    EXPECT_EQ(texts.count, "     3");
    EXPECT_EQ(texts.mean, "-9.88333E+01");
    EXPECT_EQ(texts.standardDeviation, " 1.74217E+02");
    EXPECT_EQ(texts.skewness, "-3.84868E-01");
}

// The limit itself is accepted and one value more is refused. Progress must start at 0, never step
// back and end at the maximum; a repeated position would pass.
TEST(ReadRawDataFile, AHundredThousandValuesAndNotOneMore) {
    TestProject accepted;
    std::vector<int> positions;
    const auto data = ReadRawDataBytes(accepted.project, CountingLines(kMaxRawValueCount),
                                       "big.txt", [&](int position, int maximum) {
                                           EXPECT_EQ(maximum, kMaxRawValueCount);
                                           positions.push_back(position);
                                       });
    ASSERT_TRUE(data.has_value());
    EXPECT_EQ(data->statistics.count, kMaxRawValueCount);
    // The sum 5000050000 and the quotient are both exact in a double, so no tolerance is needed.
    EXPECT_EQ(data->statistics.mean, 50000.5);
    EXPECT_EQ(positions.front(), 0);
    EXPECT_EQ(positions.back(), kMaxRawValueCount);
    EXPECT_TRUE(std::is_sorted(positions.begin(), positions.end()));

    for (bool czech : {false, true}) {
        TestProject refused(czech);
        EXPECT_FALSE(
            ReadRawDataBytes(refused.project, CountingLines(kMaxRawValueCount + 1), "big.txt")
                .has_value());
        ExpectOneError(refused, czech ? "Počet měřěných údajů je > 100000 !"
                                      : "Number of measurement datas is 100000 !");
    }
}

// The message quotes the line after commas have become points: "1,000.5" is shown as "1.000.5",
// which has two points and is no number. Lines count from 1 in file order. A blank after the
// number makes the line invalid, while blanks before it are accepted in the tests above.
TEST(ReadRawDataFile, InvalidLineIsNamedWithItsNumberAfterTheCommaStep) {
    struct Case {
        std::string bytes;
        bool czech;
        std::string message;
    };
    const std::vector<Case> cases = {
        {"1\r\n2.5 \r\n3\r\n", false,
         "Invalid number input - Eps : \r\n\r\n!\r\n\r\n\tLine 2 : 2.5 "},
        {"1\r\n2\r\n1,000.5\r\n", true,
         "V souboru nebylo zadáno platné číslo!\r\n\r\n\tLine 3 : 1.000.5"},
        {"1\r\nd\xC3\xA9lka 3,5\r\n", false,
         "Invalid number input - Eps : \r\n\r\n!\r\n\r\n\tLine 2 : délka 3.5"},
    };
    for (const Case& c : cases) {
        TestProject t(c.czech);
        EXPECT_FALSE(ReadRawDataBytes(t.project, c.bytes, "bad.txt").has_value());
        ExpectOneError(t, c.message);
    }
}

// The 5000 letters contain no line break and so form one line. The message keeps the first 200 and
// adds a blank and an ellipsis.
TEST(ReadRawDataFile, AnOverlongInvalidLineIsShownByItsBeginning) {
    // A picture chosen by mistake must not fill the screen with one "line".
    TestProject t;
    EXPECT_FALSE(ReadRawDataBytes(t.project, std::string(5000, 'x'), "photo.jpg").has_value());
    ExpectOneError(t, "Invalid number input - Eps : \r\n\r\n!\r\n\r\n\tLine 1 : " +
                          std::string(200, 'x') + " …");
}

TEST(ReadRawDataFile, WindowsCodePageLineIsShownInItsOwnLetters) {
    TestProject t;
    EXPECT_FALSE(ReadRawDataFile(t.project, kFixtures / "windows1250_invalid_line.txt"));
    // The expected text is UTF-8, so the line has to be converted before it is put into the
    // message.
    ExpectOneError(t, "Invalid number input - Eps : \r\n\r\n!\r\n\r\n\tLine 3 : délka 3");
}

// Three values are the least a file may hold, so two are the nearest refused case.
TEST(ReadRawDataFile, TooFewValues) {
    for (bool czech : {false, true}) {
        TestProject t(czech);
        EXPECT_FALSE(ReadRawDataBytes(t.project, "1\r\n2\r\n", "two.txt").has_value());
        ExpectOneError(t, czech ? "Počet měřěných údajů je < 3 ! !"
                                : "Number of measurement datas is < 3 ! !");
    }
    // An empty file also gives exactly one message; its wording is left open here.
    TestProject empty;
    EXPECT_FALSE(ReadRawDataBytes(empty.project, "", "empty.txt").has_value());
    ASSERT_EQ(empty.Messages().size(), 1u);
}

TEST(ReadRawDataFile, MissingFileNamesItsFullPath) {
    TestProject t;
    const std::filesystem::path missing = kFixtures / "no_such_file.txt";
    EXPECT_FALSE(ReadRawDataFile(t.project, missing).has_value());
    ExpectOneError(t, "File " + missing.string() + " does  n o t  e x i s t !");

    // A path that leads to a folder is refused with the same message as a missing file, here in
    // Czech.
    TestProject folder(true);
    EXPECT_FALSE(ReadRawDataFile(folder.project, kFixtures).has_value());
    ExpectOneError(folder, "Soubor " + kFixtures.string() + "  n e e x i s t u j e  !");
}

// The range is judged on the six-digit texts, not on the doubles: 1 and 1.000002 differ, yet both
// become 1.00000.
TEST(ReadRawDataFile, ValuesWithoutASixDigitRangeAreRefused) {
    // Both extremes show as « 1.00000E+00»: a histogram between them would have no width.
    for (const char* bytes : {"1\r\n1\r\n1\r\n", "1\r\n1.000001\r\n1.000002\r\n"}) {
        TestProject t;
        EXPECT_FALSE(ReadRawDataBytes(t.project, bytes, "flat.txt").has_value()) << bytes;
        ASSERT_EQ(t.Messages().size(), 1u);
        EXPECT_NE(t.Messages()[0].text.find("MinX =  1.00000E+00"), std::string::npos);
    }
    // The opposite case: each value fits a double, but the width 2E308 exceeds the largest double,
    // about 1.8E308.
    TestProject wide;
    EXPECT_FALSE(ReadRawDataBytes(wide.project, "-1E308\r\n0\r\n1E308\r\n", "wide.txt"));
    ASSERT_EQ(wide.Messages().size(), 1u);
}

}  // namespace
}  // namespace ferrolyt
