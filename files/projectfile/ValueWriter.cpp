/*
 * Appends values to one growing byte string, so the order of the calls is the order of the values
 * in the output. Each write method picks a tag from the value, puts it first and then adds the
 * payload. Text is normalised through UTF-16 and back before its form is chosen, so the lengths
 * compared and written are those of well-formed text.
 */
#include "projectfile/ValueWriter.h"

#include <algorithm>
#include <limits>

#include "projectfile/ExtendedReal.h"
#include "projectfile/UnicodeText.h"
#include "projectfile/ValueTags.h"

namespace ferrolyt {
namespace {

constexpr std::size_t kShortTextLimit = 255;

bool IsAscii(std::string_view text) {
    return std::all_of(text.begin(), text.end(),
                       [](char c) { return static_cast<unsigned char>(c) < 0x80; });
}

}  // namespace

void ValueWriter::PutTag(std::uint8_t tag) {
    bytes_.push_back(static_cast<char>(tag));
}

void ValueWriter::PutLittleEndian(std::uint64_t value, int byteCount) {
    // The lowest byte goes first: 300 is 0x012C and becomes 2C 01 in two bytes.
    for (int i = 0; i < byteCount; ++i) bytes_.push_back(static_cast<char>(value >> (8 * i)));
}

void ValueWriter::WriteInteger(std::int32_t value) {
    // Two's complement bits of the value, of which the low 1, 2 or 4 bytes are written.
    const auto bits = static_cast<std::uint64_t>(static_cast<std::int64_t>(value));
    // The ranges are tried from the narrowest up, so 127 takes one byte, while 128 and -129 take
    // two.
    if (value >= std::numeric_limits<std::int8_t>::min() &&
        value <= std::numeric_limits<std::int8_t>::max()) {
        PutTag(static_cast<std::uint8_t>(ValueTag::Int8));
        PutLittleEndian(bits, 1);
    } else if (value >= std::numeric_limits<std::int16_t>::min() &&
               value <= std::numeric_limits<std::int16_t>::max()) {
        PutTag(static_cast<std::uint8_t>(ValueTag::Int16));
        PutLittleEndian(bits, 2);
    } else {
        PutTag(static_cast<std::uint8_t>(ValueTag::Int32));
        PutLittleEndian(bits, 4);
    }
}

void ValueWriter::WriteBoolean(bool value) {
    PutTag(static_cast<std::uint8_t>(value ? ValueTag::True : ValueTag::False));
}

void ValueWriter::WriteReal(double value) {
    PutTag(static_cast<std::uint8_t>(ValueTag::Extended));
    for (std::uint8_t byte : EncodeExtended(value)) bytes_.push_back(static_cast<char>(byte));
}

void ValueWriter::WriteString(std::string_view text) {
    const std::u16string units = Utf8ToUtf16(text);
    // The same text as well-formed UTF-8 (unchanged unless `text` held stray bytes).
    const std::string utf8 = Utf16ToUtf8(units);
    // A tie goes to UTF-16: "é" is two bytes either way and gets tag 18, while "aé" is three bytes
    // against four and gets tag 20.
    if (utf8.size() < 2 * units.size()) {
        if (!IsAscii(utf8)) {
            PutTag(static_cast<std::uint8_t>(ValueTag::Utf8));
            PutLittleEndian(utf8.size(), 4);
        } else if (utf8.size() <= kShortTextLimit) {
            PutTag(static_cast<std::uint8_t>(ValueTag::ShortAscii));
            PutLittleEndian(utf8.size(), 1);
        } else {
            PutTag(static_cast<std::uint8_t>(ValueTag::LongAscii));
            PutLittleEndian(utf8.size(), 4);
        }
        // The length above was taken from `utf8`, so `text` must not be appended in its place:
        // each stray byte in it has grown to three.
        bytes_ += utf8;
        return;
    }
    PutTag(static_cast<std::uint8_t>(ValueTag::Utf16));
    // This counts code units, not bytes; the payload is twice as long.
    PutLittleEndian(units.size(), 4);
    for (char16_t unit : units) PutLittleEndian(unit, 2);
}

}  // namespace ferrolyt
