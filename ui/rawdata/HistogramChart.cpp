/*
 * Draws histograms in two forms: bars with labels and marks, and a bare filled area. In the bar
 * chart, bar i is centred at x = i, and the axis labels and marks rely on that position. Marks are
 * separate text items placed in chart coordinates, so they are computed again whenever the bars,
 * the left axis or the plot area change. SetBars drops the marks, so SetMarks has to come after
 * it. The area chart keeps nothing between calls but its point count and builds its series and
 * axes anew each time.
 */
#include "ui/rawdata/HistogramChart.h"

#include <QAreaSeries>
#include <QBarSeries>
#include <QBarSet>
#include <QCategoryAxis>
#include <QFontMetrics>
#include <QGraphicsSimpleTextItem>
#include <QLineSeries>
#include <QValueAxis>
#include <algorithm>

namespace ferrolyt::ui {
namespace {

// Blank room between two labels of the bottom axis, in pixels.
constexpr int kAxisLabelGap = 14;
// Room above the highest bar for the marks standing on it, as a share of its height.
constexpr double kMarkHeadroom = 0.45;

}  // namespace

// The chart is handed to the view as it is made: a view made without one makes a chart of its
// own, which a later setChart would leave behind undeleted.
HistogramChart::HistogramChart(QWidget* parent) : QChartView(new QChart, parent) {
    setRenderHint(QPainter::Antialiasing);
    QChart* chart = this->chart();
    chart->legend()->hide();
    chart->setBackgroundRoundness(0);
    chart->setMargins(QMargins(4, 4, 4, 4));
    series_ = new QBarSeries;
    // A width of 1 fills the whole step from one bar to the next, so neighbours touch.
    series_->setBarWidth(1.0);
    bars_ = new QBarSet(QString());
    series_->append(bars_);
    chart->addSeries(series_);
    bottomAxis_ = new QCategoryAxis;
    bottomAxis_->setLabelsPosition(QCategoryAxis::AxisLabelsPositionOnValue);
    bottomAxis_->setGridLineVisible(false);
    leftAxis_ = new QValueAxis;
    leftAxis_->setLabelFormat("%.3g");
    chart->addAxis(bottomAxis_, Qt::AlignBottom);
    chart->addAxis(leftAxis_, Qt::AlignLeft);
    // A series can be attached only to axes that its chart already holds, so both are added first.
    series_->attachAxis(bottomAxis_);
    series_->attachAxis(leftAxis_);
    // The plot area can move without a resize, for example when a title appears or the left labels
    // grow wider, and the marks would then stand beside their bars.
    connect(chart, &QChart::plotAreaChanged, this, [this] { PlaceMarks(); });
    // Comes last because it already works on the bars and both axes.
    Clear();
}

// Takes away bars, labels and marks but keeps the titles and the angle of the marks.
void HistogramChart::Clear() {
    SetBars({}, {}, QColor());
    SetMarks({}, markAngle_);
}

void HistogramChart::SetBars(const std::vector<double>& heights, const QStringList& labels,
                             QColor colour) {
    heights_ = heights;
    labels_ = labels;
    bars_->remove(0, bars_->count());
    QList<qreal> values;
    values.reserve(static_cast<qsizetype>(heights.size()));
    for (double height : heights) values.append(height);
    bars_->append(values);
    bars_->setColor(colour);
    // Outlines would swallow narrow bars.
    bars_->setBorderColor(heights.size() > 64 ? colour : colour.darker(150));
    ScaleLeftAxis();
    // Half a step on each side shows the outer bars whole: 10 bars give -0.5 to 9.5. No bars give
    // -0.5 to 0.5, so the range is never empty.
    bottomAxis_->setRange(-0.5, std::max<double>(0.5, static_cast<double>(heights.size()) - 0.5));
    PlaceAxisLabels();
    // The old marks belonged to the old bars. Without them less headroom is needed, so the axis is
    // scaled once more: for a highest bar of 200 it ends at 216 instead of 290.
    markTexts_.clear();
    ScaleLeftAxis();
    PlaceMarks();
}

// Falls back to a top of 1 when there are no bars or none is above zero, since an axis from 0 to 0
// could not be drawn.
void HistogramChart::ScaleLeftAxis() {
    const double top = heights_.empty() ? 1.0 : *std::max_element(heights_.begin(), heights_.end());
    const double headroom = markTexts_.isEmpty() ? 0.08 : kMarkHeadroom;
    leftAxis_->setRange(0.0, top > 0 ? top * (1.0 + headroom) : 1.0);
}

// Writes every step-th label. A category axis takes each label text only once, so labels need to
// differ to be shown.
void HistogramChart::PlaceAxisLabels() {
    for (const QString& label : bottomAxis_->categoriesLabels()) bottomAxis_->remove(label);
    const int count = static_cast<int>(labels_.size());
    if (count == 0) return;
    bottomAxis_->setStartValue(-0.5);
    const QFontMetrics metrics(bottomAxis_->labelsFont());
    int widest = 0;
    for (const QString& label : labels_)
        widest = std::max(widest, metrics.horizontalAdvance(label));
    // Before the first layout the plot area has no width, so the widget's width less an allowance
    // stands in for it.
    const double plotWidth =
        chart()->plotArea().width() > 0 ? chart()->plotArea().width() : width() - 80.0;
    const int room = std::max(2, static_cast<int>(plotWidth) / (widest + kAxisLabelGap));
    // Rounds up so that the labels fit. With 400 pixels and a widest label of 26, room is 400 / 40
    // = 10; 64 labels then give a step of 73 / 10 = 7, and labels 0, 7, up to 63 are written, ten
    // in all.
    const int step = std::max(1, (count + room - 1) / room);
    for (int i = 0; i < count; i += step) bottomAxis_->append(labels_[i], i);
}

QStringList HistogramChart::AxisLabels() const {
    return bottomAxis_->categoriesLabels();
}

void HistogramChart::SetTitleLines(const QString& line1, const QString& line2) {
    // The title is rich text: a line break is a tag there.
    chart()->setTitle(line2.isEmpty() ? line1.toHtmlEscaped()
                                      : line1.toHtmlEscaped() + "<br>" + line2.toHtmlEscaped());
}

QString HistogramChart::TitleText() const {
    return chart()->title();
}

// A null string leaves a title as it is, while an empty one that is not null clears it.
void HistogramChart::SetAxisTitles(const QString& left, const QString& bottom) {
    if (!left.isNull()) leftAxis_->setTitleText(left);
    if (!bottom.isNull()) bottomAxis_->setTitleText(bottom);
}

QString HistogramChart::BottomAxisTitle() const {
    return bottomAxis_->titleText();
}

QString HistogramChart::LeftAxisTitle() const {
    return leftAxis_->titleText();
}

// The axis is scaled before the marks are placed, because their positions depend on its range.
void HistogramChart::SetMarks(const QStringList& texts, int angle) {
    markTexts_ = texts;
    markAngle_ = angle;
    ScaleLeftAxis();
    PlaceMarks();
}

void HistogramChart::resizeEvent(QResizeEvent* event) {
    QChartView::resizeEvent(event);
    PlaceAxisLabels();
    PlaceMarks();
}

void HistogramChart::PlaceMarks() {
    // Deleting an item also takes it out of the chart's scene, so the old marks vanish before new
    // ones are made.
    for (QGraphicsSimpleTextItem* item : markItems_) delete item;
    markItems_.clear();
    // Texts beyond the last bar are ignored, and bars beyond the last text get no mark.
    const int count = std::min(static_cast<int>(markTexts_.size()), BarCount());
    for (int i = 0; i < count; ++i) {
        if (markTexts_[i].isEmpty()) continue;
        auto* item = new QGraphicsSimpleTextItem(markTexts_[i], chart());
        QFont font = item->font();
        font.setPointSizeF(font.pointSizeF() * 0.8);
        item->setFont(font);
        const QPointF top =
            chart()->mapToPosition(QPointF(i, heights_[static_cast<size_t>(i)]), series_);
        // The text starts just above the bar and turns about its start, so at 90 degrees it
        // reads upwards from the bar's top.
        item->setRotation(-markAngle_);
        // The bounding rectangle is that of the unturned text. After a quarter turn its height
        // lies across the bar, so half of it centres the text: a height of 12 shifts it 6 to the
        // left. Otherwise half the width does so, and the whole height lifts the text above the
        // bar.
        if (markAngle_ % 180 == 90) {
            item->setPos(top + QPointF(-item->boundingRect().height() / 2, -3));
        } else {
            item->setPos(top + QPointF(-item->boundingRect().width() / 2,
                                       -item->boundingRect().height() - 3));
        }
        markItems_.push_back(item);
    }
}

HistogramAreaChart::HistogramAreaChart(QWidget* parent) : QChartView(new QChart, parent) {
    QChart* chart = this->chart();
    chart->legend()->hide();
    chart->setBackgroundRoundness(0);
    chart->setMargins(QMargins(0, 0, 0, 0));
    setRenderHint(QPainter::Antialiasing);
}

// Removing the series deletes them, but removeAxis hands the axis back to the caller, so it has to
// be deleted here.
void HistogramAreaChart::Clear() {
    chart()->removeAllSeries();
    for (QAbstractAxis* axis : chart()->axes()) {
        chart()->removeAxis(axis);
        delete axis;
    }
    pointCount_ = 0;
}

void HistogramAreaChart::SetValues(const std::vector<double>& heights, QColor colour) {
    Clear();
    // With no values the chart stays blank, and max_element below has an element to find.
    if (heights.empty()) return;
    // The area series does not own its outline: the outline is its child, so it goes with it.
    auto* area = new QAreaSeries;
    auto* upper = new QLineSeries(area);
    for (std::size_t i = 0; i < heights.size(); ++i) {
        upper->append(static_cast<double>(i), heights[i]);
    }
    area->setUpperSeries(upper);
    area->setColor(colour);
    area->setBorderColor(colour);
    chart()->addSeries(area);
    auto* x = new QValueAxis;
    auto* y = new QValueAxis;
    // Five values span 0 to 4. A single value would give a range of no width, so the axis ends at
    // 1 at least.
    x->setRange(0, std::max<double>(1, static_cast<double>(heights.size()) - 1));
    const double top = *std::max_element(heights.begin(), heights.end());
    y->setRange(0, top > 0 ? top : 1);
    for (QValueAxis* axis : {x, y}) {
        axis->setLabelsVisible(false);
        axis->setGridLineVisible(false);
        axis->setTickCount(2);
    }
    chart()->addAxis(x, Qt::AlignBottom);
    chart()->addAxis(y, Qt::AlignLeft);
    area->attachAxis(x);
    area->attachAxis(y);
    pointCount_ = static_cast<int>(heights.size());
}

}  // namespace ferrolyt::ui
