/*
 * Fills %s markers from left to right in one pass; once the arguments run out a further %s stays
 * as written, "50%%" becomes "50%", and a lone final % is kept.
 */
#include "texts/MessageFormat.h"

namespace ferrolyt {

std::string FormatMessage(std::string_view text, std::initializer_list<std::string_view> args) {
    std::string result;
    result.reserve(text.size());
    auto nextArg = args.begin();
    for (std::size_t i = 0; i < text.size(); ++i) {
        const bool directive = text[i] == '%' && i + 1 < text.size();
        if (directive && text[i + 1] == 's' && nextArg != args.end()) {
            result += *nextArg++;
            ++i;
        } else if (directive && text[i + 1] == '%') {
            result += '%';
            ++i;
        } else {
            result += text[i];
        }
    }
    return result;
}

}  // namespace ferrolyt
