/*
 * Chooses the path of the settings file, putting its questions through SettingsLocationSystem,
 * which CurrentSystem fills with calls to the running system. The executable's folder wins when it
 * is writable; otherwise the first absolute path from the environment decides, and without one the
 * executable's folder is the last resort.
 */
#include "settings/SettingsLocation.h"

#include <unistd.h>

#include <cstdlib>

namespace ferrolyt {
namespace {

std::optional<std::filesystem::path> AbsolutePathIn(const SettingsLocationSystem& system,
                                                    const char* variable) {
    const std::optional<std::string> value = system.environment(variable);
    if (!value || value->empty()) return std::nullopt;
    std::filesystem::path path(*value);
    // The base-directory convention ignores relative paths in these variables.
    if (!path.is_absolute()) return std::nullopt;
    return path;
}

}  // namespace

SettingsLocationSystem CurrentSystem() {
    return {
        [](const std::filesystem::path& folder) {
            // A bare executable name has an empty parent path, which access would reject, so "."
            // stands for it. Creating a file in a folder takes both write and search permission.
            return ::access(folder.empty() ? "." : folder.c_str(), W_OK | X_OK) == 0;
        },
        [](const char* name) -> std::optional<std::string> {
            const char* value = std::getenv(name);
            if (value == nullptr) return std::nullopt;
            return std::string(value);
        },
    };
}

std::filesystem::path SettingsFilePath(const std::filesystem::path& executablePath,
                                       const SettingsLocationSystem& system) {
    // Only the last extension is replaced: "tool.bin" gives "tool.INI".
    const std::filesystem::path fileName =
        std::filesystem::path(executablePath.filename()).replace_extension(".INI");
    const std::filesystem::path beside = executablePath.parent_path() / fileName;
    if (system.isWritableFolder(executablePath.parent_path())) return beside;

    std::optional<std::filesystem::path> configHome = AbsolutePathIn(system, "XDG_CONFIG_HOME");
    if (!configHome) {
        if (const auto home = AbsolutePathIn(system, "HOME")) configHome = *home / ".config";
    }
    // Without a home folder there is nowhere better; the writes will report their failure.
    if (!configHome) return beside;
    return *configHome / "ferrolyt" / fileName;
}

}  // namespace ferrolyt
