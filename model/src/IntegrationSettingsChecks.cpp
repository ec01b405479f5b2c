/*
 * Turns the typed integration parameters into numbers, in two ways. The check functions store an
 * entry, convert it and test its range, while the take functions only convert text that is already
 * stored. Both return a message on failure and nothing on success. Which parameter matters depends
 * on the selected method, so the functions that work from the method pick the matching check or
 * conversion.
 */
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "model/IntegrationSettings.h"
#include "texts/MessageTexts.h"
#include "texts/NumberText.h"

namespace ferrolyt {
namespace {

constexpr int kNotEvenMessage = 255;

// The tolerance is read with the platform's float conversion, which also takes ".5", "5." and
// blanks around the number; the integer edits as every integer field.
std::optional<long double> ParseTolerance(std::string_view text) {
    return ParseExtendedText(text, {.platformFloat = true});
}

// On unreadable text the number keeps its previous value, so text and number can differ after an
// error. The range is not tested here.
std::optional<std::string> TakeSubintervals(IntegrationSettings& settings) {
    const auto value = ParseIntegerText(settings.subintervalsText);
    if (!value) return IntegerConversionErrorText(settings.subintervalsText);
    settings.subintervals = *value;
    return std::nullopt;
}

std::optional<std::string> TakeRombergLevels(IntegrationSettings& settings) {
    const auto value = ParseIntegerText(settings.rombergLevelsText);
    if (!value) return IntegerConversionErrorText(settings.rombergLevelsText);
    settings.rombergLevels = *value;
    return std::nullopt;
}

std::optional<std::string> TakeTolerance(IntegrationSettings& settings) {
    const auto value = ParseTolerance(settings.toleranceText);
    if (!value) return RealConversionErrorText(settings.toleranceText);
    settings.tolerance = *value;
    return std::nullopt;
}

}  // namespace

// The cast relies on the methods being numbered from 0 without gaps, in the order of the indexes
// passed in.
std::optional<IntegrationMethod> IntegrationMethodFromIndex(int index) {
    if (index < 0 || index >= kIntegrationMethodCount) return std::nullopt;
    return static_cast<IntegrationMethod>(index);
}

std::optional<std::string> CheckSubintervalsEntry(IntegrationSettings& settings,
                                                  const std::string& text,
                                                  const std::string& caption,
                                                  const Language& language) {
    // The text is stored before any test, and a readable number is stored even when it is out of
    // range. A returned message therefore does not mean that the settings are unchanged.
    settings.subintervalsText = text;
    const auto value = ParseIntegerText(text);
    if (value) settings.subintervals = *value;
    // The first matching test decides the message: -3 counts as a mistyped number, not as one
    // below 10.
    if (!value || *value < 0) return "Chybný zápis čísla (n=" + text + ")";
    if (*value <= 9) return caption + " < 10 (n=" + text + ")";
    // Simpson's rule pairs the subintervals, so it needs an even count.
    if (*value <= 10000 && settings.method == IntegrationMethod::Simpson && *value % 2 != 0) {
        return caption + TextCis(language, kNotEvenMessage) + "(n=" + text + ")";
    }
    // Comes after the parity test, which stops at 10000: with Simpson's rule 11 is reported as not
    // even, but 10001 as too large. With the trapezoid rule 11 is accepted.
    if (*value > 10000) return caption + " > 10000 (n=" + text + ")";
    return std::nullopt;
}

std::optional<std::string> CheckRombergLevelsEntry(IntegrationSettings& settings,
                                                   const std::string& text,
                                                   const std::string& caption) {
    settings.rombergLevelsText = text;
    const auto value = ParseIntegerText(text);
    if (value) settings.rombergLevels = *value;
    if (!value || *value < 0) return "Chybný zápis čísla (cn=" + text + ")";
    // Both limits are themselves allowed, so 5 to 10 levels pass.
    if (*value < 5) return caption + " < 5 (cn=" + text + ")";
    if (*value > 10) return caption + " > 10 (cn=" + text + ")";
    return std::nullopt;
}

std::optional<std::string> CheckToleranceEntry(IntegrationSettings& settings,
                                               const std::string& text,
                                               const std::string& caption) {
    settings.toleranceText = text;
    const auto value = ParseTolerance(text);
    if (value) settings.tolerance = *value;
    if (!value || *value < 0.0L) return "Chybný zápis čísla (tol0=" + text + ")";
    // The limits are long double constants like the parsed value. Plain double constants are
    // rounded differently, so an entry of exactly 0.1 or 0.0000001, which is allowed, could land
    // on the wrong side.
    if (*value < 0.0000001L) return caption + " < 0,0000001 ( tol0=" + text + ")";
    if (*value > 0.1L) return caption + " > 0.1 ( tol0=" + text + ")";
    return std::nullopt;
}

std::optional<std::string> CheckSelectedMethodParameter(
    IntegrationSettings& settings, const IntegrationParameterCaptions& captions,
    const Language& language) {
    switch (settings.method) {
        case IntegrationMethod::Trapezoid:
        case IntegrationMethod::Simpson: {
            // A copy is passed because the check assigns its text argument to this very field.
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
        // The five-point Gauss rule uses none of the three parameters, so there is nothing to
        // check.
        case IntegrationMethod::GaussFivePoint:
            break;
    }
    return std::nullopt;
}

// Stops at the first unreadable text. Values taken before it are already stored and later ones
// keep their old numbers: a bad tolerance leaves the new subintervals in place and the Romberg
// levels untouched.
std::optional<std::string> TakeParameterValues(IntegrationSettings& settings) {
    if (auto error = TakeSubintervals(settings)) return error;
    if (auto error = TakeTolerance(settings)) return error;
    return TakeRombergLevels(settings);
}

std::optional<std::string> SelectIntegrationMethod(IntegrationSettings& settings,
                                                   IntegrationMethod method) {
    // The method is set before its parameter is converted, so it stays selected even when an error
    // is returned.
    settings.method = method;
    switch (method) {
        case IntegrationMethod::Trapezoid:
        case IntegrationMethod::Simpson:
            // Only the conversion is done here: an odd count such as 11 is taken for Simpson's
            // rule without a message, and CheckSelectedMethodParameter is what reports it.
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
