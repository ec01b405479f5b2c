#pragma once

#include <QIcon>

class QStyle;

namespace ferrolyt::ui {

// The small picture of a histogram on the graph buttons: a few bars of a bell shape.
QIcon HistogramIcon();

}  // namespace ferrolyt::ui
