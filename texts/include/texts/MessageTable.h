#pragma once

#include <span>
#include <string_view>

namespace ferrolyt {

// One numbered message in both interface languages, byte for byte as shown (UTF-8).
struct MessageEntry {
    int number;
    std::string_view czech;
    std::string_view english;
};

// Lowest and highest number the lookup serves; anything outside never has a text.
inline constexpr int kFirstMessageNumber = 0;
inline constexpr int kLastMessageNumber = 842;

// The fixed texts in ascending order of number. The texts that depend on the program's state (42)
// or carry the program's title (46, 238) are composed by TextCis and are not in this table.
std::span<const MessageEntry> MessageTable();

}  // namespace ferrolyt
