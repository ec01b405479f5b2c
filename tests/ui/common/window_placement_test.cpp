// A window's kept place is taken as it is while it fits its screen, and never makes the window
// larger than the screen: a place kept at another scale or on a larger screen shrinks to it, the
// window's designed minimum included, and the whole window comes onto the screen.
#include <gtest/gtest.h>

#include <QGuiApplication>
#include <QScreen>
#include <QWidget>

#include "ui/common/WindowPlacement.h"

namespace ferrolyt::ui {
namespace {

QRect Available() {
    return QGuiApplication::primaryScreen()->availableGeometry();
}

TEST(WindowPlacement, AKeptPlaceThatFitsIsTakenAsItIs) {
    QWidget window;
    window.setMinimumSize(500, 355);
    PlaceWindow(window, {12, 20, 640, 400});
    EXPECT_EQ(window.pos(), QPoint(12, 20));
    EXPECT_EQ(window.size(), QSize(640, 400));
    // A size below the minimum grows to it.
    PlaceWindow(window, {12, 20, 100, 100});
    EXPECT_EQ(window.size(), QSize(500, 355));
}

TEST(WindowPlacement, AWindowIsNeverLargerThanItsScreen) {
    const QRect screen = Available();
    struct Case {
        const char* what;
        QSize minimum;
        WindowGeometry kept;
    };
    const Case cases[] = {
        {"kept at twice the scale", {300, 200}, {0, 0, 2600, 1720}},
        {"sticking out at the right and bottom",
         {300, 200},
         {screen.width() - 100, screen.height() - 100, 400, 300}},
        {"a minimum larger than the screen",
         {screen.width() + 200, screen.height() + 100},
         {0, 0, 100, 100}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        QWidget window;
        window.setMinimumSize(c.minimum);
        PlaceWindow(window, c.kept);
        EXPECT_LE(window.width(), screen.width());
        EXPECT_LE(window.height(), screen.height());
        EXPECT_TRUE(screen.contains(QRect(window.pos(), window.size())))
            << window.x() << "," << window.y() << " " << window.width() << "x" << window.height();
        EXPECT_LE(window.minimumWidth(), screen.width());
        EXPECT_LE(window.minimumHeight(), screen.height());
    }
}

}  // namespace
}  // namespace ferrolyt::ui
