/*
 * Sets the integration settings from key and value texts and drops the computed histograms once a
 * change is accepted. SetIntegrationSettingByKey picks the check for the key; the method goes
 * through SelectMethod, which also checks the parameter belonging to the chosen method. A refusal
 * comes back with its message and without invalidating, while an accepted value passes through
 * AcceptIntegrationSettingsChange, as does the switch to the refined computation.
 */
#include "engine/inputs/IntegrationSettingsEdits.h"

#include <algorithm>
#include <optional>
#include <string>

#include "engine/inputs/InputChecks.h"
#include "model/Project.h"
#include "texts/WindowCaptions.h"

namespace ferrolyt {
namespace {

bool SameKey(std::string_view a, std::string_view b) {
    const auto lower = [](char c) {
        return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
    };
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(),
                                              [&](char x, char y) { return lower(x) == lower(y); });
}

KeyedInputResult Refused(std::string message) {
    return {KeyedInputResult::Status::Refused, std::move(message)};
}

// Goes through the invalidation before reporting success, so a key branch that ends here cannot
// leave histograms computed with the former settings.
KeyedInputResult Accepted(Project& project) {
    AcceptIntegrationSettingsChange(project);
    return {};
}

// The caption of a label of the settings window, which opens its range messages.
std::string LabelCaption(const Project& project, std::string_view label) {
    return Caption(CaptionWindow::IntegrationSettings, label, project.language);
}

// The value passes four tests in turn: it is an integer, it is the index of a method, the method
// can be selected, and the parameter that method uses is acceptable. The first failure ends the
// call with its own message.
KeyedInputResult SelectMethod(Project& project, std::string_view value) {
    const std::optional<std::int32_t> index = ParseIntegerText(value);
    if (!index) return Refused(IntegerConversionErrorText(value));
    const std::optional<IntegrationMethod> method = IntegrationMethodFromIndex(*index);
    if (!method) {
        // Worded like the refusal of the other list indices.
        std::string text(1, '\'');
        text += value;
        text += "' is not a valid item index of CBMetoda (0 .. ";
        // The indices start at 0, so the upper bound shown is one less than the count: four
        // methods would read "(0 .. 3)".
        text += std::to_string(kIntegrationMethodCount - 1);
        return Refused(text + ")");
    }
    if (auto error = SelectIntegrationMethod(project.integration, *method)) return Refused(*error);
    // The parameter typed before the method is held to the method's own check as well.
    const IntegrationParameterCaptions captions{LabelCaption(project, "Label4"),
                                                LabelCaption(project, "Label2"),
                                                LabelCaption(project, "Label3")};
    if (auto error =
            CheckSelectedMethodParameter(project.integration, captions, project.language)) {
        return Refused(*error);
    }
    return Accepted(project);
}

}  // namespace

void AcceptIntegrationSettingsChange(Project& project) {
    project.InvalidateInputs();
}

bool ChooseRefinedComputation(Project& project) {
    // Choosing it again returns false and keeps the histograms, so a repeated choice costs no new
    // computation.
    if (project.integration.refined) return false;
    project.integration.refined = true;
    AcceptIntegrationSettingsChange(project);
    return true;
}

KeyedInputResult SetIntegrationSettingByKey(Project& project, std::string_view key,
                                            std::string_view value) {
    IntegrationSettings& settings = project.integration;
    const std::string text(value);
    std::optional<std::string> refusal;
    // The method leaves early, as its value is a list index and its result is already complete;
    // the other keys share the ending below.
    if (SameKey(key, "CBMetoda")) return SelectMethod(project, value);
    if (SameKey(key, "EdNintegrace")) {
        refusal = CheckSubintervalsEntry(settings, text, LabelCaption(project, "Label4"),
                                         project.language);
    } else if (SameKey(key, "EdN")) {
        refusal = CheckRombergLevelsEntry(settings, text, LabelCaption(project, "Label2"));
    } else if (SameKey(key, "EdTol0")) {
        refusal = CheckToleranceEntry(settings, text, LabelCaption(project, "Label3"));
    } else {
        // An unknown key changes nothing and has no message, so the caller can tell it from a
        // refused value by the status.
        return {KeyedInputResult::Status::UnknownKey, {}};
    }
    // An empty refusal means the check accepted the text; only then are the inputs invalidated.
    if (refusal) return Refused(*refusal);
    return Accepted(project);
}

}  // namespace ferrolyt
