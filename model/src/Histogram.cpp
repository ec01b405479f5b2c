/*
 * Copies a histogram with its limits moved half an interval inward: 0 to 10 with dx 2 and N 5
 * becomes 1 to 9.
 */
#include "model/Histogram.h"

namespace ferrolyt {

void ConvertToEngineConvention(const Histogram& working, Histogram& slot) {
    slot.p = working.p;
    slot.N = working.N;
    slot.Min = working.Min + working.dx / 2;
    slot.Max = working.Max - working.dx / 2;
    slot.dx = (slot.Max - slot.Min) / static_cast<double>(slot.N - 1);
    slot.Total = static_cast<double>(working.Total);
}

}  // namespace ferrolyt
