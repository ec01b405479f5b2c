#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace ferrolyt {

// The bytes of a settings file as UTF-8 text. We write UTF-8; a file that is not valid UTF-8 was
// made by the Windows version of the program, which wrote its 8-bit code page, Windows-1250 on
// the Czech machines it ran on, so it is decoded as that. A leading byte-order mark is dropped.
// A byte the code page leaves undefined becomes U+FFFD.
std::string DecodeSettingsText(std::string_view bytes);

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

// The decoded text alone, or nothing when the file is missing or could not be read.
std::optional<std::string> ReadSettingsText(const std::filesystem::path& path);

}  // namespace ferrolyt
