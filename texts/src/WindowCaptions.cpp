/*
 * Finds a caption by a linear search through the window's table, where control, part, index and
 * row must all match and the first match wins; a key that is not listed gives an empty string.
 */
#include "texts/WindowCaptions.h"

#include "WindowCaptionTables.h"
#include "texts/MessageTexts.h"

namespace ferrolyt {

std::string CaptionEntry::In(const Language& language) const {
    // A nonzero message number takes precedence over both literals.
    if (message != 0) return TextCis(language, message);
    return std::string(language.czech ? czech : english);
}

std::span<const CaptionEntry> WindowCaptions(CaptionWindow window) {
    if (window == CaptionWindow::Main) return MainWindowCaptionTable();
    return SecondaryWindowCaptionTable(window);
}

std::string Caption(CaptionWindow window, std::string_view control, const Language& language,
                    CaptionPart part, int index, int row) {
    for (const CaptionEntry& entry : WindowCaptions(window)) {
        if (entry.control == control && entry.part == part && entry.index == index &&
            entry.row == row) {
            return entry.In(language);
        }
    }
    return {};
}

}  // namespace ferrolyt
