// The records of an inspection history marked on a chart over the years.
#include "ui/results/HistoryRecordMarks.h"

#include <QLegendMarker>

#include "texts/WindowCaptions.h"
#include "ui/common/QtText.h"
#include "ui/results/ResultColours.h"

namespace ferrolyt::ui {

// Keeps repeated years and the order of the history; ShowHistoryRecordMarks drops the repeats and
// relies on that order.
std::vector<int> HistoryRecordYears(const InspectionHistory& history) {
    std::vector<int> years;
    for (const InspectionRecord& record : history) years.push_back(record.year);
    return years;
}

QString HistoryRecordsLegend(const Language& language) {
    return ToQString(Caption(CaptionWindow::Main, "HistoryMarks", language, CaptionPart::Message));
}

QScatterSeries* AddHistoryRecordMarks(QChart& chart, QAbstractAxis& yearAxis,
                                      QAbstractAxis& probabilityAxis) {
    auto* marks = new QScatterSeries(&chart);
    marks->setObjectName(QStringLiteral("HistoryRecords"));
    marks->setMarkerShape(QScatterSeries::MarkerShapeTriangle);
    marks->setMarkerSize(11);
    marks->setColor(kHistoryRecordColour);
    marks->setBorderColor(kHistoryRecordColour);
    marks->setPointLabelsFormat(QStringLiteral("@xPoint"));
    marks->setPointLabelsColor(kHistoryRecordColour);
    marks->setPointLabelsVisible(true);
    marks->setPointLabelsClipping(false);
    // A series can be attached only once it belongs to a chart, and only to axes of that chart, so
    // addSeries comes first and the caller must have added both axes already.
    chart.addSeries(marks);
    marks->attachAxis(&yearAxis);
    marks->attachAxis(&probabilityAxis);
    // Called without years, this just hides the legend marker until there is a record to mark.
    ShowHistoryRecordMarks(chart, *marks, {}, 0.0, QString());
    return marks;
}

void ShowHistoryRecordMarks(QChart& chart, QScatterSeries& marks, const std::vector<int>& years,
                            double y, const QString& legend) {
    marks.clear();
    marks.setName(legend);
    for (std::size_t index = 0; index < years.size(); ++index) {
        // Looking back one place is enough because equal years stand together: 1998, 2004, 2004,
        // 2010 gives three marks, while 2004, 1998, 2004 would draw two on the same spot.
        if (index > 0 && years[index] == years[index - 1]) continue;
        marks.append(years[index], y);
    }
    // A chart without records names none in its legend.
    for (QLegendMarker* marker : chart.legend()->markers(&marks)) {
        marker->setVisible(marks.count() > 0);
    }
}

}  // namespace ferrolyt::ui
