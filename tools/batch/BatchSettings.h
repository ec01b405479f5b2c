#pragma once

#include <string>
#include <string_view>

#include "model/Project.h"

namespace ferrolyt::batch {

// One --set KEY=VALUE: an input of the main window by its settings key (SetInputByKey), or one of
// the integration settings CBMetoda, EdNintegrace, EdN, EdTol0, each through the check its own
// field makes when the person leaves it.
struct SettingOutcome {
    enum class Status { Applied, Refused, UnknownKey };
    Status status = Status::Applied;
    std::string message;  // the check's message when refused
};

SettingOutcome ApplySetting(Project& project, std::string_view key, std::string_view value);

}  // namespace ferrolyt::batch
