// Setting one input by its settings-file key: what the batch tool's KEY=VALUE does. Every value
// passes the check the person's field would make, so a batch run never computes with an input the
// window would refuse.
#include <string>
#include <variant>
#include <vector>

#include "engine/inputs/InputChecks.h"
#include "engine/inputs/InputEdits.h"
#include "engine/inputs/InputFields.h"
#include "engine/inputs/InputKeys.h"
#include "model/Project.h"

namespace ferrolyt {
namespace {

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

KeyedInputResult SetEdit(Project& project, const InputField& field, std::string_view value,
                         LoadEffectMarkers* markers) {
    Inputs candidate = project.inputs;
    std::string& text = *std::get<std::string*>(field.value(candidate));
    const bool changed = text != value;
    text = value;
    const auto check = CheckControl(field.control, project.language, candidate);
    if (check && !check->passed) return Refused(check->message);
    const Inputs before = project.inputs;
    project.inputs = std::move(candidate);
    NotifyChangedInputs(project, before);
    // Like an edit given its own text again: nothing changed, so nothing computed is lost.
    if (!changed) return Applied();
    ReactToEdit(project, field.control);
    if (markers != nullptr) ClearFormedMarkers(field.control, *markers);
    if (check && check->rebindSlot) InvalidateQuantity(project, *check->rebindSlot);
    return Applied();
}

// A click on the menu item (value not 0) or on its partner (value 0).
void ClickMenuItem(Project& project, const InputField& field, bool onItem) {
    const InputField& partner = *FindInputField(field.partner);
    const Inputs before = project.inputs;
    *std::get<bool*>(field.value(project.inputs)) = onItem;
    *std::get<bool*>(partner.value(project.inputs)) = !onItem;
    NotifyChangedInputs(project, before);
}

KeyedInputResult SetChoice(Project& project, const InputField& field, std::string_view value) {
    const auto number = ParseIntegerText(value);
    if (!number) return Refused(IntegerConversionErrorText(value));
    const int index = *number;

    if (field.kind == InputFieldKind::MenuCheck) {
        ClickMenuItem(project, field, index != 0);
        return Applied();
    }
    if (index < 0 || index >= field.itemCount) {
        return RefusedIndex(value, field.control, field.itemCount);
    }
    const Inputs before = project.inputs;
    if (field.reaction == EditReaction::LoadType) {
        ChangeLoadType(project, index);
        return Applied();
    }
    *std::get<int*>(field.value(project.inputs)) = index;
    if (field.reaction == EditReaction::QuantitySource) {
        project.inputs.Quantity(field.slot).parametersEnabled = index == kParametricSource;
    }
    NotifyChangedInputs(project, before);
    InvalidateQuantity(project, field.slot);
    return Applied();
}

}  // namespace

KeyedInputResult SetInputByKey(Project& project, std::string_view key, std::string_view value,
                               LoadEffectMarkers* markers) {
    const InputField* field = FindInputFieldByKey(key);
    if (field == nullptr) return {KeyedInputResult::Status::UnknownKey, {}};
    switch (field->kind) {
        case InputFieldKind::Integer:
        case InputFieldKind::Real:
            return SetEdit(project, *field, value, markers);
        case InputFieldKind::ItemIndex:
        case InputFieldKind::MenuCheck:
            return SetChoice(project, *field, value);
        case InputFieldKind::Text:
            break;
    }
    return {KeyedInputResult::Status::UnknownKey, {}};
}

std::span<const std::string_view> InputKeys() {
    static const std::vector<std::string_view> keys = [] {
        std::vector<std::string_view> all;
        for (const InputField& field : InputFields()) {
            if (!field.settingsKey.empty()) all.push_back(field.settingsKey);
        }
        return all;
    }();
    return keys;
}

}  // namespace ferrolyt
