#pragma once

#include <QChartView>
#include <vector>

#include "rawdata/QuantilePlot.h"

class QLineSeries;
class QScatterSeries;
class QValueAxis;

namespace ferrolyt::ui {

// The quantile-quantile plot of the measured values against the shown histogram: the closer the
// points keep to the diagonal, the better the histogram describes the data.
class QuantileChart : public QChartView {
    Q_OBJECT

  public:
    explicit QuantileChart(QWidget* parent = nullptr);
    void SetPoints(const std::vector<QuantilePoint>& points);
    int PointCount() const { return pointCount_; }
    void SetAxisTitles(const QString& bottom, const QString& left);
    // Both axes from 0 to 1 whatever the points: a plot of probabilities (the P-P plot).
    void SetUnitRange(bool unitRange) { unitRange_ = unitRange; }

  private:
    QScatterSeries* points_ = nullptr;
    QLineSeries* diagonal_ = nullptr;
    QValueAxis* modelAxis_ = nullptr;
    QValueAxis* dataAxis_ = nullptr;
    int pointCount_ = 0;
    bool unitRange_ = false;
};

}  // namespace ferrolyt::ui
