#pragma once

#include <span>

#include "settings/WindowKeys.h"

namespace ferrolyt {

// One key of the main window with the step of the settings read that reads it:
// 1 position and size, 2 load type and the ten deterministic edits, 3 the check marks of the
// language, control-print, axis-label and later-inspection menus, 4 the Mi, Sigma and N texts of
// the five rows, 5 the colour-highlighting pair, 6 the source and type combos of the five rows.
struct MainWindowKey {
    SettingKey setting;
    int readStep;
};

// Every key of the main window, in the order they are written (the order of a new file). Reading
// differs only in taking the colour-highlighting pair (its own section) after the row texts.
// `control` is the control's name, a menu item's name (Cestina, Anglictina, Ano2, Ne2, index1,
// NonIndex, DolMez, HorMez, Ano1, Ne1) or Left, Top, Width, Height for the window itself.
// Pd, the project text and the load row's label are not kept.
std::span<const MainWindowKey> MainWindowKeys();

}  // namespace ferrolyt
