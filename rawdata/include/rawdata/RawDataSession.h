#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

#include "model/Project.h"
#include "rawdata/HistogramCharacteristics.h"
#include "rawdata/NonParametricHistogram.h"
#include "rawdata/RawData.h"
#include "rawdata/RawDataFile.h"

namespace ferrolyt {

// How the check of an edited field ended.
enum class FieldCheck {
    NotEdited,  // no field has been edited since the last build: nothing to check
    Accepted,   // the value stands and the histogram has been built with it
    Refused,    // an error box has been shown; the window focuses the field and shows the
                // session's text for it again
    Emptied     // no data file is loaded, so there is nothing to bound: the field is emptied
};

// What the window shows beside the chart of the histogram in WorkHist: the first and last class
// values ("Xmin", "Xmax"), and the characteristics with the median and the mode.
struct ShownHistogram {
    ClassLayout layout;
    HistogramCharacteristics characteristics;
};

// The data histogram's values the fitting holds every fitted histogram to: the first and last
// class values, the median and the mode, each read back from its six-digit text.
struct ReferenceValues {
    double firstClass = 0.0;
    double lastClass = 0.0;
    double median = 0.0;
    double mode = 0.0;

    bool operator==(const ReferenceValues&) const = default;
};

// The core of the raw-data window: the values of the data file, the fields that shape their
// histogram (bounds, interval count, class layout) with their checks, the non-parametric
// histogram built in WorkHist, and the hand-back of the shown histogram to the input quantity
// that opened the window. The window binds its controls to this and draws what it holds.
class RawDataSession {
  public:
    explicit RawDataSession(Project& project);
    RawDataSession(const RawDataSession&) = delete;
    RawDataSession& operator=(const RawDataSession&) = delete;

    // ---- the data file ----
    // Forgets the data and the histogram (before a file is read and when the editor starts); the
    // class layout goes back to intervals. The interval count stays.
    void Reset();
    // Resets, reads the file and, when that succeeds, builds the histogram between the data's
    // extremes. A failed read has been reported to the person and leaves the session reset.
    bool OpenFile(const std::filesystem::path& file, const ProgressCallback& progress = {});
    bool HasData() const { return data_.has_value(); }
    const RawData& Data() const { return *data_; }  // only with HasData()
    RawDataStatisticsTexts StatisticsTexts() const;
    std::string FileName() const;  // without folder; empty when no file is loaded

    // ---- the fields ----
    const std::string& MinText() const { return minText_; }
    const std::string& MaxText() const { return maxText_; }
    const std::string& IntervalCountText() const { return intervalCountText_; }
    int IntervalCount() const { return intervalCount_; }
    // The main window's interval count when it opens the window for a quantity.
    void TakeOverIntervalCount(std::string_view text);
    bool PureDiscrete() const { return pureDiscrete_; }
    // Switches the class layout and builds the histogram again.
    void SetPureDiscrete(bool pureDiscrete);
    // Any edit of the bounds, the interval count or the fitting epsilon: the shown histogram is
    // gone until the next build, and the next check of a field acts.
    void NoteFieldEdited();
    bool FieldsEdited() const { return edited_; }
    // The checks when the person leaves a field (they act only after an edit). An accepted
    // interval count below Sturges' minimum for the data gets a warning and is used anyway.
    FieldCheck CheckIntervalCount(const std::string& text);
    FieldCheck CheckMin(const std::string& text);
    FieldCheck CheckMax(const std::string& text);

    // ---- the non-parametric histogram ----
    // Counts the values into WorkHist between the bounds and shows it; false without data.
    bool Build();
    // Lays out the histogram now in WorkHist by the current class layout and describes it as the
    // window shows it (after every build; the fitting shows its histograms the same way).
    const ShownHistogram& ShowWorkHist();
    bool HistogramShown() const { return shown_; }
    const ShownHistogram& Shown() const { return shownHistogram_; }
    // The probabilities of the last build, which fitted histograms are compared with.
    const Probabilities& DataHist() const { return dataHist_; }
    const ReferenceValues& References() const { return references_; }
    // The characteristics summary of the shown histogram in an information box titled message
    // 79; `fittedTypeName` is empty for the non-parametric histogram.
    void ShowCharacteristics(std::string_view fittedTypeName);

    // ---- closing the window ----
    // Stores the shown histogram into the slot of the quantity that opened the window
    // (project.CurrentQuantity) in the engine convention, marks it valid and clears the
    // quantity's parametric description, its N edit showing the histogram's N. Earlier results
    // become invalid. Without a data file the quantity goes back to a parametric source instead.
    void HandBack();

  private:
    FieldCheck CheckBound(const std::string& text, bool lower);

    Project& project_;
    std::optional<RawData> data_;
    std::string minText_;
    std::string maxText_;
    std::string acceptedMinText_;
    std::string acceptedMaxText_;
    double min_ = 0.0;
    double max_ = 0.0;
    std::string intervalCountText_ = "32";
    std::string acceptedIntervalCountText_ = "32";
    int intervalCount_ = 32;
    bool pureDiscrete_ = false;
    bool edited_ = false;
    bool shown_ = false;
    ShownHistogram shownHistogram_;
    Probabilities dataHist_;
    ReferenceValues references_;
};

}  // namespace ferrolyt
