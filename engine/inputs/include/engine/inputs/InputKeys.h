#pragma once

#include <array>
#include <optional>
#include <string_view>

namespace ferrolyt {

// Keyboard behaviour of the input tab: which characters a number edit takes, and where Enter or
// Tab moves the focus. Pure functions, so the window stays a thin shell and the rules are tested
// without one.

// The two kinds of number edit. Span, height and width take integer keys although their check
// reads a real: the person types whole millimetres there.
enum class NumberEditKind { Real, Integer };

inline constexpr char32_t kBackspaceKey = U'\b';
inline constexpr char32_t kEnterKey = U'\r';

// What a typed character becomes. Enter never reaches the edit (it moves the focus instead) and
// does not beep; any character outside the edit's set is swallowed with the standard beep.
struct FilteredKey {
    std::optional<char> character;  // what the edit receives; empty when the key is swallowed
    bool beep = false;

    bool operator==(const FilteredKey&) const = default;
};

// Real-number edits: Backspace, Enter, "+", ",", "-", ".", the digits and "E"/"e". A "," turns
// into "." (numbers are always read with the decimal point) and "e" into "E".
FilteredKey FilterRealNumberKey(char32_t typed);
// Integer edits: Backspace, Enter, the digits and "E"/"e" ("e" turns into "E").
FilteredKey FilterIntegerKey(char32_t typed);
FilteredKey FilterKey(NumberEditKind kind, char32_t typed);

// The key filter of a control of the input tab, by its control name (the kind of its input
// field); empty for a control without one (the combos, the project text).
std::optional<NumberEditKind> NumberEditKindOf(std::string_view control);

// Enter or Tab moves the focus along this chain: the deterministic inputs from top to bottom,
// then each quantity row left to right, then the compute button.
inline constexpr std::array<std::string_view, 40> kInputFocusChain = {
    "CBTypNamahani",    "EdRokT",      "EdRokKrok",      "EdRokKon",   "EdEps",
    "EdPocetIntervalu", "EdRozpetiS",  "EdVyskaH",       "EdSirkaB",   "EdNavPravd",
    "EdKonstC",         "EdKonstCCoV", "EdModelBCoV",    "EdMocM",     "CBCelKmitZad",
    "CBTypPocKmit",     "EdPocKmitMi", "EdPocKmitSigma", "EdPocKmitN", "CBMezKluZad",
    "CBTypMezKlu",      "EdMezKluMi",  "EdMezKluSigma",  "EdMezKluN",  "CBZatZad",
    "CBTypZat",         "EdZatMi",     "EdZatSigma",     "EdZatN",     "CBPoNaTrZad",
    "CBTypPoNaTr",      "EdPoNaTrMi",  "EdPoNaTrSigma",  "EdPoNaTrN",  "CBNejRozZad",
    "CBTypNejRoz",      "EdNejRozMi",  "EdNejRozSigma",  "EdNejRozN",  "BPocitej"};

// The control after `control` in the chain; empty for the compute button (the end of the chain)
// and for a control that is not in it.
std::string_view NextInFocusChain(std::string_view control);

}  // namespace ferrolyt
