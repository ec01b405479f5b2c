/*
 * Converts text to real numbers and 32-bit integers, giving nothing for text outside the accepted
 * grammar or range. Real texts are trimmed, optionally given a decimal point for their first
 * comma, and checked by IsRealNumberText before the C library converts them under the "C" locale.
 * The check must come first because the library alone would also take "inf", "nan" or a number
 * with other text behind it. Integers are accumulated digit by digit without the library.
 */
#include "texts/NumberText.h"

#include <locale.h>

#include <cerrno>
#include <cfenv>
#include <cmath>
#include <cstdlib>
#include <string>

namespace ferrolyt {
namespace {

bool IsDigit(char c) {
    return c >= '0' && c <= '9';
}

bool IsHexDigit(char c) {
    return IsDigit(c) || (c >= 'a' && c <= 'f') || (c >= 'A' && c <= 'F');
}

int HexValue(char c) {
    if (IsDigit(c)) return c - '0';
    // Valid only for characters IsHexDigit accepts; lower-case letters lie above upper-case ones,
    // so one comparison separates them.
    return (c >= 'a' ? c - 'a' : c - 'A') + 10;
}

std::string_view WithoutLeadingBlanks(std::string_view text) {
    while (!text.empty() && text.front() == ' ') text.remove_prefix(1);
    return text;
}

std::size_t CountDigits(std::string_view text, std::size_t from) {
    std::size_t end = from;
    while (end < text.size() && IsDigit(text[end])) ++end;
    return end - from;
}

// [+|-] mantissa [(E|e) [+|-] digits] and nothing else. The strict mantissa is digits [. digits];
// the platform's also takes "digits." and ". digits".
bool IsRealNumberText(std::string_view text, bool platformFloat) {
    std::size_t at = 0;
    if (at < text.size() && (text[at] == '+' || text[at] == '-')) ++at;
    const std::size_t whole = CountDigits(text, at);
    at += whole;
    std::size_t fraction = 0;
    if (at < text.size() && text[at] == '.') {
        fraction = CountDigits(text, ++at);
        at += fraction;
        if (!platformFloat && (whole == 0 || fraction == 0)) return false;
    }
    // Refuses an empty text, a lone sign and, under the platform's rule, a lone ".".
    if (whole + fraction == 0) return false;
    if (at < text.size() && (text[at] == 'E' || text[at] == 'e')) {
        ++at;
        if (at < text.size() && (text[at] == '+' || text[at] == '-')) ++at;
        const std::size_t exponent = CountDigits(text, at);
        if (exponent == 0) return false;
        at += exponent;
    }
    // Anything left over makes the text no number: in "1,5" the scan stops at the comma, at 1 of
    // 3.
    return at == text.size();
}

// Saves the floating-point exception flags when constructed and puts them back when destroyed,
// which hides whatever was raised in between. It has to be a named local declared before the
// conversion; a temporary would restore the flags too early.
class KeepFloatingPointFlags {
  public:
    KeepFloatingPointFlags() { std::fegetexceptflag(&saved_, FE_ALL_EXCEPT); }
    ~KeepFloatingPointFlags() { std::fesetexceptflag(&saved_, FE_ALL_EXCEPT); }
    KeepFloatingPointFlags(const KeepFloatingPointFlags&) = delete;
    KeepFloatingPointFlags& operator=(const KeepFloatingPointFlags&) = delete;

