#pragma once

#include <QByteArray>
#include <QString>

class QGraphicsView;
class QWidget;

namespace ferrolyt::ui {

// The bytes of an image file of what a widget shows, made in memory so that the file itself is
// written whole or not at all.
QByteArray PngImageOf(QWidget& widget);
// A chart as vector graphics: its scene drawn into an SVG document titled `title`.
QByteArray SvgImageOf(QGraphicsView& view, const QString& title);

}  // namespace ferrolyt::ui
