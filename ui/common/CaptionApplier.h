#pragma once

#include <functional>

#include "texts/Language.h"
#include "texts/WindowCaptions.h"

class QString;
class QWidget;

namespace ferrolyt::ui {

// Handles a caption the generic rules below cannot place (a chart's axis title, a list of texts
// the window keeps itself); returns false to let the generic rules try.
using CaptionHook = std::function<bool(const CaptionEntry& entry, const QString& text)>;

// Puts every caption of `number` in `language` onto the controls of `window`, found by their
// object names:
// - the window's own title (an entry without a control);
// - the text of a label, button, check box or menu item, the title of a menu or group box, and
//   the caption of a tab (the page carries the name);
// - hints: the short part before "|" becomes the tool tip, the long part the status tip, which the
//   main window's status bar shows;
// - item `index` of a combo (its selection stays), cell (`index`, `row`) of a table.
// Entries of the window's own message boxes, and entries whose text is empty in this language
// (the control keeps its designed text), are left alone.
void ApplyWindowCaptions(QWidget& window, CaptionWindow number, const Language& language,
                         const CaptionHook& hook = {});

// The short and long part of a hint "short|long"; a hint without "|" is short only.
void SplitHint(const QString& hint, QString& shortPart, QString& longPart);

}  // namespace ferrolyt::ui
