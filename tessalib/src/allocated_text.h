// Texts handed across the library boundary: allocated with malloc, released by the caller.
#pragma once

#include <string_view>

namespace tessalib::internal {

// A malloc'ed, NUL-terminated copy of `text`; never null (aborts only if memory is exhausted).
char* AllocateText(std::string_view text);

}  // namespace tessalib::internal
