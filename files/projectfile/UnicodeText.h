#pragma once

#include <string>
#include <string_view>

namespace ferrolyt {

// Conversions between the UTF-8 texts of the model and the UTF-16 code units of the results file.
// Neither direction fails: what is not a character (a stray or overlong UTF-8 byte, a lone
// surrogate) becomes U+FFFD, one for each offending byte or code unit.
std::u16string Utf8ToUtf16(std::string_view utf8);
std::string Utf16ToUtf8(std::u16string_view utf16);

}  // namespace ferrolyt
