// The fit itself: every fittable type of the catalogue, generated over the data's range and held
// against the data histogram, then ranked.
#include <exception>

#include "distributions/ParametricHistogram.h"
#include "model/ArithmeticFaults.h"
#include "rawdata/FitSession.h"
#include "tessalib/tessalib.hpp"

namespace ferrolyt {
namespace {

constexpr int kNoTypeSuits = 110;
constexpr int kParametersOfInput = 111;

// Uniform and Triangular describe data only through bounds the person would have to give; the
// fit does not try them.
bool IsTriedByFit(int type) {
    return type != TypeIndex(DistributionType::Uniform) &&
           type != TypeIndex(DistributionType::Triangular);
}

// The Weibull shapes scanned, 1.5, 1.51, ... up to just below 8.04: the counter is advanced by
// adding the step, as the shapes always have been, so the last shape is 8.04 less the rounding
// of 654 additions.
constexpr double kFirstWeibullShape = 1.5;
constexpr double kWeibullShapeStep = 0.01;
constexpr double kWeibullShapeLimit = 8.04;

}  // namespace

std::pair<double, double> FitSession::ScanWeibullShapes(int position,
                                                        const ProgressCallback& progress) {
    double bestShape = 0.0;
    double bestTightness = 0.0;
    for (double shape = kFirstWeibullShape; shape < kWeibullShapeLimit;
         shape += kWeibullShapeStep) {
        if (progress) progress(position, kFitProgressMaximum);
        if (!GenerateType(kWeibullTypeIndex, true, shape).success) continue;
        const double tightness = WorkHistTightness();
        // The tightness grows with how concentrated the fitted histogram is, past 1 for shapes
        // narrower than the data; such a shape would be refused below, so only shapes whose fit
        // can be accepted compete (otherwise the scan always ends on the narrowest shape and
        // Weibull data never fit). Only a strictly better shape replaces the kept one: the
        // smallest of equal shapes wins.
        if (IsAcceptedTightness(tightness) && tightness > bestTightness) {
            bestTightness = tightness;
            bestShape = shape;
        }
    }
    return {bestShape, bestTightness};
}

FitOutcome FitSession::Fit(const ProgressCallback& progress) {
    ClearResults();
    if (!rawData_.HasData()) return FitOutcome::NoData;

    // The data histogram as it stands now, with the raw data's row of the table.
    rawData_.Build();
    for (int type = 0; type < kFitTypeCount; ++type) {
        results_.names[static_cast<std::size_t>(type)] =
            DistributionName(*DistributionTypeFromIndex(type), project_.language);
        results_.order[static_cast<std::size_t>(type)] = type;
    }
    results_.table[0] = RawDataRow();
    {
        // The likelihood fits meet logarithms of zero and overflowing exponentials in the tails
        // of families that do not suit the data; those end in an undefined fit, not in a fault.
        FloatingPointFlagScope likelihoodFlags;
        results_.likelihood = FitEveryTypeByLikelihood(ValuesInBounds());
    }
    const int n = rawData_.IntervalCount();
    tightnessReference_ = DataTightnessReference(rawData_.DataHist().first(n), n);

    int position = 1;
    int current = 0;  // the type being tried, named if the fit faults
    ArithmeticFault fault = ArithmeticFault::None;
    {
        // The generator keeps its own faults (and reports them); whatever is left here was
        // raised by the fit's own arithmetic and ends the fit.
        FloatingPointFlagScope ownFlags;
        try {
            for (int type = 0; type < kFitTypeCount && fault == ArithmeticFault::None; ++type) {
                if (!IsTriedByFit(type)) continue;
                current = type;
                ++position;
                if (progress) progress(position, kFitProgressMaximum);
                const auto slot = static_cast<std::size_t>(type);

                double weibullShape = results_.weibullShape;
                if (type == kWeibullTypeIndex) {
                    const auto [shape, tightness] = ScanWeibullShapes(position, progress);
                    if (!(tightness > 0)) continue;
                    weibullShape = results_.weibullShape = shape;
                }
                const Generation generation = GenerateType(type, true, weibullShape);
                const double tightness = generation.success ? WorkHistTightness() : 0.0;
                fault = PendingArithmeticFault();
                if (fault != ArithmeticFault::None || !IsAcceptedTightness(tightness)) continue;

                // The table shows the type over its own range, not cut to the data's. A type
                // that cannot be generated there, or whose characteristics there are no numbers
                // (a row of 0 and NAN), has nothing to show and is not offered.
                if (!GenerateType(type, false, weibullShape).success) continue;
                const std::string descriptorBefore = results_.descriptors[slot];
                results_.descriptors[slot] = generation.descriptor;
                const CharTableRow typeRow = TypeRow(type, tightness);
                fault = PendingArithmeticFault();
                if (fault != ArithmeticFault::None || !HasComputableCharacteristics(typeRow)) {
                    results_.descriptors[slot] = descriptorBefore;
                    continue;
                }
                results_.tightness[slot] = tightness;
                ownRangeHistograms_[slot] = project_.histograms.WorkHist;
                ++results_.fitCount;
                const auto row = static_cast<std::size_t>(results_.fitCount);
                results_.table[row] = typeRow;
                results_.tableTypes[row] = type;
            }
        } catch (...) {
            fault = PendingArithmeticFault();
            if (fault == ArithmeticFault::None) fault = ClassifyException(std::current_exception());
        }
    }
    if (fault != ArithmeticFault::None) {
        project_.ShowError(
            ParametricFaultMessage(project_.language, *DistributionTypeFromIndex(current), fault));
        ClearResults();
        rawData_.Build();
        return FitOutcome::Aborted;
    }

    if (!RankByTightness(results_)) {
        project_.ShowError(project_.Text(kNoTypeSuits));
        ClearResults();
        rawData_.Build();
        return FitOutcome::NoTypeSuits;
    }
    RankAndShowBest();
    tightnessResults_ = results_;
    if (criterion_ != FitCriterion::Tightness) SetCriterion(criterion_);
    return FitOutcome::Ranked;
}

void FitSession::RankAndShowBest() {
    hasResults_ = true;
    int kept = 0;
    for (int row = 1; row <= results_.fitCount; ++row) {
        if (CellValue(results_.table[static_cast<std::size_t>(row)], kTightnessColumn) != 0) {
            ++kept;
        }
    }
    results_.keptCount = kept;
    chosenPosition_ = 0;
    const double best = results_.tightness[0];
    tightnessText_ = tessalib::StrNaCarku(best);
    if (!(best > 0)) return;
    if (!ShowChosen("  " + project_.Text(kParametersOfInput) + results_.descriptors[0] + "  ")) {
        // WorkHist holds the last type's histogram; the window goes on showing the data's.
        rawData_.Build();
    }
}

}  // namespace ferrolyt
