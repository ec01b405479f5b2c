/*
 * Applies one key and value to a project, trying the integration settings first and the other
 * inputs only if the key is unknown there, so a value refused by the first is not offered to the
 * second.
 */
#include "BatchSettings.h"

#include "engine/inputs/InputEdits.h"
#include "engine/inputs/IntegrationSettingsEdits.h"

namespace ferrolyt::batch {

SettingOutcome ApplySetting(Project& project, std::string_view key, std::string_view value) {
    KeyedInputResult result = SetIntegrationSettingByKey(project, key, value);
    if (result.status == KeyedInputResult::Status::UnknownKey) {
        result = SetInputByKey(project, key, value, &project.loadEffects);
    }
    switch (result.status) {
        case KeyedInputResult::Status::Applied:
            return {};
        case KeyedInputResult::Status::Refused:
            return {SettingOutcome::Status::Refused, std::move(result.message)};
        case KeyedInputResult::Status::UnknownKey:
            break;
    }
    return {SettingOutcome::Status::UnknownKey, {}};
}

}  // namespace ferrolyt::batch
