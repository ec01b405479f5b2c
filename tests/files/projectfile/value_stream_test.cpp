// The typed values of the results file: which tag each value gets, and reading untrusted bytes.
#include <gtest/gtest.h>

#include <limits>
#include <string>

#include "projectfile/ValueReader.h"
#include "projectfile/ValueWriter.h"

namespace ferrolyt {
namespace {

std::string Hex(const std::string& bytes) {
    static const char* digits = "0123456789ABCDEF";
    std::string hex;
    for (char c : bytes) {
        const auto byte = static_cast<unsigned char>(c);
        if (!hex.empty()) hex += ' ';
        hex += digits[byte >> 4];
        hex += digits[byte & 0xF];
    }
    return hex;
}

// Bytes from a list of numbers, as the tag table describes them.
std::string B(std::initializer_list<int> bytes) {
    std::string out;
    for (int byte : bytes) out.push_back(static_cast<char>(byte));
    return out;
}

TEST(ValueWriterTest, IntegersTakeTheSmallestForm) {
    struct Case {
        std::int32_t value;
        std::string bytes;
    };
    const Case cases[] = {
        {0, B({2, 0x00})},
        {40, B({2, 0x28})},  // a year 40: one byte
        {-1, B({2, 0xFF})},
        {127, B({2, 0x7F})},
        {-128, B({2, 0x80})},
        {128, B({3, 0x80, 0x00})},
        {300, B({3, 0x2C, 0x01})},  // a year 300: two bytes
        {-129, B({3, 0x7F, 0xFF})},
        {32767, B({3, 0xFF, 0x7F})},
        {-32768, B({3, 0x00, 0x80})},
        {32768, B({4, 0x00, 0x80, 0x00, 0x00})},
        {-32769, B({4, 0xFF, 0x7F, 0xFF, 0xFF})},
        {std::numeric_limits<std::int32_t>::max(), B({4, 0xFF, 0xFF, 0xFF, 0x7F})},
        {std::numeric_limits<std::int32_t>::min(), B({4, 0x00, 0x00, 0x00, 0x80})},
    };
    for (const Case& c : cases) {
        ValueWriter writer;
        writer.WriteInteger(c.value);
        EXPECT_EQ(Hex(writer.Bytes()), Hex(c.bytes)) << c.value;
        ValueReader reader(writer.Bytes());
        EXPECT_EQ(reader.ReadInteger(), c.value);
        EXPECT_TRUE(reader.AtEnd());
        EXPECT_FALSE(reader.Failure().has_value());
    }
}

TEST(ValueWriterTest, BooleansAndReals) {
    ValueWriter writer;
    writer.WriteBoolean(true);
    writer.WriteBoolean(false);
    writer.WriteReal(1.0);
    EXPECT_EQ(Hex(writer.Bytes()), Hex(B({9, 8, 5, 0, 0, 0, 0, 0, 0, 0, 0x80, 0xFF, 0x3F})));
}

// UTF-8 when shorter than UTF-16, as ASCII (6 or 12) or not (20); otherwise UTF-16 (18).
TEST(ValueWriterTest, TextsTakeTheShorterEncoding) {
    struct Case {
        std::string text;
        std::string bytes;
    };
    const std::string ascii256(256, 'a');
    const Case cases[] = {
        {"", B({18, 0, 0, 0, 0})},
        {"Most", B({6, 4}) + "Most"},
        {"Most č. 5", B({20, 10, 0, 0, 0}) + "Most č. 5"},
        {std::string(255, 'x'), B({6, 0xFF}) + std::string(255, 'x')},
        {ascii256, B({12, 0x00, 0x01, 0, 0}) + ascii256},
        // Two bytes of UTF-8 against one code unit: not shorter, so UTF-16.
        {"ž", B({18, 1, 0, 0, 0, 0x7E, 0x01})},
        {"čč", B({18, 2, 0, 0, 0, 0x0D, 0x01, 0x0D, 0x01})},
        // Four bytes against a surrogate pair.
        {"\U0001F600", B({18, 2, 0, 0, 0, 0x3D, 0xD8, 0x00, 0xDE})},
        // A stray byte is no character: written as U+FFFD.
        {"a\xFF", B({18, 2, 0, 0, 0, 'a', 0, 0xFD, 0xFF})},
    };
    for (const Case& c : cases) {
        ValueWriter writer;
        writer.WriteString(c.text);
        EXPECT_EQ(Hex(writer.Bytes()), Hex(c.bytes)) << c.text;
    }
    for (const Case& c : cases) {
        ValueReader reader(c.bytes);
        const std::string expected = c.text == "a\xFF" ? "a\uFFFD" : c.text;
        EXPECT_EQ(reader.ReadString(), expected);
        EXPECT_TRUE(reader.AtEnd());
    }
}

TEST(ValueReaderTest, TakesEveryFormOfAText) {
    struct Case {
        std::string bytes;
        std::string text;
    };
    const Case cases[] = {
        // An 8-bit form that is not UTF-8 comes from the Czech Windows code page.
        {B({6, 4, 'M', 0xE8, 0x2E, '5'}), "Mč.5"},
        {B({12, 3, 0, 0, 0}) + "abc", "abc"},
        {B({20, 2, 0, 0, 0, 0xC5, 0xBE}), "ž"},
        {B({18, 2, 0, 0, 0, 'O', 0, 'K', 0}), "OK"},
        // A lone surrogate cannot be a character.
        {B({18, 2, 0, 0, 0, 0x00, 0xD8, 'x', 0}), "\uFFFDx"},
    };
    for (const Case& c : cases) {
        ValueReader reader(c.bytes);
        EXPECT_EQ(reader.ReadString(), c.text) << Hex(c.bytes);
        EXPECT_FALSE(reader.Failure().has_value());
    }
}

// Short or lying bytes are an early end, another tag is the wrong kind; nothing is read past the
// bytes, however large a length claims to be.
TEST(ValueReaderTest, RefusesWhatIsNotThere) {
    struct Case {
        const char* what;
        std::string bytes;
        int kind;  // 0 integer, 1 Boolean, 2 real, 3 text
        ValueReadError error;
    };
    const Case cases[] = {
        {"no bytes", "", 0, ValueReadError::EndOfData},
        {"short integer", B({3, 0x01}), 0, ValueReadError::EndOfData},
        {"short real", B({5, 0, 0, 0, 0, 0, 0, 0, 0x80, 0xFF}), 2, ValueReadError::EndOfData},
        {"short text", B({6, 5, 'a', 'b'}), 3, ValueReadError::EndOfData},
        {"huge UTF-16 count", B({18, 0xFF, 0xFF, 0xFF, 0xFF, 'a', 0}), 3,
         ValueReadError::EndOfData},
        {"huge UTF-8 length", B({20, 0xFF, 0xFF, 0xFF, 0x7F, 'a'}), 3, ValueReadError::EndOfData},
        {"short length", B({12, 1, 0}), 3, ValueReadError::EndOfData},
        {"real for an integer", B({5, 0, 0, 0, 0, 0, 0, 0, 0x80, 0xFF, 0x3F}), 0,
         ValueReadError::WrongKind},
        {"integer for a Boolean", B({2, 1}), 1, ValueReadError::WrongKind},
        {"Boolean for a real", B({9}), 2, ValueReadError::WrongKind},
        {"integer for a text", B({4, 0, 0, 0, 0}), 3, ValueReadError::WrongKind},
        {"unknown tag", B({7, 0}), 0, ValueReadError::WrongKind},
        {"unnormal real", B({5, 0, 0, 0, 0, 0, 0, 0, 0x40, 0xFF, 0x3F}), 2,
         ValueReadError::InvalidReal},
    };
    for (const Case& c : cases) {
        ValueReader reader(c.bytes);
        reader.BeginValue(17);
        switch (c.kind) {
            case 0:
                reader.ReadInteger();
                break;
            case 1:
                reader.ReadBoolean();
                break;
            case 2:
                reader.ReadReal();
                break;
            default:
                reader.ReadString();
        }
        ASSERT_TRUE(reader.Failure().has_value()) << c.what;
        EXPECT_EQ(reader.Failure()->error, c.error) << c.what;
        EXPECT_EQ(reader.Failure()->valueNumber, 17) << c.what;
    }
}

// The first failure is the one reported; later reads neither consume nor overwrite it.
TEST(ValueReaderTest, TheFirstFailureSticks) {
    const std::string bytes = B({2, 7, 9, 2, 5});
    ValueReader reader(bytes);
    reader.BeginValue(1);
    EXPECT_EQ(reader.ReadInteger(), 7);
    reader.BeginValue(2);
    reader.ReadInteger();  // a Boolean stands here
    reader.BeginValue(3);
    EXPECT_EQ(reader.ReadInteger(), 0);
    ASSERT_TRUE(reader.Failure().has_value());
    EXPECT_EQ(*reader.Failure(), (ValueReadFailure{ValueReadError::WrongKind, 2, 2}));
}

}  // namespace
}  // namespace ferrolyt
