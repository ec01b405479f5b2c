#include "number_layouts.h"

#include <algorithm>
#include <cfenv>
#include <charconv>
#include <clocale>
#include <cmath>
#include <cstdio>
#include <cstdlib>

namespace tessalib::internal {
namespace {

// Rounding rule of every layout: the digits are cut from the *exact* decimal expansion of the
// binary value and the magnitude is rounded up exactly when the first dropped digit is 5 or more.
// So 1.125 (exact in binary) gives 1.13 at three digits, where printf's ties-to-even gives 1.12,
// and 2.675 (in binary 2.67499999999999982…) gives 2.67. Rounding an already rounded 17-digit
// text instead would turn such near-halves into halves and round them the other way.
//
// No layout keeps more than 18 digits, so the exact leading 40 digits are always enough to see
// the first dropped one.
constexpr int kExactDigits = 40;

// value = 0.d1 d2 d3 … × 10^pointPosition; no digits means zero.
struct DecimalDigits {
    bool negative = false;
    std::string digits;
    int pointPosition = 0;
};

// glibc's printf honours the rounding mode, so under round-toward-zero it writes the leading
// digits of the exact expansion, cut and not rounded. The caller's floating-point environment
// (its rounding mode and the exception flags it may be about to test) is put back untouched.
DecimalDigits ExactLeadingDigits(long double x) {
    DecimalDigits result;
    result.negative = std::signbit(x);
    if (x == 0.0L) return result;

    char buffer[96];
    std::fenv_t callerEnvironment;
    std::fegetenv(&callerEnvironment);
    std::fesetround(FE_TOWARDZERO);
    std::snprintf(buffer, sizeof buffer, "%.*Le", kExactDigits - 1, std::fabs(x));
    std::fesetenv(&callerEnvironment);

    // "d<separator>ddd…e±x": the separator is the locale's and may be several bytes long.
    std::string_view text(buffer);
    const auto exponentAt = text.find('e');
    for (char c : text.substr(0, exponentAt)) {
        if (c >= '0' && c <= '9') result.digits.push_back(c);
    }
    auto exponentText = text.substr(exponentAt + 1);
    if (!exponentText.empty() && exponentText.front() == '+') exponentText.remove_prefix(1);
    int exponent = 0;
    std::from_chars(exponentText.data(), exponentText.data() + exponentText.size(), exponent);
    result.pointPosition = exponent + 1;
    return result;
}

// Keeps `count` significant digits (none or fewer: the value may round to zero or up to a single
// 1 one place higher).
void RoundToDigits(DecimalDigits& value, int count) {
    if (value.digits.empty() || count >= static_cast<int>(value.digits.size())) return;
    if (count < 0) {
        value.digits.clear();
        return;
    }
    const bool roundUp = value.digits[static_cast<std::size_t>(count)] >= '5';
    value.digits.resize(static_cast<std::size_t>(count));
    if (!roundUp) return;
    auto position = value.digits.size();
    while (position > 0 && value.digits[position - 1] == '9') value.digits[--position] = '0';
    if (position > 0) {
        ++value.digits[position - 1];
    } else {
        // 9.99… became 10.0…: one more integer digit, the same number of significant ones.
        value.digits.insert(value.digits.begin(), '1');
        if (count > 0) value.digits.pop_back();
        ++value.pointPosition;
    }
}

// Digit `index` of the kept digits, "0" past their end.
char DigitAt(const DecimalDigits& value, int index) {
    return index >= 0 && index < static_cast<int>(value.digits.size())
               ? value.digits[static_cast<std::size_t>(index)]
               : '0';
}

std::string NonFiniteName(long double x) {
    if (std::isnan(x)) return "NAN";
    return std::signbit(x) ? "-INF" : "INF";
}

std::string SignOf(const DecimalDigits& value) {
    return value.negative && !value.digits.empty() ? "-" : "";
}

void DropTrailingZeros(DecimalDigits& value) {
    while (!value.digits.empty() && value.digits.back() == '0') value.digits.pop_back();
}

// "d.dddE-x" of the general layout: no "+" and no padding in the exponent.
std::string GeneralExponentForm(const DecimalDigits& value, std::string_view separator) {
    std::string text = SignOf(value);
    text += value.digits.front();
    if (value.digits.size() > 1) {
        text += separator;
        text += std::string_view(value.digits).substr(1);
    }
    text += 'E';
    text += std::to_string(value.pointPosition - 1);
    return text;
}

}  // namespace

std::string Scientific(long double x, int precision, int exponentDigits,
                       std::string_view separator) {
    if (!std::isfinite(x)) return NonFiniteName(x);
    precision = std::clamp(precision, 2, 18);
    exponentDigits = std::max(exponentDigits, 1);

    DecimalDigits value = ExactLeadingDigits(x);
    RoundToDigits(value, precision);
    // Zero is written with exponent 0, not the 1 its point position would give.
    const int exponent = value.digits.empty() ? 0 : value.pointPosition - 1;

    std::string text = SignOf(value);
    text += DigitAt(value, 0);
    text += separator;
    for (int i = 1; i < precision; ++i) text += DigitAt(value, i);
    text += 'E';
    text += exponent < 0 ? '-' : '+';
    const std::string exponentText = std::to_string(std::abs(exponent));
    text.append(static_cast<std::size_t>(
                    std::max(0, exponentDigits - static_cast<int>(exponentText.size()))),
                '0');
    text += exponentText;
    return text;
}

std::string Fixed(long double x, int precision, int decimals, std::string_view separator) {
    if (!std::isfinite(x)) return NonFiniteName(x);
    precision = std::clamp(precision, 2, 18);
    decimals = std::clamp(decimals, 0, 18);

    DecimalDigits value = ExactLeadingDigits(x);
    if (!value.digits.empty()) {
        RoundToDigits(value, std::min(precision, value.pointPosition + decimals));
    }
    // Only a value rounded to `precision` digits can reach here, so these are its general digits.
    if (!value.digits.empty() && value.pointPosition > precision) {
        DropTrailingZeros(value);
        return GeneralExponentForm(value, separator);
    }

    // A value that rounds to zero loses its minus sign (SignOf sees no digits).
    std::string text = SignOf(value);
    if (value.digits.empty() || value.pointPosition <= 0) {
        text += '0';
    } else {
        for (int i = 0; i < value.pointPosition; ++i) text += DigitAt(value, i);
    }
    if (decimals > 0) {
        text += separator;
        const int first = value.digits.empty() ? 0 : value.pointPosition;
        for (int i = 0; i < decimals; ++i) {
            text += value.digits.empty() ? '0' : DigitAt(value, first + i);
        }
    }
    return text;
}

std::string General(long double x, std::string_view separator) {
    if (!std::isfinite(x)) return NonFiniteName(x);
    DecimalDigits value = ExactLeadingDigits(x);
    if (value.digits.empty()) return "0";
    RoundToDigits(value, 15);
    DropTrailingZeros(value);

    // 0.0001 <= |x| < 1E15 after rounding.
    if (value.pointPosition < -3 || value.pointPosition > 15) {
        return GeneralExponentForm(value, separator);
    }
    const int digitCount = static_cast<int>(value.digits.size());
    std::string text = SignOf(value);
    if (value.pointPosition <= 0) {
        text += '0';
    } else {
        for (int i = 0; i < value.pointPosition; ++i) text += DigitAt(value, i);
    }
    if (digitCount > value.pointPosition) {
        text += separator;
        for (int i = value.pointPosition; i < digitCount; ++i) text += DigitAt(value, i);
    }
    return text;
}

std::string LocaleDecimalSeparator() {
    const std::lconv* conventions = std::localeconv();
    if (conventions == nullptr || conventions->decimal_point == nullptr ||
        *conventions->decimal_point == '\0') {
        return ".";
    }
    return conventions->decimal_point;
}

std::size_t CharacterCount(std::string_view text) {
    return static_cast<std::size_t>(std::count_if(text.begin(), text.end(), [](char c) {
        return (static_cast<unsigned char>(c) & 0xC0) != 0x80;
    }));
}

std::string PadLeft(std::string_view text, std::size_t width) {
    const std::size_t length = CharacterCount(text);
    std::string padded(length < width ? width - length : 0, ' ');
    padded += text;
    return padded;
}

std::string PadRight(std::string_view text, std::size_t width) {
    const std::size_t length = CharacterCount(text);
    std::string padded(text);
    padded.append(length < width ? width - length : 0, ' ');
    return padded;
}

}  // namespace tessalib::internal
