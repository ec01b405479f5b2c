#include "rawdata/RawDataListing.h"

#include <algorithm>
#include <charconv>
#include <clocale>
#include <cmath>
#include <cstdio>

#include "tessalib/tessalib.hpp"

namespace ferrolyt {
namespace {

constexpr int kDecimals = 5;
constexpr int kSignificantDigits = 14;
// A double of 1 or more has no binary digit below 2^-52, so 52 decimals hold it exactly.
constexpr int kExactDecimals = 52;

// Five decimals of a value of at least 1, cut from its exact decimal expansion and rounded up on
// a 5 in the first dropped digit (the rule of every number text of the program; to_chars with five
// decimals would round exact halves such as 1.015625 to even).
std::string FixedFiveDecimals(double value, std::string_view separator) {
    char buffer[400];
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, value,
                                      std::chars_format::fixed, kExactDecimals);
    const std::string_view exact(buffer, static_cast<std::size_t>(result.ptr - buffer));
    const auto point = exact.find('.');
    std::string digits(exact.substr(0, point));
    int integerDigits = static_cast<int>(digits.size());
    digits += exact.substr(point + 1);

    const auto kept =
        static_cast<std::size_t>(std::min(kSignificantDigits, integerDigits + kDecimals));
    const bool roundUp = digits[kept] >= '5';
    digits.resize(kept);
    if (roundUp) {
        auto at = digits.size();
        while (at > 0 && digits[at - 1] == '9') digits[--at] = '0';
        if (at > 0) {
            ++digits[at - 1];
        } else {
            digits.insert(digits.begin(), '1');  // 9.999995 became 10.00000
            ++integerDigits;
        }
    }

    if (integerDigits > kSignificantDigits) {
        // More integer digits than significant ones: d.dddE<exponent>, trailing zeros dropped.
        digits.resize(kSignificantDigits);
        while (digits.size() > 1 && digits.back() == '0') digits.pop_back();
        std::string text(1, digits.front());
        if (digits.size() > 1) text.append(separator).append(digits, 1);
        return text + "E" + std::to_string(integerDigits - 1);
    }
    std::string text = digits.substr(0, static_cast<std::size_t>(integerDigits));
    text += separator;
    for (int i = 0; i < kDecimals; ++i) {
        const auto at = static_cast<std::size_t>(integerDigits + i);
        text += at < digits.size() ? digits[at] : '0';
    }
    return text;
}

}  // namespace

std::string RawValueText(double value, std::string_view decimalSeparator) {
    if (value < 1.0 || !std::isfinite(value)) return tessalib::StrNaCarku(value);
    return FixedFiveDecimals(value, decimalSeparator);
}

std::string RawValueLine(double value, int position, std::string_view decimalSeparator) {
    char number[16];
    std::snprintf(number, sizeof number, "%06d", position);
    return RawValueText(value, decimalSeparator) + "  |  " + number;
}

std::string SortedValuesListing(std::span<const double> sortedValues,
                                std::string_view decimalSeparator) {
    std::string listing;
    listing.reserve(sortedValues.size() * 28);
    int position = 0;
    for (double value : sortedValues) {
        if (position > 0) listing += '\n';
        listing += RawValueLine(value, ++position, decimalSeparator);
    }
    return listing;
}

std::string LocaleDecimalSeparator() {
    const std::lconv* conventions = std::localeconv();
    if (conventions == nullptr || conventions->decimal_point == nullptr ||
        *conventions->decimal_point == '\0') {
        return ".";
    }
    return conventions->decimal_point;
}

}  // namespace ferrolyt
