#pragma once

#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "histview/DisplayedHistogram.h"
#include "histview/HistogramTexts.h"
#include "model/CacheMarks.h"

namespace ferrolyt {

class Project;

// The graph buttons of the main window: which histogram each shows in the histogram window, the
// cache mark that enables it, and the caption it shows the histogram with.
enum class GraphCaption {
    InputQuantity,  // the row's title message
    Resistance,     // message 226 or 227
    Margin,         // message 242 or 243 + " n=" + n
    StressRange,    // the caption of the results tab's label `Label3`
    CycleCount,     // message 43 + n
    Accumulation    // "C*DeltaS^m*Nn  ( C=" + C + ", m=" + m + ", n=" + n + " )"
};

struct GraphButton {
    std::string_view control;  // BitBtn2..BitBtn6, BJevU, BJevF, BjevuUmSn, BjevuFmSn, ...
    CacheMark mark;            // the button is enabled while this histogram is valid
    int displayedHistogram;    // DisplayedHistogramCode of what it shows
    int slot;                  // InputHist slot 1..6 or ResistHist slot 1..4; 0 for Nn and Sn
    GraphCaption caption;
    int captionMessage;  // the message of the caption kinds that have one
    SummaryVariant summary;
};

std::span<const GraphButton> GraphButtons();
// The button of a control name; null for any other control.
const GraphButton* FindGraphButton(std::string_view control);
// The button that shows the input quantity of slot 2..6.
const GraphButton& GraphButtonOfInputSlot(int slot);

// Title line 1's caption (`HistCaption`) for a button; n is the year of the last computed step.
std::string GraphButtonCaption(const Project& project, const GraphButton& button, int year);
// Title line 2 of an input quantity's graph: for a parametric source message 78 + " : " + the
// type's item text + "  F ( x |  Mi=" + Mi + " , Sigma=" + Sigma; for raw data the raw-data
// histogram title. Empty for the other buttons, whose line 2 is the time of drawing.
std::string GraphButtonSubtitle(const Project& project, const GraphButton& button);

}  // namespace ferrolyt
