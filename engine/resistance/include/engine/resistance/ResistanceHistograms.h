#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "engine/resistance/ResistanceFunctions.h"
#include "engine/resistance/ResistanceProgress.h"
#include "model/Project.h"

namespace ferrolyt {

// The resistances R(ad) (crack growth from a0 to the smallest measurable size ad) and R(aac)
// (from a0 to the critical size, which follows from the yield strength and the load) are
// histograms, because a0, ad, Fy and the load are. They are formed once per run unless still
// valid: first a grid from the resistances at the corners of the input ranges, then the histogram
// from the resistance of every combination of input intervals, each taken at the interval's lower
// edge. Those integrals are independent, so they are spread over the cores; their probabilities
// are placed in one fixed order on the calling thread, so the histogram has the same bits whatever
// the number of threads.
//
// Every step names itself in ProcName, reports an arithmetic fault once and stops the run; its
// own errors come as one error box in the current language.

// The control the person is sent back to after a resistance step refused to run.
enum class ResistanceFocus {
    None,
    MocM,          // EdMocM: m is no number or 0
    SirkaB,        // EdSirkaB: w is no number or 0
    MezKluSource,  // CBMezKluZad: no yield strength histogram
    ZatSource,     // CBZatZad: no load histogram
    PoNaTrSource,  // CBPoNaTrZad: no a0 histogram
    NejRozSource   // CBNejRozZad: no ad histogram
};

struct ResistanceOutcome {
    bool formed = false;  // the histogram was formed and its mark set
    ResistanceFocus focus = ResistanceFocus::None;

    bool operator==(const ResistanceOutcome&) const = default;
};

struct ResistanceRequest {
    std::string mText;          // EdMocM as it reads now
    std::string wText;          // EdSirkaB as it reads now
    ResistanceSection section;  // load type and w, h, s as checked
    std::string loadTypeText;   // the load type as CBTypNamahani shows it
    std::string methodHeading;  // caption of the integration settings' method label (Label1)
    std::string methodName;     // the chosen method as the method list names it
    // The crack-growth integral by the chosen method; one is made for every thread.
    CrackGrowthIntegralFactory integral;
    // About how many integrand evaluations one integral costs; the loops size the stretches of
    // work between two looks at the person's interrupt by it.
    std::int64_t evaluationsPerIntegral = 1;

    int threads = 0;                         // threads of the histogram loops; 0: one per core
    ResistanceProgress* progress = nullptr;  // the progress table, when someone shows it
    ProgressClock clock = SystemProgressClock();
};

// A request for the project's inputs and integration settings, with the integral by the chosen
// method. The caller adds the texts of the window: the load type as the load type list names it
// and the caption of the integration settings' method label.
ResistanceRequest MakeResistanceRequest(const Project& project, std::string loadTypeText,
                                        std::string methodHeading);

// The grid of a resistance histogram, from the extreme corner resistances.
struct ResistanceGrid {
    int N = 0;
    double Min = 0.0;  // the smallest corner resistance
    double Max = 0.0;  // the largest corner resistance
    double dx = 0.0;   // (Max − Min)/(N − 1)

    bool operator==(const ResistanceGrid&) const = default;
};

// ---- the steps the run calls ----
// `labelCaption` is the caption of the step's result label (Label25 for R(ad), Label26 for
// R(aac)). The step names itself after it and, once the histogram is formed, appends the time it
// took. Preconditions, each with an error box, StopFlag and a focus: m a number and not 0
// (message 41), w a number and not 0 (220), histograms of Fy (221), the load (222), a0 (223) and,
// for R(ad), ad (225). The mark (BJevU, BJevF) is set only when the histogram is formed.

// ResistHist[1] := R(ad).
ResistanceOutcome FormResistanceAd(Project& project, const ResistanceRequest& request,
                                   std::string& labelCaption);
// ResistHist[2] := R(aac).
ResistanceOutcome FormResistanceAac(Project& project, const ResistanceRequest& request,
                                    std::string& labelCaption);

// ---- their parts ----

// The grid of R(ad) from the four corners of a0 (slot 5) and ad (slot 6): 256 intervals between
// the smallest and largest corner resistance. Message 271 and the failure routine when every
// corner resistance is 0 or none could be taken.
std::optional<ResistanceGrid> ZjistiMezeRad(Project& project, const ResistanceRequest& request,
                                            const std::string& labelCaption);
// The same for R(aac) from the eight corners of a0, Fy (slot 3) and the load (slot 4); message
// 272.
std::optional<ResistanceGrid> ZjistiMezeRaac(Project& project, const ResistanceRequest& request,
                                             const std::string& labelCaption);

// ResistHist[1] from every pair of a0 and ad intervals placed on `grid`. Lets the person act once
// per a0 interval (an interrupt then stops the step through the failure routine), moves the gauge
// and the time estimates, and appends "  ( " + total time + " )" to the label caption. A
// resistance below the grid shows messages 218 and 219 and calls the failure routine; one above
// it counts in the top interval. The histogram keeps the grid's N and dx with Min and Max moved
// one width inwards, is normalised, gets the reciprocal sum as Total and loses its zero ends.
// True when formed.
bool ResVypRad(Project& project, const ResistanceRequest& request, const ResistanceGrid& grid,
               std::string& labelCaption);
// ResistHist[2] from every triple of a0, Fy and load intervals; messages 218 and 224; appends
// " ( " + total time + " )".
bool ResVypRaac(Project& project, const ResistanceRequest& request, const ResistanceGrid& grid,
                std::string& labelCaption);

}  // namespace ferrolyt
