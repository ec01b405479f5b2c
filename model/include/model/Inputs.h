#pragma once

#include <array>
#include <cassert>
#include <string>

#include "model/HistogramStore.h"

namespace ferrolyt {

// Fixed bounds of the inputs: years run 0..300 (the results table has one column per year) and a
// histogram has 3..256 intervals.
inline constexpr int kLastYear = 300;
inline constexpr int kMinIntervalCount = 3;
inline constexpr int kMaxIntervalCount = 256;

// Item indices of the load type combo `CBTypNamahani`. The model keeps the index as an int: a
// hand-edited settings file can hold any number, and the combo then simply shows no item.
enum LoadTypeIndex : int {
    kTension = 0,            // "Tah"
    kPureBending = 1,        // "Čistý ohyb"
    kThreePointBending = 2,  // "Tříbodový ohyb"
    kFourPointBending = 3    // "Čtyřbodový ohyb"
};
inline constexpr int kLoadTypeCount = 4;

// Item indices of a quantity's source combo (`CBCelKmitZad`, `CBMezKluZad`, `CBZatZad`,
// `CBPoNaTrZad`, `CBNejRozZad`).
enum QuantitySourceIndex : int {
    kParametricSource = 0,  // "Parametricky"
    kRawDataSource = 1      // "RawData"
};
inline constexpr int kQuantitySourceCount = 2;

// Items of a quantity's type combo (`CBTyp<stem>`): "Normální", "LogNormal_2P", "Gumbelovo_I",
// "Gumbelovo_II", the distribution types 0..3 in that order.
inline constexpr int kQuantityTypeCount = 4;
// The type combo of a row whose histogram is the one built from measured data shows no item: the
// histogram is the data's own, of no distribution type. The results file keeps it as this index.
inline constexpr int kNoQuantityType = -1;

// One random input quantity as its row of the input tab describes it. The control names follow
// the row's stem (PocKmit, MezKlu, Zat, PoNaTr, NejRoz); only the counts row names its source
// combo differently (`CBCelKmitZad`).
struct QuantityInputs {
    int source = kParametricSource;  // CB<..>Zad
    int type = 0;                    // CBTyp<stem>
    std::string meanText;            // Ed<stem>Mi
    std::string deviationText;       // Ed<stem>Sigma
    std::string intervalCountText;   // Ed<stem>N
    // The type combo and the Mi, Sigma and N edits are usable; a raw-data source disables them
    // because the raw-data window decides the histogram then.
    bool parametersEnabled = true;

    bool operator==(const QuantityInputs&) const = default;
};

// A pair of radio menu items. A hand-edited settings file or a results file can check both items
// or neither, and the menu then shows exactly that, so both check marks are kept.
struct MenuRadioPair {
    bool firstChecked = true;
    bool secondChecked = false;

    bool operator==(const MenuRadioPair&) const = default;
};

// The inputs of the main window: every field as the person typed it, and the values the
// calculation reads, taken over from a text only when its field check has passed (so a value never
// holds something the checks refuse). A default-constructed Inputs is the state of a first start
// without a settings file; the settings read overwrites it field by field.
struct Inputs {
    // ---- deterministic inputs, as typed ----
    int loadType = kThreePointBending;     // CBTypNamahani (item index)
    std::string startYearText = "0";       // EdRokT
    std::string yearStepText = "1";        // EdRokKrok
    std::string endYearText = "80";        // EdRokKon
    std::string epsilonText = "1E-8";      // EdEps: epsilon of every parametric histogram
    std::string intervalCountText = "64";  // EdPocetIntervalu: copied into the five N edits
    std::string spanText = "400";          // EdRozpetiS: span s [mm]
    std::string heightText = "100";        // EdVyskaH: section height h [mm]
    std::string widthText = "10";          // EdSirkaB: section width w [mm]
    std::string designProbabilityText = "2.277E-2";  // EdNavPravd: Pd (never stored in settings)
    std::string materialConstantText = "2.2E-13";    // EdKonstC: C
    std::string exponentText = "3";                  // EdMocM: m
    // Coefficients of variation of C (lognormal with the mean EdKonstC) and of the stress-range
    // model factor B (lognormal with mean 1); 0 means exact.
    std::string materialConstantCoVText = "0";  // EdKonstCCoV
    std::string modelFactorCoVText = "0";       // EdModelBCoV
    std::string projectText;                    // EdProjekt: free description of the project

