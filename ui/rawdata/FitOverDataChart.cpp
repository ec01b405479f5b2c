/*
 * Draws a composed FitOverlay as three curves on one pair of axes. The constructor builds the
 * series and axes once; SetOverlay then replaces their points, rescales both axes and shows or
 * hides the legend entry of the likelihood curve. Axis titles and series names are set on their
 * own and stay when the overlay changes. The point counts are read from the series, so they tell
 * what is drawn, not what the overlay held.
 */
#include "ui/rawdata/FitOverDataChart.h"

#include <QAreaSeries>
#include <QLegend>
#include <QLegendMarker>
#include <QLineSeries>
#include <QPen>
#include <QValueAxis>
#include <algorithm>

namespace ferrolyt::ui {
namespace {

// Keeps the order of the points, since a line series joins them in list order.
QList<QPointF> Points(const std::vector<OverlayPoint>& points) {
    QList<QPointF> shown;
    shown.reserve(static_cast<qsizetype>(points.size()));
    for (const OverlayPoint& point : points) shown.append(QPointF(point.x, point.y));
    return shown;
}

}  // namespace

// The chart is handed to the view as it is made (see HistogramChart).
FitOverDataChart::FitOverDataChart(QWidget* parent) : QChartView(new QChart, parent) {
    setRenderHint(QPainter::Antialiasing);
    QChart* chart = this->chart();
    chart->setBackgroundRoundness(0);
    chart->setMargins(QMargins(4, 4, 4, 4));
    chart->legend()->setAlignment(Qt::AlignBottom);
    // The area series draws the outline but does not own it: the view does.
    dataOutline_ = new QLineSeries(this);
    // With one boundary line the area fills down to the bottom of the plot, so replacing the
    // outline's points is enough to redraw it.
    dataArea_ = new QAreaSeries(dataOutline_);
    dataArea_->setColor(QColor(0xA6, 0xC8, 0xF0));
    dataArea_->setBorderColor(QColor(0x40, 0x60, 0x90));
    fitted_ = new QLineSeries;
    fitted_->setPen(QPen(QColor(0xC0, 0x30, 0x30), 2));
    likelihood_ = new QLineSeries;
    likelihood_->setPen(QPen(QColor(0x10, 0x70, 0x20), 2, Qt::DashLine));
    // Added first so that both lines are drawn over the filled area.
    chart->addSeries(dataArea_);
    chart->addSeries(fitted_);
    chart->addSeries(likelihood_);
    valueAxis_ = new QValueAxis;
    probabilityAxis_ = new QValueAxis;
    for (QValueAxis* axis : {valueAxis_, probabilityAxis_}) axis->setLabelFormat("%.4g");
    chart->addAxis(valueAxis_, Qt::AlignBottom);
    chart->addAxis(probabilityAxis_, Qt::AlignLeft);
    for (QAbstractSeries* series :
         std::initializer_list<QAbstractSeries*>{dataArea_, fitted_, likelihood_}) {
        // attachAxis works only when the series and the axis are already in the chart, hence this
        // loop after the adding.
        series->attachAxis(valueAxis_);
        series->attachAxis(probabilityAxis_);
    }
}

void FitOverDataChart::SetOverlay(const FitOverlay& overlay) {
    dataOutline_->replace(Points(overlay.dataSteps));
    // Only the part of the fitted histogram over the data's classes is drawn.
    std::vector<OverlayPoint> fitted;
    for (const OverlayPoint& point : overlay.fitted) {
        // Both edges count as inside: with edges 2 and 5 a point at 5 stays and one at 5.1 is
        // dropped.
        if (point.x >= overlay.lowerEdge && point.x <= overlay.upperEdge) fitted.push_back(point);
    }
    fitted_->replace(Points(fitted));
    likelihood_->replace(Points(overlay.likelihood));
    double top = 0.0;
    for (const std::vector<OverlayPoint>* points :
         {&overlay.dataSteps, static_cast<const std::vector<OverlayPoint>*>(&fitted),
          &overlay.likelihood}) {
        // The filtered points are used here, so a fitted peak outside the data's classes does not
        // squash the drawn curves.
        for (const OverlayPoint& point : *points) top = std::max(top, point.y);
    }
    const bool empty = overlay.dataSteps.empty();
    valueAxis_->setRange(empty ? 0.0 : overlay.lowerEdge, empty ? 1.0 : overlay.upperEdge);
    // The added 8 % keeps the highest point off the frame: a top of 0.25 gives an axis up to 0.27.
    // Without a positive height the axis runs to 1, as a range of no width could not be shown.
    probabilityAxis_->setRange(0.0, top > 0 ? top * 1.08 : 1.0);
    // A legend entry for a curve that is not there would be misleading.
    for (QLegendMarker* marker : chart()->legend()->markers(likelihood_)) {
        marker->setVisible(!overlay.likelihood.empty());
    }
}

void FitOverDataChart::SetAxisTitles(const QString& bottom, const QString& left) {
    valueAxis_->setTitleText(bottom);
    probabilityAxis_->setTitleText(left);
}

void FitOverDataChart::SetSeriesNames(const QString& data, const QString& fitted,
                                      const QString& likelihood) {
    dataArea_->setName(data);
    fitted_->setName(fitted);
    likelihood_->setName(likelihood);
}

int FitOverDataChart::DataPointCount() const {
    return static_cast<int>(dataOutline_->count());
}

int FitOverDataChart::FittedPointCount() const {
    return static_cast<int>(fitted_->count());
}

int FitOverDataChart::LikelihoodPointCount() const {
    return static_cast<int>(likelihood_->count());
}

}  // namespace ferrolyt::ui
