#include "ui/results/InspectionChartSeries.h"

#include <QChart>
#include <QLineSeries>
#include <QPen>
#include <QScatterSeries>
#include <QValueAxis>
#include <algorithm>

#include "model/InspectionPlan.h"
#include "ui/results/ResultColours.h"
#include "ui/results/YearAxis.h"

namespace ferrolyt::ui {

QLineSeries* AddResultLine(QChart& chart, const char* objectName, const QString& legend,
                           const QColor& colour) {
    auto* series = new QLineSeries(&chart);
    series->setObjectName(QString::fromLatin1(objectName));
    series->setName(legend);
    QPen pen(colour);
    pen.setWidthF(2.0);
    series->setPen(pen);
    chart.addSeries(series);
    return series;
}

InspectionChartSeries::InspectionChartSeries(QChart& chart, const Names& names,
                                             QValueAxis& yearAxis, QValueAxis& probabilityAxis)
    : probabilityAxis_(probabilityAxis) {
    designProbability_ =
        AddResultLine(chart, "LineSeries2", QStringLiteral("Pd"), kDesignProbabilityColour);
    failure_ = AddResultLine(chart, names.failure, names.failureLegend, kInspectionColour);
    failure_->setPointsVisible(true);
    failure_->setMarkerSize(4);
    // A later inspection's curve is a row of points: no line joins the years it shows across
    // the years it does not.
    for (std::size_t index = 0; index < curves_.size(); ++index) {
        auto* curve = new QScatterSeries(&chart);
        curve->setObjectName(
            QStringLiteral("Series%1").arg(names.firstCurveNumber + static_cast<int>(index)));
        curve->setName(QStringLiteral("F%1").arg(index + 2));
        curve->setColor(kInspectionColour);
        curve->setBorderColor(kInspectionColour);
        curve->setMarkerSize(5);
        chart.addSeries(curve);
        curves_[index] = curve;
    }
    for (QXYSeries* series : std::initializer_list<QXYSeries*>{designProbability_, failure_}) {
        series->attachAxis(&yearAxis);
        series->attachAxis(&probabilityAxis);
    }
    for (QScatterSeries* curve : curves_) {
        curve->attachAxis(&yearAxis);
        curve->attachAxis(&probabilityAxis);
    }
}

void InspectionChartSeries::Clear() {
    designProbability_->clear();
    failure_->clear();
    for (QScatterSeries* curve : curves_) {
        curve->clear();
        curve->clearPointsConfiguration();
    }
}

void InspectionChartSeries::AddYear(int year, double designProbability, double failure) {
    designProbability_->append(year, designProbability);
    failure_->append(year, failure);
}

void InspectionChartSeries::ShowCurves(const InspectionPlan& plan) {
    for (int inspection = InspectionPlan::kFirstCurve; inspection <= InspectionPlan::kLastCurve;
         ++inspection) {
        QScatterSeries& curve =
            *curves_[static_cast<std::size_t>(inspection - InspectionPlan::kFirstCurve)];
        curve.clear();
        curve.clearPointsConfiguration();
        const std::vector<InspectionChartPoint>& points = plan.Curve(inspection);
        for (std::size_t index = 0; index < points.size(); ++index) {
            const InspectionChartPoint& point = points[index];
            curve.append(point.year, point.shown ? point.value : 0.0);
            if (!point.shown) {
                curve.setPointConfiguration(
                    static_cast<int>(index),
                    {{QXYSeries::PointConfiguration::Color, kHiddenPointColour},
                     {QXYSeries::PointConfiguration::Visibility, false}});
            }
        }
    }
}

void InspectionChartSeries::RedrawDesignProbabilityLine(const DesignProbabilityLine& line) {
    designProbability_->clear();
    for (const DesignProbabilityPoint& point : line.points) {
        designProbability_->append(point.year, point.probability);
    }
}

void InspectionChartSeries::FitProbabilityAxis() {
    double highest = 0.0;
    const auto raise = [&highest](const QXYSeries& series) {
        for (const QPointF& point : series.points()) highest = std::max(highest, point.y());
    };
    raise(*designProbability_);
    raise(*failure_);
    for (const QScatterSeries* curve : curves_) raise(*curve);
    const QList<QPointF> design = designProbability_->points();
    const double pd = design.isEmpty() ? 0.0 : design.front().y();
    double top = highest > 0.0 ? highest : 1.0;
    if (pd > 0.0) top = std::clamp(top, pd * 1.2, pd * 2.5);
    probabilityAxis_.setRange(0.0, top);
    probabilityAxis_.applyNiceNumbers();
    probabilityAxis_.setMin(0.0);
    probabilityAxis_.setLabelFormat(top < 0.1 ? QStringLiteral("%.3f") : QStringLiteral("%.2f"));
}

void FitYearAxis(QValueAxis& axis, int firstYear, int lastYear) {
    if (lastYear <= firstYear) lastYear = firstYear + 1;
    axis.setRange(firstYear, lastYear);
    axis.setTickAnchor(firstYear);
    axis.setTickInterval(YearLabelStep(lastYear - firstYear));
}

}  // namespace ferrolyt::ui
