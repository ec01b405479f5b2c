/*
 * Brings file bytes of uncertain encoding to UTF-8. DecodeFileText strips a byte-order mark, lets
 * IsValidUtf8 judge all the remaining bytes, and only if they fail maps each byte through the
 * Windows-1250 table and encodes it again with AppendUtf8. Decoding has no failure result, since
 * every byte value has an outcome.
 */
#include "texts/TextEncoding.h"

#include <array>
#include <cstdint>

namespace ferrolyt {
namespace {

// Windows-1250, bytes 0x80..0xFF; 0xFFFD where the code page has no character.
// clang-format off
constexpr std::array<char16_t, 128> kWindows1250High = {
    0x20AC, 0xFFFD, 0x201A, 0xFFFD, 0x201E, 0x2026, 0x2020, 0x2021,
    0xFFFD, 0x2030, 0x0160, 0x2039, 0x015A, 0x0164, 0x017D, 0x0179,
    0xFFFD, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,
    0xFFFD, 0x2122, 0x0161, 0x203A, 0x015B, 0x0165, 0x017E, 0x017A,
    0x00A0, 0x02C7, 0x02D8, 0x0141, 0x00A4, 0x0104, 0x00A6, 0x00A7,
    0x00A8, 0x00A9, 0x015E, 0x00AB, 0x00AC, 0x00AD, 0x00AE, 0x017B,
    0x00B0, 0x00B1, 0x02DB, 0x0142, 0x00B4, 0x00B5, 0x00B6, 0x00B7,
    0x00B8, 0x0105, 0x015F, 0x00BB, 0x013D, 0x02DD, 0x013E, 0x017C,
    0x0154, 0x00C1, 0x00C2, 0x0102, 0x00C4, 0x0139, 0x0106, 0x00C7,
    0x010C, 0x00C9, 0x0118, 0x00CB, 0x011A, 0x00CD, 0x00CE, 0x010E,
    0x0110, 0x0143, 0x0147, 0x00D3, 0x00D4, 0x0150, 0x00D6, 0x00D7,
    0x0158, 0x016E, 0x00DA, 0x0170, 0x00DC, 0x00DD, 0x0162, 0x00DF,
    0x0155, 0x00E1, 0x00E2, 0x0103, 0x00E4, 0x013A, 0x0107, 0x00E7,
    0x010D, 0x00E9, 0x0119, 0x00EB, 0x011B, 0x00ED, 0x00EE, 0x010F,
    0x0111, 0x0144, 0x0148, 0x00F3, 0x00F4, 0x0151, 0x00F6, 0x00F7,
    0x0159, 0x016F, 0x00FA, 0x0171, 0x00FC, 0x00FD, 0x0163, 0x02D9,
};
// clang-format on

void AppendUtf8(std::string& out, char16_t code) {
    // Six payload bits go into each continuation byte: U+010D becomes C4 8D and U+20AC becomes E2
    // 82 AC. Three bytes suffice because the table holds no surrogates.
    if (code < 0x80) {
        out += static_cast<char>(code);
    } else if (code < 0x800) {
        out += static_cast<char>(0xC0 | (code >> 6));
        out += static_cast<char>(0x80 | (code & 0x3F));
    } else {
        out += static_cast<char>(0xE0 | (code >> 12));
        out += static_cast<char>(0x80 | ((code >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (code & 0x3F));
    }
}

bool IsContinuation(unsigned char byte) {
    return (byte & 0xC0) == 0x80;
}

}  // namespace

bool IsValidUtf8(std::string_view bytes) {
    std::size_t at = 0;
    while (at < bytes.size()) {
        const auto lead = static_cast<unsigned char>(bytes[at]);
        if (lead < 0x80) {
            ++at;
            continue;
        }
        std::size_t length = 0;
        std::uint32_t code = 0;
        if (lead >= 0xC2 && lead <= 0xDF) {
            length = 2;
            code = lead & 0x1F;
        } else if (lead >= 0xE0 && lead <= 0xEF) {
            length = 3;
            code = lead & 0x0F;
        } else if (lead >= 0xF0 && lead <= 0xF4) {
            length = 4;
            code = lead & 0x07;
        } else {
            return false;  // a stray continuation byte, an overlong lead or beyond U+10FFFF
        }
        // A sequence cut off by the end of the text is invalid; without this test the loop would
        // read past the end.
        if (bytes.size() - at < length) return false;
        for (std::size_t i = 1; i < length; ++i) {
            const auto next = static_cast<unsigned char>(bytes[at + i]);
            if (!IsContinuation(next)) return false;
            code = (code << 6) | (next & 0x3F);
        }
        // Two-byte overlong forms are already excluded by the lead range. Here E0 80 80 fails as
        // overlong, ED A0 80 as the surrogate U+D800, and F4 90 80 80 as 0x110000, above the
        // limit.
        const bool overlong = (length == 3 && code < 0x800) || (length == 4 && code < 0x10000);
        const bool surrogate = code >= 0xD800 && code <= 0xDFFF;
        if (overlong || surrogate || code > 0x10FFFF) return false;
        at += length;
    }
    return true;
}

std::string DecodeFileText(std::string bytes) {
    // A byte-order mark says UTF-8 whatever follows; it is never part of the text.
    if (bytes.starts_with("\xEF\xBB\xBF")) bytes.erase(0, 3);
    // The choice covers the whole text: one invalid byte sends everything to the table, so a valid
    // C4 8D elsewhere in it comes out as "ÄŤ" and not "č".
    if (IsValidUtf8(bytes)) return bytes;
    std::string text;
    // Only a starting size: a byte from the table can grow to two or three, and the string expands
    // if the extra quarter is not enough.
    text.reserve(bytes.size() + bytes.size() / 4);
    for (char c : bytes) {
        const auto byte = static_cast<unsigned char>(c);
        if (byte < 0x80) {
            text += c;
        } else {
            AppendUtf8(text, kWindows1250High[byte - 0x80]);
        }
    }
    return text;
}

}  // namespace ferrolyt
