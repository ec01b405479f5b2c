/*
 * Reads numbers from text: an unreadable data line yields no value, an unreadable shown text
 * yields zero, and an empty data line counts as zero.
 */
#include "rawdata/NumberSyntax.h"

#include "tessalib/tessalib.hpp"

namespace ferrolyt {

std::optional<double> ReadRawDataLine(std::string_view line) {
    if (line.empty()) return 0.0;
    return ParseRealText(line, {.firstCommaIsPoint = true});
}

double ValueOfShownText(std::string_view text) {
    return ParseRealText(text).value_or(0.0);
}

double SixDigitValue(double value) {
    return ValueOfShownText(tessalib::StrNaCarku(value));
}

}  // namespace ferrolyt
