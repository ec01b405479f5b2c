#pragma once

#include <string>
#include <string_view>

namespace ferrolyt {

// True when `bytes` are well-formed UTF-8 (no overlong forms, no surrogates, nothing above
// U+10FFFF).
bool IsValidUtf8(std::string_view bytes);

// The text of a file we read (settings, raw data, the texts of a results file), as UTF-8. A
// leading byte-order mark is dropped; then the bytes are the text when they are valid UTF-8, and
// are otherwise read as Windows-1250, the code page in which files made on Czech Windows machines
// arrive. A byte that code page leaves undefined becomes U+FFFD.
std::string DecodeFileText(std::string bytes);

}  // namespace ferrolyt
