#pragma once

#include "model/Histogram.h"
#include "model/HistogramStore.h"

namespace ferrolyt {

// Which histogram the histogram window shows, as the graph buttons set it (`DisplayedHistogram`).
// Resistances and input quantities also need the slot of the last show (`ShownSlot`).
enum DisplayedHistogramCode : int {
    kShownNn = 2,           // NnHist
    kShownWorking = 3,      // WorkHist: the stress range or the load effect Sn
    kShownResistFirst = 4,  // ResistHist slots 1..4 as codes 4..7
    kShownResistLast = 7,
    kShownInputFirst = 9,  // InputHist slots 2..6 as codes 9..13
    kShownInputLast = 13
};

// The histogram the window shows, from which its file is written and its characteristics
// computed; nullptr when the code or the slot names none.
const Histogram* FindDisplayedHistogram(const HistogramStore& store, int displayedHistogram,
                                        int shownSlot);

}  // namespace ferrolyt
