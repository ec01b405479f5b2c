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

  private:
    QScatterSeries* points_ = nullptr;
    QLineSeries* diagonal_ = nullptr;
    QValueAxis* modelAxis_ = nullptr;
    QValueAxis* dataAxis_ = nullptr;
    int pointCount_ = 0;
};

}  // namespace ferrolyt::ui
