/*
 * Holds the constant table that drives both directions of the main window's settings, so a key is
 * read and written under one spelling. ReadMainWindowSettings walks the whole table once per step
 * from 1 to 6 and takes the rows of that step, while WriteMainWindowSettings walks it once from
 * top to bottom. In both, the control name of a row leads to the member that holds the value, and
 * the section and key lead to its place in the settings file. Nothing here changes at run time.
 */
#include "settings/MainWindowKeys.h"

#include <array>

namespace ferrolyt {
namespace {

using enum SettingKind;
// These are views of string literals, which live as long as the program, so the rows can copy them
// without owning any text.
constexpr std::string_view P = kPositionSection;
constexpr std::string_view C = kComponentSection;
constexpr std::string_view S = kSettingSection;

// Row order sets the write order and, within one step, the read order, in which a changed edit
// text triggers its reaction. A control name that FieldOf cannot resolve is skipped silently both
// ways. The four position defaults repeat kMainWindowPosition.defaults (0, 0, 800, 534) as text,
// so change both together. Accented keys must match the file byte for byte, since lookups ignore
// case for ASCII letters only. Keep the size equal to the row count: a spare element would be an
// empty row with step 0, which reading passes over but writing still visits.
constexpr std::array<MainWindowKey, 52> kKeys = {{
    {{P, kMainWindowPosition.left, Integer, "0", "Left"}, 1},
    {{P, kMainWindowPosition.top, Integer, "0", "Top"}, 1},
    {{P, kMainWindowPosition.width, Integer, "800", "Width"}, 1},
    {{P, kMainWindowPosition.height, Integer, "534", "Height"}, 1},

    {{C, "Ferrolyt-Form1CBTypNamahani", Integer, "2", "CBTypNamahani"}, 2},
    {{C, "Ferrolyt-Form1EdEps", Text, "1E-8", "EdEps"}, 2},
    {{C, "Ferrolyt-Form1EdPocetIntervalu", Text, "64", "EdPocetIntervalu"}, 2},
    {{C, "Ferrolyt-Form1EdKonstC", Text, "2.2E-13", "EdKonstC"}, 2},
    {{C, "Ferrolyt-Form1EdMocM", Text, "3", "EdMocM"}, 2},
    {{C, "Ferrolyt-Form1EdKonstCCoV", Text, "0", "EdKonstCCoV"}, 2},
    {{C, "Ferrolyt-Form1EdModelBCoV", Text, "0", "EdModelBCoV"}, 2},
    {{C, "Ferrolyt-Form1EdRokT", Text, "0", "EdRokT"}, 2},
    {{C, "Ferrolyt-Form1EdRokKrok", Text, "1", "EdRokKrok"}, 2},
    {{C, "Ferrolyt-Form1EdRokKon", Text, "80", "EdRokKon"}, 2},
    {{C, "Ferrolyt-Form1EdSirkaB", Text, "10", "EdSirkaB"}, 2},
    {{C, "Ferrolyt-Form1EdVyskaH", Text, "100", "EdVyskaH"}, 2},
    {{C, "Ferrolyt-Form1EdRozpetiS", Text, "400", "EdRozpetiS"}, 2},

    // A first start shows English: the English item defaults to checked, the Czech one not.
    {{C, "Ferrolyt-Form1jazyk cesky", Boolean, "0", "Cestina"}, 3},
    {{C, "Ferrolyt-Form1jazyk anglicky", Boolean, "1", "Anglictina"}, 3},
    {{C, "Ferrolyt-Form1Kont.Tisk Ano", Boolean, "0", "Ano2"}, 3},
    {{C, "Ferrolyt-Form1Kont.Tisk Ne", Boolean, "1", "Ne2"}, 3},
    {{C, "Ferrolyt-Form1Index Ano", Boolean, "0", "index1"}, 3},
    {{C, "Ferrolyt-Form1Index Ne", Boolean, "1", "NonIndex"}, 3},
    {{C, "Ferrolyt-Form1Dolni mez", Boolean, "1", "DolMez"}, 3},
    {{C, "Ferrolyt-Form1Horni Mez", Boolean, "0", "HorMez"}, 3},

    {{S, "Barevné zvýraznění Ano", Boolean, "1", "Ano1"}, 5},
    {{S, "Barevné zvýraznění Ne", Boolean, "0", "Ne1"}, 5},

    {{C, "Ferrolyt-Form1EdPocKmitMi", Text, "1E6", "EdPocKmitMi"}, 4},
    {{C, "Ferrolyt-Form1EdMezKluMi", Text, "200", "EdMezKluMi"}, 4},
    {{C, "Ferrolyt-Form1EdZatMi", Text, "6", "EdZatMi"}, 4},
    {{C, "Ferrolyt-Form1EdPoNaTrMi", Text, "0.2", "EdPoNaTrMi"}, 4},
    {{C, "Ferrolyt-Form1EdNejRozMi", Text, "2", "EdNejRozMi"}, 4},
    {{C, "Ferrolyt-Form1EdPocKmitSigma", Text, "1E5", "EdPocKmitSigma"}, 4},
    {{C, "Ferrolyt-Form1EdMezKluSigma", Text, "20", "EdMezKluSigma"}, 4},
    {{C, "Ferrolyt-Form1EdZatSigma", Text, "0.6", "EdZatSigma"}, 4},
    {{C, "Ferrolyt-Form1EdPoNaTrSigma", Text, "0.05", "EdPoNaTrSigma"}, 4},
    {{C, "Ferrolyt-Form1EdNejRozSigma", Text, "0.2", "EdNejRozSigma"}, 4},
    {{C, "Ferrolyt-Form1EdPocKmitN", Text, "32", "EdPocKmitN"}, 4},
    {{C, "Ferrolyt-Form1EdMezKluN", Text, "32", "EdMezKluN"}, 4},
    {{C, "Ferrolyt-Form1EdZatN", Text, "32", "EdZatN"}, 4},
    {{C, "Ferrolyt-Form1EdPoNaTrN", Text, "32", "EdPoNaTrN"}, 4},
    {{C, "Ferrolyt-Form1EdNejRozN", Text, "32", "EdNejRozN"}, 4},

    {{C, "Ferrolyt-Form1CBCelKmitZad", Integer, "0", "CBCelKmitZad"}, 6},
    {{C, "Ferrolyt-Form1CBMezKluZad", Integer, "0", "CBMezKluZad"}, 6},
    {{C, "Ferrolyt-Form1CBZatZad", Integer, "0", "CBZatZad"}, 6},
    {{C, "Ferrolyt-Form1CBPoNaTrZad", Integer, "0", "CBPoNaTrZad"}, 6},
    {{C, "Ferrolyt-Form1CBNejRozZad", Integer, "0", "CBNejRozZad"}, 6},
    {{C, "Ferrolyt-Form1CBTypPocKmit", Integer, "0", "CBTypPocKmit"}, 6},
    {{C, "Ferrolyt-Form1CBTypMezKlu", Integer, "1", "CBTypMezKlu"}, 6},
    {{C, "Ferrolyt-Form1CBTypZat", Integer, "0", "CBTypZat"}, 6},
    {{C, "Ferrolyt-Form1CBTypPoNaTr", Integer, "1", "CBTypPoNaTr"}, 6},
    {{C, "Ferrolyt-Form1CBTypNejRoz", Integer, "0", "CBTypNejRoz"}, 6},
}};

}  // namespace

// The span refers to the static table itself, so callers may keep it, and iterating copies no
// rows.
std::span<const MainWindowKey> MainWindowKeys() {
    return kKeys;
}

}  // namespace ferrolyt
