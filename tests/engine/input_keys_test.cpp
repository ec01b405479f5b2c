// What a typed character becomes in the number edits of the input tab, and where Enter or Tab
// moves the focus.
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "engine/inputs/InputFields.h"
#include "engine/inputs/InputKeys.h"

namespace ferrolyt {
namespace {

// Types `keys` into an edit of the given kind: the text it ends with, and how often it beeped.
struct Typed {
    std::string text;
    int beeps = 0;
};
Typed TypeInto(NumberEditKind kind, std::u32string_view keys) {
    Typed typed;
    for (char32_t key : keys) {
        const FilteredKey filtered = FilterKey(kind, key);
        if (filtered.beep) ++typed.beeps;
        if (!filtered.character) continue;
        if (*filtered.character == '\b') {
            if (!typed.text.empty()) typed.text.pop_back();
        } else {
            typed.text += *filtered.character;
        }
    }
    return typed;
}

TEST(InputKeyFilterTest, TypedTextsBecomeWhatTheChecksRead) {
    struct Case {
        NumberEditKind kind;
        std::u32string_view keys;
        std::string text;
        int beeps;
    };
    const Case cases[] = {
        // A decimal comma becomes the point and the exponent a capital E.
        {NumberEditKind::Real, U"2,5e3", "2.5E3", 0},
        {NumberEditKind::Real, U"-1.5E+2\r", "-1.5E+2", 0},
        // Enter never reaches the edit and does not beep; letters and blanks do.
        {NumberEditKind::Real, U"1 a2\r", "12", 2},
        {NumberEditKind::Real, U"0,0č5", "0.05", 1},
        {NumberEditKind::Real, U"123\b4", "124", 0},
        // Integer edits take digits and E only: signs, points and commas beep.
        {NumberEditKind::Integer, U"2x", "2", 1},
        {NumberEditKind::Integer, U"1e2", "1E2", 0},
        {NumberEditKind::Integer, U"-3,5.+", "35", 4},
        {NumberEditKind::Integer, U"64\r", "64", 0},
    };
    for (const Case& c : cases) {
        const Typed typed = TypeInto(c.kind, c.keys);
        EXPECT_EQ(typed.text, c.text) << c.text;
        EXPECT_EQ(typed.beeps, c.beeps) << c.text;
    }
}

TEST(InputKeyFilterTest, EachEditHasTheFilterOfItsKind) {
    for (const char* real :
         {"EdKonstC", "EdMocM", "EdNavPravd", "EdEps", "EdPocKmitMi", "EdZatSigma", "EdNejRozMi"}) {
        EXPECT_EQ(NumberEditKindOf(real), NumberEditKind::Real) << real;
    }
    // Span, height and width read reals but take whole millimetres from the keyboard.
    for (const char* integer : {"EdRokT", "EdRokKrok", "EdRokKon", "EdPocetIntervalu", "EdRozpetiS",
                                "EdVyskaH", "EdSirkaB", "EdMezKluN", "EdPoNaTrN"}) {
        EXPECT_EQ(NumberEditKindOf(integer), NumberEditKind::Integer) << integer;
    }
    for (const char* none : {"CBTypNamahani", "CBZatZad", "CBTypZat", "EdProjekt", "BPocitej"}) {
        EXPECT_EQ(NumberEditKindOf(none), std::nullopt) << none;
    }
}

TEST(InputFocusChainTest, RunsThroughEveryInputOnceAndEndsAtTheComputeButton) {
    EXPECT_EQ(NextInFocusChain("CBTypNamahani"), "EdRokT");
    EXPECT_EQ(NextInFocusChain("EdRokKon"), "EdEps");
    EXPECT_EQ(NextInFocusChain("EdMocM"), "CBCelKmitZad");
    EXPECT_EQ(NextInFocusChain("EdPocKmitN"), "CBMezKluZad");
    EXPECT_EQ(NextInFocusChain("EdNejRozN"), "BPocitej");
    EXPECT_EQ(NextInFocusChain("BPocitej"), "");
    EXPECT_EQ(NextInFocusChain("EdProjekt"), "");

    const std::set<std::string_view> unique(kInputFocusChain.begin(), kInputFocusChain.end());
    EXPECT_EQ(unique.size(), kInputFocusChain.size());
    // Every control of every quantity row is in the chain, row by row, left to right.
    for (const QuantityControls& row : kQuantityControls) {
        EXPECT_EQ(NextInFocusChain(row.sourceCombo), row.typeCombo);
        EXPECT_EQ(NextInFocusChain(row.typeCombo), row.meanEdit);
        EXPECT_EQ(NextInFocusChain(row.meanEdit), row.deviationEdit);
        EXPECT_EQ(NextInFocusChain(row.deviationEdit), row.intervalCountEdit);
        EXPECT_EQ(&ControlsOfSlot(row.slot), &row);
    }
}

}  // namespace
}  // namespace ferrolyt
