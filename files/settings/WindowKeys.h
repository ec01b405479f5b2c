#pragma once

#include <array>
#include <string_view>

namespace ferrolyt {

// The three sections of the settings file. The names, with two blanks on each side of the word,
// are those of the files the program has always written; a file only matches them spelt so.
inline constexpr std::string_view kPositionSection = "--  Position  --";
inline constexpr std::string_view kComponentSection = "--  Component  --";
inline constexpr std::string_view kSettingSection = "--  Setting  --";

enum class SettingKind { Integer, Boolean, Text };

// One key of the settings file. The default is spelt as the file would hold it ("800", "1",
// "1E-8"); `control` names what the key mirrors: a control of the window, a menu item, or the
// window's Left, Top, Width or Height.
struct SettingKey {
    std::string_view section;
    std::string_view key;
    SettingKind kind;
    std::string_view defaultValue;
    std::string_view control;
};

// A window's position and size in pixels.
struct WindowGeometry {
    int left = 0;
    int top = 0;
    int width = 0;
    int height = 0;

    bool operator==(const WindowGeometry&) const = default;
};

// A default width that stands for the width of the screen (the table of characteristics opens
// as wide as the screen).
inline constexpr int kScreenWidth = -1;

// The four position keys of a window, all in the position section. The spelling differs from
// window to window ("Ferrolyt-Form1left" without a dot, "Logo*Form6.left" with an asterisk,
// "TabVypisIni-Form10.Width" with a capital W) and is kept exactly: it is how the keys of the
// files people already have are spelt.
struct WindowPositionKeys {
    std::string_view form;  // the window: TForm1, TForm2, ...
    std::string_view left;
    std::string_view top;
    std::string_view width;
    std::string_view height;
    WindowGeometry defaults;
};

inline constexpr WindowPositionKeys kMainWindowPosition = {"TForm1",
                                                           "Ferrolyt-Form1left",
                                                           "Ferrolyt-Form1top",
                                                           "Ferrolyt-Form1width",
                                                           "Ferrolyt-Form1height",
                                                           {0, 0, 800, 534}};
inline constexpr WindowPositionKeys kHistogramWindowPosition = {"TForm2",
                                                                "Histogram-Form2.left",
                                                                "Histogram-Form2.top",
                                                                "Histogram-Form2.width",
                                                                "Histogram-Form2.height",
                                                                {0, 0, 726, 511}};
inline constexpr WindowPositionKeys kRawDataWindowPosition = {"TForm4",
                                                              "PrvotniData-Form4.left",
                                                              "PrvotniData-Form4.top",
                                                              "PrvotniData-Form4.width",
                                                              "PrvotniData-Form4.height",
                                                              {0, 0, 1000, 600}};
inline constexpr WindowPositionKeys kCharacteristicsWindowPosition = {"TForm5",
                                                                      "TabChar-Form5.left",
                                                                      "TabChar-Form5.top",
                                                                      "TabChar-Form5.width",
                                                                      "TabChar-Form5.height",
                                                                      {0, 0, kScreenWidth, 600}};
inline constexpr WindowPositionKeys kAboutWindowPosition = {
    "TForm6",           "Logo*Form6.left",   "Logo*Form6.top",
    "Logo*Form6.width", "Logo*Form6.height", {0, 0, 350, 545}};
inline constexpr WindowPositionKeys kResultsChartsWindowPosition = {"TForm7",
                                                                    "GrafVysl-Form7.left",
                                                                    "GrafVysl-Form7.top",
                                                                    "GrafVysl-Form7.width",
                                                                    "GrafVysl-Form7.height",
                                                                    {0, 0, 900, 450}};
inline constexpr WindowPositionKeys kIntegrationWindowPosition = {"TForm9",
                                                                  "Nastaveni*Form9.left",
                                                                  "Nastaveni*Form9.top",
                                                                  "Nastaveni*Form9.width",
                                                                  "Nastaveni*Form9.height",
                                                                  {0, 0, 375, 170}};
inline constexpr WindowPositionKeys kSettingsListingWindowPosition = {"TForm10",
                                                                      "TabVypisIni-Form10.left",
                                                                      "TabVypisIni-Form10.top",
                                                                      "TabVypisIni-Form10.Width",
                                                                      "TabVypisIni-Form10.Height",
                                                                      {0, 0, 500, 355}};

// Every window that keeps its place, in the order the program creates them. The splash window
// (TForm8) keeps nothing.
inline constexpr std::array<const WindowPositionKeys*, 8> kWindowPositions = {
    &kMainWindowPosition,        &kHistogramWindowPosition,
    &kRawDataWindowPosition,     &kCharacteristicsWindowPosition,
    &kAboutWindowPosition,       &kResultsChartsWindowPosition,
    &kIntegrationWindowPosition, &kSettingsListingWindowPosition};

// The raw-data window's own keys besides its position (epsilon and interval count of the
// histograms it builds), in the position section.
inline constexpr std::array<SettingKey, 2> kRawDataWindowKeys = {{
    {kPositionSection, "PrvotniData-Form4.Eps", SettingKind::Text, "1E-7", "EdEps"},
    {kPositionSection, "PrvotniData-Form4.PocetIntervalu", SettingKind::Text, "32",
     "EdPocetIntervalu"},
}};

// The integration settings window's own keys besides its position. The tolerance edit is
// `EdTol0` but its key says "EdTol1"; files in use spell it so. `ChBRefined` (1: the refined
// computation, 0: the classic one) is new; a file without it keeps the classic computation.
inline constexpr std::array<SettingKey, 5> kIntegrationWindowKeys = {{
    {kPositionSection, "Nastaveni*Form9.EdNintegrace", SettingKind::Text, "1000", "EdNintegrace"},
    {kPositionSection, "Nastaveni*Form9.EdN", SettingKind::Text, "10", "EdN"},
    {kPositionSection, "Nastaveni*Form9.EdTol1", SettingKind::Text, "0.0001", "EdTol0"},
    {kPositionSection, "Nastaveni*Form9.CBMetoda", SettingKind::Integer, "4", "CBMetoda"},
    {kPositionSection, "Nastaveni*Form9.ChBRefined", SettingKind::Integer, "0", "ChBRefined"},
}};

}  // namespace ferrolyt
