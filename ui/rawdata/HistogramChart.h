#pragma once

#include <QChartView>
#include <QColor>
#include <QString>
#include <QStringList>
#include <vector>

class QBarSeries;
class QBarSet;
class QCategoryAxis;
class QGraphicsSimpleTextItem;
class QValueAxis;

namespace ferrolyt::ui {

// A histogram drawn as touching bars, one per class, with the class labels the caller composes
// along the bottom axis and optional marks (texts at the top of each bar, turned by an angle).
// With many classes only every k-th label is written so the labels never run into each other;
// the bars themselves are all drawn.
class HistogramChart : public QChartView {
    Q_OBJECT

  public:
    explicit HistogramChart(QWidget* parent = nullptr);

    // The bars: height of class k at position k - 1, its bottom-axis label, and their colour.
    void SetBars(const std::vector<double>& heights, const QStringList& labels, QColor colour);
    void Clear();
    int BarCount() const { return static_cast<int>(heights_.size()); }
    double BarHeight(int index) const { return heights_.at(static_cast<std::size_t>(index)); }
    // The labels written on the bottom axis (a thinned subset with many classes).
    QStringList AxisLabels() const;

    void SetTitleLines(const QString& line1, const QString& line2);
    QString TitleText() const;
    void SetAxisTitles(const QString& left, const QString& bottom);
    QString BottomAxisTitle() const;
    QString LeftAxisTitle() const;

    // Marks over the bars: one text per bar (empty for none) turned by `angle` degrees counter-
    // clockwise; an empty list takes them away.
    void SetMarks(const QStringList& texts, int angle);
    const QStringList& Marks() const { return markTexts_; }

  protected:
    void resizeEvent(QResizeEvent* event) override;

  private:
    void ScaleLeftAxis();
    void PlaceAxisLabels();
    void PlaceMarks();

    QBarSeries* series_ = nullptr;
    QBarSet* bars_ = nullptr;
    QCategoryAxis* bottomAxis_ = nullptr;
    QValueAxis* leftAxis_ = nullptr;
    std::vector<double> heights_;
    QStringList labels_;
    QStringList markTexts_;
    int markAngle_ = 90;
    std::vector<QGraphicsSimpleTextItem*> markItems_;
};

// A small chart of the data histogram: its probabilities as a filled area, without axis texts.
class HistogramAreaChart : public QChartView {
    Q_OBJECT

  public:
    explicit HistogramAreaChart(QWidget* parent = nullptr);
    void SetValues(const std::vector<double>& heights, QColor colour);
    void Clear();
    int PointCount() const { return pointCount_; }

  private:
    int pointCount_ = 0;
};

}  // namespace ferrolyt::ui
