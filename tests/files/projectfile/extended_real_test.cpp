// The 80-bit reals of the results file: exact encoding of every double, correctly rounded
// decoding, and the encodings that are no number.
#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <limits>
#include <random>

#include "projectfile/ExtendedReal.h"

namespace ferrolyt {
namespace {

constexpr double kInfinity = std::numeric_limits<double>::infinity();

ExtendedBytes Bytes(int sign, int exponent, std::uint64_t significand) {
    ExtendedBytes bytes{};
    for (std::size_t i = 0; i < 8; ++i)
        bytes[i] = static_cast<std::uint8_t>(significand >> (8 * i));
    const int top = (sign << 15) | exponent;
    bytes[8] = static_cast<std::uint8_t>(top & 0xFF);
    bytes[9] = static_cast<std::uint8_t>(top >> 8);
    return bytes;
}

std::uint64_t Bits(double value) {
    return std::bit_cast<std::uint64_t>(value);
}

// Reference encodings from tests/reference/results_file_extended.py (exact rational arithmetic).
struct EncodingCase {
    double value;
    ExtendedBytes bytes;
};
const EncodingCase kEncodings[] = {
    {0x1.0000000000000p+0, {0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x80, 0xFF, 0x3F}},
    {-0x1.4000000000000p+1, {0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0xA0, 0x00, 0xC0}},
    {0x1.999999999999ap-4, {0x00, 0xD0, 0xCC, 0xCC, 0xCC, 0xCC, 0xCC, 0xCC, 0xFB, 0x3F}},
    {0x1.2c00000000000p+8, {0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x96, 0x07, 0x40}},
    {0x1.fffffffffffffp+1023, {0x00, 0xF8, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFE, 0x43}},
    {0x1.0000000000000p-1022, {0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x80, 0x01, 0x3C}},
    {0x0.0000000000001p-1022, {0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x80, 0xCD, 0x3B}},
    {0x0.0000000000003p-1022, {0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0xC0, 0xCE, 0x3B}},
    {0x0.fffffffffffffp-1022, {0x00, 0xF0, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0x00, 0x3C}},
    // Zeros, infinities and the quiet NaN keep their sign (composed from the layout by hand).
    {0.0, {0, 0, 0, 0, 0, 0, 0, 0, 0x00, 0x00}},
    {-0.0, {0, 0, 0, 0, 0, 0, 0, 0, 0x00, 0x80}},
    {kInfinity, {0, 0, 0, 0, 0, 0, 0, 0x80, 0xFF, 0x7F}},
    {-kInfinity, {0, 0, 0, 0, 0, 0, 0, 0x80, 0xFF, 0xFF}},
};

TEST(ExtendedRealTest, EncodesDoublesExactly) {
    for (const EncodingCase& c : kEncodings) {
        EXPECT_EQ(EncodeExtended(c.value), c.bytes) << std::hexfloat << c.value;
    }
    const ExtendedBytes nan = EncodeExtended(std::numeric_limits<double>::quiet_NaN());
    EXPECT_EQ(nan, Bytes(0, 0x7FFF, 0xC000000000000000ULL));
}

// Every double comes back bit for bit: zeros, negatives, the whole subnormal range, the largest
// values, infinities and NaN payloads.
TEST(ExtendedRealTest, EveryDoubleRoundTripsBitForBit) {
    std::vector<double> values = {0.0,
                                  -0.0,
                                  1.0,
                                  -1.0,
                                  0.1,
                                  1e-300,
                                  -1e300,
                                  kInfinity,
                                  -kInfinity,
                                  std::numeric_limits<double>::max(),
                                  -std::numeric_limits<double>::max(),
                                  std::numeric_limits<double>::min(),
                                  std::numeric_limits<double>::denorm_min(),
                                  -std::numeric_limits<double>::denorm_min()};
    for (std::uint64_t fraction = 1; fraction < (std::uint64_t{1} << 52); fraction <<= 1) {
        values.push_back(std::bit_cast<double>(fraction));          // each subnormal binade
        values.push_back(std::bit_cast<double>(fraction * 3 - 1));  // with more bits set
    }
    std::mt19937_64 random(20240611);
    for (int i = 0; i < 20000; ++i) {
        const double value = std::bit_cast<double>(random());
        if (!std::isnan(value)) values.push_back(value);
    }
    for (double value : values) {
        const auto decoded = DecodeExtended(EncodeExtended(value));
        ASSERT_TRUE(decoded.has_value()) << std::hexfloat << value;
        EXPECT_EQ(Bits(*decoded), Bits(value)) << std::hexfloat << value;
    }
    // A NaN stays a NaN with its sign and payload.
    const double payloadNan = std::bit_cast<double>(0xFFF4000000000123ULL);
    EXPECT_EQ(Bits(*DecodeExtended(EncodeExtended(payloadNan))), Bits(payloadNan));
}

// Reference values from tests/reference/results_file_extended.py (Python's correctly rounded
// division of exact rationals).
struct DecodingCase {
    int sign;
    int exponent;
    std::uint64_t significand;
    double nearest;
};
const DecodingCase kDecodings[] = {
    {0, 0x3FFF, 0x8000000000000400ULL, 0x1.0000000000000p+0},
    {0, 0x3FFF, 0x8000000000000C00ULL, 0x1.0000000000002p+0},
    {0, 0x3FFF, 0x8000000000000401ULL, 0x1.0000000000001p+0},
    {1, 0x3FFF, 0x80000000000003FFULL, -0x1.0000000000000p+0},
    {0, 0x43FE, 0xFFFFFFFFFFFFFC00ULL, kInfinity},
    {0, 0x43FE, 0xFFFFFFFFFFFFFBFFULL, 0x1.fffffffffffffp+1023},
    {1, 0x43FF, 0x8000000000000000ULL, -kInfinity},
    {0, 0x3C01, 0xFFFFFFFFFFFFFFFFULL, 0x1.0000000000000p-1021},
    {0, 0x3C00, 0xFFFFFFFFFFFFFFFFULL, 0x1.0000000000000p-1022},
    {0, 0x3C00, 0xC000000000000000ULL, 0x0.c000000000000p-1022},
    {0, 0x3BCD, 0x8000000000000000ULL, 0x0.0000000000001p-1022},
    {0, 0x3BCC, 0x8000000000000000ULL, 0x0.0p+0},
    {0, 0x3BCC, 0x8000000000000001ULL, 0x0.0000000000001p-1022},
    {1, 0x3BCD, 0xC000000000000000ULL, -0x0.0000000000002p-1022},
    {0, 0x3BCE, 0xA000000000000000ULL, 0x0.0000000000002p-1022},
    {0, 0x3BCB, 0xFFFFFFFFFFFFFFFFULL, 0x0.0p+0},
    {0, 0x3BE5, 0x8123456789ABCDEFULL, 0x0.000000102468bp-1022},
    {1, 0x4063, 0xDEADBEEFCAFEF00DULL, -0x1.bd5b7ddf95fdep+100},
    {0, 0x3E0B, 0x9E3779B97F4A7C15ULL, 0x1.3c6ef372fe950p-500},
};

TEST(ExtendedRealTest, RoundsToTheNearestDoubleTiesToEven) {
    for (const DecodingCase& c : kDecodings) {
        const auto decoded = DecodeExtended(Bytes(c.sign, c.exponent, c.significand));
        ASSERT_TRUE(decoded.has_value());
        EXPECT_EQ(Bits(*decoded), Bits(c.nearest))
            << std::hex << c.exponent << " " << c.significand << std::hexfloat << " got "
            << *decoded << " want " << c.nearest;
    }
}

TEST(ExtendedRealTest, FormsBeyondADoubleHaveADefinedReading) {
    // Far beyond the double range: infinity; far below: a zero, each of its sign.
    EXPECT_EQ(*DecodeExtended(Bytes(0, 0x7FFE, 0x8000000000000000ULL)), kInfinity);
    EXPECT_EQ(Bits(*DecodeExtended(Bytes(1, 0x0001, 0xFFFFFFFFFFFFFFFFULL))), Bits(-0.0));
    // Denormals and pseudo-denormals are far below the smallest double.
    EXPECT_EQ(Bits(*DecodeExtended(Bytes(0, 0, 0x0000000000000001ULL))), Bits(0.0));
    EXPECT_EQ(Bits(*DecodeExtended(Bytes(1, 0, 0x8000000000000000ULL))), Bits(-0.0));
    // A NaN whose payload lies only below a double's reach stays a NaN.
    EXPECT_TRUE(std::isnan(*DecodeExtended(Bytes(0, 0x7FFF, 0x8000000000000001ULL))));
}

TEST(ExtendedRealTest, UndefinedEncodingsAreNoNumber) {
    // Unnormals (integer bit clear under a normal exponent), pseudo-zero, pseudo-infinity and
    // pseudo-NaN.
    EXPECT_FALSE(DecodeExtended(Bytes(0, 0x3FFF, 0x4000000000000000ULL)).has_value());
    EXPECT_FALSE(DecodeExtended(Bytes(1, 0x0001, 0x0000000000000000ULL)).has_value());
    EXPECT_FALSE(DecodeExtended(Bytes(0, 0x7FFF, 0x0000000000000000ULL)).has_value());
    EXPECT_FALSE(DecodeExtended(Bytes(0, 0x7FFF, 0x4000000000000000ULL)).has_value());
}

// Where the host's long double is this very format (x86), its conversions are a second, independent
// judge: the hardware converts exactly on widening and rounds to nearest on narrowing.
TEST(ExtendedRealTest, AgreesWithTheHostsExtendedFormat) {
    if constexpr (std::numeric_limits<long double>::digits != 64 ||
                  std::numeric_limits<long double>::max_exponent != 16384) {
        GTEST_SKIP() << "long double is not the 80-bit extended format here";
    } else {
        std::mt19937_64 random(7);
        for (int i = 0; i < 20000; ++i) {
            const double value = std::bit_cast<double>(random());
            if (std::isnan(value)) continue;
            const long double wide = value;
            ExtendedBytes host{};
            std::memcpy(host.data(), &wide, host.size());
            EXPECT_EQ(EncodeExtended(value), host) << std::hexfloat << value;
        }
        for (int i = 0; i < 20000; ++i) {
            // Exponents around the whole double range and beyond it on both sides.
            const int exponent = 0x3FFF - 1100 + static_cast<int>(random() % 2200);
            const ExtendedBytes bytes =
                Bytes(static_cast<int>(random() & 1), exponent, random() | (1ULL << 63));
            long double wide = 0;
            std::memcpy(&wide, bytes.data(), bytes.size());
            const auto decoded = DecodeExtended(bytes);
            ASSERT_TRUE(decoded.has_value());
            EXPECT_EQ(Bits(*decoded), Bits(static_cast<double>(wide))) << std::hexfloat << wide;
        }
    }
}

}  // namespace
}  // namespace ferrolyt
