// The state of a fit between the person's actions: the generation of one type, the chosen type
// and its display, and the removal of types.
#include "rawdata/FitSession.h"

#include <algorithm>
#include <charconv>
#include <optional>

#include "distributions/ParametricHistogram.h"
#include "rawdata/FitMirroring.h"
#include "rawdata/NumberSyntax.h"
#include "rawdata/RawDataListing.h"
#include "tessalib/tessalib.hpp"

namespace ferrolyt {
namespace {

constexpr int kParametersOfInput = 117;

// The tightness of a chosen type as its cell shows it: fixed point with five decimals, written
// with the person's decimal separator.
std::string ChosenTightnessText(double tightness) {
    char digits[64];
    // The conversion writes a point whatever the locale, so the separator is exchanged afterwards:
    // 0.812346 becomes "0.81235", then "0,81235" where a comma is used.
    const auto [end, error] =
        std::to_chars(digits, digits + sizeof digits, tightness, std::chars_format::fixed, 5);
    // If the number does not fit the buffer, the text is empty.
    std::string text(digits, error == std::errc{} ? end : digits);
    if (const auto point = text.find('.'); point != std::string::npos) {
        text.replace(point, 1, LocaleDecimalSeparator());
    }
    return text;
}

}  // namespace

FitSession::FitSession(Project& project, RawDataSession& rawData)
    : project_(project), rawData_(rawData) {}

// The text is kept even when it is no number; epsilon_ then keeps its previous value.
void FitSession::TakeOverEpsilonText(std::string_view text) {
    epsilonText_ = std::string(text);
    if (const std::optional<double> value = ParseRealText(text)) epsilon_ = *value;
}

// Returns to the state before any fit, with position -1 for nothing chosen. The criterion and the
// epsilon survive. The data histogram is not rebuilt here, so callers that need it back call Build
// themselves.
void FitSession::ClearResults() {
    results_ = FitResults{};
    tightnessResults_ = FitResults{};
    ownRangeHistograms_.fill(std::nullopt);
    hasResults_ = false;
    chosenPosition_ = -1;
    fittedShown_ = false;
    tightnessText_.clear();
    chartCaption_.clear();
}

// A name's place in the list is the position that ChooseType and LikelihoodAt expect.
std::vector<std::string> FitSession::TypeList() const {
    std::vector<std::string> names;
    if (!hasResults_) return names;
    for (int i = 0; i < results_.keptCount; ++i) {
        const int type = results_.order[static_cast<std::size_t>(i)];
        names.push_back(results_.names[static_cast<std::size_t>(type)]);
    }
    return names;
}

CharTableRow FitSession::RawDataRow() const {
    if (!rawData_.HasData()) return {};
    const ReferenceValues& references = rawData_.References();
    // The qualification is needed because the member of the same name hides the free function.
    return ferrolyt::RawDataRow(rawData_.DataHist().first(kHistogramCapacity),
                                rawData_.IntervalCount(), references.firstClass,
                                references.lastClass,
                                static_cast<double>(rawData_.Data().statistics.count));
}

int FitSession::ChosenType() const {
    if (chosenPosition_ < 0) return -1;
    return results_.order[static_cast<std::size_t>(chosenPosition_)];
}

// The generated histogram arrives in the project's WorkHist, not in the return value, so
// WorkHistTightness and TypeRow must read it before another type is generated. Fit generates over
// the data's range to compare with the data, and over the type's own range for the table.
FitSession::Generation FitSession::GenerateType(int type, bool overDataRange, double weibullShape) {
    const RawDataStatisticsTexts texts = rawData_.StatisticsTexts();
    const ReferenceValues& references = rawData_.References();
    FittingStatistics statistics;
    // The data's moments as the window shows them, at six digits.
    statistics.mean = ValueOfShownText(texts.mean);
    statistics.standardDeviation = ValueOfShownText(texts.standardDeviation);
    statistics.skewness = ValueOfShownText(texts.skewness);
    statistics.minimum = references.firstClass;
    statistics.maximum = references.lastClass;
    statistics.median = references.median;
    statistics.mode = references.mode;
    statistics.weibullShape = weibullShape;

    ParametricHistogramRequest request;
    // The index is not checked here; it must be that of an existing type.
    request.type = *DistributionTypeFromIndex(type);
    request.intervalCount = rawData_.IntervalCount();
    request.epsilon = epsilon_;
    request.fitting = statistics;
    if (overDataRange) {
        request.fixedRange =
            ValueRange{ValueOfShownText(rawData_.MinText()), ValueOfShownText(rawData_.MaxText())};
    }
    const ParametricHistogramOutcome outcome = VypParaRoz(project_, request);

    Generation generation;
    generation.success = outcome.success;
    if (outcome.descriptor) {
        // Drops the closing bracket and whatever follows, so "(2; 3)" becomes "(2; 3". A
        // descriptor without a bracket is kept whole, as substr then runs to the end.
        generation.descriptor = outcome.descriptor->substr(0, outcome.descriptor->find(')'));
    }
    return generation;
}

// Compares whatever WorkHist holds at the moment with the data, class by class, so the type must
// have been generated over the data's range. Fit sets tightnessReference_ before the first call.
double FitSession::WorkHistTightness() const {
    const int n = rawData_.IntervalCount();
    return Tightness(project_.histograms.WorkHist.p.first(n), rawData_.DataHist().first(n), n,
                     tightnessReference_);
}

CharTableRow FitSession::TypeRow(int type, double tightness) {
    // The classes stand where the window would show them, by its current layout.
    Histogram laidOut = project_.histograms.WorkHist;
    // The layout is applied to a copy, because Fit stores WorkHist itself right after this row is
    // made.
    const ClassLayout layout = ApplyClassLayout(laidOut, rawData_.PureDiscrete());
    CharTableRow row =
        StatisticsRow(laidOut.p.first(kHistogramCapacity), laidOut.N, layout.firstClassValue,
                      layout.lastClassValue, static_cast<double>(laidOut.Total));
    row[kTypeNameColumn] = results_.names[static_cast<std::size_t>(type)];
    row[kTightnessColumn] = tessalib::StrNaCarku(tightness);
    // Fit has to enter the descriptor in the results before calling this, and takes it back if the
    // row turns out unusable.
    row[kDescriptorColumn] = results_.descriptors[static_cast<std::size_t>(type)];
    return row;
}

// Shows the chosen type over its own range through the raw-data session: the histogram the fit
// generated for the table, or a new one. A failed generation leaves WorkHist as it was, so the
// window keeps showing what it showed.
bool FitSession::ShowChosen(const std::string& caption) {
    Histogram& work = project_.histograms.WorkHist;
    const int type = ChosenType();
    // Stored by type, so a new ranking does not disturb the histograms.
    if (const std::optional<Histogram>& generated =
            ownRangeHistograms_[static_cast<std::size_t>(type)]) {
        work = *generated;
        // As after the generator's own run.
        project_.histograms.SourceHist.Total = static_cast<double>(work.Total);
    } else {
        // Kept so that a failed attempt can be undone, as generation works directly on WorkHist.
        const Histogram before = work;
        if (!GenerateType(type, false, results_.weibullShape).success) {
            work = before;
            return false;
        }
    }
    // Only WorkHist is mirrored, never the stored histogram, so choosing the same type again does
    // not mirror it twice. It has to happen before the window is told to show WorkHist.
    MirrorTowardsData(work, ValueOfShownText(rawData_.StatisticsTexts().mean));
    rawData_.ShowWorkHist();
    fittedShown_ = true;
    chartCaption_ = caption;
    return true;
}

// Returns true only if the type's histogram is now shown. A position outside the offered list
// changes nothing, while missing data also discards the results.
bool FitSession::ChooseType(int position) {
    if (!rawData_.HasData()) {
        ClearResults();
        return false;
    }
    if (!hasResults_ || position < 0 || position >= results_.keptCount) return false;
    const double tightness = results_.tightness[static_cast<std::size_t>(position)];
    tightnessText_ = ChosenTightnessText(tightness);
    chosenPosition_ = position;
    // The position is already recorded, so a type without tightness counts as chosen although no
    // fitted histogram is shown.
    if (!(tightness > 0)) {
        fittedShown_ = false;
        chartCaption_.clear();
        return false;
    }
    return ShowChosen(project_.Text(kParametersOfInput) +
                      results_.descriptors[static_cast<std::size_t>(position)]);
}

std::vector<double> FitSession::ValuesInBounds() const {
    std::vector<double> values;
    if (!rawData_.HasData()) return values;
    const double low = ValueOfShownText(rawData_.MinText());
    const double high = ValueOfShownText(rawData_.MaxText());
    for (double value : rawData_.Data().values) {
        // Both bounds are inclusive, and they are the numbers shown in the window, not the data's
        // own extremes.
        if (value >= low && value <= high) values.push_back(value);
    }
    return values;
}

int FitSession::SuggestedClassCount() const {
    if (!rawData_.HasData()) return 0;
    // Uses all the data, including values outside the bounds that ValuesInBounds would leave out.
    return ferrolyt::SuggestedClassCount(rawData_.Data().values);
}

const LikelihoodFit& FitSession::LikelihoodAt(int position) const {
    // Static, so that the returned reference stays valid when there is no fit to refer to.
    static const LikelihoodFit kNone;
    if (!hasResults_ || position < 0 || position >= results_.keptCount) return kNone;
    return results_
        .likelihood[static_cast<std::size_t>(results_.order[static_cast<std::size_t>(position)])];
}

// Without results the criterion is only remembered, and Fit applies it once its ranking is done.
void FitSession::SetCriterion(FitCriterion criterion) {
    criterion_ = criterion;
    if (!hasResults_) return;
    // Each change starts again from the ranking by tightness, because ranking by a criterion
    // shortens the offer. Going straight from one criterion to another would keep types dropped by
    // the first out for good. For tightness itself this restoration is all that is needed.
    results_ = tightnessResults_;
    RankByCriterion(results_, criterion);
    if (results_.keptCount > 0) {
        ChooseType(0);
        return;
    }
    // No offered type has a likelihood fit: nothing is chosen and the data's histogram is back.
    chosenPosition_ = -1;
    fittedShown_ = false;
    tightnessText_.clear();
    chartCaption_.clear();
    rawData_.Build();
}

// Removing a type sets its tightness to 0 and blanks its table row. The row keeps its place and
// fitCount does not change, so the numbers of the other rows stay valid.
void FitSession::RemoveTypes(std::span<const int> types) {
    if (!hasResults_) return;
    // Read before the results are replaced, since chosenPosition_ refers to the current
    // criterion's ranking.
    const int chosenType = ChosenType();
    // The removal works on the ranking by tightness; the chosen criterion ranks what remains.
    results_ = tightnessResults_;
    bool chosenRemoved = false;
    for (int type : types) {
        for (int i = 0; i < kFitTypeCount; ++i) {
            if (results_.order[static_cast<std::size_t>(i)] == type) {
                results_.tightness[static_cast<std::size_t>(i)] = 0.0;
            }
        }
        for (int row = 1; row <= results_.fitCount; ++row) {
            if (results_.tableTypes[static_cast<std::size_t>(row)] == type) {
                results_.table[static_cast<std::size_t>(row)] = CharTableRow{};
            }
        }
        chosenRemoved = chosenRemoved || type == chosenType;
    }
    // The remaining types move up in their order; the list offers exactly those.
    const bool anyLeft = RankByTightness(results_);
    // Removed types have tightness 0 and drop out of the count: 0.9, 0.7 and 0.5 without the
    // middle one leave 2 kept.
    results_.keptCount = static_cast<int>(std::count_if(
        results_.tightness.begin(), results_.tightness.end(), [](double t) { return t > 0; }));
    if (!anyLeft) {
        ClearResults();
        rawData_.Build();
        return;
    }
    // Saved before the criterion reorders anything, so later changes of criterion and further
    // removals start without the removed types.
    tightnessResults_ = results_;
    RankByCriterion(results_, criterion_);
    // The chosen type may have moved: at position 3 with one better type removed, it is now at 2.
    const int keptPosition = KeptPositionOfType(results_, chosenType);
    if (chosenRemoved || chosenType < 0 || keptPosition < 0) {
        ChooseType(0);
    } else {
        // The same type remains chosen, so its histogram and caption can stay and only the
        // position is corrected.
        chosenPosition_ = keptPosition;
    }
}

}  // namespace ferrolyt
