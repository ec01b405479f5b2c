// Binding the random input quantities to their slots of InputHist.
#include "distributions/InputQuantities.h"

#include <array>
#include <cassert>
#include <cmath>
#include <optional>
#include <string>

#include "distributions/ParametricHistogram.h"
#include "model/ArithmeticFaults.h"
#include "model/Inputs.h"
#include "model/Project.h"
#include "texts/NumberText.h"

namespace ferrolyt {
namespace {

constexpr int kSetTypeMiSigma = 21;
constexpr int kBadIntervalCountText = 63;
constexpr int kBadParameterText = 65;
constexpr int kBadEpsilonText = 72;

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
    if (auto mean = ParseRealText(row.meanText)) {
        numbers.mean = *mean;
    } else {
        return refuse(kBadParameterText, row.meanText);
    }
    if (auto deviation = ParseRealText(row.deviationText)) {
        numbers.deviation = *deviation;
    } else {
        return refuse(kBadParameterText, row.deviationText);
    }
    if (auto count = ParseIntegerText(row.intervalCountText)) {
        numbers.intervalCount = *count;
    } else {
        return refuse(kBadIntervalCountText, row.intervalCountText);
    }
    if (auto epsilon = ParseRealText(project.inputs.epsilonText)) {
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
    return kQuantityControls[static_cast<std::size_t>(slot - kPocKmitSlot)];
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
    std::string& shownCount = project.inputs.Quantity(slot).intervalCountText;
    const std::string storedCount = std::to_string(working.N);
    const bool countChanged = shownCount != storedCount;
    shownCount = storedCount;
    project.NotifyHistogramStored(slot);
    if (countChanged) project.NotifyInputChanged(InputQuantityRow(slot).intervalCountEdit);
}

}  // namespace ferrolyt
