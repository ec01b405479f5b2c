#pragma once

#include "model/CombinationGrid.h"
#include "model/Histogram.h"

namespace ferrolyt {

// The sum of the annual number of stress ranges over k years, as the Nn step left it after its
// k-th year. The step of year n goes on from it instead of summing again from year 1, which makes
// a run of Y years cost Y sums instead of Y²/2; it starts afresh when the annual histogram is no
// longer the one summed or when an earlier year is asked for. The sum of k + 1 years follows from
// that of k years alone, so going on gives the same bits as starting afresh.
struct RunningCycleSum {
    Histogram annual;      // the annual histogram the sum was formed from
    int years = 0;         // k; below 2 nothing is kept
    Histogram running;     // p, Min, dx and N of the sum of k years
    CombinationGrid grid;  // the grid of the k-th year

    bool Continues(const Histogram& currentAnnual, int n) const {
        return years >= 2 && years <= n && annual == currentAnnual;
    }
};

}  // namespace ferrolyt
