#include "settings/MainWindowSettings.h"

#include <optional>
#include <string>
#include <variant>

#include "engine/inputs/InputChecks.h"
#include "engine/inputs/InputEdits.h"
#include "engine/inputs/InputFields.h"
#include "engine/inputs/InputKeys.h"
#include "model/Project.h"
#include "settings/MainWindowKeys.h"
#include "settings/WindowSettings.h"

namespace ferrolyt {
namespace {

// These bounds must cover every readStep in the key table, or the keys outside them keep the
// values they had.
constexpr int kFirstReadStep = 1;
constexpr int kLastReadStep = 6;
constexpr int kCheckMarkStep = 3;

// The member that mirrors a control. Every control of the key table has one.
using Field = std::variant<std::monostate, int*, bool*, std::string*>;

// The window's own geometry and the view menus; every other key is an input field.
Field FieldOf(std::string_view control, Inputs& inputs, MainWindowView& view) {
    struct Named {
        std::string_view control;
        Field field;
    };
    // The pointers lead into the caller's `view`, so a field must not outlive it. These names are
    // tried before the input fields and win over an equal name there.
    const Named viewFields[] = {
        {"Left", &view.geometry.left},
        {"Top", &view.geometry.top},
        {"Width", &view.geometry.width},
        {"Height", &view.geometry.height},
        {"Cestina", &view.menu.language.firstChecked},
        {"Anglictina", &view.menu.language.secondChecked},
        {"index1", &view.menu.axisLabels.firstChecked},
        {"NonIndex", &view.menu.axisLabels.secondChecked},
        {"Ano1", &view.menu.colourHighlighting.firstChecked},
        {"Ne1", &view.menu.colourHighlighting.secondChecked},
    };
    for (const Named& named : viewFields) {
        if (named.control == control) return named.field;
    }
    const InputField* input = FindInputField(control);
    // An unknown control gives the empty alternative, for which ReadKey and WriteKey do nothing.
    if (input == nullptr) return {};
    return std::visit([](auto* member) -> Field { return member; }, input->value(inputs));
}

// An edit whose text the read changes reacts as if the text had been typed.
void SetEditText(Project& project, std::string_view control, std::string& text, std::string value) {
    // Reading a text equal to the current one has no side effects, even when it comes from a
    // default.
    if (text == value) return;
    // `text` is a reference into the project's inputs, so it must be assigned first: ReactToEdit
    // gets only the project and the control's name and finds the new text there.
    text = std::move(value);
    ClearFormedMarkers(control, project.loadEffects);
    ReactToEdit(project, control);
}

void ReadKey(const SettingsFile& settings, const SettingKey& key, Project& project,
             MainWindowView& view) {
    // The field itself is const, but what it points to is not, so the assignments below go
    // straight into the project or the view.
    const Field field = FieldOf(key.control, project.inputs, view);
    if (auto* number = std::get_if<int*>(&field)) {
        **number = ReadIntegerSetting(settings, key);
    } else if (auto* check = std::get_if<bool*>(&field)) {
        **check = ReadBoolSetting(settings, key);
    } else if (auto* text = std::get_if<std::string*>(&field)) {
        SetEditText(project, key.control, **text, ReadTextSetting(settings, key));
    }
}

void WriteKey(SettingsFile& settings, const SettingKey& key, Inputs& inputs, MainWindowView& view) {
    const Field field = FieldOf(key.control, inputs, view);
    if (auto* number = std::get_if<int*>(&field)) {
        settings.WriteInteger(key.section, key.key, **number);
    } else if (auto* check = std::get_if<bool*>(&field)) {
        settings.WriteBool(key.section, key.key, **check);
    } else if (auto* text = std::get_if<std::string*>(&field)) {
        settings.WriteText(key.section, key.key, **text);
    }
}

// On a text that does not parse, `value` is left alone: with "abc" a width of 10 stays 10.
void TakeRealValue(const std::string& text, double& value) {
    if (const std::optional<double> parsed = ParseRealText(text)) value = *parsed;
}

}  // namespace

MainWindowView ReadMainWindowSettings(const SettingsFile& settings, Project& project) {
    MainWindowView view;
    const Inputs before = project.inputs;
    for (int step = kFirstReadStep; step <= kLastReadStep; ++step) {
        for (const MainWindowKey& key : MainWindowKeys()) {
            if (key.readStep == step) ReadKey(settings, key.setting, project, view);
        }
        // The check of `Cestina` is the language of every text from here on.
        if (step == kCheckMarkStep) {
            project.language.englishChecked = view.menu.language.secondChecked;
            project.SetLanguage(view.menu.language.firstChecked);
        }
    }
    // The control-print flag is the check of `Ano2` itself (Inputs::ControlPrintOn).
    Inputs& inputs = project.inputs;
    TakeRealValue(inputs.widthText, inputs.width);
    TakeRealValue(inputs.heightText, inputs.height);
    TakeRealValue(inputs.spanText, inputs.span);
    TakeRealValue(inputs.exponentText, inputs.exponent);
    // The spreads pass their own checks (a negative one is no spread); a refused text keeps the
    // value it had, and the run refuses to start until the field is corrected.
    CheckMaterialConstantCoV(project.language, inputs);
    CheckModelFactorCoV(project.language, inputs);
    ApplyLoadLabelCaption(project);
    NotifyChangedInputs(project, before);
    return view;
}

FileWriteResult WriteMainWindowSettings(const Project& project, const MainWindowView& view,
                                        SettingsFile& settings) {
    // Copies, so that one table of fields serves reading and writing.
    Inputs inputs = project.inputs;
    MainWindowView shown = view;
    for (const MainWindowKey& key : MainWindowKeys())
        WriteKey(settings, key.setting, inputs, shown);
    // The file is saved once, after all the keys are set, and the caller learns of a failure only
    // from this result.
    return settings.Save();
}

}  // namespace ferrolyt
