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

// The decoded text of the settings file at `path`, or nothing when it is missing, not a plain
// file, unreadable, or far larger than any settings file (16 MiB), which is not ours to load.
std::optional<std::string> ReadSettingsText(const std::filesystem::path& path);

}  // namespace ferrolyt
