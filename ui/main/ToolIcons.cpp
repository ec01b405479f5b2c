/*
 * Paints a small histogram in code and returns it as an icon, so no picture file is needed.
 */
#include "ui/main/ToolIcons.h"

#include <QPainter>
#include <QPixmap>

namespace ferrolyt::ui {

QIcon HistogramIcon() {
    QIcon icon;
    // Drawn at two sizes so that it stays sharp on a scaled desktop.
    for (const int side : {16, 32}) {
        QPixmap picture(side, side);
        picture.fill(Qt::transparent);
        QPainter painter(&picture);
        const double unit = side / 16.0;
        constexpr int kHeights[] = {3, 7, 12, 9, 5, 2};
        painter.setPen(QPen(QColor(0, 0, 128), unit * 0.8));
        painter.setBrush(QColor(0, 128, 192));
        for (int bar = 0; bar < 6; ++bar) {
            const double height = kHeights[bar] * unit;
            // Bars start 2.4 units apart and stand on unit 15. At side 32 a unit is 2, so bar 2
            // has its left edge at 11.6, its top at 6 and a height of 24.
            painter.drawRect(
                QRectF((1 + bar * 2.4) * unit, 15 * unit - height, 2.2 * unit, height));
        }
        painter.end();
        icon.addPixmap(picture);
    }
    return icon;
}

}  // namespace ferrolyt::ui
