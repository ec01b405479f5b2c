#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "model/Inputs.h"
#include "texts/Language.h"
#include "texts/NumberText.h"

namespace ferrolyt {

class Project;

// The input texts are read by the program's one number grammar (texts/NumberText.h): a text that
// passes its field check is read the same way by the run and by every file.

// ---- the checks made when the person leaves a field ----

// Outcome of one check. A failed check shows one error box with `message` and, if `focusBack`,
// keeps the focus in the field until the text is corrected. A passed check has already stored
// its value in the Inputs; when `rebindSlot` is set, the quantity of that input slot must be
// bound again from its row (its histogram no longer matches the texts).
struct FieldCheckResult {
    bool passed = true;
    std::string message;
    bool focusBack = false;
    std::optional<int> rebindSlot;

    bool operator==(const FieldCheckResult&) const = default;
};

// EdKonstCExit. Not a number: message 8 + text + ")". Empty or zero: message 9, and the focus
// may move on (the person is reminded, not held).
FieldCheckResult CheckMaterialConstant(const Language& language, Inputs& inputs);
// EdKonstCCoV, EdModelBCoV: the coefficients of variation of C and of the stress-range model
// factor B. Not a number, below 0, or 2 and above: message 660 (C) or 661 (B) + text + ")".
FieldCheckResult CheckMaterialConstantCoV(const Language& language, Inputs& inputs);
FieldCheckResult CheckModelFactorCoV(const Language& language, Inputs& inputs);
// EdMocMExit. Empty or m <= 0: message 51 + text + ") < 0"; not a number: message 41 + text + ")".
FieldCheckResult CheckExponent(const Language& language, Inputs& inputs);
// EdRozpetiSExit, EdVyskaHExit, EdSirkaBExit. Not a number or negative: message 264, 217 or 76
// + text + ")".
FieldCheckResult CheckSpan(const Language& language, Inputs& inputs);
FieldCheckResult CheckHeight(const Language& language, Inputs& inputs);
FieldCheckResult CheckWidth(const Language& language, Inputs& inputs);
// EdNavPravdExit. Not a number, below 0 or above 1: message 74 + text + ")".
FieldCheckResult CheckDesignProbability(const Language& language, Inputs& inputs);
// EdEpsExit. Not a number: message 72 + text + ")". The text itself is the epsilon the
// parametric histograms read.
FieldCheckResult CheckEpsilon(const Language& language, Inputs& inputs);
// EdPocetIntervaluExit. Outside 3..256: message 71 + "256" + " :"; not an integer: the
// conversion error. A passed count is copied into the five N edits.
FieldCheckResult CheckIntervalCount(const Language& language, Inputs& inputs);
// EdRokTExit. Not an integer, below 0 or above 300: message 75 + "300". A passed start year also
// goes to the year selector and becomes the accepted start-year text.
FieldCheckResult CheckStartYear(const Language& language, Inputs& inputs);
// EdRokKrokExit. Not an integer or negative: message 246 + text + ")". A step of 0 passes here;
// the run refuses it.
FieldCheckResult CheckYearStep(const Language& language, Inputs& inputs);
// EdRokKonExit. Not an integer, below 0 or above 300: message 75 + "300"; below the start year:
// message 244 + start text + message 245 + end text + ")". The start year is the one the start
// edit shows now (its stored value if that text is no integer).
FieldCheckResult CheckEndYear(const Language& language, Inputs& inputs);

enum class QuantityParameter { Mean, Deviation };
// Ed<stem>MiExit, Ed<stem>SigmaExit. Not a number: message 65 + text + ")", the same message
// (naming Sigma) for both edits. A pass asks for the row to be bound again.
FieldCheckResult CheckQuantityParameter(const Language& language, Inputs& inputs, int slot,
                                        QuantityParameter parameter);
// Ed<stem>NExit. Outside 3..256: message 63 + text + ")"; not an integer: the conversion error.
// A pass asks for the row to be bound again.
FieldCheckResult CheckQuantityIntervalCount(const Language& language, Inputs& inputs, int slot);

// The check of a control by its name; empty for a control that is not checked on leaving it.
std::optional<FieldCheckResult> CheckControl(std::string_view control, const Language& language,
                                             Inputs& inputs);

// What the main window does when the focus leaves `control`: the check on the project's inputs,
// and for a failure the error box (title message 3, OK only). Binding a quantity again is left to
// the caller, which owns the raw-data window that a binding may open.
FieldCheckResult LeaveField(Project& project, std::string_view control);

}  // namespace ferrolyt
