#pragma once

#include <QDir>
#include <QString>
#include <QWidget>

namespace ferrolyt::testing {

// Saves a picture of `window` into the folder FERROLYT_WINDOW_SHOTS names, when it names one:
// the way to look at a window as the person sees it without a display.
inline void SaveWindowShot(QWidget& window, const QString& name) {
    const QString folder = qEnvironmentVariable("FERROLYT_WINDOW_SHOTS");
    if (folder.isEmpty()) return;
    QDir().mkpath(folder);
    window.grab().save(QDir(folder).filePath(name + QStringLiteral(".png")));
}

}  // namespace ferrolyt::testing
