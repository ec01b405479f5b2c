/*
 * Holds the Pd line, the p(F) line, the curves of later inspections and the record marks of one
 * chart, and switches them together between a linear and a logarithmic probability axis. Values
 * pass through Drawable on their way into a series, so the points stored there are already fit for
 * the axis shown. FitProbabilityAxis reads its range back from those stored points, not from the
 * project, so callers add the years and curves first and fit afterwards. Clear empties the series
 * but leaves the choice of axis as it was.
 */
#include "ui/results/InspectionChartSeries.h"

#include <QChart>
#include <QLegend>
#include <QLegendMarker>
#include <QLineSeries>
#include <QLogValueAxis>
#include <QPen>
#include <QScatterSeries>
#include <QValueAxis>
#include <algorithm>
#include <cmath>
#include <limits>
#include <vector>

#include "model/InspectionPlan.h"
#include "model/Project.h"
#include "texts/WindowCaptions.h"
#include "ui/common/QtText.h"
#include "ui/results/HistoryRecordMarks.h"
#include "ui/results/ResultColours.h"
#include "ui/results/YearAxis.h"

namespace ferrolyt::ui {

// The series goes into the chart without axes; the caller attaches them, and until then the line
// follows no axis range.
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
    : chart_(chart), probabilityAxis_(probabilityAxis) {
    designProbability_ =
        AddResultLine(chart, "LineSeries2", QStringLiteral("Pd"), kDesignProbabilityColour);
    failure_ = AddResultLine(chart, names.failure, names.failureLegend, kInspectionColour);
    failure_->setPointsVisible(true);
    failure_->setMarkerSize(4);
    // A later inspection's curve is a row of points: no line joins the years it shows across
    // the years it does not.
    for (std::size_t index = 0; index < curves_.size(); ++index) {
        auto* curve = new QScatterSeries(&chart);
        // Counting from 5, the nine curves are named Series5 to Series13 and their legends read F2
        // to F10, since index 0 is the second inspection.
        curve->setObjectName(
            QStringLiteral("Series%1").arg(names.firstCurveNumber + static_cast<int>(index)));
        curve->setName(QStringLiteral("F%1").arg(index + 2));
        curve->setColor(kInspectionColour);
        curve->setBorderColor(kInspectionColour);
        curve->setMarkerSize(5);
        chart.addSeries(curve);
        curves_[index] = curve;
    }
    // The records of the history: triangles on the Pd line, each labelled with its year.
    records_ = AddHistoryRecordMarks(chart, yearAxis, probabilityAxis);
    for (QXYSeries* series : std::initializer_list<QXYSeries*>{designProbability_, failure_}) {
        series->attachAxis(&yearAxis);
        series->attachAxis(&probabilityAxis);
    }
    for (QScatterSeries* curve : curves_) {
        curve->attachAxis(&yearAxis);
        curve->attachAxis(&probabilityAxis);
    }
    // The logarithmic axis stays hidden and without series until SetLogarithmic first moves them
    // to it.
    logAxis_ = new QLogValueAxis(&chart);
    logAxis_->setObjectName(probabilityAxis.objectName() + QStringLiteral("Log"));
    logAxis_->setBase(10.0);
    logAxis_->setLabelFormat(QStringLiteral("%.0E"));
    logAxis_->setMinorTickCount(0);
    logAxis_->setVisible(false);
    chart.addAxis(logAxis_, Qt::AlignLeft);
}

// A logarithmic axis draws no series that holds a value not above zero; such a value is drawn
// far below the axis instead, where it looks like the zero it is on the linear one.
constexpr double kBelowLogarithmicAxis = 1e-300;

// Written as "not above zero" so that a NaN is replaced as well as zero and negative values.
double InspectionChartSeries::Drawable(double value) const {
    return logarithmic_ && !(value > 0.0) ? kBelowLogarithmicAxis : value;
}

void InspectionChartSeries::SetLogarithmic(bool logarithmic) {
    if (logarithmic == logarithmic_) return;
    logarithmic_ = logarithmic;
    if (logarithmic_) {
        std::vector<QXYSeries*> all{designProbability_, failure_, records_};
        all.insert(all.end(), curves_.begin(), curves_.end());
        // Points already drawn are lifted before the series meet the logarithmic axis. They are
        // replaced in place, so the indexes to which ShowCurves tied its hidden points still fit.
        // Going back to the linear axis restores nothing, as 1e-300 looks like zero there.
        for (QXYSeries* series : all) {
            for (qsizetype index = 0; index < series->count(); ++index) {
                const QPointF point = series->at(index);
                if (!(point.y() > 0.0)) series->replace(index, point.x(), Drawable(point.y()));
            }
        }
    }
    AttachProbabilityAxis();
    FitProbabilityAxis();
}

void InspectionChartSeries::AttachProbabilityAxis() {
    QAbstractAxis* shown = logarithmic_ ? static_cast<QAbstractAxis*>(logAxis_) : &probabilityAxis_;
    QAbstractAxis* hidden =
        logarithmic_ ? static_cast<QAbstractAxis*>(&probabilityAxis_) : logAxis_;
    std::vector<QXYSeries*> all{designProbability_, failure_, records_};
    all.insert(all.end(), curves_.begin(), curves_.end());
    for (QXYSeries* series : all) {
        // A series left attached to both axes would still be tied to the range of the hidden one.
        series->detachAxis(hidden);
        series->attachAxis(shown);
    }
    hidden->setVisible(false);
    shown->setVisible(true);
    // The title stays with the axis that is shown.
    shown->setTitleText(hidden->titleText());
    shown->setTitleFont(hidden->titleFont());
    shown->setLabelsFont(hidden->labelsFont());
}

void InspectionChartSeries::Clear() {
    designProbability_->clear();
    failure_->clear();
    ShowHistoryRecordMarks(chart_, *records_, {}, 0.0, records_->name());
    for (QScatterSeries* curve : curves_) {
        curve->clear();
        // Point configurations are kept by index apart from the points; left behind, they would
        // hide points of the next curve at the same places.
        curve->clearPointsConfiguration();
    }
}

// Years must come in rising order, because FitProbabilityAxis takes the first stored point at or
// above Pd as the crossing. The axis is not refitted here.
void InspectionChartSeries::AddYear(int year, double designProbability, double failure) {
    designProbability_->append(year, Drawable(designProbability));
    failure_->append(year, Drawable(failure));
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
            curve.append(point.year, Drawable(point.shown ? point.value : 0.0));
            if (!point.shown) {
                // This also tells FitProbabilityAxis to pass over the point, whose height is only
                // a placeholder.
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
        designProbability_->append(point.year, Drawable(point.probability));
    }
    // The marks of the records stay on the line.
    if (!line.points.empty()) {
        // The marks keep their years and take the height of the line's first point; an empty line
        // leaves them where they were.
        for (qsizetype index = 0; index < records_->count(); ++index) {
            records_->replace(index, records_->at(index).x(),
                              Drawable(line.points.front().probability));
        }
    }
}

void InspectionChartSeries::ShowRecords(const std::vector<int>& years, double designProbability,
                                        const QString& legend) {
    ShowHistoryRecordMarks(chart_, *records_, years, Drawable(designProbability), legend);
}

void InspectionChartSeries::FitProbabilityAxis() {
    const QList<QPointF> design = designProbability_->points();
    double pd = 0.0;
    for (const QPointF& point : design) pd = std::max(pd, point.y());
    // What the axis must show: Pd, and p(F) and the later curves up to the first year at or past
    // Pd and the year after it. Values outside 0 .. 1 are no probabilities and set no range.
    double highest = pd;
    double lowest = pd > 0.0 ? pd : std::numeric_limits<double>::infinity();
    const auto cover = [&highest, &lowest](double value) {
        if (!(value > 0.0 && value <= 1.0)) return;
        highest = std::max(highest, value);
        lowest = std::min(lowest, value);
    };
    // A curve matters up to the year it crosses Pd (where the next inspection falls) and the
    // year after; its later years rise out at the top.
    const auto coverUpToCrossing = [&](const QList<QPointF>& points, const QXYSeries& series) {
        const auto configuration = series.pointsConfiguration();
        int pastCrossing = -1;
        for (qsizetype index = 0; index < points.size(); ++index) {
            const auto found = configuration.find(static_cast<int>(index));
            const bool hidden =
                found != configuration.end() &&
                !found->value(QXYSeries::PointConfiguration::Visibility, true).toBool();
            // A hidden year is skipped before the crossing is counted, so the "year after" is the
            // next year that is drawn.
            if (hidden) continue;
            const double value = points[index].y();
            cover(value);
            // Stays -1 until a value reaches Pd, then 0, and the next drawn year ends the loop.
            // With Pd 0.001 and values 0.0004, 0.0008, 0.0012, 0.0019, 0.003, the range covers up
            // to 0.0019 and leaves out 0.003. Without a Pd nothing stops the loop and the whole
            // curve counts.
            if (pastCrossing >= 0 && ++pastCrossing >= 1) break;
            if (pd > 0.0 && value >= pd) pastCrossing = 0;
        }
    };
    coverUpToCrossing(failure_->points(), *failure_);
    for (const QScatterSeries* curve : curves_) coverUpToCrossing(curve->points(), *curve);
    if (!(highest > 0.0)) highest = 1.0;

    if (logarithmic_) {
        // Whole powers of ten, at least two decades and at most eight, Pd well inside.
        const double top = std::min(1.0, std::pow(10.0, std::ceil(std::log10(highest * 1.5))));
        const double bottom =
            std::clamp(std::pow(10.0, std::floor(std::log10(std::min(lowest, highest)))),
                       top * 1e-8, top * 1e-2);
        logAxis_->setRange(bottom, top);
        return;
    }
    const double top = std::min(highest * 1.1, 1.0);
    probabilityAxis_.setRange(0.0, top);
    // Rounding to nice numbers can move both ends, so zero is set again afterwards and the label
    // format is chosen from the maximum that results, not from `top`.
    probabilityAxis_.applyNiceNumbers();
    probabilityAxis_.setMin(0.0);
    // Small probabilities in scientific notation: fixed decimals would read "0.000" on every tick.
    const double max = probabilityAxis_.max();
    probabilityAxis_.setLabelFormat(max < 0.01  ? QStringLiteral("%.1E")
                                    : max < 0.1 ? QStringLiteral("%.3f")
                                                : QStringLiteral("%.2f"));
}

void ShowHistoryRecords(InspectionChartSeries& series, const Project& project) {
    series.ShowRecords(HistoryRecordYears(project.inspectionHistory), project.run.designProbability,
                       HistoryRecordsLegend(project.language));
}

void FitYearAxis(QValueAxis& axis, int firstYear, int lastYear) {
    // A single year would give an axis of no width: 1990 to 1990 becomes 1990 to 1991.
    if (lastYear <= firstYear) lastYear = firstYear + 1;
    axis.setRange(firstYear, lastYear);
    // Anchor and interval take effect only on an axis with dynamic ticks; anchoring at the first
    // year makes the labels start there.
    axis.setTickAnchor(firstYear);
    axis.setTickInterval(YearLabelStep(lastYear - firstYear));
}

}  // namespace ferrolyt::ui
