#include "ui/common/ChartExport.h"

#include <QApplication>
#include <QBuffer>
#include <QClipboard>
#include <QImage>
#include <QPainter>
#include <QSvgGenerator>
#include <QWidget>
#include <string_view>

namespace ferrolyt::ui {
namespace {

constexpr int kJpegQuality = 80;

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
        painter.end();
        return bytes;
    }
    const QImage image = chart.grab().toImage();
    if (format == ChartImageFormat::Jpeg) {
        image.convertToFormat(QImage::Format_RGB32).save(&buffer, "JPG", kJpegQuality);
    } else {
        image.save(&buffer, "PNG");
    }
    return bytes;
}

void CopyChartToClipboard(QWidget& chart) {
    QApplication::clipboard()->setPixmap(chart.grab());
}

FileWriteResult SaveChartImage(QWidget& chart, ChartImageFormat format,
                               const std::filesystem::path& file) {
    const QByteArray bytes = EncodeChartImage(chart, format);
    if (bytes.isEmpty()) return {false, "the picture could not be encoded"};
    return WriteFileAtomically(
        file, std::string_view(bytes.constData(), static_cast<std::size_t>(bytes.size())));
}

}  // namespace ferrolyt::ui
