// The splash window greets the person and goes by itself, whatever happens meanwhile.
#include <gtest/gtest.h>

#include <QApplication>
#include <QDeadlineTimer>
#include <QLabel>
#include <QPointer>
#include <QTest>

#include "testing/QtPrinting.h"
#include "ui/main/SplashWindow.h"

namespace ferrolyt::ui {
namespace {

TEST(SplashWindow, ABorderlessWindowOnTopThatClosesAndFreesItselfOnTime) {
    QPointer<SplashWindow> splash = new SplashWindow(100);
    splash->show();
    EXPECT_EQ(splash->size(), QSize(543, 331));
    EXPECT_TRUE(splash->windowFlags() & Qt::FramelessWindowHint);
    EXPECT_TRUE(splash->windowFlags() & Qt::WindowStaysOnTopHint);
    EXPECT_EQ(splash->findChild<QLabel*>("Label6")->text(), "Ferrolyt");
    EXPECT_EQ(SplashWindow::kShownMilliseconds, 7000);

    // It goes by itself; the wait is generous so that a busy machine does not fail the test.
    QDeadlineTimer deadline(10000);
    while (!splash.isNull() && !deadline.hasExpired()) {
        QTest::qWait(20);
        QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    EXPECT_TRUE(splash.isNull());
}

}  // namespace
}  // namespace ferrolyt::ui
