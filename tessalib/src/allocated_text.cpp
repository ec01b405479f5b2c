#include "allocated_text.h"

#include <cstdlib>
#include <cstring>

namespace tessalib::internal {

char* AllocateText(std::string_view text) {
    auto* copy = static_cast<char*>(std::malloc(text.size() + 1));
    if (copy == nullptr) std::abort();  // nothing sensible to hand back across a C boundary
    std::memcpy(copy, text.data(), text.size());
    copy[text.size()] = '\0';
    return copy;
}

}  // namespace tessalib::internal
