// The caption tables of the windows: lookups in both languages, texts taken from the message
// table, and the shape every window relies on when it applies its table by object name.
#include <gtest/gtest.h>

#include <set>
#include <tuple>

#include "texts/MessageTexts.h"
#include "texts/WindowCaptions.h"

namespace ferrolyt {
namespace {

const Language kCzech{true};
const Language kEnglish{false};

constexpr CaptionWindow kWindows[] = {CaptionWindow::Main,
                                      CaptionWindow::HistogramView,
                                      CaptionWindow::RawData,
                                      CaptionWindow::CharacteristicsTable,
                                      CaptionWindow::About,
                                      CaptionWindow::ResultCharts,
                                      CaptionWindow::IntegrationSettings,
                                      CaptionWindow::SettingsListing};

TEST(WindowCaptions, SampleInBothLanguages) {
    using enum CaptionPart;
    struct Case {
        CaptionWindow window;
        const char* control;
        CaptionPart part;
        int index;
        int row;
        const char* czech;
        const char* english;
    };
    const Case cases[] = {
        {CaptionWindow::Main, "TabSheet2", Text, 0, 0, "Výsledky", "Results"},
        {CaptionWindow::Main, "CBTypNamahani", Item, 3, 0, "Čtyřbodový ohyb", "4 point bending"},
        {CaptionWindow::Main, "StringGrid5", Cell, 1, 0, "         mezi roky",
         "   between the years"},
        {CaptionWindow::Main, "StringGrid1", Cell, 0, 2, "Zbývá ještě", "Remains"},
        {CaptionWindow::Main, "Cestina", Hint, 0, 0, "| ANO - čeština, NE - angličtina",
         "| YES - czech, NO - english"},
        {CaptionWindow::RawData, "Label1", Text, 0, 0, "Název souboru", "Data file name"},
        {CaptionWindow::CharacteristicsTable, "CBTypVyberu", Item, 7, 0, "Variační koeficient [%]",
         "Variation [%]"},
        {CaptionWindow::ResultCharts, "TabSheet3", Text, 0, 0, "Graf3", "Graph3"},
        {CaptionWindow::IntegrationSettings, "CBMetoda", Item, 4, 0, "Gaussova kvadratura",
         "Gaussian quadrature"},
        {CaptionWindow::SettingsListing, "", Text, 0, 0, "  Ferrolyt :      Výpis INI-souboru",
         "  Ferrolyt :      List of INI-file"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.control);
        EXPECT_EQ(Caption(c.window, c.control, kCzech, c.part, c.index, c.row), c.czech);
        EXPECT_EQ(Caption(c.window, c.control, kEnglish, c.part, c.index, c.row), c.english);
    }
}

TEST(WindowCaptions, NumberedCaptionsFollowTheMessageTable) {
    // The load label list of `Label12` and the results' resistance labels are messages.
    for (const Language& language : {kCzech, kEnglish}) {
        for (int loadType = 0; loadType < 4; ++loadType) {
            EXPECT_EQ(
                Caption(CaptionWindow::Main, "Label12", language, CaptionPart::Item, loadType),
                TextCis(language, 265 + loadType));
        }
        EXPECT_EQ(Caption(CaptionWindow::Main, "Label26", language), TextCis(language, 270));
        EXPECT_EQ(
            Caption(CaptionWindow::ResultCharts, "StringGrid2", language, CaptionPart::Cell, 0, 0),
            TextCis(language, 259));
    }
}

TEST(WindowCaptions, WhatTheTableDoesNotHoldKeepsItsDesignedText) {
    EXPECT_EQ(Caption(CaptionWindow::Main, "EdRokT", kEnglish), "");
    EXPECT_EQ(Caption(CaptionWindow::Main, "CBTypNamahani", kEnglish, CaptionPart::Item, 4), "");
    // The English routine leaves the label-mode item of the histogram window alone.
    EXPECT_EQ(Caption(CaptionWindow::HistogramView, "CBValInd", kCzech, CaptionPart::Item, 1),
              "Hodnota x");
    EXPECT_EQ(Caption(CaptionWindow::HistogramView, "CBValInd", kEnglish, CaptionPart::Item, 1),
              "");
    // The splash window has no captions.
    EXPECT_TRUE(WindowCaptions(static_cast<CaptionWindow>(8)).empty());
}

TEST(WindowCaptions, EveryPlaceOfAWindowHasOneEntry) {
    // A second entry for the same place would never be found by a lookup, and a window applying
    // its table in order would show the one the lookups do not.
    for (CaptionWindow window : kWindows) {
        std::set<std::tuple<std::string_view, CaptionPart, int, int>> places;
        for (const CaptionEntry& entry : WindowCaptions(window)) {
            EXPECT_TRUE(places.emplace(entry.control, entry.part, entry.index, entry.row).second)
                << static_cast<int>(window) << ' ' << entry.control;
            EXPECT_TRUE(entry.message != 0 || !entry.czech.empty() || !entry.english.empty())
                << static_cast<int>(window) << ' ' << entry.control;
        }
        EXPECT_FALSE(WindowCaptions(window).empty()) << static_cast<int>(window);
    }
}

}  // namespace
}  // namespace ferrolyt
