#pragma once

#include <filesystem>
#include <string>

namespace ferrolyt {
class Project;
class SettingsFile;
}  // namespace ferrolyt

namespace ferrolyt::ui {

// What every window is created with: the one project, the one settings file, and the version text
// of the executable for titles and the about window.
struct WindowContext {
    Project& project;
    SettingsFile& settings;
    std::string versionText;
};

}  // namespace ferrolyt::ui
