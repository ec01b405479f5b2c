/*
 * Loads the settings file whole and decodes it, testing type and size before opening it.
 * ReadSettingsText passes on the text alone, so its callers cannot tell a missing file from an
 * unreadable one.
 */
#include "settings/SettingsText.h"

#include <cstdint>
#include <fstream>
#include <iterator>
#include <system_error>

#include "texts/TextEncoding.h"

namespace ferrolyt {
namespace {

// A settings file holds a few kilobytes.
constexpr std::uintmax_t kLargestSettingsFile = 16u << 20;

}  // namespace

SettingsTextRead ReadSettingsFileText(const std::filesystem::path& path) {
    std::error_code error;
    const std::filesystem::file_status status = std::filesystem::status(path, error);
    if (!std::filesystem::exists(status)) return {};
    // The status follows links, so a link to a regular file passes, while a folder or a pipe stops
    // here before it is opened.
    if (!std::filesystem::is_regular_file(status)) return {{}, SettingsReadProblem::Unreadable};
    const std::uintmax_t size = std::filesystem::file_size(path, error);
    if (error) return {{}, SettingsReadProblem::Unreadable};
    // A file of exactly 16777216 bytes is still read.
    if (size > kLargestSettingsFile) return {{}, SettingsReadProblem::TooLarge};
    std::ifstream in(path, std::ios::binary);
    if (!in) return {{}, SettingsReadProblem::Unreadable};
    const std::string bytes{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    if (in.bad()) return {{}, SettingsReadProblem::Unreadable};
    return {DecodeFileText(bytes), std::nullopt};
}

std::optional<std::string> ReadSettingsText(const std::filesystem::path& path) {
    return ReadSettingsFileText(path).text;
}

}  // namespace ferrolyt
