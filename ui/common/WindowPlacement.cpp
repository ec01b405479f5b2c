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

// The room a window has on the screen it is placed on: the screen's available area less the
// window's frame (known once the window has been shown; nothing before).
QRect RoomOnScreen(const QWidget& window, const QRect& place) {
    const QScreen* screen = QGuiApplication::screenAt(place.topLeft());
    if (screen == nullptr) screen = QGuiApplication::primaryScreen();
    if (screen == nullptr) return {};
    const QRect available = screen->availableGeometry();
    const QSize frame = (window.frameGeometry().size() - window.size()).expandedTo(QSize(0, 0));
    return QRect(available.topLeft(), available.size() - frame);
}

}  // namespace

void PlaceWindow(QWidget& window, const WindowGeometry& geometry) {
    const QSize minimum = window.minimumSize();
    QRect place(geometry.left, geometry.top, std::max(geometry.width, minimum.width()),
                std::max(geometry.height, minimum.height()));
    const QRect desktop = AvailableDesktop();
    // A window whose title bar would be out of reach comes back to the top-left corner.
    if (!desktop.isEmpty() &&
        !desktop.intersects(QRect(place.topLeft(), QSize(place.width(), 30)))) {
        place.moveTopLeft(desktop.topLeft());
    }
    // Never larger than its screen (a place kept at another scale, a smaller screen), not even for
    // its designed minimum; and wholly on it when it had to shrink or stuck out.
    const QRect room = RoomOnScreen(window, place);
    if (!room.isEmpty()) {
        if (minimum.width() > room.width() || minimum.height() > room.height()) {
            window.setMinimumSize(minimum.boundedTo(room.size()));
        }
        place.setSize(place.size().boundedTo(room.size()));
        if (place.right() > room.right()) place.moveRight(room.right());
        if (place.bottom() > room.bottom()) place.moveBottom(room.bottom());
        if (place.left() < room.left()) place.moveLeft(room.left());
        if (place.top() < room.top()) place.moveTop(room.top());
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
