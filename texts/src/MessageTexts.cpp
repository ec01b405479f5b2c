/*
 * Turns a message number into text in the chosen language. TextCis composes three numbers itself
 * from the program title or the current load label, looks the others up in a sorted table, and
 * answers a number without an entry with a notice instead of failing. Number 106 serves two
 * purposes, so two wrappers each replace one language of it with their own wording.
 */
#include "texts/MessageTexts.h"

#include <algorithm>
#include <initializer_list>
#include <string>
#include <string_view>

#include "texts/MessageTable.h"

namespace ferrolyt {
namespace {

// The program's name written out as a phrase: the main window title and the first heading line of
// charts, reports and the spreadsheet.
constexpr std::string_view kTitleCzech =
    "Ferrolyt – pravděpodobnostní plánování prohlídek ocelových konstrukcí namáhaných únavou";
constexpr std::string_view kTitleEnglish =
    "Ferrolyt – probabilistic inspection planning for fatigue-loaded steel structures";

constexpr int kMissingLoadHistogram = 42;
constexpr int kMainWindowTitle = 46;
constexpr int kDescriptiveTitle = 238;
constexpr int kSharedFaultAndChartTitle = 106;

// The views need to stay valid only until this returns, so a caller may pass a temporary such as
// std::to_string(number).
std::string Concat(std::initializer_list<std::string_view> parts) {
    std::string result;
    for (std::string_view part : parts) result += part;
    return result;
}

// Number 7 without an entry reads "TextCis[7] no exist !" in English.
std::string MissingEntryText(const Language& language, int number) {
    return Concat(
        {"TextCis[", std::to_string(number), language.czech ? "] neexistuje !" : "] no exist !"});
}

// The load is named by the label as it reads now, so the text follows a change of load type.
std::string MissingLoadHistogramText(const Language& language) {
    const std::string& caption = language.loadLabelCaption;
    if (language.czech) return Concat({"Nebyl zadán histogram \"", caption, "\""});
    return Concat({"Histogram \"", caption, "\" was not specified!"});
}

const MessageEntry* FindEntry(int number) {
    const auto table = MessageTable();
    // The binary search relies on the table ascending by number. It stops at the first number not
    // below the wanted one, so a gap lands on a later entry and the equality test must reject it.
    const auto found = std::lower_bound(
        table.begin(), table.end(), number,
        [](const MessageEntry& entry, int wanted) { return entry.number < wanted; });
    if (found == table.end() || found->number != number) return nullptr;
    return &*found;
}

}  // namespace

std::string TextCis(const Language& language, int number) {
    const std::string_view title = language.czech ? kTitleCzech : kTitleEnglish;
    switch (number) {
        case kMissingLoadHistogram:
            return MissingLoadHistogramText(language);
        case kMainWindowTitle:
            // The text stops just after the version bracket opens, so it is a prefix and not a
            // complete title.
            return Concat({title, language.czech ? " (Verze " : " (Version "});
        case kDescriptiveTitle:
            return std::string(title);
        default:
            break;
    }
    if (number < kFirstMessageNumber || number > kLastMessageNumber) {
        return MissingEntryText(language, number);
    }
    const MessageEntry* entry = FindEntry(number);
    if (entry == nullptr) return MissingEntryText(language, number);
    return std::string(language.czech ? entry->czech : entry->english);
}

std::string ArithmeticFaultText106(const Language& language) {
    if (language.czech) return TextCis(language, kSharedFaultAndChartTitle);
    return "U n d e f i n e d  operation !";
}

std::string RawDataChartTitle106(const Language& language) {
    if (!language.czech) return TextCis(language, kSharedFaultAndChartTitle);
    return "Histogram prvotních dat";
}

}  // namespace ferrolyt
