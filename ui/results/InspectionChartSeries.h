#pragma once

#include <QColor>
#include <QString>
#include <array>
#include <vector>

#include "engine/inputs/InputEdits.h"

class QChart;
class QLineSeries;
class QLogValueAxis;
class QScatterSeries;
class QValueAxis;

namespace ferrolyt {
class Project;
struct InspectionPlan;
}  // namespace ferrolyt

namespace ferrolyt::ui {

// A line of a results chart, two pixels wide in its colour.
QLineSeries* AddResultLine(QChart& chart, const char* objectName, const QString& legend,
                           const QColor& colour);

// p(F) per year against the design probability Pd, with the curves of the later inspections:
// the chart of the first-inspection search, drawn alike on the results tab and in the charts
// window (whose series have other names there).
class InspectionChartSeries {
  public:
    struct Names {
        const char* failure;  // the p(F) line
        QString failureLegend;
        int firstCurveNumber;  // the curves are "Series<n>", n counting up from this
    };
    // Adds the series to `chart`, attached to the two axes.
    InspectionChartSeries(QChart& chart, const Names& names, QValueAxis& yearAxis,
                          QValueAxis& probabilityAxis);

    void Clear();
    // Pd and p(F) of a computed year.
    void AddYear(int year, double designProbability, double failure);
    // The curves of the later inspections the plan found. A year without a probability to show
    // keeps its place on the year axis but is not drawn.
    void ShowCurves(const InspectionPlan& plan);
    void RedrawDesignProbabilityLine(const DesignProbabilityLine& line);
    // The years of the inspection history's records, marked on the Pd line and labelled with
    // their year; none clears the marks (Clear does too).
    void ShowRecords(const std::vector<int>& years, double designProbability,
                     const QString& legend);
    QScatterSeries& RecordSeries() const { return *records_; }
    // The probability axis covers Pd, and p(F) and the curves of the later inspections each up to
    // the year after it crosses Pd, with a little room above; what rises beyond leaves at the
    // top. Small probabilities are labelled in scientific notation.
    void FitProbabilityAxis();
    // Draws the probabilities on a logarithmic axis (powers of ten) instead of the linear one;
    // what is not above zero is not drawn there.
    void SetLogarithmic(bool logarithmic);
    bool Logarithmic() const { return logarithmic_; }

    QLineSeries& DesignProbabilitySeries() const { return *designProbability_; }
    QLineSeries& FailureSeries() const { return *failure_; }

  private:
    void AttachProbabilityAxis();
    double Drawable(double value) const;

    QChart& chart_;
    QValueAxis& probabilityAxis_;
    QLogValueAxis* logAxis_ = nullptr;
    bool logarithmic_ = false;
    QLineSeries* designProbability_ = nullptr;
    QLineSeries* failure_ = nullptr;
    std::array<QScatterSeries*, 9> curves_{};  // inspections 2..10
    QScatterSeries* records_ = nullptr;        // the history's records
};

// The records of the project's inspection history on the Pd line of its run: the results after
// planning from the history are the probabilities given those records.
void ShowHistoryRecords(InspectionChartSeries& series, const Project& project);

// The year axis from the first to the last year, labelled every few years (YearLabelStep).
void FitYearAxis(QValueAxis& axis, int firstYear, int lastYear);

}  // namespace ferrolyt::ui
