#pragma once

#include <QWidget>

namespace ferrolyt::ui {

// The window that greets the person at start: the program's name on a white panel in a maroon
// frame, centred on the screen and on top of the main window. It closes and frees itself after
// its time whatever the person does meanwhile, and nothing waits for it.
class SplashWindow : public QWidget {
    Q_OBJECT

  public:
    static constexpr int kShownMilliseconds = 7000;

    explicit SplashWindow(int shownMilliseconds = kShownMilliseconds);
};

}  // namespace ferrolyt::ui
