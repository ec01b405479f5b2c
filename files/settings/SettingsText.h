#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace ferrolyt {

// Why a settings file that exists could not be read.
enum class SettingsReadProblem {
    Unreadable,  // not a plain file, or the system refuses to read it
    TooLarge,    // far larger than any settings file (16 MiB): not ours to load
};

// The outcome of reading the settings file at `path`: its decoded text, or nothing with no
// problem when there is no file, or nothing with the problem when a file is there but not read.
struct SettingsTextRead {
    std::optional<std::string> text;
    std::optional<SettingsReadProblem> problem;
};
SettingsTextRead ReadSettingsFileText(const std::filesystem::path& path);

// The text of the settings file at `path`, decoded as every file we read (UTF-8, or Windows-1250
// as the Windows version of the program wrote it), or nothing when it is missing or could not be
// read.
std::optional<std::string> ReadSettingsText(const std::filesystem::path& path);

}  // namespace ferrolyt
