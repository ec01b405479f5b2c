#pragma once

#include <QChartView>
#include <QStringList>

namespace ferrolyt::ui {

// A chart of the results with its title of several lines. A title line as long as the run's
// heading does not fit a chart beside its table; the chart would cut it off, so each line is
// broken between words to the width the chart has, again whenever that width changes.
class ResultChartView : public QChartView {
    Q_OBJECT

  public:
    explicit ResultChartView(QChart* chart, QWidget* parent = nullptr);

    void SetTitleLines(const QStringList& lines);
    const QStringList& TitleLines() const { return titleLines_; }

  protected:
    void resizeEvent(QResizeEvent* event) override;

  private:
    void LayOutTitle();

    QStringList titleLines_;
};

}  // namespace ferrolyt::ui
