/*
 * Decides whether the text of an input field is acceptable and, for most fields, stores the number
 * read from it in Inputs. A check works on the text already placed in the Inputs it is given, and
 * a refusal returns before anything is written, so the previous number survives. CheckControl
 * finds the check through the field table. LeaveField runs it on the project's own inputs and
 * shows the message, while SetEdit runs it on a copy that it drops after a refusal.
 */
#include "engine/inputs/InputChecks.h"

#include <cmath>
#include <string>
#include <utility>

#include "engine/inputs/InputFields.h"
#include "engine/inputs/InputKeys.h"
#include "model/Project.h"
#include "texts/MessageTexts.h"

namespace ferrolyt {
namespace {

// Message numbers of the field checks.
constexpr int kConstantCNotNumber = 8;
constexpr int kConstantCMissing = 9;
constexpr int kExponentNotNumber = 41;
constexpr int kExponentNotPositive = 51;
constexpr int kQuantityIntervalsOutOfRange = 63;
constexpr int kQuantityParameterNotNumber = 65;
constexpr int kIntervalCountOutOfRange = 71;
constexpr int kEpsilonNotNumber = 72;
constexpr int kDesignProbabilityNotNumber = 74;
constexpr int kYearOutOfRange = 75;
constexpr int kWidthNotNumber = 76;
constexpr int kHeightNotNumber = 217;
// This text and the next one are two halves of a single message: CheckEndYear puts the start year
// between them and the end year after them.
constexpr int kEndBeforeStart = 244;
constexpr int kEndBeforeStartEnd = 245;
constexpr int kStepNotNumber = 246;
constexpr int kSpanNotNumber = 264;
constexpr int kConstantCCoVRefused = 660;
constexpr int kModelFactorCoVRefused = 661;
// A lognormal factor of a coefficient of variation of 2 or more has a median below half its mean
// and most of its mean in a far tail: no material or stress analysis is that uncertain.
constexpr double kCoVLimit = 2.0;

FieldCheckResult Failed(std::string message, bool focusBack = true) {
    return {false, std::move(message), focusBack, std::nullopt};
}

// An untouched FieldCheckResult stands for success, so the default values of its members have to
// keep that meaning.
FieldCheckResult Passed() {
    return {};
}

// Passes and names the quantity row whose histogram no longer fits; SetEdit clears the mark of
// that slot when the text really changed.
FieldCheckResult PassedAndRebind(int slot) {
    return {true, {}, false, slot};
}

// The common form of most messages: the message, the offending text, a closing parenthesis.
std::string Quoting(const Language& language, int number, const std::string& text) {
    return TextCis(language, number) + text + ")";
}

// Writes value only after the number has passed, so a refused "-1" leaves the old number in place.
// Zero is accepted, and an unreadable text gets the same message as a negative one.
FieldCheckResult CheckNonNegativeReal(const Language& language, const std::string& text,
                                      int message, double& value) {
    const auto parsed = ParseRealText(text);
    if (!parsed || *parsed < 0) return Failed(Quoting(language, message, text));
    value = *parsed;
    return Passed();
}

// A coefficient of variation: a number at least 0 and below the limit (NaN is neither).
FieldCheckResult CheckCoefficientOfVariation(const Language& language, const std::string& text,
                                             int message, double& value) {
    const auto parsed = ParseRealText(text);
    // With the limit of 2.0, "0" and "1.99" pass while "2" and "-0.1" are refused.
    if (!parsed || !(*parsed >= 0.0 && *parsed < kCoVLimit)) {
        return Failed(Quoting(language, message, text));
    }
    value = *parsed;
    return Passed();
}

std::string YearOutOfRangeText(const Language& language) {
    return TextCis(language, kYearOutOfRange) + std::to_string(kLastYear);
}

// An empty optional, meaning a text that is no integer, counts as out of range; 0 and kLastYear
// themselves are accepted.
bool IsYear(std::optional<std::int32_t> year) {
    return year && *year >= 0 && *year <= kLastYear;
}

// A step of 0 is accepted too; MakeDesignProbabilityLine, for one, then stops after the first
// year.
bool IsYearStep(std::optional<std::int32_t> step) {
    return step && *step >= 0 && *step <= kLastYear;
}

}  // namespace

FieldCheckResult CheckMaterialConstant(const Language& language, Inputs& inputs) {
    const std::string& text = inputs.materialConstantText;
    // An empty field is the missing constant, not a wrong number.
    if (text.empty()) return Failed(TextCis(language, kConstantCMissing), false);
    const auto parsed = ParseRealText(text);
    if (!parsed) return Failed(Quoting(language, kConstantCNotNumber, text));
    // A typed zero counts as missing as well: "0" and an empty field give the same message, and
    // neither asks for the focus back.
    if (*parsed == 0) return Failed(TextCis(language, kConstantCMissing), false);
    inputs.materialConstant = *parsed;
    return Passed();
}

FieldCheckResult CheckMaterialConstantCoV(const Language& language, Inputs& inputs) {
    return CheckCoefficientOfVariation(language, inputs.materialConstantCoVText,
                                       kConstantCCoVRefused, inputs.materialConstantCoV);
}

FieldCheckResult CheckModelFactorCoV(const Language& language, Inputs& inputs) {
    return CheckCoefficientOfVariation(language, inputs.modelFactorCoVText, kModelFactorCoVRefused,
                                       inputs.modelFactorCoV);
}

FieldCheckResult CheckExponent(const Language& language, Inputs& inputs) {
    const std::string& text = inputs.exponentText;
    // Composed ahead of the parsing because two branches use it: an empty field is reported as not
    // positive, not as an unreadable number, and so is a number of zero or below.
    const std::string notPositive = TextCis(language, kExponentNotPositive) + text + ") < 0";
    if (text.empty()) return Failed(notPositive);
    const auto parsed = ParseRealText(text);
    if (!parsed) return Failed(Quoting(language, kExponentNotNumber, text));
    if (*parsed <= 0) return Failed(notPositive);
    inputs.exponent = *parsed;
    return Passed();
}

FieldCheckResult CheckSpan(const Language& language, Inputs& inputs) {
    return CheckNonNegativeReal(language, inputs.spanText, kSpanNotNumber, inputs.span);
}

FieldCheckResult CheckHeight(const Language& language, Inputs& inputs) {
    return CheckNonNegativeReal(language, inputs.heightText, kHeightNotNumber, inputs.height);
}

FieldCheckResult CheckWidth(const Language& language, Inputs& inputs) {
    return CheckNonNegativeReal(language, inputs.widthText, kWidthNotNumber, inputs.width);
}

FieldCheckResult CheckDesignProbability(const Language& language, Inputs& inputs) {
    const std::string& text = inputs.designProbabilityText;
    const auto parsed = ParseRealText(text);
    // Both ends belong to the range: "0" and "1" pass, "1.5" is refused with the same message as a
    // text that is no number.
    if (!parsed || *parsed < 0 || *parsed > 1) {
        return Failed(Quoting(language, kDesignProbabilityNotNumber, text));
    }
    inputs.designProbability = *parsed;
    return Passed();
}

FieldCheckResult CheckEpsilon(const Language& language, Inputs& inputs) {
    // The histograms are cut where the density falls below epsilon; at zero, below it or at a
    // subnormal value that edge is never reached and every range walk runs to its cap.
    const auto epsilon = ParseRealText(inputs.epsilonText);
    // isnormal already turns away zero, subnormal values, infinity and NaN, so the last comparison
    // is there for ordinary negative numbers such as -0.001.
    if (!epsilon || !std::isnormal(*epsilon) || *epsilon < 0) {
        return Failed(Quoting(language, kEpsilonNotNumber, inputs.epsilonText));
    }
    // Unlike the checks above, this one stores no number: after it passes, Inputs still holds
    // epsilon only as text.
    return Passed();
}

FieldCheckResult CheckIntervalCount(const Language& language, Inputs& inputs) {
    const std::string& text = inputs.intervalCountText;
    const auto count = ParseIntegerText(text);
    // A text that is no integer gets the conversion error, while an integer outside the limits
    // gets the numbered message, which ends with the upper limit.
    if (!count) return Failed(IntegerConversionErrorText(text));
    if (*count < kMinIntervalCount || *count > kMaxIntervalCount) {
        return Failed(TextCis(language, kIntervalCountOutOfRange) +
                      std::to_string(kMaxIntervalCount) + " :");
    }
    // The common count overwrites the count of every quantity row. A batch run that wants a
    // different count for one row, say through EdZatN, has to set it after EdPocetIntervalu.
    for (QuantityInputs& quantity : inputs.quantities) quantity.intervalCountText = text;
    return Passed();
}

FieldCheckResult CheckStartYear(const Language& language, Inputs& inputs) {
    const auto year = ParseIntegerText(inputs.startYearText);
    if (!IsYear(year)) return Failed(YearOutOfRangeText(language));
    inputs.startYear = *year;
    // An accepted start year also moves the year selector to it, a field the person did not touch;
    // NotifyChangedInputs reports that one separately.
    inputs.yearSelectorText = inputs.startYearText;
    inputs.acceptedStartYearText = inputs.startYearText;
    return Passed();
}

FieldCheckResult CheckYearStep(const Language& language, Inputs& inputs) {
    const auto step = ParseIntegerText(inputs.yearStepText);
    // A step beyond the last year reaches no second year; bounding it keeps every year sum of
    // the run within range.
    if (!IsYearStep(step)) return Failed(Quoting(language, kStepNotNumber, inputs.yearStepText));
    inputs.yearStep = *step;
    // The accepted text moves together with the number, so a refused step leaves both as they
    // were.
    inputs.acceptedYearStepText = inputs.yearStepText;
    return Passed();
}

FieldCheckResult CheckEndYear(const Language& language, Inputs& inputs) {
    const auto end = ParseIntegerText(inputs.endYearText);
    if (!IsYear(end)) return Failed(YearOutOfRangeText(language));
    // The start edit may have been changed without being left yet: compare with what it shows.
    const auto shownStart = ParseIntegerText(inputs.startYearText);
    // With 10 stored and "30" showing in the start edit, an end of "20" is refused. If the start
    // edit holds no number, the stored 10 is compared instead and the end is not too early.
    const int start = shownStart ? *shownStart : inputs.startYear;
    // An end equal to the start is allowed and gives a range of one year.
    if (*end < start) {
        // The message quotes the start that was really compared, which is the stored year when the
        // edit cannot be read.
        const std::string startText = shownStart ? inputs.startYearText : std::to_string(start);
        return Failed(TextCis(language, kEndBeforeStart) + startText +
                      TextCis(language, kEndBeforeStartEnd) + inputs.endYearText + ")");
    }
    inputs.endYear = *end;
    inputs.acceptedEndYearText = inputs.endYearText;
    return Passed();
}

FieldCheckResult CheckQuantityParameter(const Language& language, Inputs& inputs, int slot,
                                        QuantityParameter parameter) {
    const QuantityInputs& quantity = inputs.Quantity(slot);
    const std::string& text =
        parameter == QuantityParameter::Mean ? quantity.meanText : quantity.deviationText;
    // Only readability is tested here, and the number itself is not kept: the row goes on holding
    // its text, and the returned slot tells the caller that the histogram formed from the old text
    // is stale.
    if (!ParseRealText(text)) return Failed(Quoting(language, kQuantityParameterNotNumber, text));
    return PassedAndRebind(slot);
}

// Applies the same limits as CheckIntervalCount but touches no other row, and its range message
// quotes the text instead of the upper limit.
FieldCheckResult CheckQuantityIntervalCount(const Language& language, Inputs& inputs, int slot) {
    const std::string& text = inputs.Quantity(slot).intervalCountText;
    const auto count = ParseIntegerText(text);
    if (!count) return Failed(IntegerConversionErrorText(text));
    if (*count < kMinIntervalCount || *count > kMaxIntervalCount) {
        return Failed(Quoting(language, kQuantityIntervalsOutOfRange, text));
    }
    return PassedAndRebind(slot);
}

std::optional<FieldCheckResult> CheckControl(std::string_view control, const Language& language,
                                             Inputs& inputs) {
    const InputField* field = FindInputField(control);
    // Nothing to check is kept apart from a passed check: an unknown control and a field without a
    // check both give an empty optional, which SetEdit and LeaveField treat as acceptance.
    if (field == nullptr || field->check == nullptr) return std::nullopt;
    return field->check(language, inputs);
}

FieldCheckResult LeaveField(Project& project, std::string_view control) {
    // A passed check can fill other fields (the five N, the year selector): their windows follow.
    const Inputs before = project.inputs;
    // The check runs directly on the live inputs, so a refused text stays in the field for the
    // person to correct, unlike in SetEdit.
    const auto result = CheckControl(control, project.language, project.inputs);
    if (!result) return Passed();
    if (!result->passed) {
        project.ShowError(result->message);
    } else {
        // Needed only after a pass, since a refused check has changed nothing.
        NotifyChangedInputs(project, before);
    }
    return *result;
}

}  // namespace ferrolyt
