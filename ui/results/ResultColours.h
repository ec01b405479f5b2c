#pragma once

#include <QColor>

namespace ferrolyt::ui {

// The colours of the events, the same in the charts and the table cells, so that a column and
// its curve are recognised at a glance.
struct EventColours {
    QColor chart;
    QColor cell;
};

inline const EventColours kColoursU{QColor(128, 128, 0), QColor(235, 235, 214)};
inline const EventColours kColoursD{QColor(0, 0, 255), QColor(225, 225, 255)};
inline const EventColours kColoursF{QColor(255, 0, 0), QColor(255, 232, 217)};
// The bottom part of the bars of the bar chart, where U lies.
inline const QColor kBarColourU(207, 213, 17);
// On the inspection page the design probability is red and the event F blue.
inline const QColor kDesignProbabilityColour(255, 0, 0);
inline const QColor kInspectionColour(0, 0, 255);
// The marks of the inspection history's records.
inline const QColor kHistoryRecordColour(0, 128, 0);
// A point of an inspection curve without a probability to show: drawn in the plot's background.
inline const QColor kHiddenPointColour(255, 255, 255);

}  // namespace ferrolyt::ui
