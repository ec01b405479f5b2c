#pragma once

#include <QAbstractAxis>
#include <QChart>
#include <QScatterSeries>
#include <QString>
#include <vector>

#include "model/InspectionHistory.h"
#include "texts/Language.h"

namespace ferrolyt::ui {

// The years of the records, in their order.
std::vector<int> HistoryRecordYears(const InspectionHistory& history);
// The legend of the marks in `language`.
QString HistoryRecordsLegend(const Language& language);

// The records of an inspection history on a chart over the years: a triangle at each record's
// year, labelled with it, in a series named "HistoryRecords" on the chart's two axes.
QScatterSeries* AddHistoryRecordMarks(QChart& chart, QAbstractAxis& yearAxis,
                                      QAbstractAxis& probabilityAxis);

// Marks `years` (not decreasing) at height `y`, one mark for records of the same year (a repair
// after a crack found in it), the legend naming them `legend`, or nothing when there are none.
void ShowHistoryRecordMarks(QChart& chart, QScatterSeries& marks, const std::vector<int>& years,
                            double y, const QString& legend);

}  // namespace ferrolyt::ui
