#pragma once

#include <QKeyEvent>
#include <QWidget>

#include "engine/inputs/InputKeys.h"

namespace ferrolyt::ui {

// A key typed into a number field of `kind`, through the core's filter of typed keys. Shortcuts
// (copy, paste, undo) and keys without a character (arrows, Delete) stay the field's: what they
// bring in is checked when the person leaves it. True when the key is taken care of here: refused
// (with a beep when the filter asks for one), or replaced by the character the filter made of it
// (a point for a comma, E for e), which is sent on to `field` while `forwarding` is set, so that
// the field's own event filter lets it through.
bool FilterNumberFieldKey(QWidget& field, QKeyEvent& key, NumberEditKind kind, bool& forwarding);

}  // namespace ferrolyt::ui
