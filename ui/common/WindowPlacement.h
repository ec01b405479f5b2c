#pragma once

#include "settings/WindowKeys.h"

class QWidget;

namespace ferrolyt {
class SettingsFile;
}

namespace ferrolyt::ui {

// A window's place as the settings file keeps it, in logical pixels. A place that would leave the
// window off every screen (a file from a machine with a larger desktop) is pulled back onto the
// primary screen, and a size below the window's minimum grows to it. A window is never larger
// than the screen it lands on (its minimum shrinks to the screen if need be) and sticks out of it
// nowhere.
void PlaceWindow(QWidget& window, const WindowGeometry& geometry);
WindowGeometry PlaceOf(const QWidget& window);

// The defaults command: the window at the top-left corner of the screen in its designed size.
void PlaceWindowAtDefaults(QWidget& window, const WindowPositionKeys& keys);

// Reads the window's four keys and places it (at creation).
void RestoreWindowPlace(QWidget& window, const SettingsFile& settings,
                        const WindowPositionKeys& keys);

}  // namespace ferrolyt::ui
