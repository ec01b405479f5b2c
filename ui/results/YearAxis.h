#pragma once

namespace ferrolyt::ui {

// A step of a year axis that gives about ten labels at most: 1, 2, 5, 10, 20, 50 or 100 years.
// Eighty-one years labelled one by one would run into each other.
inline int YearLabelStep(int span) {
    int step = 1;
    for (const int factor : {2, 5, 10, 20, 50, 100}) {
        if (span / step <= 10) break;
        step = factor;
    }
    return step;
}

}  // namespace ferrolyt::ui
