#pragma once

#include <QByteArray>
#include <filesystem>
#include <string>

#include "model/AtomicFile.h"

class QWidget;

namespace ferrolyt::ui {

// The forms a chart leaves the window in. Where the program has always offered a Windows bitmap,
// a Windows metafile and JPEG, this platform's counterparts are PNG (a lossless bitmap), SVG (a
// vector picture) and JPEG.
enum class ChartImageFormat { Clipboard, Png, Svg, Jpeg };

// The file extension of a format, without the dot ("png", "svg", "jpg"); empty for the clipboard.
std::string ChartImageExtension(ChartImageFormat format);

// The narrowest bitmap a chart leaves the window as, fit for a printed report.
inline constexpr int kReportImageWidth = 1600;

// The picture of `chart` as it stands on screen, encoded in `format` (JPEG at quality 80). A
// bitmap is drawn at a finer pixel density when the chart is narrower than kReportImageWidth, so
// that it is at least that wide with the same look.
QByteArray EncodeChartImage(QWidget& chart, ChartImageFormat format);

// Puts the chart on the clipboard as a bitmap, as wide as a saved one.
void CopyChartToClipboard(QWidget& chart);

// Writes the encoded picture whole or not at all.
FileWriteResult SaveChartImage(QWidget& chart, ChartImageFormat format,
                               const std::filesystem::path& file);

}  // namespace ferrolyt::ui
