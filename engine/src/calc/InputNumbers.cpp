// Reading the numbers of the input texts. The grammar is the shared library's (its conversions
// show their own error box, so the checks cannot call them): what the checks accept, the run reads.
#include <locale.h>

#include <cerrno>
#include <cfenv>
#include <charconv>
#include <cmath>
#include <cstdlib>
#include <string>

#include "engine/InputChecks.h"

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
    return (c >= 'a' ? c - 'a' : c - 'A') + 10;
}

std::string_view SkipLeadingBlanks(std::string_view text) {
    while (!text.empty() && text.front() == ' ') text.remove_prefix(1);
    return text;
}

std::size_t CountDigits(std::string_view text, std::size_t from) {
    std::size_t end = from;
    while (end < text.size() && IsDigit(text[end])) ++end;
    return end - from;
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

// A check can run while an engine step is waiting for the person (the run applies the checks of
// the interval count and epsilon first); the conversion's overflow and inexact flags must not be
// taken for the step's faults.
class KeepFloatingPointFlags {
  public:
    KeepFloatingPointFlags() { std::fegetenv(&saved_); }
    ~KeepFloatingPointFlags() { std::fesetenv(&saved_); }
    KeepFloatingPointFlags(const KeepFloatingPointFlags&) = delete;
    KeepFloatingPointFlags& operator=(const KeepFloatingPointFlags&) = delete;

  private:
    std::fenv_t saved_;
};

locale_t ClassicLocale() {
    static const locale_t classic = newlocale(LC_ALL_MASK, "C", static_cast<locale_t>(nullptr));
    return classic;
}

}  // namespace

std::optional<double> ParseRealText(std::string_view text) {
    text = SkipLeadingBlanks(text);
    if (!IsRealNumberText(text)) return std::nullopt;
    if (text.front() == '+') text.remove_prefix(1);  // from_chars takes a "-" only
    const KeepFloatingPointFlags keepFlags;
    double value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error == std::errc{} && end == text.data() + text.size()) return value;
    if (error != std::errc::result_out_of_range) return std::nullopt;
    // Out of range either way: an overflow is no number, an underflow the nearest value.
    const std::string copy(text);
    errno = 0;
    value = strtod_l(copy.c_str(), nullptr, ClassicLocale());
    if (std::isinf(value)) return std::nullopt;
    return value;
}

std::optional<std::int32_t> ParseIntegerText(std::string_view text) {
    text = SkipLeadingBlanks(text);
    bool negative = false;
    if (!text.empty() && (text.front() == '+' || text.front() == '-')) {
        negative = text.front() == '-';
        text.remove_prefix(1);
    }
    bool hexadecimal = false;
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
            if (magnitude > 0xFFFFFFFFu) return std::nullopt;
        }
        const auto pattern = static_cast<std::uint32_t>(magnitude);
        return static_cast<std::int32_t>(negative ? 0u - pattern : pattern);
    }
    const std::uint64_t limit = negative ? std::uint64_t{1} << 31 : (std::uint64_t{1} << 31) - 1;
    for (char c : text) {
        if (!IsDigit(c)) return std::nullopt;
        magnitude = magnitude * 10 + static_cast<std::uint64_t>(c - '0');
        if (magnitude > limit) return std::nullopt;
    }
    const auto value = static_cast<std::int64_t>(magnitude);
    return static_cast<std::int32_t>(negative ? -value : value);
}

std::string IntegerConversionErrorText(std::string_view text) {
    return "'" + std::string(text) + "' is not a valid integer value";
}

}  // namespace ferrolyt
