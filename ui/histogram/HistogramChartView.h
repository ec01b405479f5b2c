#pragma once

#include <QChartView>
#include <QStringList>

QT_BEGIN_NAMESPACE
class QBarSet;
class QBarSeries;
class QCategoryAxis;
class QValueAxis;
QT_END_NAMESPACE

namespace ferrolyt::ui {

// The bar chart of one histogram (`Chart1` with its series `Series1`): a two-line title, one bar
// per interval, and a bottom axis that labels as many bars as stay legible: all of 3, one in ten
// or so of 256. Hovering a bar shows its description (interval, value, probability).
class HistogramChartView : public QChartView {
    Q_OBJECT

  public:
    explicit HistogramChartView(QWidget* parent = nullptr);

    struct Bars {
        QStringList labels;      // the label of each bar, in order
        QList<qreal> heights;    // the probability of each bar
        QStringList hoverTexts;  // what hovering each bar shows
    };
    void Draw(const QString& titleLine1, const QString& titleLine2, const QString& bottomAxisTitle,
              const Bars& bars);
    // Empties the chart and its title, and hides it.
    void Clear();
    void SetLeftAxisTitle(const QString& title);

    QString TitleLine1() const { return titleLine1_; }
    QString TitleLine2() const { return titleLine2_; }
    QString BottomAxisTitle() const;
    QString LeftAxisTitle() const;
    int BarCount() const { return static_cast<int>(bars_.heights.size()); }
    const Bars& Shown() const { return bars_; }
    // The bars whose label the axis shows now (0-based), and its label angle.
    const QList<int>& LabelledBars() const { return labelled_; }
    int LabelAngle() const { return labelAngle_; }

  protected:
    void resizeEvent(QResizeEvent* event) override;

  private:
    void ShowHoverText(bool entered, int index);
    void FitTitle();
    // Picks every k-th bar for a label so that neighbouring labels keep a gap of 30 % of a label
    // between them; long labels turn upright when that lets more of them show.
    void LabelBottomAxis();

    QChart* chart_;
    QBarSeries* series_;
    QBarSet* set_;
    QCategoryAxis* bottomAxis_;
    QValueAxis* leftAxis_;
    QFont titleFont_;
    QString titleLine1_;
    QString titleLine2_;
    Bars bars_;
    QList<int> labelled_;
    int labelAngle_ = 0;
};

}  // namespace ferrolyt::ui
