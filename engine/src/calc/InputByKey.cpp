// Setting one input by its settings-file key: what the batch tool's KEY=VALUE does. Every value
// passes the check the person's field would make, so a batch run never computes with an input the
// window would refuse.
#include <algorithm>
#include <array>
#include <string>

#include "engine/InputChecks.h"
#include "engine/InputEdits.h"
#include "engine/InputKeys.h"
#include "model/Project.h"

namespace ferrolyt {
namespace {

constexpr std::string_view kControlPrintYes = "Kont.Tisk Ano";
constexpr std::string_view kControlPrintNo = "Kont.Tisk Ne";
constexpr std::string_view kLowerBound = "Dolni mez";
constexpr std::string_view kUpperBound = "Horni Mez";

constexpr std::array<std::string_view, 41> kKeys = {
    "CBTypNamahani",  "EdEps",          "EdPocetIntervalu", "EdKonstC",      "EdMocM",
    "EdRokT",         "EdRokKrok",      "EdRokKon",         "EdSirkaB",      "EdVyskaH",
    "EdRozpetiS",     kControlPrintYes, kControlPrintNo,    kLowerBound,     kUpperBound,
    "EdPocKmitMi",    "EdMezKluMi",     "EdZatMi",          "EdPoNaTrMi",    "EdNejRozMi",
    "EdPocKmitSigma", "EdMezKluSigma",  "EdZatSigma",       "EdPoNaTrSigma", "EdNejRozSigma",
    "EdPocKmitN",     "EdMezKluN",      "EdZatN",           "EdPoNaTrN",     "EdNejRozN",
    "CBCelKmitZad",   "CBMezKluZad",    "CBZatZad",         "CBPoNaTrZad",   "CBNejRozZad",
    "CBTypPocKmit",   "CBTypMezKlu",    "CBTypZat",         "CBTypPoNaTr",   "CBTypNejRoz",
    "EdNavPravd"};

char LowerAscii(char c) {
    return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
}

// Settings keys are compared without regard to case, as the settings file itself does.
bool SameKey(std::string_view a, std::string_view b) {
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
               return LowerAscii(x) == LowerAscii(y);
           });
}

// The text member of an edit, by its control name; null for a control that is not an edit.
std::string* EditText(Inputs& inputs, std::string_view control) {
    const std::pair<std::string_view, std::string Inputs::*> edits[] = {
        {"EdRokT", &Inputs::startYearText},
        {"EdRokKrok", &Inputs::yearStepText},
        {"EdRokKon", &Inputs::endYearText},
        {"EdEps", &Inputs::epsilonText},
        {"EdPocetIntervalu", &Inputs::intervalCountText},
        {"EdRozpetiS", &Inputs::spanText},
        {"EdVyskaH", &Inputs::heightText},
        {"EdSirkaB", &Inputs::widthText},
        {"EdNavPravd", &Inputs::designProbabilityText},
        {"EdKonstC", &Inputs::materialConstantText},
        {"EdMocM", &Inputs::exponentText},
    };
    for (const auto& [name, member] : edits) {
        if (control == name) return &(inputs.*member);
    }
    for (const QuantityControls& row : kQuantityControls) {
        QuantityInputs& quantity = inputs.Quantity(row.slot);
        if (control == row.meanEdit) return &quantity.meanText;
        if (control == row.deviationEdit) return &quantity.deviationText;
        if (control == row.intervalCountEdit) return &quantity.intervalCountText;
    }
    return nullptr;
}

KeyedInputResult Applied() {
    return {KeyedInputResult::Status::Applied, {}};
}

KeyedInputResult Refused(std::string message) {
    return {KeyedInputResult::Status::Refused, std::move(message)};
}

// An item index outside the combo's list: worded like the platform's conversion errors, which
// is where such a value would end up without this check.
KeyedInputResult RefusedIndex(std::string_view value, std::string_view control, int count) {
    std::string message = "'";
    message += value;
    message += "' is not a valid item index of ";
    message += control;
    message += " (0 .. " + std::to_string(count - 1) + ")";
    return Refused(message);
}

// The quantity's histogram no longer matches its row; the run binds every quantity whose mark
// is gone before it computes.
void InvalidateQuantity(Project& project, int slot) {
    project.SetCacheMark(InputSlotMark(slot), false);
    project.InvalidateDerivedResults();
}

KeyedInputResult SetEdit(Project& project, std::string_view control, std::string_view value,
                         LoadEffectMarkers* markers) {
    Inputs candidate = project.inputs;
    std::string* text = EditText(candidate, control);
    const bool changed = *text != value;
    *text = value;
    const auto check = CheckControl(control, project.language, candidate);
    if (check && !check->passed) return Refused(check->message);
    project.inputs = std::move(candidate);
    // Like an edit given its own text again: nothing changed, so nothing computed is lost.
    if (!changed) return Applied();
    ReactToEdit(project, control);
    if (markers != nullptr) ClearFormedMarkers(control, *markers);
    if (check && check->rebindSlot) InvalidateQuantity(project, *check->rebindSlot);
    return Applied();
}

// A click on the first item of a radio pair (value not 0) or on its partner (value 0).
void ClickRadioPair(MenuRadioPair& pair, bool first) {
    pair.firstChecked = first;
    pair.secondChecked = !first;
}

KeyedInputResult SetChoice(Project& project, std::string_view control, std::string_view value) {
    const auto number = ParseIntegerText(value);
    if (!number) return Refused(IntegerConversionErrorText(value));
    const int index = *number;
    Inputs& inputs = project.inputs;

    if (control == kControlPrintYes || control == kControlPrintNo) {
        ClickRadioPair(inputs.controlPrint, (index != 0) == (control == kControlPrintYes));
        return Applied();
    }
    if (control == kLowerBound || control == kUpperBound) {
        ClickRadioPair(inputs.laterInspectionBound, (index != 0) == (control == kLowerBound));
        return Applied();
    }
    if (control == "CBTypNamahani") {
        if (index < 0 || index >= kLoadTypeCount) {
            return RefusedIndex(value, control, kLoadTypeCount);
        }
        ChangeLoadType(project, index);
        return Applied();
    }
    for (const QuantityControls& row : kQuantityControls) {
        QuantityInputs& quantity = inputs.Quantity(row.slot);
        if (control == row.sourceCombo) {
            if (index < 0 || index >= kQuantitySourceCount) {
                return RefusedIndex(value, control, kQuantitySourceCount);
            }
            quantity.source = index;
            quantity.parametersEnabled = index == kParametricSource;
            InvalidateQuantity(project, row.slot);
            return Applied();
        }
        if (control == row.typeCombo) {
            if (index < 0 || index >= kQuantityTypeCount) {
                return RefusedIndex(value, control, kQuantityTypeCount);
            }
            quantity.type = index;
            InvalidateQuantity(project, row.slot);
            return Applied();
        }
    }
    return {KeyedInputResult::Status::UnknownKey, {}};
}

}  // namespace

KeyedInputResult SetInputByKey(Project& project, std::string_view key, std::string_view value,
                               LoadEffectMarkers* markers) {
    const auto* known = std::find_if(kKeys.begin(), kKeys.end(),
                                     [key](std::string_view name) { return SameKey(name, key); });
    if (known == kKeys.end()) return {KeyedInputResult::Status::UnknownKey, {}};
    const std::string_view control = *known;
    // Every edit with a key is a number edit.
    if (NumberEditKindOf(control)) return SetEdit(project, control, value, markers);
    return SetChoice(project, control, value);
}

std::span<const std::string_view> InputKeys() {
    return kKeys;
}

}  // namespace ferrolyt
