#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace ferrolyt {

// One row of the settings listing: a line "key=value" split at its first '=', any other line
// (a section header, a blank or stray line) whole in the key column with an empty value.
struct SettingsListingRow {
    std::string key;
    std::string value;

    bool operator==(const SettingsListingRow&) const = default;
};

// The lines of the settings file as the listing window shows them, read afresh (UTF-8, or
// Windows-1250 from the Windows version); nothing when the file does not exist yet or cannot be
// read, which the window reports with message 252. The listing only shows: nothing in it is ever
// written back.
std::optional<std::vector<SettingsListingRow>> ReadSettingsListing(
    const std::filesystem::path& path);

}  // namespace ferrolyt