  private:
    std::fexcept_t saved_;
};

// The "C" locale as an object: the process locale may have a decimal comma and must neither
// decide a conversion nor be changed for one.
locale_t ClassicLocale() {
    // Created once, on first use, and kept for the life of the process.
    static const locale_t classic = newlocale(LC_ALL_MASK, "C", static_cast<locale_t>(nullptr));
    return classic;
}

// The checked text of a real number, ready for the C library's conversion; nothing when the
// text is no number in the grammar the options choose.
std::optional<std::string> RealNumberText(std::string_view text, RealTextOptions options) {
    // An owned copy is needed because the C conversion expects a terminating null, which a
    // string_view does not promise. With the comma option "1,5" becomes "1.5", while "1,234,5"
    // becomes "1.234,5" and fails the grammar.
    std::string copy = options.firstCommaIsPoint ? WithFirstCommaAsPoint(WithoutLeadingBlanks(text))
                                                 : std::string(WithoutLeadingBlanks(text));
    if (options.platformFloat) {
        while (!copy.empty() && copy.back() == ' ') copy.pop_back();
    }
    if (!IsRealNumberText(copy, options.platformFloat)) return std::nullopt;
    return copy;
}

}  // namespace

std::string WithFirstCommaAsPoint(std::string_view text) {
    std::string copy(text);
    if (const auto comma = copy.find(','); comma != std::string::npos) copy[comma] = '.';
    return copy;
}

std::optional<double> ParseRealText(std::string_view text, RealTextOptions options) {
    const std::optional<std::string> number = RealNumberText(text, options);
    if (!number) return std::nullopt;
    const KeepFloatingPointFlags keepFlags;
    errno = 0;
    const double value = strtod_l(number->c_str(), nullptr, ClassicLocale());
    // Tests the result and not errno, since a range error may also report underflow: "1E400"
    // overflows and is refused, while "1E-400" becomes zero and is kept.
    if (std::isinf(value)) return std::nullopt;
    return value;
}

std::optional<long double> ParseExtendedText(std::string_view text, RealTextOptions options) {
    const std::optional<std::string> number = RealNumberText(text, options);
    if (!number) return std::nullopt;
    const KeepFloatingPointFlags keepFlags;
    errno = 0;
    const long double value = strtold_l(number->c_str(), nullptr, ClassicLocale());
    if (std::isinf(value)) return std::nullopt;
    return value;
}

std::optional<std::int32_t> ParseIntegerText(std::string_view text) {
    text = WithoutLeadingBlanks(text);
    bool negative = false;
    if (!text.empty() && (text.front() == '+' || text.front() == '-')) {
        negative = text.front() == '-';
        text.remove_prefix(1);
    }
    bool hexadecimal = false;
    // The sign has already been removed, so it stands before the prefix: "-$10" is -16. A prefix
    // with no digits leaves an empty text, refused below.
    if (text.starts_with("0x") || text.starts_with("0X")) {
        hexadecimal = true;
        text.remove_prefix(2);
    } else if (text.starts_with('$') || text.starts_with('x') || text.starts_with('X')) {
        hexadecimal = true;
        text.remove_prefix(1);
    }
    if (text.empty()) return std::nullopt;

    std::uint64_t magnitude = 0;
    if (hexadecimal) {
        for (char c : text) {
            if (!IsHexDigit(c)) return std::nullopt;
            magnitude = magnitude * 16 + static_cast<std::uint64_t>(HexValue(c));
            // Checking after each digit keeps the 64-bit magnitude from overflowing however long
            // the text is, and lets any number of leading zeros through.
            if (magnitude > 0xFFFFFFFFu) return std::nullopt;
        }
        const auto pattern = static_cast<std::uint32_t>(magnitude);
        // Negating as unsigned wraps without undefined behaviour: "-$FFFFFFFF" gives 1 and
        // "-$80000000" stays -2147483648.
        return static_cast<std::int32_t>(negative ? 0u - pattern : pattern);
    }
    // The negative side reaches one further: "-2147483648" is accepted, "2147483648" is not.
    const std::uint64_t limit = negative ? std::uint64_t{1} << 31 : (std::uint64_t{1} << 31) - 1;
    for (char c : text) {
        if (!IsDigit(c)) return std::nullopt;
        magnitude = magnitude * 10 + static_cast<std::uint64_t>(c - '0');
        if (magnitude > limit) return std::nullopt;
    }
    // Widened before negating, because 2147483648 itself does not fit in 32 bits.
    const auto value = static_cast<std::int64_t>(magnitude);
    return static_cast<std::int32_t>(negative ? -value : value);
}

std::string IntegerConversionErrorText(std::string_view text) {
    return "'" + std::string(text) + "' is not a valid integer value";
}

std::string RealConversionErrorText(std::string_view text) {
    return "'" + std::string(text) + "' is not a valid floating point value";
}

}  // namespace ferrolyt
