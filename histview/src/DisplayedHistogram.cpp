#include "histview/DisplayedHistogram.h"

namespace ferrolyt {

const Histogram* FindDisplayedHistogram(const HistogramStore& store, int displayedHistogram,
                                        int shownSlot) {
    if (displayedHistogram == kShownNn) return &store.NnHist;
    if (displayedHistogram == kShownWorking) return &store.WorkHist;
    // The window redraws a resistance or an input from the slot it was last shown with, not from
    // the code, so the slot decides here too.
    if (displayedHistogram >= kShownResistFirst && displayedHistogram <= kShownResistLast) {
        if (shownSlot < 1 || shownSlot > store.ResistHist.kSize) return nullptr;
        return &store.ResistHist[shownSlot];
    }
    if (displayedHistogram >= kShownInputFirst && displayedHistogram <= kShownInputLast) {
        if (shownSlot < 1 || shownSlot > store.InputHist.kSize) return nullptr;
        return &store.InputHist[shownSlot];
    }
    return nullptr;
}

}  // namespace ferrolyt
