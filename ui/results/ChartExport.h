#pragma once

#include <QByteArray>

class QWidget;

namespace ferrolyt::ui {

// A chart as it stands on screen, as the bytes of an image file or on the clipboard.

// A PNG image of `view` at the screen's pixel ratio; empty when it could not be encoded.
QByteArray PngImageOf(QWidget& view);
// An SVG drawing of `view`: lines and texts stay vectors, so it scales in a report.
QByteArray SvgDrawingOf(QWidget& view);
// Puts the image of `view` on the clipboard.
void CopyImageToClipboard(QWidget& view);

}  // namespace ferrolyt::ui
