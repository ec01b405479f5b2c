#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <span>

namespace ferrolyt {

// The 80-bit extended real of the results file, little-endian: eight bytes of significand whose
// bit 63 is the explicit integer bit, then two bytes holding the sign (bit 15) and the exponent
// biased by 16383 (bits 0..14). The value of a normal number is significand / 2^63 · 2^(e - 16383).
//
// Both directions work on the bits alone, never through the host's long double, so the file is the
// same on any machine and on any compiler.
using ExtendedBytes = std::array<std::uint8_t, 10>;

// Every double has an exact extended form. Subnormal doubles become normal extended numbers (the
// wider exponent reaches them); zeros, infinities and NaNs keep their sign, and a NaN its payload
// in the top bits of the significand.
ExtendedBytes EncodeExtended(double value);

// The double nearest to an extended value, ties to even, as a conversion under the default
// rounding mode gives it:
// - a value beyond the largest double becomes an infinity of its sign, one below the smallest
//   subnormal half-way point becomes a zero of its sign, and subnormal results are rounded once;
// - a pseudo-denormal (exponent 0 with the integer bit set) reads as the number it stands for;
// - a NaN keeps its sign and the top 52 bits of its payload (and stays a NaN);
// - the encodings that today's format leaves undefined are no number at all: an unnormal (integer
//   bit clear under an exponent of 1..32766) and a pseudo-infinity or pseudo-NaN (integer bit
//   clear under the exponent 32767). These give nothing, and the reader refuses them.
std::optional<double> DecodeExtended(std::span<const std::uint8_t, 10> bytes);

}  // namespace ferrolyt
