#include "projectfile/ExtendedReal.h"

#include <bit>
#include <cstddef>

namespace ferrolyt {
namespace {

constexpr std::uint64_t kSignBit = std::uint64_t{1} << 63;
constexpr int kFractionBits = 52;  // stored fraction bits of a double
constexpr std::uint64_t kFractionMask = (std::uint64_t{1} << kFractionBits) - 1;
constexpr std::uint64_t kQuietNanBit = std::uint64_t{1} << (kFractionBits - 1);
constexpr int kDoubleExponentAll = 0x7FF;
constexpr int kDoubleBias = 1023;
constexpr int kDoubleMinExponent = -1022;  // of the smallest normal double

constexpr std::uint64_t kIntegerBit = std::uint64_t{1} << 63;
constexpr int kExtendedExponentAll = 0x7FFF;
constexpr int kExtendedBias = 16383;
// The significand bits an extended number holds beyond the 53 of a double.
constexpr int kExtraBits = 63 - kFractionBits;

ExtendedBytes Pack(bool negative, int biasedExponent, std::uint64_t significand) {
    ExtendedBytes bytes{};
    for (std::size_t i = 0; i < 8; ++i) {
        bytes[i] = static_cast<std::uint8_t>(significand >> (8 * i));
    }
    const unsigned top = (negative ? 0x8000U : 0U) | static_cast<unsigned>(biasedExponent);
    bytes[8] = static_cast<std::uint8_t>(top & 0xFFU);
    bytes[9] = static_cast<std::uint8_t>(top >> 8);
    return bytes;
}

double FromBits(bool negative, std::uint64_t magnitude) {
    return std::bit_cast<double>((negative ? kSignBit : 0) | magnitude);
}

// significand / 2^shift rounded to the nearest integer, ties to even.
std::uint64_t ShiftRightRounded(std::uint64_t significand, int shift) {
    if (shift > 64) return 0;  // below a quarter of the last place: nothing survives
    std::uint64_t kept = 0;
    std::uint64_t dropped = significand;
    std::uint64_t half = kIntegerBit;
    if (shift < 64) {
        kept = significand >> shift;
        dropped = significand & ((std::uint64_t{1} << shift) - 1);
        half = std::uint64_t{1} << (shift - 1);
    }
    if (dropped > half || (dropped == half && (kept & 1) != 0)) ++kept;
    return kept;
}

}  // namespace

ExtendedBytes EncodeExtended(double value) {
    const auto bits = std::bit_cast<std::uint64_t>(value);
    const bool negative = (bits & kSignBit) != 0;
    const int exponent = static_cast<int>((bits >> kFractionBits) & kDoubleExponentAll);
    const std::uint64_t fraction = bits & kFractionMask;

    if (exponent == kDoubleExponentAll) {  // infinity or NaN, payload in the top bits
        return Pack(negative, kExtendedExponentAll, kIntegerBit | (fraction << kExtraBits));
    }
    if (exponent == 0) {
        if (fraction == 0) return Pack(negative, 0, 0);
        // Subnormal: fraction · 2^-1074. Normalise it so that its leading one is the integer bit.
        const int shift = std::countl_zero(fraction);
        const int unbiased = 63 - shift + (kDoubleMinExponent - kFractionBits);
        return Pack(negative, unbiased + kExtendedBias, fraction << shift);
    }
    return Pack(negative, exponent - kDoubleBias + kExtendedBias,
                kIntegerBit | (fraction << kExtraBits));
}

std::optional<double> DecodeExtended(std::span<const std::uint8_t, 10> bytes) {
    std::uint64_t significand = 0;
    for (std::size_t i = 0; i < 8; ++i) {
        significand |= static_cast<std::uint64_t>(bytes[i]) << (8 * i);
    }
    const unsigned top = static_cast<unsigned>(bytes[8]) | (static_cast<unsigned>(bytes[9]) << 8);
    const bool negative = (top & 0x8000U) != 0;
    const int biased = static_cast<int>(top & 0x7FFFU);
    const bool integerBit = (significand & kIntegerBit) != 0;

    if (biased == kExtendedExponentAll) {
        if (!integerBit) return std::nullopt;  // pseudo-infinity or pseudo-NaN
        const std::uint64_t infinity = std::uint64_t{kDoubleExponentAll} << kFractionBits;
        if ((significand << 1) == 0) return FromBits(negative, infinity);
        // The payload's top 52 bits; a NaN whose payload sits only in the low bits must not turn
        // into an infinity, so it becomes the quiet NaN.
        const std::uint64_t payload = (significand << 1) >> (kExtraBits + 1);
        return FromBits(negative, infinity | (payload != 0 ? payload : kQuietNanBit));
    }
    if (biased != 0 && !integerBit) return std::nullopt;  // unnormal

    // Exponent 0 (denormals and pseudo-denormals) scales like exponent 1.
    const int unbiased = (biased == 0 ? 1 : biased) - kExtendedBias;
    if (unbiased > kDoubleBias) {
        return FromBits(negative, std::uint64_t{kDoubleExponentAll} << kFractionBits);
    }
    if (unbiased >= kDoubleMinExponent) {
        // 53 significant bits with the leading one at 2^52; a carry out of the rounding lands in
        // the exponent field (up to the infinity's bits), exactly as the value grows.
        const std::uint64_t mantissa = ShiftRightRounded(significand, kExtraBits);
        const auto exponentField = static_cast<std::uint64_t>(unbiased + kDoubleBias - 1);
        return FromBits(negative, (exponentField << kFractionBits) + mantissa);
    }
    // Subnormal or zero: the value in units of 2^-1074, rounded once. A result of 2^52 units is the
    // smallest normal double, whose bits are exactly those.
    const int shift = kDoubleMinExponent - unbiased + kExtraBits;
    return FromBits(negative, ShiftRightRounded(significand, shift));
}

}  // namespace ferrolyt
