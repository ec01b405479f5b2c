/*
 * Computes the measures of position, spread and shape of a class histogram and sets them out as a
 * titled text in Czech or English. The numbers come from ComputeCharacteristics; labels and values
 * are then built as two arrays of twelve that belong together by index alone, so a change of order
 * in one needs the same change in the other. CharacteristicsText joins them line by line with
 * tabs, and adds the median and the mode in a block of their own.
 */
#include "rawdata/HistogramCharacteristics.h"

#include <cmath>

#include "tessalib/tessalib.hpp"
#include "texts/MessageTexts.h"

namespace ferrolyt {
namespace {

// The length in characters of the longest Czech label, the last one; a longer label would stick
// out of the padding.
constexpr std::size_t kCzechLabelWidth = 30;
// Likewise the length of the last English label, the longest of its set.
constexpr std::size_t kEnglishLabelWidth = 33;
const std::string kCrLf = "\r\n";
const std::string kRule(40, '_');

// Counts UTF-8 characters by skipping continuation bytes, those of the form 10xxxxxx. "Počet" has
// six bytes but counts as five, so accented Czech labels get as many blanks as plain ones.
std::size_t CharacterCount(std::string_view text) {
    std::size_t count = 0;
    for (char c : text) count += (static_cast<unsigned char>(c) & 0xC0) != 0x80 ? 1 : 0;
    return count;
}

// The comparison guards the unsigned subtraction: for words longer than the width it would wrap
// round to a huge count. Such words come back unpadded.
std::string PaddedLabel(std::string_view words, std::size_t width) {
    std::string label(words);
    const std::size_t length = CharacterCount(words);
    if (length < width) label.append(width - length, ' ');
    return label;
}

// Blanks in front of the interval count, so that counts of different lengths end near the same
// place in the box's proportional font.
std::string IntervalCountPadding(int n) {
    // A count of 50 gets 11 blanks and one of 1000 gets 8, on top of the seven that ValueTexts
    // puts before the number.
    if (n > 999) return std::string(8, ' ');
    if (n > 99) return std::string(9, ' ');
    if (n > 9) return std::string(11, ' ');
    return std::string(13, ' ');
}

// The order is that of CharacteristicsLabels. The last two entries show one measure in two forms:
// the concentration is the excess plus 3, so an excess of 0, as for a normal distribution, reads 3
// and 0.
std::array<std::string, 12> ValueTexts(const HistogramCharacteristics& c) {
    using tessalib::StrNaCarku1;
    return {StrNaCarku1(c.lowerEdge),
            StrNaCarku1(c.upperEdge),
            "       " + std::to_string(c.intervalCount),
            StrNaCarku1(c.totalFrequency),
            StrNaCarku1(c.mean),
            StrNaCarku1(c.variance),
            StrNaCarku1(c.standardDeviation),
            StrNaCarku1(c.meanAbsoluteDeviation),
            StrNaCarku1(c.variation),
            StrNaCarku1(c.skewness),
            StrNaCarku1(c.excessKurtosis + 3.0),
            StrNaCarku1(c.excessKurtosis)};
}

}  // namespace

// Here min and max are the centres of the first and last class, so n classes span n - 1 steps and
// n must be above 1. With min 1, max 5 and n 5, dx is 1 and the edges are 0.5 and 5.5.
HistogramCharacteristics ComputeCharacteristics(std::span<const double> probabilities, int n,
                                                double min, double max, double totalFrequency) {
    HistogramCharacteristics c;
    const double dx = (max - min) / (n - 1);
    c.lowerEdge = min - dx / 2;
    c.upperEdge = max + dx / 2;
    c.intervalCount = n;
    c.totalFrequency = totalFrequency;
    // The mean comes first because the deviation and shape measures below take it as input; the
    // variation needs the standard deviation as well.
    c.mean = tessalib::PrumerX(probabilities, min, max, n);
    c.variance = tessalib::RozptylX(probabilities, min, max, c.mean, n);
    c.standardDeviation = std::sqrt(c.variance);
    c.meanAbsoluteDeviation = tessalib::StrHodX(probabilities, min, max, c.mean, n);
    c.variation = tessalib::KoefVariX(c.mean, c.standardDeviation);
    c.skewness = tessalib::Skewness(probabilities, min, max, c.mean, totalFrequency, n);
    c.excessKurtosis = tessalib::Kurtosis(probabilities, min, max, c.mean, totalFrequency, n);
    c.median = tessalib::VypMedian(true, probabilities, min, max, n);
    c.mode = tessalib::VypMode(probabilities, min, max, n);
    return c;
}

// Both tables follow the index order of ValueTexts, and each label is padded to its language's
// width.
std::array<std::string, 12> CharacteristicsLabels(const Language& language) {
    static constexpr std::array<std::string_view, 12> kCzech = {"Min",
                                                                "Max",
                                                                "Počet intervalů",
                                                                "Součet četností",
                                                                "Střední hodnota",
                                                                "Rozptyl",
                                                                "Směrodatná odchylka",
                                                                "Průměrná (střední) odchylka",
                                                                "Variační koeficient [%]",
                                                                "Koeficient šikmosti",
                                                                "Koeficient koncentrace",
                                                                "Koeficient špičatosti (excesu)"};
    static constexpr std::array<std::string_view, 12> kEnglish = {
        "Min",
        "Max",
        "Number of intervals",
        "frequency numbers",
        "Average",
        "Dispersion",
        "standard deviation",
        "Average (central) deviation",
        "Coefficient of variation [%]",
        "Coefficient of skewness",
        "Coefficient of concentration",
        "Coefficient of kurtosis (express)"};
    const auto& words = language.czech ? kCzech : kEnglish;
    const std::size_t width = language.czech ? kCzechLabelWidth : kEnglishLabelWidth;
    std::array<std::string, 12> labels;
    for (std::size_t i = 0; i < labels.size(); ++i) labels[i] = PaddedLabel(words[i], width);
    return labels;
}

std::string CharacteristicsText(const Language& language, std::string_view title,
                                std::span<const double> probabilities, int n, double min,
                                double max, double totalFrequency) {
    // With two intervals or fewer a message takes the place of the whole text, which also keeps n
    // - 1 in ComputeCharacteristics from reaching zero.
    if (n <= 2) return TextCis(language, 215);
    const HistogramCharacteristics c =
        ComputeCharacteristics(probabilities, n, min, max, totalFrequency);
    const std::array<std::string, 12> label = CharacteristicsLabels(language);
    const std::array<std::string, 12> value = ValueTexts(c);
    // Czech labels are shorter in the box's font, so some lines need a second tab to reach the
    // column of the values.
    const std::string shortLabelTabs = language.czech ? "\t\t" : "\t";

    std::string text(title);
    text += kCrLf + kRule + kCrLf + kCrLf + TextCis(language, 81) + kCrLf + kCrLf;
    // The two shortest labels take two tabs in both languages.
    text += label[0] + "\t\t" + value[0] + kCrLf;
    text += label[1] + "\t\t" + value[1] + kCrLf;
    text += label[2] + shortLabelTabs + IntervalCountPadding(n) + value[2] + kCrLf;
    text += label[3] + "\t" + value[3] + kCrLf;
    text += label[4] + "\t" + value[4] + kCrLf;
    text += label[5] + shortLabelTabs + value[5] + kCrLf;
    // From index 6 on, one tab is enough in either language.
    for (std::size_t i = 6; i < 12; ++i) text += label[i] + "\t" + value[i] + kCrLf;
    text += kCrLf;
    text += kRule + kCrLf + kCrLf;
    // The median and mode are already texts, so they are added as they are.
    text += "\t   M e d i a n    \t" + c.median + kCrLf;
    text += "\t   M o d e        \t" + c.mode + kCrLf + kCrLf;
    return text;
}

// An empty type name means that no fitted type is shown, and the title is then a complete text;
// otherwise the name is appended to its opening words.
std::string RawDataCharacteristicsTitle(const Language& language, std::string_view fittedTypeName) {
    if (fittedTypeName.empty()) return TextCis(language, 210);
    return TextCis(language, 209) + std::string(fittedTypeName);
}

}  // namespace ferrolyt
