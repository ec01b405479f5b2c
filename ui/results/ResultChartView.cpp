#include "ui/results/ResultChartView.h"

#include <QChart>
#include <QFontMetrics>
#include <QGraphicsLayout>

namespace ferrolyt::ui {
namespace {

// The pieces of `line` no wider than `width`, broken at blanks (a single word wider than that
// stays whole). Runs of blanks inside a piece are kept: the headings align with them.
QStringList WrappedLine(const QString& line, const QFontMetrics& metrics, int width) {
    QStringList pieces;
    QString current;
    qsizetype position = 0;
    while (position < line.size()) {
        qsizetype end = line.indexOf(QLatin1Char(' '), position + 1);
        if (end < 0) end = line.size();
        const QString word = line.mid(position, end - position);
        if (!current.isEmpty() && metrics.horizontalAdvance(current + word) > width) {
            pieces << current;
            current = word.trimmed();
        } else {
            current += word;
        }
        position = end;
    }
    if (!current.isEmpty()) pieces << current;
    return pieces;
}

}  // namespace

ResultChartView::ResultChartView(QChart* chart, QWidget* parent) : QChartView(chart, parent) {}

void ResultChartView::SetTitleLines(const QStringList& lines) {
    titleLines_ = lines;
    LayOutTitle();
}

void ResultChartView::resizeEvent(QResizeEvent* event) {
    QChartView::resizeEvent(event);
    LayOutTitle();
}

void ResultChartView::LayOutTitle() {
    const QFontMetrics metrics(chart()->titleFont());
    // The width the chart leaves its title: its own margins and those of its layout off, and the
    // margins of the rich text it draws the title as.
    qreal left = 0;
    qreal top = 0;
    qreal right = 0;
    qreal bottom = 0;
    if (chart()->layout() != nullptr)
        chart()->layout()->getContentsMargins(&left, &top, &right, &bottom);
    const QMargins margins = chart()->margins();
    const int width = std::max(100, viewport()->width() - static_cast<int>(left + right) -
                                        margins.left() - margins.right() - 32);
    QStringList shown;
    for (const QString& line : titleLines_) {
        for (const QString& piece : WrappedLine(line, metrics, width)) {
            shown << piece.toHtmlEscaped();
        }
    }
    chart()->setTitle(shown.join(QStringLiteral("<br>")));
}

}  // namespace ferrolyt::ui
