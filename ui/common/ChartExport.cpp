/*
 * Renders a chart widget off screen and hands the picture on as bytes, as a file or to the
 * clipboard. The bitmaps start from ReportImage(), so a copied chart and a saved one have the same
 * size, while SVG bypasses it and records the painting at the widget's own size. Saving encodes in
 * memory first, so the file is left untouched when encoding yields nothing.
 */
#include "ui/common/ChartExport.h"

#include <QApplication>
#include <QBuffer>
#include <QClipboard>
#include <QImage>
#include <QPainter>
#include <QSvgGenerator>
#include <QWidget>
#include <algorithm>
#include <cmath>
#include <string_view>

namespace ferrolyt::ui {
namespace {

constexpr int kJpegQuality = 80;

// The chart drawn as on screen at a pixel density that makes it at least kReportImageWidth pixels
// wide: the layout, fonts and lines keep their proportions, only finer.
QImage ReportImage(QWidget& chart) {
    // A chart without a size counts as 1 by 1, which keeps the next division from dividing by
    // zero.
    const QSize size = chart.size().expandedTo(QSize(1, 1));
    // A chart 800 by 500 on a screen of ratio 1 gets ratio 2 and 1600 by 1000 pixels; one 2000
    // wide keeps ratio 1.
    const qreal ratio = std::max<qreal>(static_cast<qreal>(kReportImageWidth) / size.width(),
                                        chart.devicePixelRatioF());
    QImage image(QSize(static_cast<int>(std::ceil(size.width() * ratio)),
                       static_cast<int>(std::ceil(size.height() * ratio))),
                 QImage::Format_ARGB32_Premultiplied);
    // Must be set before painting: the painter then scales the widget's logical coordinates up to
    // the finer pixels.
    image.setDevicePixelRatio(ratio);
    image.fill(chart.palette().color(chart.backgroundRole()));
    QPainter painter(&image);
    chart.render(&painter);
    painter.end();
    return image;
}

}  // namespace

std::string ChartImageExtension(ChartImageFormat format) {
    switch (format) {
        case ChartImageFormat::Png:
            return "png";
        case ChartImageFormat::Svg:
            return "svg";
        case ChartImageFormat::Jpeg:
            return "jpg";
        case ChartImageFormat::Clipboard:
            break;
    }
    return {};
}

QByteArray EncodeChartImage(QWidget& chart, ChartImageFormat format) {
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    if (format == ChartImageFormat::Svg) {
        QSvgGenerator generator;
        generator.setOutputDevice(&buffer);
        generator.setSize(chart.size());
        generator.setViewBox(QRect(QPoint(0, 0), chart.size()));
        generator.setTitle(chart.windowTitle());
        QPainter painter(&generator);
        chart.render(&painter);
        // Ending the painter writes the SVG document into the buffer, so it has to come before
        // `bytes` is returned.
        painter.end();
        return bytes;
    }
    const QImage image = ReportImage(chart);
    if (format == ChartImageFormat::Jpeg) {
        // JPEG has no alpha channel, hence the opaque format first.
        image.convertToFormat(QImage::Format_RGB32).save(&buffer, "JPG", kJpegQuality);
    } else {
        image.save(&buffer, "PNG");
    }
    return bytes;
}

void CopyChartToClipboard(QWidget& chart) {
    QApplication::clipboard()->setImage(ReportImage(chart));
}

FileWriteResult SaveChartImage(QWidget& chart, ChartImageFormat format,
                               const std::filesystem::path& file) {
    const QByteArray bytes = EncodeChartImage(chart, format);
    if (bytes.isEmpty()) return {false, "the picture could not be encoded"};
    return WriteFileAtomically(
        file, std::string_view(bytes.constData(), static_cast<std::size_t>(bytes.size())));
}

}  // namespace ferrolyt::ui
