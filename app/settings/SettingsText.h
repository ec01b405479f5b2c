#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace ferrolyt {

// The text of the settings file at `path`, decoded as every file we read (UTF-8, or Windows-1250
// as the Windows version of the program wrote it), or nothing when it is missing, not a plain
// file, unreadable, or far larger than any settings file (16 MiB), which is not ours to load.
std::optional<std::string> ReadSettingsText(const std::filesystem::path& path);

}  // namespace ferrolyt