    // ---- values after a passed check ----
    double materialConstant = 2.2e-13;   // C
    double exponent = 3.0;               // m
    double materialConstantCoV = 0.0;    // of C
    double modelFactorCoV = 0.0;         // of B
    double designProbability = 0.02277;  // Pd
    double width = 10.0;                 // w [mm]
    double height = 100.0;               // h [mm]
    double span = 400.0;                 // s [mm]
    int startYear = 0;
    int yearStep = 1;
    int endYear = 80;
    // The last accepted year texts: the run and its refinement restore the year edits from these.
    std::string acceptedStartYearText = "0";
    std::string acceptedYearStepText = "1";
    std::string acceptedEndYearText = "80";

    // Text of the year selector `CBVyber` on the results tab: a passed start year is put there and
    // the no-results view resets it to "0".
    std::string yearSelectorText = "0";

    // ---- the five random input quantities, by input slot 2..6 ----
    std::array<QuantityInputs, 5> quantities = {{
        {kParametricSource, 0, "1E6", "1E5", "32", true},   // PocKmit: stress ranges per year
        {kParametricSource, 1, "200", "20", "32", true},    // MezKlu: yield strength Fy [MPa]
        {kParametricSource, 0, "6", "0.6", "32", true},     // Zat: load, by load type
        {kParametricSource, 1, "0.2", "0.05", "32", true},  // PoNaTr: initial crack size a0 [mm]
        {kParametricSource, 0, "2", "0.2", "32", true},     // NejRoz: smallest measurable ad [mm]
    }};

    // ---- menu choices the run reads ----
    // "Kontrolní tisk" (`KontrolniTisk1`): "Ano" (`Ano2`) / "Ne" (`Ne2`). The control-print
    // flag of the run is the check of `Ano2`.
    MenuRadioPair controlPrint{false, true};
    // "Volba výpočtu 2.,3.,...prohlídky" (`VypDalProhl`): "dolní mez" (`DolMez`) / "horní mez"
    // (`HorMez`). Later inspections start from the lower bound of the first one when `DolMez`
    // is checked.
    MenuRadioPair laterInspectionBound{true, false};

    // C or the model factor B has a spread: a coefficient of variation whose text reads as
    // anything but 0 (a text its check would refuse counts too, so that no file or report quietly
    // drops it). Without a spread every file and report keeps the layout it had before the spreads.
    bool HasSpread() const;

    bool ControlPrintOn() const { return controlPrint.firstChecked; }
    bool LaterInspectionsFromLowerBound() const { return laterInspectionBound.firstChecked; }

    QuantityInputs& Quantity(int slot) {
        assert(slot >= kPocKmitSlot && slot <= kNejRozSlot);
        return quantities[static_cast<std::size_t>(slot - kPocKmitSlot)];
    }
    const QuantityInputs& Quantity(int slot) const {
        assert(slot >= kPocKmitSlot && slot <= kNejRozSlot);
        return quantities[static_cast<std::size_t>(slot - kPocKmitSlot)];
    }

    bool operator==(const Inputs&) const = default;
};

// The inputs of a first start without a settings file: the settings read falls back to these.
// (The window's designed texts differ in two places, load Sigma "0,6" and ad Sigma "0,2" with a
// decimal comma, but every one of those fields is read from the settings with a default of its
// own, so the designed texts are never what the person sees.)
inline Inputs FirstStartInputs() {
    return Inputs{};
}

}  // namespace ferrolyt
