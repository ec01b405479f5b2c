// Binding the random input quantities to their slots of InputHist.
#include "distributions/InputQuantities.h"

#include <locale.h>

#include <array>
#include <cassert>
#include <charconv>
#include <cmath>
#include <cstdlib>
#include <optional>
#include <string>

#include "distributions/ParametricHistogram.h"
#include "engine/ArithmeticFaults.h"
#include "engine/Inputs.h"
#include "engine/Project.h"

namespace ferrolyt {
namespace {

constexpr int kSetTypeMiSigma = 21;
constexpr int kBadIntervalCountText = 63;
constexpr int kBadParameterText = 65;
constexpr int kBadEpsilonText = 72;

constexpr std::array<QuantityRow, 5> kRows{{
    {kPocKmitSlot, "PocKmit", 66, "CBCelKmitZad", "CBTypPocKmit", "EdPocKmitMi", "EdPocKmitSigma",
     "EdPocKmitN", "BitBtn2"},
    {kMezKluSlot, "MezKlu", 67, "CBMezKluZad", "CBTypMezKlu", "EdMezKluMi", "EdMezKluSigma",
     "EdMezKluN", "BitBtn3"},
    {kZatSlot, "Zat", 68, "CBZatZad", "CBTypZat", "EdZatMi", "EdZatSigma", "EdZatN", "BitBtn4"},
    {kPoNaTrSlot, "PoNaTr", 69, "CBPoNaTrZad", "CBTypPoNaTr", "EdPoNaTrMi", "EdPoNaTrSigma",
     "EdPoNaTrN", "BitBtn5"},
    {kNejRozSlot, "NejRoz", 70, "CBNejRozZad", "CBTypNejRoz", "EdNejRozMi", "EdNejRozSigma",
     "EdNejRozN", "BitBtn6"},
}};

// ---- reading the texts of a row ----
// A real has the grammar its field check accepts, so a text that passed the check is read the same
// way here: leading blanks, [+|-] digits [. digits] [(E|e) [+|-] digits], a decimal point in every
// locale. A count is a decimal 32-bit integer after leading blanks.

std::string_view SkipLeadingBlanks(std::string_view text) {
    while (!text.empty() && text.front() == ' ') text.remove_prefix(1);
    return text;
}

bool IsDigit(char c) {
    return c >= '0' && c <= '9';
}

// Moves `at` over a run of digits; false when there is none.
bool SkipDigits(std::string_view text, std::size_t& at) {
    const std::size_t start = at;
    while (at < text.size() && IsDigit(text[at])) ++at;
    return at > start;
}

bool IsRealNumberText(std::string_view text) {
    std::size_t at = 0;
    if (at < text.size() && (text[at] == '+' || text[at] == '-')) ++at;
    if (!SkipDigits(text, at)) return false;
    if (at < text.size() && text[at] == '.' && !SkipDigits(text, ++at)) return false;
    if (at < text.size() && (text[at] == 'E' || text[at] == 'e')) {
        ++at;
        if (at < text.size() && (text[at] == '+' || text[at] == '-')) ++at;
        if (!SkipDigits(text, at)) return false;
    }
    return at == text.size();
}

locale_t ClassicLocale() {
    static const locale_t classic = newlocale(LC_ALL_MASK, "C", static_cast<locale_t>(nullptr));
    return classic;
}

// A magnitude beyond the doubles is no number; one below the smallest becomes the nearest value.
std::optional<double> ReadReal(std::string_view text) {
    text = SkipLeadingBlanks(text);
    if (!IsRealNumberText(text)) return std::nullopt;
    const FloatingPointFlagScope keepCallerFlags;  // the conversion's own flags are no fault
    const std::string copy(text);
    const double value = strtod_l(copy.c_str(), nullptr, ClassicLocale());
    if (std::isinf(value)) return std::nullopt;
    return value;
}

std::optional<int> ReadInteger(std::string_view text) {
    text = SkipLeadingBlanks(text);
    if (!text.empty() && text.front() == '+') text.remove_prefix(1);
    int value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (text.empty() || error != std::errc{} || end != text.data() + text.size()) {
        return std::nullopt;
    }
    return value;
}

// The numbers a parametric quantity is generated from.
struct ParametricNumbers {
    double mean = 0.0;
    double deviation = 0.0;
    int intervalCount = 0;
    double epsilon = 0.0;
};

// Reads the row's Mi, Sigma and N and the main window's epsilon; a text that is no number gets
// the error box its field check would show, and nothing is read.
std::optional<ParametricNumbers> ReadParametricNumbers(Project& project,
                                                       const QuantityInputs& row) {
    const auto refuse = [&](int message, const std::string& text) {
        project.ShowError(project.Text(message) + text + ")");
        return std::nullopt;
    };
    ParametricNumbers numbers;
    if (auto mean = ReadReal(row.meanText)) {
        numbers.mean = *mean;
    } else {
        return refuse(kBadParameterText, row.meanText);
    }
    if (auto deviation = ReadReal(row.deviationText)) {
        numbers.deviation = *deviation;
    } else {
        return refuse(kBadParameterText, row.deviationText);
    }
    if (auto count = ReadInteger(row.intervalCountText)) {
        numbers.intervalCount = *count;
    } else {
        return refuse(kBadIntervalCountText, row.intervalCountText);
    }
    if (auto epsilon = ReadReal(project.inputs.epsilonText)) {
        numbers.epsilon = *epsilon;
    } else {
        return refuse(kBadEpsilonText, project.inputs.epsilonText);
    }
    return numbers;
}

// This refusal has no numbered message; its words are the binding's own, in both languages.
std::string SingleIntervalText(const Project& project, const QuantityRow& row) {
    const char* reason =
        project.language.czech
            ? "Po odříznutí prázdných krajních intervalů zbyl z histogramu jediný interval, který "
              "nemá šířku. Zvolte větší epsilon nebo jiný počet intervalů."
            : "Once its empty end intervals are cut off, the histogram keeps a single interval, "
              "which has no width. Choose a larger epsilon or another number of intervals.";
    return project.Text(row.titleMessage) + "\r\n\r\n" + reason;
}

}  // namespace

const QuantityRow& InputQuantityRow(int slot) {
    assert(slot >= kPocKmitSlot && slot <= kNejRozSlot);
    return kRows[static_cast<std::size_t>(slot - kPocKmitSlot)];
}

QuantityBinding BindInputQuantity(Project& project, int slot) {
    QuantityInputs& row = project.inputs.Quantity(slot);
    const bool parametric = row.source == kParametricSource;

    // Whatever was computed from the old description no longer holds.
    project.InvalidateDerivedResults();
    project.SetCacheMark(InputSlotMark(slot), false);
    row.parametersEnabled = parametric;
    if (!parametric) return QuantityBinding::RawDataRequested;

    // The type list shows no item for an index outside its four types.
    const bool typeShown = row.type >= 0 && row.type < kQuantityTypeCount;
    if (row.meanText.empty() || row.deviationText.empty() || !typeShown) {
        project.ShowWarning(project.Text(kSetTypeMiSigma));
        return QuantityBinding::ParametersMissing;
    }
    const std::optional<ParametricNumbers> numbers = ReadParametricNumbers(project, row);
    if (!numbers) return QuantityBinding::NotBound;

    const DistributionType type = *DistributionTypeFromIndex(row.type);
    DistributionParameters parameters;
    parameters.p1 = numbers->mean;
    parameters.p2 = numbers->deviation;
    if (!BuildParametricHistogram(project, type, parameters, numbers->intervalCount,
                                  numbers->epsilon)) {
        return QuantityBinding::NotBound;
    }
    // The engine's intervals are values Min + (i - 1)·dx with dx = (Max - Min)/(N - 1): one
    // interval left after the cut has no width, and would reach the engine as dx = NaN.
    if (project.histograms.WorkHist.N < 2) {
        project.ShowError(SingleIntervalText(project, InputQuantityRow(slot)));
        return QuantityBinding::NotBound;
    }
    StoreInputHistogram(project, slot);
    project.SetCacheMark(InputSlotMark(slot), true);
    return QuantityBinding::Bound;
}

void StoreInputHistogram(Project& project, int slot) {
    const Histogram& working = project.histograms.WorkHist;
    if (working.N == 0) return;
    ConvertToEngineConvention(working, project.histograms.InputHist[slot]);
    project.inputs.Quantity(slot).intervalCountText = std::to_string(working.N);
}

}  // namespace ferrolyt
