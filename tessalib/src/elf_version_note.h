// Reads the product version that our build stamps into an executable or library as an ELF note
// (section ".note.ferrolyt.version", owner "Ferrolyt", type 1, four 16-bit parts).
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>

namespace tessalib::internal {

using ProductVersion = std::array<uint16_t, 4>;

// Empty when the file cannot be read, is no ELF file or carries no version note.
std::optional<ProductVersion> ReadProductVersion(const std::string& fileName);

}  // namespace tessalib::internal
