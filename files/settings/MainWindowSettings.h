#pragma once

#include "model/AtomicFile.h"
#include "model/Inputs.h"
#include "settings/SettingsFile.h"
#include "settings/WindowKeys.h"

namespace ferrolyt {

class Project;

// The menu check marks of the main window that the model does not hold (the control-print and
// later-inspection pairs are in Inputs). Both items of a pair are kept: a hand-edited file can
// check both or neither, and the menu shows exactly that.
struct MainMenuChecks {
    MenuRadioPair language{false, true};            // "Čeština" (`Cestina`) / "Angličtina"
    MenuRadioPair colourHighlighting{true, false};  // "Ano" (`Ano1`) / "Ne" (`Ne1`)
    MenuRadioPair axisLabels{false, true};          // "index f (z)" (`index1`) / `NonIndex`
};

// What the main window keeps in the settings besides the project's inputs.
struct MainWindowView {
    WindowGeometry geometry = kMainWindowPosition.defaults;
    MainMenuChecks menu;
};

// Reads the main window's keys into the project, in the order of the main window's creation:
// position; load type and the ten deterministic edits; the eight check marks (each set on its
// own, a partner is not cleared); the Mi, Sigma and N texts of the rows; colour highlighting;
// the source and type combos. A key that is missing takes its default, so without a file the
// project holds the inputs of a first start (English, three-point bending, 64 intervals, epsilon
// 1E-8, years 0 / 1 / 80).
//
// Texts are taken as the file holds them, even when they are no number ("abc" in the end year
// stays "abc" until the field's check reports it), and a changed edit text gets the edit's
// change reaction, as typing it would. Indices are taken unchanged even outside their list (the
// combo then shows no item); setting a combo this way runs no change handler, so neither the
// load row's mean and deviation nor the bindings change. Then:
// - the language is Czech exactly when `Cestina` is checked (also when both items are);
// - w, h, s and m are read from their texts into the values the run uses; a text that is no
//   number leaves its value as it was, and the field's check reports it when the person leaves
//   the field;
// - the load row's label follows the load type, in the language now chosen.
// Returns the window's place and the menu checks for the window to show.
MainWindowView ReadMainWindowSettings(const SettingsFile& settings, Project& project);

// Writes the same keys with the current values (texts exactly as they stand in the edits), in
// the order of MainWindowKeys(), and saves the file. The language items are written as `view`
// shows them; the window keeps them in step with project.language.
FileWriteResult WriteMainWindowSettings(const Project& project, const MainWindowView& view,
                                        SettingsFile& settings);

}  // namespace ferrolyt
