/*
 * Plots pairs of model and data values as dots around a diagonal, with the same range on both
 * axes. SetPoints derives that range from the points and updates dots, diagonal and axes together.
 * SetUnitRange only stores its flag, so a change shows at the next SetPoints.
 */
#include "ui/rawdata/QuantileChart.h"

#include <QLineSeries>
#include <QScatterSeries>
#include <QValueAxis>
#include <algorithm>

namespace ferrolyt::ui {

// The chart is handed to the view as it is made (see HistogramChart).
QuantileChart::QuantileChart(QWidget* parent) : QChartView(new QChart, parent) {
    setRenderHint(QPainter::Antialiasing);
    QChart* chart = this->chart();
    chart->legend()->hide();
    chart->setBackgroundRoundness(0);
    chart->setMargins(QMargins(4, 4, 4, 4));
    points_ = new QScatterSeries;
    points_->setMarkerSize(6);
    points_->setColor(QColor(0, 0, 128));
    points_->setBorderColor(QColor(0, 0, 128));
    diagonal_ = new QLineSeries;
    diagonal_->setColor(QColor(0xC0, 0x40, 0x40));
    // Added before the points so that the dots lie over the line.
    chart->addSeries(diagonal_);
    chart->addSeries(points_);
    modelAxis_ = new QValueAxis;
    dataAxis_ = new QValueAxis;
    for (QValueAxis* axis : {modelAxis_, dataAxis_}) axis->setLabelFormat("%.4g");
    chart->addAxis(modelAxis_, Qt::AlignBottom);
    chart->addAxis(dataAxis_, Qt::AlignLeft);
    for (QXYSeries* series : std::initializer_list<QXYSeries*>{points_, diagonal_}) {
        series->attachAxis(modelAxis_);
        series->attachAxis(dataAxis_);
    }
}

void QuantileChart::SetPoints(const std::vector<QuantilePoint>& points) {
    QList<QPointF> shown;
    double low = 0.0;
    double high = 1.0;
    for (const QuantilePoint& point : points) {
        // The first point replaces the starting 0 to 1, which would otherwise widen the range of,
        // say, values from 5 to 7.
        if (shown.isEmpty()) low = high = point.model;
        low = std::min({low, point.model, point.data});
        high = std::max({high, point.model, point.data});
        shown.append(QPointF(point.model, point.data));
    }
    points_->replace(shown);
    // Both axes span the same range, so the diagonal is the line of a perfect fit.
    const double margin = high > low ? (high - low) * 0.03 : 1.0;
    low -= margin;
    high += margin;
    // Tested after the margin is applied, so a unit range is exactly 0 to 1.
    if (unitRange_) {
        low = 0.0;
        high = 1.0;
    }
    diagonal_->replace(QList<QPointF>{QPointF(low, low), QPointF(high, high)});
    modelAxis_->setRange(low, high);
    dataAxis_->setRange(low, high);
    pointCount_ = static_cast<int>(points.size());
}

void QuantileChart::SetAxisTitles(const QString& bottom, const QString& left) {
    modelAxis_->setTitleText(bottom);
    dataAxis_->setTitleText(left);
}

}  // namespace ferrolyt::ui
