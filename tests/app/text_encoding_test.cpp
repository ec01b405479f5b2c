// Files arrive as UTF-8 or, from Windows machines, in Windows-1250.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "texts/TextEncoding.h"

namespace ferrolyt {
namespace {

TEST(IsValidUtf8, RefusesMalformedSequences) {
    struct Case {
        std::string bytes;
        bool valid;
    };
    const std::vector<Case> cases = {
        {"plain 1.5", true},
        {"d\xC3\xA9lka", true},       // é
        {"\xE2\x82\xAC", true},       // €
        {"\xF0\x9F\x98\x80", true},   // U+1F600
        {"d\xE9lka", false},          // é in Windows-1250
        {"\xC3", false},              // cut short
        {"\xC0\xAF", false},          // overlong "/"
        {"\xE0\x80\xAF", false},      // overlong "/" in three bytes
        {"\xED\xA0\x80", false},      // a surrogate
        {"\xF4\x90\x80\x80", false},  // beyond U+10FFFF
        {"\x80", false},              // a continuation byte alone
    };
    for (const Case& c : cases) EXPECT_EQ(IsValidUtf8(c.bytes), c.valid) << c.bytes;
}

TEST(DecodeFileText, Utf8StaysWindows1250IsConverted) {
    EXPECT_EQ(DecodeFileText("d\xC3\xA9lka"), "délka");
    // A byte-order mark says UTF-8 and is never part of the text, whatever follows it.
    EXPECT_EQ(DecodeFileText("\xEF\xBB\xBF"
                             "d\xC3\xA9lka"),
              "délka");
    EXPECT_EQ(DecodeFileText("\xEF\xBB\xBF"
                             "d\xE9lka"),
              "délka");
    EXPECT_EQ(DecodeFileText("\x8A\xED\xF8"
                             "e \x80 \x81"),
              "Šíře € \uFFFD");
}


TEST(DecodeFileText, EveryHighByteOfWindows1250) {
    std::string bytes;
    for (int byte = 0x80; byte <= 0xFF; ++byte) bytes += static_cast<char>(byte);
    // Python's cp1250 codec, U+FFFD for the five undefined bytes:
    // tests/reference/settings_windows1250.py.
    const std::string expected =
        "\xE2\x82\xAC\xEF\xBF\xBD\xE2\x80\x9A\xEF\xBF\xBD\xE2\x80\x9E\xE2\x80\xA6\xE2\x80\xA0\xE2"
        "\x80\xA1\xEF\xBF\xBD\xE2\x80\xB0\xC5\xA0\xE2\x80\xB9\xC5\x9A\xC5\xA4\xC5\xBD\xC5\xB9"
        "\xEF\xBF\xBD\xE2\x80\x98\xE2\x80\x99\xE2\x80\x9C\xE2\x80\x9D\xE2\x80\xA2\xE2\x80\x93\xE2"
        "\x80\x94\xEF\xBF\xBD\xE2\x84\xA2\xC5\xA1\xE2\x80\xBA\xC5\x9B\xC5\xA5\xC5\xBE\xC5\xBA"
        "\xC2\xA0\xCB\x87\xCB\x98\xC5\x81\xC2\xA4\xC4\x84\xC2\xA6\xC2\xA7\xC2\xA8\xC2\xA9\xC5\x9E"
        "\xC2\xAB\xC2\xAC\xC2\xAD\xC2\xAE\xC5\xBB"
        "\xC2\xB0\xC2\xB1\xCB\x9B\xC5\x82\xC2\xB4\xC2\xB5\xC2\xB6\xC2\xB7\xC2\xB8\xC4\x85\xC5\x9F"
        "\xC2\xBB\xC4\xBD\xCB\x9D\xC4\xBE\xC5\xBC"
        "\xC5\x94\xC3\x81\xC3\x82\xC4\x82\xC3\x84\xC4\xB9\xC4\x86\xC3\x87\xC4\x8C\xC3\x89\xC4\x98"
        "\xC3\x8B\xC4\x9A\xC3\x8D\xC3\x8E\xC4\x8E"
        "\xC4\x90\xC5\x83\xC5\x87\xC3\x93\xC3\x94\xC5\x90\xC3\x96\xC3\x97\xC5\x98\xC5\xAE\xC3\x9A"
        "\xC5\xB0\xC3\x9C\xC3\x9D\xC5\xA2\xC3\x9F"
        "\xC5\x95\xC3\xA1\xC3\xA2\xC4\x83\xC3\xA4\xC4\xBA\xC4\x87\xC3\xA7\xC4\x8D\xC3\xA9\xC4\x99"
        "\xC3\xAB\xC4\x9B\xC3\xAD\xC3\xAE\xC4\x8F"
        "\xC4\x91\xC5\x84\xC5\x88\xC3\xB3\xC3\xB4\xC5\x91\xC3\xB6\xC3\xB7\xC5\x99\xC5\xAF\xC3\xBA"
        "\xC5\xB1\xC3\xBC\xC3\xBD\xC5\xA3\xCB\x99";
    EXPECT_EQ(DecodeFileText(bytes), expected);
}

// Text that only looks like UTF-8 in part is decoded as Windows-1250 as a whole, so no line of a
// Windows file keeps stray bytes.
TEST(DecodeFileText, MalformedUtf8IsReadAsWindows1250) {
    struct Case {
        const char* bytes;
        const char* text;
    };
    const Case cases[] = {
        {"zv\xFDrazn\xEC", "zvýrazně"},  // plain Windows-1250
        {"\xC3\xA9 a \xE9", "Ă© a é"},   // valid pair, then a lone high byte
        {"\xC0\xAF", "ŔŻ"},              // overlong "/"
        {"\xED\xA0\x80", "í\xC2\xA0€"},  // a surrogate
        {"\xE2\x82", "â‚"},              // cut short at the end
    };
    for (const Case& c : cases) EXPECT_EQ(DecodeFileText(c.bytes), c.text) << c.bytes;
}

}  // namespace
}  // namespace ferrolyt
