#pragma once

#include <string>

#include "model/Histogram.h"
#include "model/OneBasedArray.h"

namespace ferrolyt {

// The input quantities by their slot in InputHist.
enum InputSlot : int {
    kDeltaSigmaSlot = 1,  // stress range [MPa], formed from the load
    kPocKmitSlot = 2,     // number of stress ranges per year
    kMezKluSlot = 3,      // yield strength Fy [MPa]
    kZatSlot = 4,         // load: force [kN] or moment [kNm], by load type
    kPoNaTrSlot = 5,      // initial crack size a0 [mm]
    kNejRozSlot = 6       // smallest measurable crack size ad [mm]
};

// The resistances and margins by their slot in ResistHist.
enum ResistSlot : int {
    kResistanceAdSlot = 1,   // R(ad)
    kResistanceAacSlot = 2,  // R(aac)
    kMarginUSlot = 3,        // R(ad) - Sn
    kMarginFSlot = 4         // R(aac) - Sn
};

// Every histogram the engine keeps for the program's lifetime. WorkHist is shared by the
// generator, the raw-data analysis, the engine steps and the histogram window, so whoever writes
// it copies what it needs into its own slot at once.
struct HistogramStore {
    Histogram WorkHist;
    Histogram SourceHist;  // operand of scaling and of the power
    OneBasedArray<Histogram, 6> InputHist;
    Histogram DeltaSmHist;  // ΔS^m
    Histogram NnHist;       // number of stress ranges in n years
    Histogram SnHist;       // load-effect accumulation C·ΔS^m·Nn
    OneBasedArray<Histogram, 4> ResistHist;
    std::string HistCaption;  // description of the last histogram formed
};

}  // namespace ferrolyt
