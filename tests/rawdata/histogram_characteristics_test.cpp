// The characteristics summary of a histogram: its values and its exact layout in both languages.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "rawdata/HistogramCharacteristics.h"
#include "texts/MessageTexts.h"

namespace ferrolyt {
namespace {

Language InLanguage(bool czech) {
    Language language;
    language.czech = czech;
    return language;
}

// Splits at each CR LF without keeping it. The piece after the last one is added even when empty,
// so "a\r\n" gives {"a", ""} and a text without any CR LF comes back as one line.
std::vector<std::string> Lines(const std::string& text) {
    std::vector<std::string> lines;
    std::size_t from = 0;
    for (auto at = text.find("\r\n"); at != std::string::npos; at = text.find("\r\n", from)) {
        lines.push_back(text.substr(from, at - from));
        from = at + 2;
    }
    lines.push_back(text.substr(from));  // after the last CR LF: empty
    return lines;
}

// Pads by characters, not bytes: UTF-8 continuation bytes (10xxxxxx) are not counted, so "Součet
// četností" counts as 15 although it takes 18 bytes, and gets 15 blanks to reach 30. The words
// must not be longer than the wanted width, because the unsigned subtraction would wrap round.
std::string Padded(std::string words, std::size_t characters) {
    std::size_t count = 0;
    for (char c : words) count += (static_cast<unsigned char>(c) & 0xC0) != 0x80 ? 1 : 0;
    return words + std::string(characters - count, ' ');
}

// Class values 1, 2, 3 with probabilities 1/4, 1/2, 1/4 from four observations: mean 2, variance
// 1/2, mean absolute deviation 1/2, skewness 0, excess kurtosis 0.5/0.25 - 3 = -1 (by hand).
const std::vector<double> kSymmetric = {0.25, 0.5, 0.25};

// The class values run from 1 to 3 in steps of 1, so the outer edges lie half a step further out,
// at 0.5 and 3.5. The cumulative probability goes 0.25, 0.75, passing one half in the second
// class, hence the median 2. Results that binary fractions hold exactly are compared with
// EXPECT_EQ.
TEST(ComputeCharacteristics, ValuesOfASmallSymmetricHistogram) {
    const HistogramCharacteristics c = ComputeCharacteristics(kSymmetric, 3, 1, 3, 4);
    EXPECT_EQ(c.lowerEdge, 0.5);
    EXPECT_EQ(c.upperEdge, 3.5);
    EXPECT_EQ(c.mean, 2.0);
    EXPECT_EQ(c.variance, 0.5);
    EXPECT_EQ(c.meanAbsoluteDeviation, 0.5);
    EXPECT_DOUBLE_EQ(c.variation, 100 * std::sqrt(0.5) / 2);
    EXPECT_EQ(c.skewness, 0.0);
    EXPECT_DOUBLE_EQ(c.excessKurtosis, -1.0);
    EXPECT_EQ(c.median, " 2.00000E+00");
    EXPECT_EQ(c.mode, " 2.00000E+00");
}

TEST(CharacteristicsText, LayoutLineByLineInBothLanguages) {
    struct Case {
        bool czech;
        std::vector<std::string> labels;  // unpadded
        // Counted in characters. It equals the length of the longest label, the kurtosis one: 30
        // in Czech and 33 in English, so that label gets no blanks at all.
        std::size_t width;
        std::string countTabs;  // before the interval count and the variance
    };
    const std::vector<Case> cases = {
        {true,
         {"Min", "Max", "Počet intervalů", "Součet četností", "Střední hodnota", "Rozptyl",
          "Směrodatná odchylka", "Průměrná (střední) odchylka", "Variační koeficient [%]",
          "Koeficient šikmosti", "Koeficient koncentrace", "Koeficient špičatosti (excesu)"},
         30,
         "\t\t"},
        {false,
         {"Min", "Max", "Number of intervals", "frequency numbers", "Average", "Dispersion",
          "standard deviation", "Average (central) deviation", "Coefficient of variation [%]",
          "Coefficient of skewness", "Coefficient of concentration",
          "Coefficient of kurtosis (express)"},
         33,
         "\t"},
    };
    for (const Case& c : cases) {
        const Language language = InLanguage(c.czech);
        const std::string title = TextCis(language, 210);
        const auto L = [&](int i) {
            return Padded(c.labels[static_cast<std::size_t>(i)], c.width);
        };
        const std::string rule(40, '_');
        // One entry for each line, in order. The numbers follow from kSymmetric: four
        // observations, standard deviation sqrt(0.5) = 0.707107, and variation 100 * 0.707107 / 2
        // = 35.3553. A blank stands where a negative number has its minus sign. The two empty
        // strings at the end mean that the text closes with two CR LF.
        const std::vector<std::string> expected = {
            title,
            rule,
            "",
            TextCis(language, 81),
            "",
            L(0) + "\t\t" + " 5.00000E-01",
            L(1) + "\t\t" + " 3.50000E+00",
            L(2) + c.countTabs + std::string(13, ' ') + "       3",
            L(3) + "\t" + " 4.00000E+00",
            L(4) + "\t" + " 2.00000E+00",
            L(5) + c.countTabs + " 5.00000E-01",
            L(6) + "\t" + " 7.07107E-01",
            L(7) + "\t" + " 5.00000E-01",
            L(8) + "\t" + " 3.53553E+01",
            L(9) + "\t" + " 0.00000E+00",
            L(10) + "\t" + " 2.00000E+00",  // concentration = excess kurtosis + 3
            L(11) + "\t" + "-1.00000E+00",
            "",
            rule,
            "",
            "\t   M e d i a n    \t 2.00000E+00",
            "\t   M o d e        \t 2.00000E+00",
            "",
            "",
        };
        const std::vector<std::string> lines =
            Lines(CharacteristicsText(language, title, kSymmetric, 3, 1, 3, 4));
        // Must stop the test on a mismatch, since the loop below indexes expected by the positions
        // of lines.
        ASSERT_EQ(lines.size(), expected.size()) << (c.czech ? "Czech" : "English");
        for (std::size_t i = 0; i < lines.size(); ++i) {
            EXPECT_EQ(lines[i], expected[i]) << (c.czech ? "Czech" : "English") << " line " << i;
        }
    }
}

// The blanks do not shrink by one for each digit, so the count does not end in a fixed column:
// with the seven fixed blanks, one digit ends 21 characters after the tabs, two digits 20, and
// three or four digits 19.
TEST(CharacteristicsText, IntervalCountPaddingByItsDigits) {
    struct Case {
        int n;
        std::size_t blanks;
    };
    for (const Case& c :
         std::vector<Case>{{5, 13}, {9, 13}, {10, 11}, {99, 11}, {100, 9}, {999, 9}, {1000, 8}}) {
        // Equal probabilities that add up to 1 within rounding; only the number of classes matters
        // here.
        const std::vector<double> uniform(static_cast<std::size_t>(c.n), 1.0 / c.n);
        const std::vector<std::string> lines =
            Lines(CharacteristicsText(InLanguage(true), "T", uniform, c.n, 0, 1, c.n));
        // Index 7 is the interval count: title, rule, blank, heading, blank, Min and Max come
        // before it.
        EXPECT_EQ(lines[7], Padded("Počet intervalů", 30) + "\t\t" + std::string(c.blanks, ' ') +
                                "       " + std::to_string(c.n))
            << c.n;
    }
}

// With two classes the explanation is the whole result, with no table around it, in both
// languages.
TEST(CharacteristicsText, TwoClassesGetTheRawDataExplanation) {
    for (bool czech : {false, true}) {
        const Language language = InLanguage(czech);
        EXPECT_EQ(CharacteristicsText(language, "T", std::vector<double>{0.5, 0.5}, 2, 0, 1, 2),
                  TextCis(language, 215));
    }
}

TEST(RawDataCharacteristicsTitle, ParametricOnlyWithAChosenType) {
    const Language english = InLanguage(false);
    EXPECT_EQ(RawDataCharacteristicsTitle(english, ""), TextCis(english, 210));
    EXPECT_EQ(RawDataCharacteristicsTitle(english, "Weibull"),
              "Characteristics of the histogram with parametric probability distribution : "
              "Weibull");
}

}  // namespace
}  // namespace ferrolyt
