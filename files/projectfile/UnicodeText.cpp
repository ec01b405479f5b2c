/*
 * Converts text between UTF-8 and UTF-16 one character at a time, passing through a whole code
 * point in both directions. Towards UTF-16, DecodeAt yields a code point and the bytes it used,
 * and the loop advances by that length, which is at least 1, so the loop ends on any input.
 * Towards UTF-8, the loop joins surrogate pairs and AppendUtf8 spells out the result.
 */
#include "projectfile/UnicodeText.h"

#include <cstdint>

namespace ferrolyt {
namespace {

constexpr char32_t kReplacement = U'\uFFFD';

bool IsContinuation(unsigned char byte) {
    return (byte & 0xC0U) == 0x80U;
}

bool IsSurrogate(char32_t c) {
    return c >= 0xD800 && c <= 0xDFFF;
}

// The character that starts at `at`, and how many bytes it takes; a byte that starts no
// well-formed character stands alone for U+FFFD.
char32_t DecodeAt(std::string_view utf8, std::size_t at, std::size_t& length) {
    const auto lead = static_cast<unsigned char>(utf8[at]);
    // The length stays 1 on every failing path, so decoding resumes at the very next byte: E2 82
    // 41 gives two U+FFFD and then 'A'.
    length = 1;
    if (lead < 0x80) return lead;
    // Length of the sequence, the lead byte's share of the bits, and the smallest character that
    // needs that length (anything less is an overlong form).
    std::size_t count = 4;
    char32_t c = lead & 0x07U;
    char32_t smallest = 0x10000;
    if ((lead & 0xE0U) == 0xC0U) {
        count = 2;
        c = lead & 0x1FU;
        smallest = 0x80;
    } else if ((lead & 0xF0U) == 0xE0U) {
        count = 3;
        c = lead & 0x0FU;
        smallest = 0x800;
    } else if ((lead & 0xF8U) != 0xF0U) {
        return kReplacement;
    }
    if (at + count > utf8.size()) return kReplacement;
    for (std::size_t i = 1; i < count; ++i) {
        const auto byte = static_cast<unsigned char>(utf8[at + i]);
        if (!IsContinuation(byte)) return kReplacement;
        c = (c << 6) | (byte & 0x3FU);
    }
    // Bytes of the right shape can still be no character: C0 80 decodes to 0, below 0x80, and ED
    // A0 80 decodes to the surrogate 0xD800.
    if (c < smallest || c > 0x10FFFF || IsSurrogate(c)) return kReplacement;
    length = count;
    return c;
}

void AppendUtf8(std::string& out, char32_t c) {
    const auto put = [&out](std::uint32_t byte) { out.push_back(static_cast<char>(byte)); };
    if (c < 0x80) {
        put(c);
    } else if (c < 0x800) {
        put(0xC0U | (c >> 6));
        put(0x80U | (c & 0x3FU));
    } else if (c < 0x10000) {
        put(0xE0U | (c >> 12));
        put(0x80U | ((c >> 6) & 0x3FU));
        put(0x80U | (c & 0x3FU));
    } else {
        put(0xF0U | (c >> 18));
        put(0x80U | ((c >> 12) & 0x3FU));
        put(0x80U | ((c >> 6) & 0x3FU));
        put(0x80U | (c & 0x3FU));
    }
}

}  // namespace

std::u16string Utf8ToUtf16(std::string_view utf8) {
    std::u16string out;
    // Enough for any input, since no character takes more UTF-16 units than UTF-8 bytes.
    out.reserve(utf8.size());
    for (std::size_t at = 0; at < utf8.size();) {
        std::size_t length = 0;
        const char32_t c = DecodeAt(utf8, at, length);
        at += length;
        if (c < 0x10000) {
            out.push_back(static_cast<char16_t>(c));
        } else {
            // U+1F600 has offset 0xF600: its upper ten bits, 0x3D, give 0xD83D and its lower ten,
            // 0x200, give 0xDE00.
            const char32_t offset = c - 0x10000;
            out.push_back(static_cast<char16_t>(0xD800 + (offset >> 10)));
            out.push_back(static_cast<char16_t>(0xDC00 + (offset & 0x3FF)));
        }
    }
    return out;
}

std::string Utf16ToUtf8(std::u16string_view utf16) {
    std::string out;
    out.reserve(utf16.size());
    for (std::size_t at = 0; at < utf16.size(); ++at) {
        const char32_t unit = utf16[at];
        char32_t c = unit;
        if (unit >= 0xD800 && unit <= 0xDBFF && at + 1 < utf16.size() && utf16[at + 1] >= 0xDC00 &&
            utf16[at + 1] <= 0xDFFF) {
            // The increment inside the expression leaves `at` on the low surrogate, so the loop's
            // own step then passes the whole pair.
            c = 0x10000 + ((unit - 0xD800) << 10) + (utf16[++at] - 0xDC00);
        } else if (IsSurrogate(unit)) {
            c = kReplacement;
        }
        AppendUtf8(out, c);
    }
    return out;
}

}  // namespace ferrolyt
