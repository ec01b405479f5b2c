#include "ui/dialogs/ProgramIcon.h"

#include <QPainter>
#include <QSvgRenderer>

// The resource lives in this static library, whose resources a program must register itself;
// once is enough.
static void RegisterDialogResources() {
    static const bool registered = [] {
        Q_INIT_RESOURCE(dialogs);
        return true;
    }();
    Q_UNUSED(registered);
}

namespace ferrolyt::ui {

QPixmap ProgramIconPixmap(int side, qreal devicePixelRatio) {
    RegisterDialogResources();
    const int pixels = qRound(side * devicePixelRatio);
    QPixmap pixmap(pixels, pixels);
    pixmap.fill(Qt::transparent);
    // Rendered rather than loaded as an image: the SVG image plug-in need not be installed.
    QSvgRenderer renderer(QStringLiteral(":/ferrolyt/ferrolyt.svg"));
    QPainter painter(&pixmap);
    painter.setRenderHint(QPainter::Antialiasing);
    renderer.render(&painter);
    painter.end();
    pixmap.setDevicePixelRatio(devicePixelRatio);
    return pixmap;
}

QIcon ProgramIcon() {
    QIcon icon;
    for (const int side : {16, 24, 32, 48, 64, 128, 256}) icon.addPixmap(ProgramIconPixmap(side));
    return icon;
}

}  // namespace ferrolyt::ui
