// Fitting the distributions of the catalogue to the measured values of the raw-data window:
// every fittable type is generated over the data's range, held against the data histogram,
// kept when it follows it closely enough, ranked, and offered for choice; the chosen type's
// histogram is what the window shows and hands back.
#pragma once

#include <array>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "model/Project.h"
#include "rawdata/FitCriteria.h"
#include "rawdata/FitResults.h"
#include "rawdata/FitTightness.h"
#include "rawdata/RawDataFile.h"
#include "rawdata/RawDataSession.h"

namespace ferrolyt {

enum class FitOutcome {
    Ranked,       // types were accepted and ranked; the best one is chosen and, when it could be
                  // generated, shown in WorkHist (the window then opens the table)
    NoData,       // no data file is loaded: nothing to fit, the type list is empty
    NoTypeSuits,  // no type was accepted: message 110 has been shown and the non-parametric
                  // histogram is built again
    Aborted       // a fault outside the generator has been reported and ended the fit before
                  // the ranking; the non-parametric histogram is built again
};

// The progress bar of a fit runs from 1 to this; each of the 22 types tried advances it by one
// (positions 2..23). During the scan of Weibull shapes the position stays and is reported again
// at every shape, so the window can keep painting.
inline constexpr int kFitProgressMaximum = 23;

class FitSession {
  public:
    FitSession(Project& project, RawDataSession& rawData);
    FitSession(const FitSession&) = delete;
    FitSession& operator=(const FitSession&) = delete;

    // ---- the fitting epsilon ("Eps P(Xmin)") ----
    const std::string& EpsilonText() const { return epsilonText_; }
    double Epsilon() const { return epsilon_; }
    // Puts a text into the field from outside (the settings when the window is created, the
    // main window's epsilon when it opens the window); it becomes the fitting epsilon when it is
    // a number.
    void TakeOverEpsilonText(std::string_view text);
    // At every reset of the window the present text becomes the one a refused epsilon goes back
    // to.
    void RememberEpsilonFallback() { fallbackEpsilonText_ = epsilonText_; }
    // The check when the person leaves the field after an edit (the raw-data session's edited
    // flag). The epsilon must be a number, above 0, and between the main window's epsilon and 1;
    // otherwise an error box is shown and the field goes back to its fallback text. An accepted
    // epsilon rebuilds the non-parametric histogram, which ends any fit.
    FieldCheck CheckEpsilon(const std::string& text);

    // ---- the fit ("Param") ----
    FitOutcome Fit(const ProgressCallback& progress = {});
    // Forgets the fitted results (every build of the non-parametric histogram and every edit of
    // a field of the window does, as the window empties its type list then).
    void ClearResults();
    // The type list is enabled and the table of characteristics can be opened.
    bool HasResults() const { return hasResults_; }
    const FitResults& Results() const { return results_; }
    // The names of the types offered for choice, best first.
    std::vector<std::string> TypeList() const;
    // The raw data's row of the table, from the last build of the non-parametric histogram.
    CharTableRow RawDataRow() const;

    // ---- the ranking ----
    // The criterion the type list is ranked by (the tightness unless chosen otherwise). A new
    // criterion ranks the present results again and chooses the first type.
    FitCriterion Criterion() const { return criterion_; }
    void SetCriterion(FitCriterion criterion);
    // The likelihood fit of the type at `position` of the type list (an undefined fit outside it).
    const LikelihoodFit& LikelihoodAt(int position) const;
    // The class count the values suggest (Freedman-Diaconis, 3..256); 0 without data.
    int SuggestedClassCount() const;

    // ---- the chosen type ----
    // Chooses the type at `position` of the type list and shows its histogram (generated over
    // its own range, turned towards the data) in WorkHist through the raw-data session. False
    // when nothing could be shown: no data (the fitted results are then cleared), a position
    // outside the list, a type without tightness, or a failed generation (WorkHist keeps what it
    // showed before).
    bool ChooseType(int position);
    int ChosenPosition() const { return chosenPosition_; }  // -1 when none
    // Type index of the chosen position, -1 when none.
    int ChosenType() const;
    // A fitted histogram, not the data's, is what WorkHist shows.
    bool FittedHistogramShown() const { return fittedShown_; }
    // The tightness cell: the best tightness as a StrNaCarku text after a fit, a chosen type's
    // in fixed point with five decimals and the locale's separator.
    const std::string& TightnessText() const { return tightnessText_; }
    // The caption over the chart of a shown fitted histogram: its parameters.
    const std::string& ChartCaption() const { return chartCaption_; }

    // Takes types out of the results (the table's removal of implausible rows): they lose their
    // tightness and their table rows, and the type list offers only the remaining ones, best
    // first. When the chosen type goes, the best remaining one is chosen; when none remains,
    // the results are cleared and the non-parametric histogram is built again.
    void RemoveTypes(std::span<const int> types);

  private:
    struct Generation {
        bool success = false;
        std::string descriptor;  // the parameter description without its closing ")"
    };
    // Runs the generator in fitting mode for `type` into WorkHist, over the range of the
    // window's bounds or over the type's own range.
    Generation GenerateType(int type, bool overDataRange, double weibullShape);
    // The tightness of the histogram in WorkHist against the data histogram.
    double WorkHistTightness() const;
    // The best Weibull shape for the data and its tightness (0 when no shape gave one).
    std::pair<double, double> ScanWeibullShapes(int position, const ProgressCallback& progress);
    // The table row of the histogram in WorkHist (the type's own range).
    CharTableRow TypeRow(int type, double tightness);
    void RankAndShowBest();
    bool ShowChosen(const std::string& caption);

    // The values the likelihood fits use: those inside the histogram's bounds.
    std::vector<double> ValuesInBounds() const;

    Project& project_;
    RawDataSession& rawData_;
    FitCriterion criterion_ = FitCriterion::Tightness;
    // The results ranked by tightness, from which every other ranking is made.
    FitResults tightnessResults_;
    std::string epsilonText_ = "1E-7";
    std::string fallbackEpsilonText_ = "1E-7";
    double epsilon_ = 1e-7;
    FitResults results_;
    bool hasResults_ = false;
    int chosenPosition_ = -1;
    bool fittedShown_ = false;
    std::string tightnessText_;
    std::string chartCaption_;
    // What the tightness needs of the data histogram, taken at the start of a fit.
    TightnessReference tightnessReference_;
    // Each accepted type's histogram over its own range, as the fit generated it for the table:
    // choosing the type shows it again without running the generator (a broad Beta_obecné takes
    // a second to generate).
    std::array<std::optional<Histogram>, kFitTypeCount> ownRangeHistograms_;
};

}  // namespace ferrolyt
