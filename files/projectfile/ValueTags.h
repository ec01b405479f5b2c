#pragma once

#include <cstdint>

namespace ferrolyt {

// The tag byte in front of every value of the results file, and what follows it. All multi-byte
// numbers are little-endian.
enum class ValueTag : std::uint8_t {
    Int8 = 2,        // 1 byte, signed
    Int16 = 3,       // 2 bytes, signed
    Int32 = 4,       // 4 bytes, signed
    Extended = 5,    // 10 bytes: an 80-bit extended real (ExtendedReal.h)
    ShortAscii = 6,  // 1-byte length n, n bytes below 0x80
    False = 8,       // nothing
    True = 9,        // nothing
    LongAscii = 12,  // 4-byte length n (more than 255), n bytes below 0x80
    Utf16 = 18,      // 4-byte count n, n UTF-16 code units (2n bytes)
    Utf8 = 20,       // 4-byte length n, n bytes of UTF-8
};

}  // namespace ferrolyt
