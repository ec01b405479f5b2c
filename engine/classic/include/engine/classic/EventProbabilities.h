#pragma once

#include <string>

#include "model/Histogram.h"
#include "model/Project.h"

namespace ferrolyt {

// For the year being computed the crack has grown past ad when the accumulated load effect Sn
// exceeds R(ad), and past the critical size when it exceeds R(aac). The two reliability margins
// U = R(ad) − Sn and F = R(aac) − Sn are histograms of differences (ResistHist[3] and [4]); the
// probability that a margin is ≤ 0 gives the year's events:
//   p(U) = 1 − P(R(ad) − Sn ≤ 0)   the crack is still below ad,
//   p(F) = P(R(aac) − Sn ≤ 0)      failure,
//   p(D) = 1 − p(U) − p(F)         detectable but not yet critical.

// Texts the margin step names itself with.
struct MarginRequest {
    std::string marginLabelCaption;  // caption of Label27 (used for both margins)
    std::string loadTypeText;        // the load type as CBTypNamahani shows it
};

// ResistHist[index] (3 or 4) := ResistHist[index − 2] − SnHist on 256 intervals between the
// extreme differences widened by half of both widths; a difference above the grid counts in the
// top interval. Normalised, Total = Σ 1/p, zero ends trimmed. Returns 0 when formed, 1 when a
// difference fell below the grid (error box with messages 218 and 228, StopFlag, BreakFlag
// cleared, controls enabled, progress display and interrupt hidden) or an arithmetic fault was
// reported.
int ResR_m_Sn(Project& project, int index, const MarginRequest& request);

// The probability that `h` is ≤ 0: the intervals wholly below zero plus the share of the interval
// that holds zero, by linear interpolation. 0 when the histogram lies wholly above zero and also
// when it lies wholly below (no interval reaches zero from below); 1 when zero falls in the last
// interval but one.
double ProbabilityNotAboveZero(const Histogram& h);

// Whether no interval of `h` reaches zero from below (ProbabilityNotAboveZero then gives 0).
bool LiesWhollyBelowZero(const Histogram& h);

// ProbabilityNotAboveZero of ResistHist[index] as an engine step ("function VypKvantil"); 0 when
// StopFlag is set by then.
double VypKvantil(Project& project, int index);

// The U step of `year`: the U-margin, its mark, p(U) into ResultsTable[0][U][year]. Message 229
// without Sn, 230 without R(ad); either ends the step without a result. True when p(U) was stored.
bool EventStepU(Project& project, int year, const MarginRequest& request);

// The F step of `year` (after the U step): the F-margin, its mark, p(F) into [0][F][year] and,
// unless StopFlag is set, p(D) = 1 − p(U) − p(F) into [0][D][year]. Message 229 without Sn, 231
// without R(aac). True when p(F) was stored.
bool EventStepF(Project& project, int year, const MarginRequest& request);

}  // namespace ferrolyt
