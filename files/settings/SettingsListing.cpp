/*
 * Splits the decoded settings text into rows for display, one per line in file order, without
 * interpreting sections or merging repeated keys.
 */
#include "settings/SettingsListing.h"

#include <string_view>

#include "settings/SettingsText.h"

namespace ferrolyt {

std::optional<std::vector<SettingsListingRow>> ReadSettingsListing(
    const std::filesystem::path& path) {
    const std::optional<std::string> text = ReadSettingsText(path);
    if (!text) return std::nullopt;

    std::vector<SettingsListingRow> rows;
    std::string_view rest = *text;
    while (!rest.empty()) {
        const std::size_t end = rest.find('\n');
        std::string_view line = rest.substr(0, end);
        // A last line without a line feed takes all that is left, and a final line feed adds no
        // row: "a=1\n" and "a=1" both give one row.
        rest.remove_prefix(end == std::string_view::npos ? rest.size() : end + 1);
        if (line.ends_with('\r')) line.remove_suffix(1);
        const std::size_t equals = line.find('=');
        if (equals == std::string_view::npos) {
            rows.push_back({std::string(line), {}});
        } else {
            rows.push_back(
                {std::string(line.substr(0, equals)), std::string(line.substr(equals + 1))});
        }
    }
    return rows;
}

}  // namespace ferrolyt
