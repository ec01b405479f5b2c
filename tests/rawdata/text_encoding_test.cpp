// Files arrive as UTF-8 or, from Windows machines, in Windows-1250.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "rawdata/TextEncoding.h"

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
    EXPECT_EQ(DecodeFileText("\xEF\xBB\xBF"
                             "d\xC3\xA9lka"),
              "délka");  // the mark goes
    EXPECT_EQ(DecodeFileText("\x8A\xED\xF8"
                             "e \x80 \x81"),
              "Šíře € \uFFFD");
}

}  // namespace
}  // namespace ferrolyt
