/*
 * Turns the texts of the integration parameters into numbers and judges them. The entry checks
 * store the text, then the value if it can be read, and only then test its range, so the settings
 * can hold a value that was just rejected. The Take functions reread the stored texts without a
 * range test. In both groups an empty result means success and a string is the message for the
 * person. The selected method decides which single parameter is checked or taken, and the
 * five-point Gauss rule has none.
 */
#include <cctype>
#include <charconv>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "engine/IntegrationSettings.h"
#include "texts/MessageTexts.h"

namespace ferrolyt {
namespace {

constexpr int kNotEvenMessage = 255;

std::string_view SkipLeadingBlanks(std::string_view text) {
    while (!text.empty() && text.front() == ' ') text.remove_prefix(1);
    return text;
}

bool IsDigit(char c) {
    return c >= '0' && c <= '9';
}

// The integer reading of an edit: leading blanks, an optional sign, then decimal digits, or
// hexadecimal digits after "$", "x", "X", "0x" or "0X"; the whole text must be used and the value
// must fit in 32 bits. Anything else ("1E3", "12 ", "") is no integer.
std::optional<std::int32_t> ParseInteger(std::string_view text) {
    text = SkipLeadingBlanks(text);
    bool negative = false;
    if (!text.empty() && (text.front() == '+' || text.front() == '-')) {
        // The sign is taken off before the prefix is looked for, so "-$10" reads as -16 and "$-10"
        // is no integer.
        negative = text.front() == '-';
        text.remove_prefix(1);
    }
    int base = 10;
    if (text.starts_with('$') || text.starts_with('x') || text.starts_with('X')) {
        base = 16;
        text.remove_prefix(1);
    } else if (text.starts_with("0x") || text.starts_with("0X")) {
        base = 16;
        text.remove_prefix(2);
    }
    // A sign or a prefix with nothing after it, such as "-" or "0x", ends here.
    if (text.empty()) return std::nullopt;
    for (char c : text) {
        if (!(IsDigit(c) || (base == 16 && std::isxdigit(static_cast<unsigned char>(c)) != 0))) {
            return std::nullopt;
        }
    }
    std::uint64_t magnitude = 0;
    const auto [end, error] =
        std::from_chars(text.data(), text.data() + text.size(), magnitude, base);
    if (error != std::errc{} || end != text.data() + text.size()) return std::nullopt;
    // The negative side reaches one further: "-2147483648" is accepted, "2147483648" is not. The
    // magnitude is therefore negated in 64 bits, where 2147483648 still has a positive form, and
    // narrowed afterwards.
    const std::uint64_t limit = negative ? std::uint64_t{1} << 31 : (std::uint64_t{1} << 31) - 1;
    if (magnitude > limit) return std::nullopt;
    const auto value = static_cast<std::int64_t>(magnitude);
    return static_cast<std::int32_t>(negative ? -value : value);
}

// The real reading of an edit, independent of the locale: blanks around it, an optional sign,
// digits with an optional decimal point, and an optional exponent "E"/"e" with an optional sign.
// A decimal comma, "inf" or "nan" is no number.
std::optional<long double> ParseReal(std::string_view text) {
    // Blanks at the end are dropped here too, unlike in ParseInteger: "0.01 " is a number, "12 "
    // is no integer.
    text = SkipLeadingBlanks(text);
    while (!text.empty() && text.back() == ' ') text.remove_suffix(1);
    std::size_t i = 0;
    const auto digitsFrom = [&](std::size_t from) {
        std::size_t j = from;
        while (j < text.size() && IsDigit(text[j])) ++j;
        return j - from;
    };
    if (i < text.size() && (text[i] == '+' || text[i] == '-')) ++i;
    // Remembers the place after the sign, because the conversion below starts there.
    const std::size_t numberStart = i;
    std::size_t mantissaDigits = digitsFrom(i);
    i += mantissaDigits;
    if (i < text.size() && text[i] == '.') {
        ++i;
        const std::size_t fraction = digitsFrom(i);
        // Digits on both sides of the point count together, so "5." and ".5" are numbers while a
        // lone "." is not.
        mantissaDigits += fraction;
        i += fraction;
    }
    if (mantissaDigits == 0) return std::nullopt;
    if (i < text.size() && (text[i] == 'E' || text[i] == 'e')) {
        ++i;
        if (i < text.size() && (text[i] == '+' || text[i] == '-')) ++i;
        const std::size_t exponentDigits = digitsFrom(i);
        // An "E" without digits must be refused here, so "1E" and "1E+" are no numbers.
        if (exponentDigits == 0) return std::nullopt;
        i += exponentDigits;
    }
    if (i != text.size()) return std::nullopt;
    // from_chars takes no leading "+"; the sign is put back afterwards.
    long double value = 0.0L;
    const char* first = text.data() + numberStart;
    const auto [end, error] = std::from_chars(first, text.data() + text.size(), value);
    if (end != text.data() + text.size()) return std::nullopt;
    // A magnitude beyond the range of the type is no number; one below it reads as zero.
    if (error == std::errc::result_out_of_range && value != 0.0L) return std::nullopt;
    // The digits required above guarantee that the text is not empty, so its first character can
    // be read.
    return text.front() == '-' ? -value : value;
}

std::string NotAnIntegerText(const std::string& text) {
    return "'" + text + "' is not a valid integer value";
}

std::string NotARealText(const std::string& text) {
    return "'" + text + "' is not a valid floating point value";
}

// If the text cannot be read, the former number stays in the settings. A readable one is stored
// whatever its size, even "-3"; the limits belong to CheckSubintervalsEntry. The two functions
// below work the same way.
std::optional<std::string> TakeSubintervals(IntegrationSettings& settings) {
    const auto value = ParseInteger(settings.subintervalsText);
    if (!value) return NotAnIntegerText(settings.subintervalsText);
    settings.subintervals = *value;
    return std::nullopt;
}

std::optional<std::string> TakeRombergLevels(IntegrationSettings& settings) {
    const auto value = ParseInteger(settings.rombergLevelsText);
    if (!value) return NotAnIntegerText(settings.rombergLevelsText);
    settings.rombergLevels = *value;
    return std::nullopt;
}

std::optional<std::string> TakeTolerance(IntegrationSettings& settings) {
    const auto value = ParseReal(settings.toleranceText);
    if (!value) return NotARealText(settings.toleranceText);
    settings.tolerance = *value;
    return std::nullopt;
}

}  // namespace

std::optional<IntegrationMethod> IntegrationMethodFromIndex(int index) {
    // Tested before the cast, so that no value outside the enumeration can reach the switches over
    // the method.
    if (index < 0 || index >= kIntegrationMethodCount) return std::nullopt;
    return static_cast<IntegrationMethod>(index);
}

std::optional<std::string> CheckSubintervalsEntry(IntegrationSettings& settings,
                                                  const std::string& text,
                                                  const std::string& caption,
                                                  const Language& language) {
    settings.subintervalsText = text;
    const auto value = ParseInteger(text);
    // Stored before the limits are tested: entering "7" gives a message and still leaves 7 in the
    // settings.
    if (value) settings.subintervals = *value;
    // A negative count is reported as badly written, not as too small: "-1" gets this message, "5"
    // the next one.
    if (!value || *value < 0) return "Chybný zápis čísla (n=" + text + ")";
    if (*value <= 9) return caption + " < 10 (n=" + text + ")";
    // Simpson's rule pairs the subintervals, so it needs an even count.
    if (*value <= 10000 && settings.method == IntegrationMethod::Simpson && *value % 2 != 0) {
        // Under Simpson's rule 11 ends here, while the trapezoid rule accepts it.
        return caption + TextCis(language, kNotEvenMessage) + "(n=" + text + ")";
    }
    // The parity test stops at 10000, so an odd 10001 is reported as too large under every method
    // that comes here.
    if (*value > 10000) return caption + " > 10000 (n=" + text + ")";
    return std::nullopt;
}

std::optional<std::string> CheckRombergLevelsEntry(IntegrationSettings& settings,
                                                   const std::string& text,
                                                   const std::string& caption) {
    settings.rombergLevelsText = text;
    const auto value = ParseInteger(text);
    if (value) settings.rombergLevels = *value;
    if (!value || *value < 0) return "Chybný zápis čísla (cn=" + text + ")";
    // Both limits are allowed values: 5 and 10 pass, 4 and 11 do not.
    if (*value < 5) return caption + " < 5 (cn=" + text + ")";
    if (*value > 10) return caption + " > 10 (cn=" + text + ")";
    return std::nullopt;
}

std::optional<std::string> CheckToleranceEntry(IntegrationSettings& settings,
                                               const std::string& text,
                                               const std::string& caption) {
    settings.toleranceText = text;
    const auto value = ParseReal(text);
    if (value) settings.tolerance = *value;
    if (!value || *value < 0.0L) return "Chybný zápis čísla (tol0=" + text + ")";
    if (*value < 0.0000001L) return caption + " < 0,0000001 ( tol0=" + text + ")";
    // Compared as long double on both sides so that an entered "0.1" equals the limit and passes.
    // Where long double is wider, a double 0.1 would lie slightly above 0.1L and be refused.
    if (*value > 0.1L) return caption + " > 0.1 ( tol0=" + text + ")";
    return std::nullopt;
}

// Looks only at the parameter the current method uses, so an unreadable text of another method
// raises no message here.
std::optional<std::string> CheckSelectedMethodParameter(
    IntegrationSettings& settings, const IntegrationParameterCaptions& captions,
    const Language& language) {
    switch (settings.method) {
        case IntegrationMethod::Trapezoid:
        case IntegrationMethod::Simpson: {
            // The entry check assigns its text argument to this very field, so it gets a copy and
            // not a reference to what it overwrites.
            const std::string text = settings.subintervalsText;
            return CheckSubintervalsEntry(settings, text, captions.subintervals, language);
        }
        case IntegrationMethod::Romberg: {
            const std::string text = settings.rombergLevelsText;
            return CheckRombergLevelsEntry(settings, text, captions.rombergLevels);
        }
        case IntegrationMethod::Adaptive: {
            const std::string text = settings.toleranceText;
            return CheckToleranceEntry(settings, text, captions.tolerance);
        }
        case IntegrationMethod::GaussFivePoint:
            break;
    }
    return std::nullopt;
}

std::optional<std::string> TakeParameterValues(IntegrationSettings& settings) {
    // Stops at the first text that cannot be read, without undoing what was taken before: a bad
    // tolerance leaves the new subinterval count in place and the Romberg levels untouched.
    if (auto error = TakeSubintervals(settings)) return error;
    if (auto error = TakeTolerance(settings)) return error;
    return TakeRombergLevels(settings);
}

std::optional<std::string> SelectIntegrationMethod(IntegrationSettings& settings,
                                                   IntegrationMethod method) {
    // The method is switched first and stays switched even when its parameter text cannot be read
    // and an error is returned.
    settings.method = method;
    switch (method) {
        case IntegrationMethod::Trapezoid:
        case IntegrationMethod::Simpson:
            return TakeSubintervals(settings);
        case IntegrationMethod::Romberg:
            return TakeRombergLevels(settings);
        case IntegrationMethod::Adaptive:
            return TakeTolerance(settings);
        case IntegrationMethod::GaussFivePoint:
            break;
    }
    return std::nullopt;
}

}  // namespace ferrolyt
