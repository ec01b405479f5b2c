#include "BatchSettings.h"

#include <algorithm>
#include <optional>

#include "engine/InputChecks.h"
#include "engine/InputEdits.h"

namespace ferrolyt::batch {
namespace {

// Captions of the integration settings window's labels, which open its range messages.
constexpr const char* kSubintervalsCaption = "N-Integrace";
constexpr const char* kRombergLevelsCaption = "Parametr n";
constexpr const char* kToleranceCaption = "Parametr tol0";

bool SameKey(std::string_view a, std::string_view b) {
    const auto lower = [](char c) {
        return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
    };
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(),
                                              [&](char x, char y) { return lower(x) == lower(y); });
}

SettingOutcome Refused(std::string message) {
    return {SettingOutcome::Status::Refused, std::move(message)};
}

// What the settings window does after any accepted change: the histograms were made with the
// old integral, so the inputs and everything derived from them are to be formed again.
SettingOutcome Accepted(Project& project) {
    project.InvalidateInputs();
    return {};
}

SettingOutcome SelectMethod(Project& project, std::string_view value) {
    const std::optional<std::int32_t> index = ParseIntegerText(value);
    if (!index) return Refused(IntegerConversionErrorText(value));
    const std::optional<IntegrationMethod> method = IntegrationMethodFromIndex(*index);
    if (!method) {
        // Worded like the refusal of the other list indices.
        std::string text(1, '\'');
        text += value;
        text += "' is not a valid item index of CBMetoda (0 .. ";
        text += std::to_string(kIntegrationMethodCount - 1);
        return Refused(text + ")");
    }
    if (auto error = SelectIntegrationMethod(project.integration, *method)) return Refused(*error);
    // The parameter typed before the method is held to the method's own check as well.
    if (auto error = CheckSelectedMethodParameter(
            project.integration, IntegrationParameterCaptions{}, project.language)) {
        return Refused(*error);
    }
    return Accepted(project);
}

std::optional<SettingOutcome> ApplyIntegrationSetting(Project& project, std::string_view key,
                                                      std::string_view value) {
    IntegrationSettings& settings = project.integration;
    const std::string text(value);
    std::optional<std::string> refusal;
    if (SameKey(key, "CBMetoda")) return SelectMethod(project, value);
    if (SameKey(key, "EdNintegrace")) {
        refusal = CheckSubintervalsEntry(settings, text, kSubintervalsCaption, project.language);
    } else if (SameKey(key, "EdN")) {
        refusal = CheckRombergLevelsEntry(settings, text, kRombergLevelsCaption);
    } else if (SameKey(key, "EdTol0")) {
        refusal = CheckToleranceEntry(settings, text, kToleranceCaption);
    } else {
        return std::nullopt;
    }
    if (refusal) return Refused(*refusal);
    return Accepted(project);
}

}  // namespace

SettingOutcome ApplySetting(Project& project, std::string_view key, std::string_view value) {
    if (auto outcome = ApplyIntegrationSetting(project, key, value)) return *outcome;
    const KeyedInputResult result = SetInputByKey(project, key, value, &project.loadEffects);
    switch (result.status) {
        case KeyedInputResult::Status::Applied:
            return {};
        case KeyedInputResult::Status::Refused:
            return Refused(result.message);
        case KeyedInputResult::Status::UnknownKey:
            break;
    }
    return {SettingOutcome::Status::UnknownKey, {}};
}

}  // namespace ferrolyt::batch
