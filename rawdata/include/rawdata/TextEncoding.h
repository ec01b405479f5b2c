#pragma once

#include <string>
#include <string_view>

namespace ferrolyt {

// True when `bytes` are well-formed UTF-8 (no overlong forms, no surrogates, nothing above
// U+10FFFF).
bool IsValidUtf8(std::string_view bytes);

// The text of a file we read, as UTF-8: the bytes themselves when they are valid UTF-8 (a leading
// byte-order mark is dropped), otherwise read as Windows-1250, the code page in which files made
// on Czech Windows machines arrive. A byte that code page leaves undefined becomes U+FFFD.
std::string DecodeFileText(std::string bytes);

}  // namespace ferrolyt
