#pragma once

#include <array>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <variant>

#include "engine/inputs/InputChecks.h"
#include "model/Inputs.h"
#include "model/QuantityControls.h"
#include "texts/Language.h"

namespace ferrolyt {

class Project;

// The fields of the main window's input tab, once: which control shows which member of Inputs,
// how the control takes keys, which check runs when the person leaves it, how the model reacts to
// a change of its text and under which key the settings file keeps it. The settings read and
// write, the batch tool's KEY=VALUE, the key filter, the field checks and the windows all read
// this table, so no second copy of the map can drift from it.

// How a field is edited: the key filter of a number edit (span, height and width take integer
// keys although their check reads a real), free text, an item index of a combo, or the check mark
// of one item of a radio pair of menu items.
enum class InputFieldKind { Integer, Real, Text, ItemIndex, MenuCheck };

// What a change of the field does to what was computed (the handlers of InputEdits.h).
enum class EditReaction {
    None,               // the project text; a quantity edit is bound again after its check
    Years,              // OnYearsEdited
    MaterialOrSection,  // OnMaterialOrSectionEdited
    Spread,             // OnSpreadEdited
    HistogramGrid,      // OnHistogramGridEdited
    DesignProbability,  // OnDesignProbabilityEdited
    LoadType,           // ChangeLoadType
    QuantitySource,     // the row's source combo: the quantity is bound again
    QuantityType,       // the row's distribution combo: the quantity is bound again
    MenuChoice          // a menu item the run reads; nothing computed is lost
};

// The member of Inputs a field shows.
using InputFieldValue = std::variant<std::string*, int*, bool*>;

struct InputField {
    std::string_view control;  // the control's object name (or the menu item's)
    InputFieldKind kind;
    // The check made when the person leaves the field; null for a field without one.
    FieldCheckResult (*check)(const Language&, Inputs&);
    EditReaction reaction;
    // The key of the field: in the settings file after the window's prefix "Ferrolyt-Form1", and
    // the batch tool's KEY; empty for a field that has none.
    std::string_view settingsKey;
    int slot;                  // input slot 2..6 of a quantity row's control, 0 otherwise
    int itemCount;             // the items of a combo; 0 for any other kind
    std::string_view partner;  // the other item of a menu radio pair
    InputFieldValue (*value)(Inputs&);
    // Pd has a key for the batch tool but is never written to the settings file.
    bool savedInSettings = true;
};

// Every field, in the order of the settings file; the project text (kept by no file) comes last.
std::span<const InputField> InputFields();
// The field of a control; null for a control that is not an input field.
const InputField* FindInputField(std::string_view control);
// The field kept under a settings key (without its window prefix), compared without regard to
// case as the settings file compares keys; null for an unknown key.
const InputField* FindInputFieldByKey(std::string_view key);

// Tells the project's observers of every field whose value differs between `before` and the
// project's inputs now (the year selector `CBVyber` among them), in the order of the table.
void NotifyChangedInputs(Project& project, const Inputs& before);

}  // namespace ferrolyt
