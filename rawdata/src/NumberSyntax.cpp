#include "rawdata/NumberSyntax.h"

#include <locale.h>

#include <cerrno>
#include <charconv>
#include <cmath>
#include <cstdlib>
#include <limits>

#include "tessalib/tessalib.hpp"

namespace ferrolyt {
namespace {

bool IsDigit(char c) {
    return c >= '0' && c <= '9';
}

std::size_t CountDigits(std::string_view text, std::size_t from) {
    std::size_t end = from;
    while (end < text.size() && IsDigit(text[end])) ++end;
    return end - from;
}

std::string_view WithoutLeadingBlanks(std::string_view text) {
    while (!text.empty() && text.front() == ' ') text.remove_prefix(1);
    return text;
}

// [+|-] digits [. digits] [(E|e) [+|-] digits] and nothing else.
bool IsRealNumberText(std::string_view text) {
    std::size_t at = 0;
    if (at < text.size() && (text[at] == '+' || text[at] == '-')) ++at;
    std::size_t digits = CountDigits(text, at);
    if (digits == 0) return false;
    at += digits;
    if (at < text.size() && text[at] == '.') {
        digits = CountDigits(text, ++at);
        if (digits == 0) return false;
        at += digits;
    }
    if (at < text.size() && (text[at] == 'E' || text[at] == 'e')) {
        ++at;
        if (at < text.size() && (text[at] == '+' || text[at] == '-')) ++at;
        digits = CountDigits(text, at);
        if (digits == 0) return false;
        at += digits;
    }
    return at == text.size();
}

// The "C" locale as an object: the process locale may have a decimal comma and must not be
// changed for a conversion.
locale_t ClassicLocale() {
    static const locale_t classic = newlocale(LC_ALL_MASK, "C", static_cast<locale_t>(nullptr));
    return classic;
}

}  // namespace

std::string WithDecimalPoint(std::string_view line) {
    std::string text(line);
    if (const auto comma = text.find(','); comma != std::string::npos) text[comma] = '.';
    return text;
}

std::optional<double> ParseRealNumber(std::string_view text) {
    text = WithoutLeadingBlanks(text);
    if (!IsRealNumberText(text)) return std::nullopt;
    if (text.front() == '+') text.remove_prefix(1);  // from_chars takes a "-" only

    double value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error == std::errc{}) return value;
    // Out of range one way or the other: an underflow is still the number that was meant.
    const std::string copy(text);
    errno = 0;
    value = strtod_l(copy.c_str(), nullptr, ClassicLocale());
    if (std::isinf(value)) return std::nullopt;
    return value;
}

std::optional<double> ReadRawDataLine(std::string_view line) {
    if (line.empty()) return 0.0;
    return ParseRealNumber(WithDecimalPoint(line));
}

std::optional<std::int32_t> ParseWholeNumber(std::string_view text) {
    text = WithoutLeadingBlanks(text);
    bool negative = false;
    if (!text.empty() && (text.front() == '+' || text.front() == '-')) {
        negative = text.front() == '-';
        text.remove_prefix(1);
    }
    if (text.empty() || CountDigits(text, 0) != text.size()) return std::nullopt;
    std::int64_t magnitude = 0;
    for (char c : text) {
        magnitude = magnitude * 10 + (c - '0');
        if (magnitude > std::int64_t{std::numeric_limits<std::int32_t>::max()} + 1) {
            return std::nullopt;
        }
    }
    const std::int64_t value = negative ? -magnitude : magnitude;
    if (value > std::numeric_limits<std::int32_t>::max()) return std::nullopt;
    return static_cast<std::int32_t>(value);
}

double ValueOfShownText(std::string_view text) {
    return ParseRealNumber(text).value_or(0.0);
}

double SixDigitValue(double value) {
    return ValueOfShownText(tessalib::StrNaCarku(value));
}

}  // namespace ferrolyt
