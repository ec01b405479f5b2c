#include "ui/histogram/HistogramChartView.h"

#include <QBarSeries>
#include <QBarSet>
#include <QCategoryAxis>
#include <QCursor>
#include <QFontMetrics>
#include <QToolTip>
#include <QValueAxis>
#include <algorithm>
#include <cmath>

namespace ferrolyt::ui {
namespace {

// The chart's colours, as the window has always drawn them: light blue bars under a blue title.
const QColor kBarColour(0xA6, 0xCA, 0xF0);
const QColor kTitleColour(0x00, 0x00, 0xFF);

// Above this many bars a border would swallow the bar it surrounds.
constexpr int kMostBarsWithBorder = 64;
// The gap neighbouring labels keep, as a part of a label's extent.
constexpr qreal kLabelSeparation = 0.3;

// The smallest of 1, 2, 5, 10, 20, 50, ... that is at least `least`: labels then fall on round
// indices.
int RoundStep(int least) {
    for (int decade = 1;; decade *= 10) {
        for (int factor : {1, 2, 5}) {
            if (factor * decade >= least) return factor * decade;
        }
    }
}

QString TitleHtml(const QStringList& lines) {
    if (lines.isEmpty()) return {};
    QStringList escaped;
    for (const QString& line : lines) escaped.push_back(line.toHtmlEscaped());
    // Runs of blanks belong to the texts; HTML would fold them.
    return QStringLiteral("<span style=\"white-space:pre\">") +
           escaped.join(QStringLiteral("<br>")) + QStringLiteral("</span>");
}

// Labels that tell the ticks apart in as few characters as can: fixed decimals where the step
// between ticks is not too small, scientific notation for small values ("2.5E-04").
QString ProbabilityLabelFormat(double lowest, double highest, int ticks) {
    const double step = ticks > 1 ? (highest - lowest) / (ticks - 1) : highest - lowest;
    const double magnitude = std::max(std::abs(lowest), std::abs(highest));
    if (magnitude > 0.0 && magnitude < 0.01) return QStringLiteral("%.1E");
    if (!(step > 0.0)) return QStringLiteral("%.3g");
    const int decimals = std::clamp(static_cast<int>(std::ceil(-std::log10(step) - 1e-9)), 0, 4);
    return QStringLiteral("%.%1f").arg(decimals);
}

}  // namespace

// The chart is handed to the view as it is made: a view made without one makes a chart of its
// own, which a later setChart would leave behind undeleted.
HistogramChartView::HistogramChartView(QWidget* parent)
    : QChartView(new QChart, parent),
      chart_(QChartView::chart()),
      series_(new QBarSeries),
      set_(new QBarSet(QString())),
      bottomAxis_(new QCategoryAxis),
      leftAxis_(new QValueAxis) {
    setObjectName(QStringLiteral("Chart1"));
    setRenderHint(QPainter::Antialiasing);
    chart_->legend()->hide();
    chart_->setTitleBrush(kTitleColour);
    titleFont_ = chart_->titleFont();
    titleFont_.setBold(true);
    chart_->setTitleFont(titleFont_);

    series_->setObjectName(QStringLiteral("Series1"));
    series_->setBarWidth(1.0);
    series_->setLabelsVisible(false);
    set_->setColor(kBarColour);
    series_->append(set_);
    chart_->addSeries(series_);

    bottomAxis_->setLabelsPosition(QCategoryAxis::AxisLabelsPositionOnValue);
    bottomAxis_->setGridLineVisible(false);
    // The labels are thinned to fit; the axis's own shortening would turn them into "...".
    bottomAxis_->setTruncateLabels(false);
    chart_->addAxis(bottomAxis_, Qt::AlignBottom);
    series_->attachAxis(bottomAxis_);
    // Every label whole: a label cut to fit reads "0..." and says nothing.
    leftAxis_->setTruncateLabels(false);
    chart_->addAxis(leftAxis_, Qt::AlignLeft);
    series_->attachAxis(leftAxis_);

    connect(set_, &QBarSet::hovered, this, &HistogramChartView::ShowHoverText);
    // The plot area is known only once the chart has laid itself out.
    connect(chart_, &QChart::plotAreaChanged, this, &HistogramChartView::LabelBottomAxis,
            Qt::QueuedConnection);
}

void HistogramChartView::Draw(const QString& titleLine1, const QString& titleLine2,
                              const QString& bottomAxisTitle, const Bars& bars) {
    titleLine1_ = titleLine1;
    titleLine2_ = titleLine2;
    FitTitle();
    bars_ = bars;

    set_->remove(0, set_->count());
    set_->append(bars.heights);
    set_->setPen(bars.heights.size() <= kMostBarsWithBorder ? QPen(kBarColour.darker(140))
                                                            : QPen(Qt::NoPen));

    const int count = static_cast<int>(bars.heights.size());
    bottomAxis_->setTitleText(bottomAxisTitle);
    bottomAxis_->setStartValue(-0.5);
    bottomAxis_->setRange(-0.5, std::max(count, 1) - 0.5);
    qreal lowest = 0.0;
    qreal highest = 0.0;
    for (const qreal height : bars.heights) {
        lowest = std::min(lowest, height);
        highest = std::max(highest, height);
    }
    if (highest <= lowest) highest = lowest + 1.0;
    leftAxis_->setRange(lowest, highest + 0.05 * (highest - lowest));
    leftAxis_->applyNiceNumbers();
    leftAxis_->setLabelFormat(
        ProbabilityLabelFormat(leftAxis_->min(), leftAxis_->max(), leftAxis_->tickCount()));

    labelled_.clear();
    LabelBottomAxis();
    show();
}

void HistogramChartView::Clear() {
    titleLine1_.clear();
    titleLine2_.clear();
    chart_->setTitle(QString());
    bars_ = {};
    set_->remove(0, set_->count());
    labelled_.clear();
    for (const QString& label : bottomAxis_->categoriesLabels()) bottomAxis_->remove(label);
    hide();
}

void HistogramChartView::SetLeftAxisTitle(const QString& title) {
    leftAxis_->setTitleText(title);
}

QString HistogramChartView::BottomAxisTitle() const {
    return bottomAxis_->titleText();
}

QString HistogramChartView::LeftAxisTitle() const {
    return leftAxis_->titleText();
}

void HistogramChartView::resizeEvent(QResizeEvent* event) {
    QChartView::resizeEvent(event);
    FitTitle();
    LabelBottomAxis();
}

void HistogramChartView::FitTitle() {
    // A long caption gets a smaller font and then a second line rather than an ellipsis.
    constexpr qreal kSmallestSize = 8.0;
    // The chart measures its title a little wider than the font metrics do.
    const qreal available = std::max<qreal>(0.85 * (width() - 60.0), 100.0);
    QFont font = titleFont_;
    const auto widest = [&font, this] {
        const QFontMetricsF metrics(font);
        return std::max(metrics.horizontalAdvance(titleLine1_),
                        metrics.horizontalAdvance(titleLine2_));
    };
    while (font.pointSizeF() > kSmallestSize && widest() > available) {
        font.setPointSizeF(font.pointSizeF() - 0.5);
    }
    const QFontMetricsF metrics(font);
    QStringList lines;
    for (const QString& line : {titleLine1_, titleLine2_}) {
        if (line.isEmpty()) continue;
        // Breaks at the last blank that keeps the line within the chart.
        QString rest = line;
        while (metrics.horizontalAdvance(rest) > available) {
            qsizetype cut = rest.lastIndexOf(QLatin1Char(' '));
            while (cut > 0 && metrics.horizontalAdvance(rest.left(cut)) > available) {
                cut = rest.lastIndexOf(QLatin1Char(' '), cut - 1);
            }
            if (cut <= 0) break;
            lines.push_back(rest.left(cut));
            rest = rest.mid(cut + 1);
        }
        lines.push_back(rest);
    }
    if (font != chart_->titleFont()) chart_->setTitleFont(font);
    chart_->setTitle(TitleHtml(lines));
}

void HistogramChartView::ShowHoverText(bool entered, int index) {
    if (entered && index >= 0 && index < bars_.hoverTexts.size()) {
        viewport()->setCursor(Qt::CrossCursor);
        QToolTip::showText(QCursor::pos(), bars_.hoverTexts[index], this);
    } else {
        viewport()->unsetCursor();
        QToolTip::hideText();
    }
}

void HistogramChartView::LabelBottomAxis() {
    const int count = static_cast<int>(bars_.labels.size());
    if (count == 0) return;
    const QFontMetrics metrics(bottomAxis_->labelsFont());
    int widest = 0;
    for (const QString& label : bars_.labels) {
        widest = std::max(widest, metrics.horizontalAdvance(label.trimmed()));
    }
    qreal plotWidth = chart_->plotArea().width();
    if (plotWidth <= 0) plotWidth = 0.8 * width();
    const qreal perBar = std::max<qreal>(plotWidth / count, 1e-3);
    const auto stepFor = [perBar](int extent) {
        return RoundStep(static_cast<int>(std::ceil(extent * (1 + kLabelSeparation) / perBar)));
    };
    const int flatStep = stepFor(widest);
    const int uprightStep = stepFor(metrics.height());
    const int angle = flatStep > uprightStep ? -90 : 0;
    const int step = std::min(flatStep, uprightStep);

    QList<int> labelled;
    for (int bar = 0; bar < count; bar += step) labelled.push_back(bar);
    if (labelled == labelled_ && angle == labelAngle_) return;
    labelled_ = labelled;
    labelAngle_ = angle;

    for (const QString& label : bottomAxis_->categoriesLabels()) bottomAxis_->remove(label);
    for (const int bar : labelled_) {
        const QString label = bars_.labels[bar].trimmed();
        // The axis keeps one place per label text; two bars that print alike keep the first.
        if (bottomAxis_->categoriesLabels().contains(label)) continue;
        bottomAxis_->append(label, bar);
    }
    bottomAxis_->setLabelsAngle(angle);
}

}  // namespace ferrolyt::ui
