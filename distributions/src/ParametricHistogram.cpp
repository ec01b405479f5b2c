// The bare generator: prepare the distribution, tabulate its density at the interval midpoints,
// normalise, cut the negligible probabilities and derive the count scale.
#include "distributions/ParametricHistogram.h"

#include <cmath>
#include <exception>

#include "model/HistogramOperations.h"
#include "texts/MessageTexts.h"

namespace ferrolyt {
namespace {

constexpr int kGeneratorErrorPrefix = 211;
constexpr const char* kParagraphBreak = "\r\n\r\n";
constexpr const char* kMessageIndent = "       ";

// What the guarded part of a run leaves for the normalisation.
struct Tabulation {
    bool normalise = false;  // the preparation passed and a range could be tabulated
    long double sum = 0.0L;  // S, the sum of the tabulated densities
};

PreparationRequest PreparationFor(const ParametricHistogramRequest& request) {
    PreparationRequest preparation;
    preparation.type = request.type;
    preparation.parameters = request.parameters;
    preparation.epsilon = request.epsilon;
    preparation.fitting = request.fitting;
    preparation.fixedRange = request.fixedRange;
    return preparation;
}

// Prepares the distribution and tabulates the density at the N midpoints into h.p. A fault
// raised on the way stops the work at the next check; its flag is left for the caller's guard.
Tabulation PrepareAndTabulate(const ParametricHistogramRequest& request, Histogram& h,
                              ParametricHistogramOutcome& outcome) {
    Tabulation tabulation;
    Preparation prepared = PrepareType(PreparationFor(request));
    outcome.parameterTexts = std::move(prepared.distribution.parameterTexts);
    outcome.descriptor = std::move(prepared.distribution.descriptor);
    if (!prepared.ok()) {
        outcome.preparationError = std::move(prepared.error);
        return tabulation;
    }
    tabulation.normalise = true;
    if (ArithmeticFaultPending()) return tabulation;

    const DistributionShape& shape = prepared.distribution.shape;
    const ValueRange range = prepared.distribution.range;
    const int n = request.intervalCount;
    const double width = (range.max - range.min) / n;
    h.Min = range.min;
    h.Max = range.max;
    h.Range = range.max - range.min;
    h.dx = width;
    if (ArithmeticFaultPending()) return tabulation;
    if (request.fitting && width == 0) {
        // Data whose classes all coincide give no histogram to compare with.
        tabulation.normalise = false;
        return tabulation;
    }

    // With a fixed range, the midpoints below the data's minimum stay empty.
    const bool skipLow = request.fixedRange.has_value();
    const double lowBound =
        skipLow ? FixedRangeSkipBound(request.type, request.fixedRange->min) : 0;
    for (int i = 1; i <= n; ++i) {
        const double x = range.min + (i - 0.5) * width;
        if (skipLow && x < lowBound) continue;
        const double value = shape.Density(x);
        h.p[i] = value;
        tabulation.sum += value;
    }
    return tabulation;
}

// Probabilities from the tabulated densities, the cut of those that stand for no whole
// observation at the count scale, and the count scale itself. False when nothing was tabulated.
bool NormaliseTabulation(Histogram& h, long double sum) {
    if (sum == 0) return false;
    const int n = h.N;
    long double reciprocalSum = 0.0L;
    for (int i = 1; i <= n; ++i) {
        h.p[i] = static_cast<double>(h.p[i] / sum);
        if (h.p[i] != 0) reciprocalSum += 1.0L / h.p[i];
    }
    while (reciprocalSum > kLargestCountScale) reciprocalSum = reciprocalSum / 10;
    for (int i = 1; i <= n; ++i) {
        if (std::nearbyint(reciprocalSum * h.p[i]) == 0) h.p[i] = 0;
    }
    // The smaller end probability sets the count: the histogram stands for enough observations
    // that its thinner tail holds one. With both ends cut, the reduced reciprocal sum serves.
    const double smallerEnd = h.p[1] >= h.p[n] ? h.p[n] : h.p[1];
    h.Total = smallerEnd != 0 ? 1.0L / smallerEnd : reciprocalSum;
    return true;
}

}  // namespace

ParametricHistogramOutcome GenerateParametricHistogram(const ParametricHistogramRequest& request,
                                                       Histogram& histogram) {
    ParametricHistogramOutcome outcome;
    histogram.p.fill(0.0);
    if (request.intervalCount < 1 || request.intervalCount > kHistogramCapacity) return outcome;
    histogram.N = request.intervalCount;

    Tabulation tabulation;
    {
        // The preparation and the tabulation see only their own flags; what they raise is
        // reported here, not by whatever step is running around the generator.
        FloatingPointFlagScope ownFlags;
        try {
            tabulation = PrepareAndTabulate(request, histogram, outcome);
            outcome.fault = PendingArithmeticFault();
        } catch (...) {
            outcome.fault = PendingArithmeticFault();
            if (outcome.fault == ArithmeticFault::None) {
                outcome.fault = ClassifyException(std::current_exception());
            }
        }
    }
    if (!tabulation.normalise) return outcome;
    const bool normalised = NormaliseTabulation(histogram, tabulation.sum);
    outcome.success = normalised && outcome.fault == ArithmeticFault::None;
    return outcome;
}

std::string ParametricFaultMessage(const Language& language, DistributionType type,
                                   ArithmeticFault fault) {
    return TextCis(language, kGeneratorErrorPrefix) + DistributionName(type, language) +
           kParagraphBreak + kMessageIndent + ArithmeticFaultText(language, fault);
}

}  // namespace ferrolyt
