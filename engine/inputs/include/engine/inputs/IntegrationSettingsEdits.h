#pragma once

#include <string_view>

#include "engine/inputs/InputEdits.h"

namespace ferrolyt {

class Project;

// What the integration settings window does after it accepted a change of its method or of a
// parameter: the histograms were formed with the old integral, so the inputs and everything
// derived from them are to be formed again by the next run.
void AcceptIntegrationSettingsChange(Project& project);

// "Plan with the refined computation": the integration settings take the refined computation (as
// its check box in the integration settings window does), and what was formed classically goes.
// False when it was chosen already.
bool ChooseRefinedComputation(Project& project);

// Setting the integration settings window's fields by their control names, compared without regard
// to case: CBMetoda (the item index of the method, 0..4), EdNintegrace, EdN, EdTol0. A value goes
// through the window's own check (whose range messages open with the caption of the field's label);
// an accepted one is taken over and AcceptIntegrationSettingsChange follows. UnknownKey for any
// other key.
KeyedInputResult SetIntegrationSettingByKey(Project& project, std::string_view key,
                                            std::string_view value);

}  // namespace ferrolyt
