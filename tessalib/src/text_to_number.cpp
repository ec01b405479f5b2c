// Text typed by a user into a number, or the caller's own message in an error box.
//
// The syntax is strict and the same in every locale: blanks may lead, nothing may trail, and the
// decimal separator is always ".". A user's "3,5" is refused rather than read as 3 or 35.
#include <locale.h>

#include <cerrno>
#include <cfenv>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <optional>
#include <string>
#include <string_view>

#include "tessalib/tessalib.h"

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

std::string_view SkipLeadingBlanks(const char* text) {
    std::string_view rest(text != nullptr ? text : "");
    while (!rest.empty() && rest.front() == ' ') rest.remove_prefix(1);
    return rest;
}

std::size_t CountDigits(std::string_view text, std::size_t from) {
    std::size_t end = from;
    while (end < text.size() && IsDigit(text[end])) ++end;
    return end - from;
}

// [+|-] digits [. digits] [(E|e) [+|-] digits] and nothing else. Digits are required before a
// point and after it: ".5" and "5." are refused, like any other half-written number.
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

// The conversions raise overflow, underflow and inexact on their way; those flags belong to the
// caller's arithmetic, which may be about to test them, so they are put back as they were.
class KeepFloatingPointFlags {
  public:
    KeepFloatingPointFlags() { std::fegetenv(&saved_); }
    ~KeepFloatingPointFlags() { std::fesetenv(&saved_); }
    KeepFloatingPointFlags(const KeepFloatingPointFlags&) = delete;
    KeepFloatingPointFlags& operator=(const KeepFloatingPointFlags&) = delete;

  private:
    std::fenv_t saved_;
};

// The "C" locale as an object, so a conversion never depends on (nor changes) the process locale.
locale_t ClassicLocale() {
    static const locale_t classic = newlocale(LC_ALL_MASK, "C", static_cast<locale_t>(nullptr));
    return classic;
}

// A value beyond the type's range is refused; one below its smallest magnitude becomes the
// nearest representable value (a subnormal or zero), which is still the number the user meant.
std::optional<long double> ParseExtended(std::string_view text) {
    const std::string copy(text);  // strtold_l needs the terminating NUL
    const KeepFloatingPointFlags keepFlags;
    errno = 0;
    const long double value = strtold_l(copy.c_str(), nullptr, ClassicLocale());
    if (errno == ERANGE && std::isinf(value)) return std::nullopt;
    return value;
}

std::optional<double> ParseDouble(std::string_view text) {
    if (text.front() == '+') text.remove_prefix(1);  // from_chars takes a "-" only
    const KeepFloatingPointFlags keepFlags;
    double value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error == std::errc{} && end == text.data() + text.size()) return value;
    if (error != std::errc::result_out_of_range) return std::nullopt;
    // Out of range either way: tell an overflow from an underflow.
    const std::string copy(text);
    errno = 0;
    value = strtod_l(copy.c_str(), nullptr, ClassicLocale());
    if (std::isinf(value)) return std::nullopt;
    return value;
}

// Decimal, or hexadecimal after "$", "x", "X", "0x" or "0X". A decimal value must lie in the
// range of a 32-bit integer; hexadecimal digits are up to 32 bits taken as its two's complement
// pattern, so "$FFFFFFFF" is -1 (a sign in front negates that value).
std::optional<int32_t> ParseInteger(std::string_view text) {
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
        return static_cast<int32_t>(negative ? 0u - pattern : pattern);
    }
    const std::uint64_t limit = negative ? std::uint64_t{1} << 31 : (std::uint64_t{1} << 31) - 1;
    for (char c : text) {
        if (!IsDigit(c)) return std::nullopt;
        magnitude = magnitude * 10 + static_cast<std::uint64_t>(c - '0');
        if (magnitude > limit) return std::nullopt;
    }
    const auto value = static_cast<std::int64_t>(magnitude);
    return static_cast<int32_t>(negative ? -value : value);
}

// The caller's message tells the user which field was wrong.
bool RefuseWith(const char* txt) {
    DefMessageDlg("E r r o r", txt != nullptr ? txt : "", TessalibDlgError, TessalibBtnOK,
                  TessalibResultOK, 0);
    return false;
}

template <typename Number>
bool Deliver(const std::optional<Number>& value, Number* prev, const char* txt) {
    if (!value) return RefuseWith(txt);
    if (prev != nullptr) *prev = *value;
    return true;
}

}  // namespace

extern "C" {

bool prevod_doub(const char* ret, double* prev, const char* txt) {
    const std::string_view text = SkipLeadingBlanks(ret);
    return Deliver(IsRealNumberText(text) ? ParseDouble(text) : std::nullopt, prev, txt);
}

bool prevod_extended(const char* ret, long double* prev, const char* txt) {
    const std::string_view text = SkipLeadingBlanks(ret);
    return Deliver(IsRealNumberText(text) ? ParseExtended(text) : std::nullopt, prev, txt);
}

bool prevod_long(const char* ret, int32_t* prev, const char* txt) {
    return Deliver(ParseInteger(SkipLeadingBlanks(ret)), prev, txt);
}

}  // extern "C"
