/*
 * Decodes a run of tagged values from a byte string: every value starts with a one-byte tag that
 * fixes its kind, followed by a payload in little-endian order. Each typed reader takes the tag
 * first, derives the payload's width from it, then takes that many bytes, so calls must follow the
 * order in which the values were stored. The first failure is kept in failure_ and stops all
 * further taking; from then on the readers return zero, false or an empty string.
 */
#include "projectfile/ValueReader.h"

#include <algorithm>
#include <array>

#include "projectfile/ExtendedReal.h"
#include "projectfile/UnicodeText.h"
#include "projectfile/ValueTags.h"
#include "texts/TextEncoding.h"

namespace ferrolyt {
namespace {

constexpr std::uint8_t TagByte(ValueTag tag) {
    return static_cast<std::uint8_t>(tag);
}

// The two's complement value of the low `byteCount` bytes of `bits`.
std::int32_t SignExtend(std::uint64_t bits, int byteCount) {
    // Moves the value's sign bit up to bit 63, so the arithmetic shift back copies it downwards:
    // one byte 0xFE is shifted by 56 and returns as -2. A byteCount of 0 would shift by 64, which
    // is undefined.
    const int shift = 64 - 8 * byteCount;
    return static_cast<std::int32_t>(static_cast<std::int64_t>(bits << shift) >> shift);
}

}  // namespace

void ValueReader::Fail(ValueReadError error) {
    // Later errors must not replace the first one, whose valueStart_ is the offset of the tag it
    // belongs to.
    if (!failure_) failure_ = ValueReadFailure{error, valueNumber_, valueStart_};
}

std::optional<std::string_view> ValueReader::Take(std::size_t count) {
    if (failure_) return std::nullopt;
    // Comparing with the remainder avoids the overflow that position_ + count could have with a
    // huge stored length.
    if (count > bytes_.size() - position_) {
        Fail(ValueReadError::EndOfData);
        return std::nullopt;
    }
    const std::string_view taken = bytes_.substr(position_, count);
    position_ += count;
    return taken;
}

std::optional<std::uint64_t> ValueReader::TakeLittleEndian(int byteCount) {
    const auto taken = Take(static_cast<std::size_t>(byteCount));
    if (!taken) return std::nullopt;
    std::uint64_t value = 0;
    for (int i = 0; i < byteCount; ++i) {
        // Without the step through unsigned char, a byte from 0x80 up could sign-extend and set
        // every higher bit.
        value |= static_cast<std::uint64_t>(static_cast<unsigned char>((*taken)[i])) << (8 * i);
    }
    return value;
}

std::optional<std::uint8_t> ValueReader::TakeTag() {
    if (failure_) return std::nullopt;
    // Recorded before the tag is taken, so an error in the payload still points at the start of
    // its value.
    valueStart_ = position_;
    const auto tag = TakeLittleEndian(1);
    if (!tag) return std::nullopt;
    return static_cast<std::uint8_t>(*tag);
}

std::int32_t ValueReader::ReadInteger() {
    const auto tag = TakeTag();
    if (!tag) return 0;
    int byteCount = 0;
    if (*tag == TagByte(ValueTag::Int8)) {
        byteCount = 1;
    } else if (*tag == TagByte(ValueTag::Int16)) {
        byteCount = 2;
    } else if (*tag == TagByte(ValueTag::Int32)) {
        byteCount = 4;
    } else {
        Fail(ValueReadError::WrongKind);
        return 0;
    }
    const auto bits = TakeLittleEndian(byteCount);
    // A failed read and a stored zero both give 0; failure_ alone tells them apart.
    return bits ? SignExtend(*bits, byteCount) : 0;
}

bool ValueReader::ReadBoolean() {
    const auto tag = TakeTag();
    if (!tag) return false;
    if (*tag == TagByte(ValueTag::True)) return true;
    if (*tag != TagByte(ValueTag::False)) Fail(ValueReadError::WrongKind);
    return false;
}

double ValueReader::ReadReal() {
    const auto tag = TakeTag();
    if (!tag) return 0.0;
    if (*tag != TagByte(ValueTag::Extended)) {
        Fail(ValueReadError::WrongKind);
        return 0.0;
    }
    const auto taken = Take(10);
    if (!taken) return 0.0;
    std::array<std::uint8_t, 10> bytes{};
    std::transform(taken->begin(), taken->end(), bytes.begin(),
                   [](char c) { return static_cast<std::uint8_t>(c); });
    const auto value = DecodeExtended(bytes);
    if (!value) {
        Fail(ValueReadError::InvalidReal);
        return 0.0;
    }
    return *value;
}

std::string ValueReader::ReadString() {
    const auto tag = TakeTag();
    if (!tag) return {};
    if (*tag == TagByte(ValueTag::Utf16)) {
        const auto count = TakeLittleEndian(4);
        // The stored count is in 16-bit units, so 3 units take 6 bytes.
        const auto taken = count ? Take(2 * static_cast<std::size_t>(*count)) : std::nullopt;
        if (!taken) return {};
        std::u16string units(taken->size() / 2, u'\0');
        for (std::size_t i = 0; i < units.size(); ++i) {
            const auto low = static_cast<unsigned char>((*taken)[2 * i]);
            const auto high = static_cast<unsigned char>((*taken)[2 * i + 1]);
            units[i] = static_cast<char16_t>(low | (high << 8));
        }
        return Utf16ToUtf8(units);
    }
    int lengthBytes = 0;
    if (*tag == TagByte(ValueTag::ShortAscii)) {
        lengthBytes = 1;
    } else if (*tag == TagByte(ValueTag::LongAscii) || *tag == TagByte(ValueTag::Utf8)) {
        lengthBytes = 4;
    } else {
        Fail(ValueReadError::WrongKind);
        return {};
    }
    const auto length = TakeLittleEndian(lengthBytes);
    const auto taken = length ? Take(static_cast<std::size_t>(*length)) : std::nullopt;
    if (!taken) return {};
    // The tag chose only the width of the length, not the encoding: a lone byte 0xE8 under any of
    // these tags is decoded as "č".
    std::string text(*taken);
    // Well-formed UTF-8 (which pure ASCII is) stays as it is, byte-order mark and all.
    return IsValidUtf8(text) ? text : DecodeFileText(std::move(text));
}

}  // namespace ferrolyt
