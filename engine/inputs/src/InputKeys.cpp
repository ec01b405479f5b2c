/*
 * Decides key by key what may enter a number edit, and which control follows another in the focus
 * chain. The real and integer filters first ask a common filter and then apply their own rules;
 * the input field table tells which of the two an edit needs. Keys are judged singly, without the
 * text already typed, so a malformed number can still come about.
 */
#include "engine/inputs/InputKeys.h"

#include <algorithm>

#include "engine/inputs/InputFields.h"

namespace ferrolyt {
namespace {

bool IsDigit(char32_t c) {
    return c >= U'0' && c <= U'9';
}

constexpr FilteredKey Pass(char32_t c) {
    return {static_cast<char>(c), false};
}
constexpr FilteredKey kSwallowed{std::nullopt, false};
// Neither constant carries a character; the flag alone tells a refused key from a swallowed one.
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

}  // namespace

// Typing "1,5e-3" gives "1.5E-3": the comma becomes a point here, the "e" in the common filter.
FilteredKey FilterRealNumberKey(char32_t typed) {
    if (const auto common = FilterCommonKey(typed)) return *common;
    if (typed == U',') return Pass(U'.');
    if (typed == U'+' || typed == U'-' || typed == U'.') return Pass(typed);
    return kRefused;
}

FilteredKey FilterIntegerKey(char32_t typed) {
    if (const auto common = FilterCommonKey(typed)) return *common;
    // Signs and separators end here, so "-5" comes out as "5", but an exponent such as "1E3"
    // passes.
    return kRefused;
}

FilteredKey FilterKey(NumberEditKind kind, char32_t typed) {
    return kind == NumberEditKind::Real ? FilterRealNumberKey(typed) : FilterIntegerKey(typed);
}

std::optional<NumberEditKind> NumberEditKindOf(std::string_view control) {
    const InputField* field = FindInputField(control);
    if (field == nullptr) return std::nullopt;
    if (field->kind == InputFieldKind::Real) return NumberEditKind::Real;
    if (field->kind == InputFieldKind::Integer) return NumberEditKind::Integer;
    // Lists, menu items and the project text are no number edits.
    return std::nullopt;
}

std::string_view NextInFocusChain(std::string_view control) {
    const auto* at = std::find(kInputFocusChain.begin(), kInputFocusChain.end(), control);
    // The end test must come first, as stepping on from an unknown control would leave the array.
    // The last control gives an empty name: the chain does not wrap round.
    if (at == kInputFocusChain.end() || at + 1 == kInputFocusChain.end()) return {};
    return *(at + 1);
}

}  // namespace ferrolyt
