#pragma once

#include <filesystem>
#include <functional>
#include <optional>
#include <string>

namespace ferrolyt {

// Where the settings file lives.
//
// Its name is the executable's file name with the extension ".INI" (the program `ferrolyt` keeps
// "ferrolyt.INI"). It sits next to the executable, so that a copy of the program carried to
// another folder or machine takes its settings along, as users of the Windows version are used
// to. An installed program lives in a folder its users cannot write (/usr/bin), and there every
// write of the settings would fail; then the file goes to the per-user configuration folder,
// $XDG_CONFIG_HOME/ferrolyt/ (or ~/.config/ferrolyt/ when that variable is unset or not an
// absolute path), with the same name. The choice is made once, at start.

// What the rule asks of the system; tests put their own answers in.
struct SettingsLocationSystem {
    // Whether a new file can be created in `folder` (the settings are replaced through a
    // temporary file beside them, so the folder itself must be writable).
    std::function<bool(const std::filesystem::path& folder)> isWritableFolder;
    // An environment variable, or nothing when it is unset.
    std::function<std::optional<std::string>(const char* name)> environment;
};

// The running system: access(2) and getenv(3).
SettingsLocationSystem CurrentSystem();

std::filesystem::path SettingsFilePath(const std::filesystem::path& executablePath,
                                       const SettingsLocationSystem& system = CurrentSystem());

}  // namespace ferrolyt
