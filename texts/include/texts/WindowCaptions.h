#pragma once

#include <span>
#include <string>
#include <string_view>

#include "texts/Language.h"

namespace ferrolyt {

// The captions of every window in both languages, as data a window applies to its controls by
// their object names. Nothing else in the program spells a caption: the computing code reads the
// captions it quotes (load types, headings, method names) from here too, so a window and a message
// that names one of its controls can never disagree.

// The windows that have captions, by their number. The splash window (8) has none.
enum class CaptionWindow : int {
    Main = 1,
    HistogramView = 2,
    RawData = 4,
    CharacteristicsTable = 5,
    About = 6,
    ResultCharts = 7,
    IntegrationSettings = 9,
    SettingsListing = 10
};

// What of a control an entry sets.
enum class CaptionPart {
    Text,    // the control's caption; the window's own title when `control` is empty
    Hint,    // "short text|long text": the long part goes to the status bar
    Item,    // item `index` of a combo or list (the load label list of `Label12` is one too)
    Cell,    // cell (`index`, `row`) of a grid: column, then row
    Message  // a text of the window's own message boxes, by a name of its own (no control)
};

// One caption. Its text is `czech` or `english`, or, when `message` is set, the numbered message
// in the language being applied. An empty text of one language leaves that control as designed
// in that language.
struct CaptionEntry {
    std::string_view control;  // object name; empty for the window itself
    CaptionPart part = CaptionPart::Text;
    int index = 0;  // item index or grid column
    int row = 0;    // grid row
    std::string_view czech;
    std::string_view english;
    int message = 0;  // a numbered message instead of the two texts

    // The text in `language`; empty when the control keeps its designed text.
    std::string In(const Language& language) const;
};

// Every caption of a window, in the order the window applies them; empty for a number without
// captions.
std::span<const CaptionEntry> WindowCaptions(CaptionWindow window);

// One caption of a window in `language`; empty when the table has none for it (the control keeps
// its designed text).
std::string Caption(CaptionWindow window, std::string_view control, const Language& language,
                    CaptionPart part = CaptionPart::Text, int index = 0, int row = 0);

}  // namespace ferrolyt
