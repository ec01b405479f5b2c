/*
 * Loads a whole settings file and hands its bytes to DecodeFileText; a missing, oversized or
 * unopenable file gives nothing rather than an exception from the file system queries.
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

std::optional<std::string> ReadSettingsText(const std::filesystem::path& path) {
    std::error_code error;
    if (!std::filesystem::is_regular_file(path, error)) return std::nullopt;
    const std::uintmax_t size = std::filesystem::file_size(path, error);
    // Checked before loading, so an oversized file is never pulled into memory; exactly 16 MiB
    // still passes.
    if (error || size > kLargestSettingsFile) return std::nullopt;
    std::ifstream in(path, std::ios::binary);
    if (!in) return std::nullopt;
    const std::string bytes{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    if (in.bad()) return std::nullopt;
    return DecodeFileText(bytes);
}

}  // namespace ferrolyt
