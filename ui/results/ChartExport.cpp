/*
 * Turns a chart widget into PNG bytes, SVG bytes or a clipboard image, the two byte forms being
 * written through a QBuffer into the returned array.
 */
#include "ui/results/ChartExport.h"

#include <QApplication>
#include <QBuffer>
#include <QClipboard>
#include <QPainter>
#include <QPixmap>
#include <QSvgGenerator>
#include <QWidget>

namespace ferrolyt::ui {

QByteArray PngImageOf(QWidget& view) {
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    if (!view.grab().save(&buffer, "PNG")) return {};
    return bytes;
}

QByteArray SvgDrawingOf(QWidget& view) {
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    QSvgGenerator generator;
    generator.setOutputDevice(&buffer);
    generator.setSize(view.size());
    generator.setViewBox(QRect(QPoint(0, 0), view.size()));
    generator.setTitle(view.windowTitle());
    {
        // The painter has its own block because QSvgGenerator completes the document when painting
        // ends; `bytes` must not be returned before that.
        QPainter painter(&generator);
        // DrawChildren alone leaves out the window background.
        view.render(&painter, QPoint(), QRegion(), QWidget::DrawChildren);
    }
    return bytes;
}

void CopyImageToClipboard(QWidget& view) {
    QApplication::clipboard()->setPixmap(view.grab());
}

}  // namespace ferrolyt::ui
