/*
 * Builds the whole splash window in its constructor, from the frame to the closing timer, so the
 * caller has only to create and show it. It must be created with new, because closing deletes it.
 */
#include "ui/main/SplashWindow.h"

#include <QFont>
#include <QGuiApplication>
#include <QLabel>
#include <QScreen>
#include <QTimer>
#include <QVBoxLayout>

namespace ferrolyt::ui {
namespace {

constexpr QSize kSize(543, 331);
constexpr int kFrameWidth = 8;

}  // namespace

SplashWindow::SplashWindow(int shownMilliseconds)
    : QWidget(nullptr, Qt::SplashScreen | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint) {
    setObjectName("TForm8");
    setAttribute(Qt::WA_DeleteOnClose);
    setFixedSize(kSize);
    setAutoFillBackground(true);
    QPalette frame = palette();
    frame.setColor(QPalette::Window, QColor(128, 0, 0));
    setPalette(frame);

    auto* layout = new QVBoxLayout(this);
    // The margin is what shows as the frame: 8 pixels on each side leave 527 by 315 for the panel.
    layout->setContentsMargins(kFrameWidth, kFrameWidth, kFrameWidth, kFrameWidth);
    auto* panel = new QWidget;
    panel->setObjectName("Panel1");
    // A child widget does not fill its own background by default, and the frame's colour would
    // show through.
    panel->setAutoFillBackground(true);
    QPalette white = panel->palette();
    white.setColor(QPalette::Window, Qt::white);
    white.setColor(QPalette::WindowText, QColor(128, 0, 0));
    panel->setPalette(white);
    auto* panelLayout = new QVBoxLayout(panel);
    auto* name = new QLabel(QStringLiteral("Ferrolyt"));
    name->setObjectName("Label6");
    name->setAlignment(Qt::AlignCenter);
    QFont large = name->font();
    large.setPointSizeF(large.pointSizeF() * 3.5);
    large.setBold(true);
    large.setItalic(true);
    name->setFont(large);
    panelLayout->addWidget(name);
    layout->addWidget(panel);

    if (const QScreen* screen = QGuiApplication::primaryScreen()) {
        QRect place(QPoint(), kSize);
        place.moveCenter(screen->availableGeometry().center());
        move(place.topLeft());
    }
    // With the window as context, the timer's call is dropped if the window is destroyed earlier.
    QTimer::singleShot(shownMilliseconds, this, &QWidget::close);
}

}  // namespace ferrolyt::ui
