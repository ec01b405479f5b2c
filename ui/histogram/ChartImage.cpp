#include "ui/histogram/ChartImage.h"

#include <QBuffer>
#include <QGraphicsView>
#include <QPainter>
#include <QPixmap>
#include <QSvgGenerator>

namespace ferrolyt::ui {

QByteArray PngImageOf(QWidget& widget) {
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    widget.grab().save(&buffer, "PNG");
    return bytes;
}

QByteArray SvgImageOf(QGraphicsView& view, const QString& title) {
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    const QRect area = view.viewport()->rect();
    QSvgGenerator generator;
    generator.setOutputDevice(&buffer);
    generator.setSize(area.size());
    generator.setViewBox(QRect(QPoint(0, 0), area.size()));
    generator.setTitle(title);
    QPainter painter(&generator);
    // The scene itself, not a grab of the screen, so that bars and texts stay vectors.
    view.render(&painter, QRectF(QPointF(0, 0), area.size()), area);
    painter.end();
    return bytes;
}

}  // namespace ferrolyt::ui
