#pragma once

#include <QChartView>

#include "rawdata/FitOverlay.h"

class QAreaSeries;
class QLineSeries;
class QValueAxis;

namespace ferrolyt::ui {

// The chosen type over the data on one value axis: the data histogram as a filled outline, the
// fitted histogram and the maximum-likelihood density as lines, all on the probability of one
// data class. The core composes the curves (MakeFitOverlay); this draws them.
class FitOverDataChart : public QChartView {
    Q_OBJECT

  public:
    explicit FitOverDataChart(QWidget* parent = nullptr);
    void SetOverlay(const FitOverlay& overlay);
    void SetAxisTitles(const QString& bottom, const QString& left);
    // The names of the three curves in the legend.
    void SetSeriesNames(const QString& data, const QString& fitted, const QString& likelihood);
    int DataPointCount() const;
    int FittedPointCount() const;
    int LikelihoodPointCount() const;

  private:
    QLineSeries* dataOutline_ = nullptr;
    QAreaSeries* dataArea_ = nullptr;
    QLineSeries* fitted_ = nullptr;
    QLineSeries* likelihood_ = nullptr;
    QValueAxis* valueAxis_ = nullptr;
    QValueAxis* probabilityAxis_ = nullptr;
};

}  // namespace ferrolyt::ui
