/*
 * Turns a raw-data file into a histogram and hands it to the project's current quantity. OpenFile
 * reads the values and bins them through Build, which fills the project's shared WorkHist and
 * calls ShowWorkHist to lay out the classes and compute the characteristics. A field edit only
 * clears shown_, and HandBack then builds again before it copies WorkHist into the input slot.
 * Since WorkHist belongs to the project, ShowCharacteristics and HandBack use whatever it holds
 * when they are called.
 */
#include "rawdata/RawDataSession.h"

#include <string>

#include "model/ArithmeticFaults.h"
#include "model/CacheMarks.h"
#include "model/Inputs.h"
#include "model/Project.h"
#include "model/QuantityControls.h"
#include "rawdata/NumberSyntax.h"
#include "tessalib/tessalib.hpp"

namespace ferrolyt {
namespace {

// The window writes into the main window's row of the quantity it was opened for; the main window
// shows what changed.
void NotifyChangedRow(Project& project, int slot, const QuantityInputs& before) {
    // "before" has to be a copy taken ahead of the writes; a reference to the same row would
    // compare equal everywhere and notify nothing.
    const QuantityInputs& now = project.inputs.Quantity(slot);
    // Rows are counted from kPocKmitSlot, so that slot gives row 0 and the next one row 1. A
    // smaller slot would turn into a huge index through the unsigned cast.
    const QuantityControls& row = kQuantityControls[static_cast<std::size_t>(slot - kPocKmitSlot)];
    if (now.source != before.source) project.NotifyInputChanged(row.sourceCombo);
    if (now.type != before.type) project.NotifyInputChanged(row.typeCombo);
    if (now.meanText != before.meanText) project.NotifyInputChanged(row.meanEdit);
    if (now.deviationText != before.deviationText) project.NotifyInputChanged(row.deviationEdit);
    if (now.intervalCountText != before.intervalCountText) {
        project.NotifyInputChanged(row.intervalCountEdit);
    }
}

constexpr int kCharacteristicsTitle = 79;

}  // namespace

RawDataSession::RawDataSession(Project& project) : project_(project) {}

// The interval count and its texts are left alone, so a count the user has set also applies to the
// next file. The pure-discrete choice does not survive.
void RawDataSession::Reset() {
    data_.reset();
    minText_.clear();
    maxText_.clear();
    acceptedMinText_.clear();
    acceptedMaxText_.clear();
    min_ = 0.0;
    max_ = 0.0;
    pureDiscrete_ = false;
    edited_ = false;
    shown_ = false;
    shownHistogram_ = {};
    dataHist_.fill(0.0);
    references_ = {};
}

bool RawDataSession::OpenFile(const std::filesystem::path& file, const ProgressCallback& progress) {
    Reset();
    // Reset has already run, so a failed read leaves the session empty rather than with the
    // previous file.
    std::optional<RawData> data = ReadRawDataFile(project_, file, progress);
    if (!data) return false;
    data_ = std::move(data);

    const RawDataStatistics& statistics = data_->statistics;
    minText_ = acceptedMinText_ = tessalib::StrNaCarku(statistics.minimum);
    maxText_ = acceptedMaxText_ = tessalib::StrNaCarku(statistics.maximum);
    // The bounds are read back from their texts, so binning uses exactly the numbers shown and not
    // the longer values of the file.
    min_ = ValueOfShownText(minText_);
    max_ = ValueOfShownText(maxText_);
    Build();
    // Right after reading, "Xmin" and "Xmax" show the class values of the data's own extremes;
    // the histogram itself spans their six-digit texts, like every later build.
    const ClassLayout exact =
        IntervalClassLayout(statistics.minimum, statistics.maximum, intervalCount_);
    // This must follow Build, whose ShowWorkHist replaces the whole layout. references_ was filled
    // inside Build and keeps the class values of the text bounds.
    shownHistogram_.layout.firstClassText = exact.firstClassText;
    shownHistogram_.layout.lastClassText = exact.lastClassText;
    shownHistogram_.layout.firstClassValue = exact.firstClassValue;
    shownHistogram_.layout.lastClassValue = exact.lastClassValue;
    return true;
}

RawDataStatisticsTexts RawDataSession::StatisticsTexts() const {
    // The qualifier is needed: inside the class the plain name finds this member, not the free
    // function that takes the statistics.
    return data_ ? ferrolyt::StatisticsTexts(data_->statistics) : RawDataStatisticsTexts{};
}

std::string RawDataSession::FileName() const {
    return data_ ? data_->FileName() : std::string();
}

// The typed text is kept even when it is rejected, while the count and its accepted text change
// together. After "abc", intervalCountText_ is "abc" but the next build still uses the last valid
// count. Nothing is rebuilt here.
void RawDataSession::TakeOverIntervalCount(std::string_view text) {
    intervalCountText_ = std::string(text);
    const std::optional<std::int32_t> n = ParseIntegerText(text);
    if (n && *n >= kMinIntervalCount && *n <= kMaxIntervalCount) {
        intervalCount_ = *n;
        acceptedIntervalCountText_ = intervalCountText_;
    }
}

// Rebuilds at once. With no data loaded Build returns false and only the choice is stored.
void RawDataSession::SetPureDiscrete(bool pureDiscrete) {
    pureDiscrete_ = pureDiscrete;
    Build();
}

// Until the next build, ShowCharacteristics does nothing and HandBack builds first.
void RawDataSession::NoteFieldEdited() {
    edited_ = true;
    shown_ = false;
}

// Bins the loaded values anew from min_, max_ and intervalCount_, so changes made to WorkHist
// since the last build are overwritten. Without data it returns false and touches nothing.
bool RawDataSession::Build() {
    if (!data_) return false;
    Histogram& work = project_.histograms.WorkHist;
    BinRawValues(data_->values, intervalCount_, min_, max_, work);
    // Both texts are rewritten from the numbers just used, which replaces any other text standing
    // there.
    minText_ = tessalib::StrNaCarku(min_);
    maxText_ = tessalib::StrNaCarku(max_);
    const ShownHistogram& shown = ShowWorkHist();
    // Taken after ShowWorkHist, because ApplyClassLayout receives the histogram itself and not a
    // copy.
    dataHist_ = work.p;
    edited_ = false;
    references_ = {shown.layout.firstClassValue, shown.layout.lastClassValue,
                   ValueOfShownText(shown.characteristics.median),
                   ValueOfShownText(shown.characteristics.mode)};
    return true;
}

// Does no binning: it lays out and evaluates what WorkHist already contains. The layout comes
// first because the characteristics need its first and last class values.
const ShownHistogram& RawDataSession::ShowWorkHist() {
    Histogram& work = project_.histograms.WorkHist;
    shownHistogram_.layout = ApplyClassLayout(work, pureDiscrete_);
    {
        // A histogram whose values all fall into one class has no skewness or kurtosis; the
        // window shows those as NAN, and the flags of the failed divisions stay here.
        FloatingPointFlagScope ownFlags;
        shownHistogram_.characteristics = ComputeCharacteristics(
            work.p.first(kHistogramCapacity), work.N, shownHistogram_.layout.firstClassValue,
            shownHistogram_.layout.lastClassValue, static_cast<double>(work.Total));
    }
    shown_ = true;
    return shownHistogram_;
}

void RawDataSession::ShowCharacteristics(std::string_view fittedTypeName) {
    if (!shown_) return;
    const Histogram& work = project_.histograms.WorkHist;
    std::string text;
    {
        // Formatting the text works on the same probabilities as ShowWorkHist, so it gets its own
        // flag scope too, which ends before the message box opens.
        FloatingPointFlagScope ownFlags;
        text = CharacteristicsText(project_.language,
                                   RawDataCharacteristicsTitle(project_.language, fittedTypeName),
                                   work.p.first(kHistogramCapacity), intervalCount_,
                                   ValueOfShownText(shownHistogram_.layout.firstClassText),
                                   ValueOfShownText(shownHistogram_.layout.lastClassText),
                                   static_cast<double>(work.Total));
    }
    project_.Port().ShowMessage({project_.Text(kCharacteristicsTitle), text,
                                 DialogType::Information, DialogButtons::OK, ModalResult::OK});
}

// Stores the histogram in the current quantity's input slot, or switches that quantity to
// parametric input when no file is loaded. That second path returns before any histogram or cache
// mark is touched.
void RawDataSession::HandBack() {
    const int slot = project_.CurrentQuantity;
    QuantityInputs& quantity = project_.inputs.Quantity(slot);
    if (!data_) {
        const QuantityInputs shownBefore = quantity;
        quantity.source = kParametricSource;
        quantity.parametersEnabled = true;
        NotifyChangedRow(project_, slot, shownBefore);
        return;
    }
    if (!shown_) Build();

    // The engine convention: Min and Max become the first and last class values the window
    // shows, for either layout, and dx stays the spacing of the layout.
    Histogram& work = project_.histograms.WorkHist;
    work.Min = ValueOfShownText(shownHistogram_.layout.firstClassText);
    work.Max = ValueOfShownText(shownHistogram_.layout.lastClassText);
    // The distance between class values is one class short of the full width, so dx is added:
    // values 2 to 10 with dx 2 give 10 - 2 + 2 = 10, the width of five classes.
    work.Range = work.Max - work.Min + work.dx;

    // Runs before the slot is filled and its mark is set, so the new histogram's mark is set after
    // the invalidation.
    project_.InvalidateDerivedResults();
    const QuantityInputs shownBefore = quantity;
    Histogram& input = project_.histograms.InputHist[slot];
    input = work;
    // Input slots keep their count scale as a double.
    input.Total = static_cast<double>(work.Total);
    project_.SetCacheMark(InputSlotMark(slot), true);

    // The stored histogram now describes the quantity, so type, mean and deviation are emptied and
    // the interval count is taken from the histogram itself.
    quantity.type = kNoQuantityType;
    quantity.meanText.clear();
    quantity.deviationText.clear();
    quantity.intervalCountText = std::to_string(work.N);
    // Both notifications come last, when slot and input row already hold their final contents.
    project_.NotifyHistogramStored(slot);
    NotifyChangedRow(project_, slot, shownBefore);
}

}  // namespace ferrolyt
