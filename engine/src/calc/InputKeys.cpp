/*
 * Decides what a number edit receives for one typed character, sorts controls into real and
 * integer edits, and walks the focus chain. FilterKey picks the rules by kind, and both kinds ask
 * FilterCommonKey first, so a key is refused only after the shared rules had no answer. The
 * filters see single keys, not the edit's text: "1--2" passes a real edit key by key.
 */
#include "engine/InputKeys.h"

#include <algorithm>
#include <cassert>

namespace ferrolyt {
namespace {

bool IsDigit(char32_t c) {
    return c >= U'0' && c <= U'9';
}

constexpr FilteredKey Pass(char32_t c) {
    return {static_cast<char>(c), false};
}
// Both carry no character; the flag alone tells a key taken quietly from one that is refused.
constexpr FilteredKey kSwallowed{std::nullopt, false};
constexpr FilteredKey kRefused{std::nullopt, true};

// What both kinds share: Backspace passes, Enter is taken away from the edit (the focus chain
// handles it), "e" is written as "E" so that every exponent in the inputs looks alike.
std::optional<FilteredKey> FilterCommonKey(char32_t typed) {
    if (typed == kBackspaceKey) return Pass(typed);
    if (typed == kEnterKey) return kSwallowed;
    if (IsDigit(typed) || typed == U'E') return Pass(typed);
    if (typed == U'e') return Pass(U'E');
    return std::nullopt;
}

constexpr std::string_view kRealEdits[] = {"EdKonstC", "EdMocM", "EdNavPravd", "EdEps"};
constexpr std::string_view kIntegerEdits[] = {
    "EdRokT", "EdRokKrok", "EdRokKon", "EdPocetIntervalu", "EdRozpetiS", "EdVyskaH", "EdSirkaB"};

}  // namespace

FilteredKey FilterRealNumberKey(char32_t typed) {
    if (const auto common = FilterCommonKey(typed)) return *common;
    if (typed == U',') return Pass(U'.');
    if (typed == U'+' || typed == U'-' || typed == U'.') return Pass(typed);
    return kRefused;
}

FilteredKey FilterIntegerKey(char32_t typed) {
    if (const auto common = FilterCommonKey(typed)) return *common;
    // Signs and the decimal point end here, while "E" has already passed with the common keys.
    return kRefused;
}

FilteredKey FilterKey(NumberEditKind kind, char32_t typed) {
    return kind == NumberEditKind::Real ? FilterRealNumberKey(typed) : FilterIntegerKey(typed);
}

std::optional<NumberEditKind> NumberEditKindOf(std::string_view control) {
    auto among = [control](const auto& names) {
        return std::find(std::begin(names), std::end(names), control) != std::end(names);
    };
    if (among(kRealEdits)) return NumberEditKind::Real;
    if (among(kIntegerEdits)) return NumberEditKind::Integer;
    for (const QuantityControls& row : kQuantityControls) {
        if (control == row.meanEdit || control == row.deviationEdit) return NumberEditKind::Real;
        if (control == row.intervalCountEdit) return NumberEditKind::Integer;
    }
    return std::nullopt;
}

const QuantityControls& ControlsOfSlot(int slot) {
    // The table begins with slot 2, so slot 2 reads row 0 and slot 6 row 4.
    assert(slot >= 2 && slot <= 6);
    return kQuantityControls[static_cast<std::size_t>(slot - 2)];
}

std::string_view NextInFocusChain(std::string_view control) {
    const auto* at = std::find(kInputFocusChain.begin(), kInputFocusChain.end(), control);
    // An unknown control and the last one of the chain both give an empty name.
    if (at == kInputFocusChain.end() || at + 1 == kInputFocusChain.end()) return {};
    return *(at + 1);
}

}  // namespace ferrolyt
