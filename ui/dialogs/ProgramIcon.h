#pragma once

#include <QIcon>
#include <QPixmap>

namespace ferrolyt::ui {

// The program's icon, drawn from the same SVG the installed program gives the desktop, so the
// about window, the window frames and the launcher show one picture.
QPixmap ProgramIconPixmap(int side, qreal devicePixelRatio = 1.0);
QIcon ProgramIcon();

}  // namespace ferrolyt::ui
