#pragma once

#include <optional>
#include <string>

#include "histview/HistogramTexts.h"
#include "model/Histogram.h"

namespace ferrolyt::ui {

// What the histogram window shows: a copy of the histogram as it stood when its graph button was
// pressed (the store's slots change with the next step of a run, and WorkHist with almost
// anything), with the texts and the summary the button chose for it.
struct ShownHistogram {
    Histogram histogram;
    // The count scale the summary shows (the stress range shows the sum of its probabilities).
    double summaryTotal = 0.0;
    SummaryVariant summary = SummaryVariant::Input;
    std::string caption;  // title line 1 after "Histogram :  " (`HistCaption`)
    // Title line 2 as the button set it; without one, the date and time of each drawing.
    std::optional<std::string> subtitle;
    int displayedHistogram = 0;  // `DisplayedHistogram`
    int shownSlot = 0;           // `ShownSlot`
};

}  // namespace ferrolyt::ui
