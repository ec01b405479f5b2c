#include "ui/common/WindowPlacement.h"

#include <QGuiApplication>
#include <QScreen>
#include <QWidget>
#include <algorithm>

#include "settings/WindowSettings.h"

namespace ferrolyt::ui {

namespace {

QRect AvailableDesktop() {
    QRect desktop;
    for (const QScreen* screen : QGuiApplication::screens()) {
        desktop = desktop.united(screen->availableGeometry());
    }
    return desktop;
}

int ScreenWidth() {
    const QScreen* screen = QGuiApplication::primaryScreen();
    return screen != nullptr ? screen->availableGeometry().width() : 1024;
}

}  // namespace

void PlaceWindow(QWidget& window, const WindowGeometry& geometry) {
    const QSize minimum = window.minimumSize();
    const int width = std::max(geometry.width, minimum.width());
    const int height = std::max(geometry.height, minimum.height());
    QRect place(geometry.left, geometry.top, width, height);
    const QRect desktop = AvailableDesktop();
    // A window whose title bar would be out of reach comes back to the top-left corner.
    if (!desktop.isEmpty() && !desktop.intersects(QRect(place.topLeft(), QSize(width, 30)))) {
        place.moveTopLeft(desktop.topLeft());
    }
    window.resize(place.size());
    window.move(place.topLeft());
}

WindowGeometry PlaceOf(const QWidget& window) {
    const QRect frame = window.frameGeometry();
    return {frame.left(), frame.top(), window.width(), window.height()};
}

void PlaceWindowAtDefaults(QWidget& window, const WindowPositionKeys& keys) {
    WindowGeometry geometry = keys.defaults;
    if (geometry.width == kScreenWidth) geometry.width = ScreenWidth();
    const QScreen* screen = QGuiApplication::primaryScreen();
    const QPoint corner = screen != nullptr ? screen->availableGeometry().topLeft() : QPoint();
    geometry.left = corner.x();
    geometry.top = corner.y();
    PlaceWindow(window, geometry);
}

void RestoreWindowPlace(QWidget& window, const SettingsFile& settings,
                        const WindowPositionKeys& keys) {
    PlaceWindow(window, ReadWindowGeometry(settings, keys, ScreenWidth()));
}

}  // namespace ferrolyt::ui
