// The program's one number grammar: what every field, file and raw-data line reads as a number.
#include <gtest/gtest.h>

#include <cfenv>
#include <clocale>
#include <cmath>
#include <cstdint>
#include <limits>
#include <optional>
#include <string>

#include "texts/NumberText.h"

namespace ferrolyt {
namespace {

struct RealCase {
    const char* text;
    std::optional<double> strict;    // fields, files
    std::optional<double> platform;  // the integration window's tolerance
    std::optional<double> rawData;   // a raw-data line (first comma as point)
};
constexpr std::optional<double> kNone = std::nullopt;

TEST(NumberText, RealTextsInEachGrammar) {
    // Below the normal range a text gives the nearest subnormal, below every double zero.
    const RealCase cases[] = {
        {"2.5E3", 2500.0, 2500.0, 2500.0},
        {"2.277E-2", 0.02277, 0.02277, 0.02277},
        {"  +7", 7.0, 7.0, 7.0},
        {"-0.1", -0.1, -0.1, -0.1},
        {"1e-7", 1e-7, 1e-7, 1e-7},
        {"1E-310", 1e-310, 1e-310, 1e-310},
        {"1E-400", 0.0, 0.0, 0.0},
        {"4.9E-324", 4.9406564584124654e-324, 4.9406564584124654e-324, 4.9406564584124654e-324},
        {"1.7976931348623157E308", 1.7976931348623157e308, 1.7976931348623157e308,
         1.7976931348623157e308},
        {"1E400", kNone, kNone, kNone},
        {"0,6", kNone, kNone, 0.6},
        {"1,000.5", kNone, kNone, kNone},  // the comma becomes a point and a second point follows
        {"1,5,0", kNone, kNone, kNone},    // only the first comma is a decimal point
        {".5", kNone, 0.5, kNone},
        {"5.", kNone, 5.0, kNone},
        {"5 ", kNone, 5.0, kNone},
        {"", kNone, kNone, kNone},
        {" ", kNone, kNone, kNone},
        {".", kNone, kNone, kNone},
        {"\t1", kNone, kNone, kNone},  // only blanks may lead
        {"1E", kNone, kNone, kNone},
        {"1e+", kNone, kNone, kNone},
        {"E5", kNone, kNone, kNone},
        {"--1", kNone, kNone, kNone},
        {"1 000", kNone, kNone, kNone},
        {"0x10", kNone, kNone, kNone},
        {"nan", kNone, kNone, kNone},
        {"inf", kNone, kNone, kNone},
    };
    for (const RealCase& c : cases) {
        EXPECT_EQ(ParseRealText(c.text), c.strict) << '"' << c.text << '"';
        EXPECT_EQ(ParseRealText(c.text, {.platformFloat = true}), c.platform)
            << '"' << c.text << '"';
        EXPECT_EQ(ParseRealText(c.text, {.firstCommaIsPoint = true}), c.rawData)
            << '"' << c.text << '"';
        // The extended reader takes the same texts (1E400 is within its range).
        if (std::string(c.text) != "1E400") {
            EXPECT_EQ(ParseExtendedText(c.text).has_value(), c.strict.has_value()) << c.text;
        }
    }
    EXPECT_TRUE(std::signbit(*ParseRealText("-0")));
    EXPECT_EQ(ParseExtendedText("1E4000"), 1E4000L);  // within the extended range
}

TEST(NumberText, IntegerTextsInThePlatformGrammar) {
    struct Case {
        const char* text;
        std::optional<std::int32_t> value;
    };
    const Case cases[] = {
        {"32", 32},
        {" -5", -5},
        {"+300", 300},
        {"2147483647", 2147483647},
        {"-2147483648", std::numeric_limits<std::int32_t>::min()},
        {"2147483648", std::nullopt},
        {"99999999999999999999", std::nullopt},
        {"$20", 32},
        {"$FF", 255},
        {"x1f", 31},
        {"0x10", 16},
        {"-$10", -16},
        {"$FFFFFFFF", -1},  // 32 bits taken as two's complement
        {"$100000000", std::nullopt},
        {"$", std::nullopt},
        {"$G", std::nullopt},
        {"1E2", std::nullopt},  // the integer edits take "E" but an exponent is no integer
        {"2.0", std::nullopt},
        {"", std::nullopt},
        {"12 ", std::nullopt},
        {"-", std::nullopt},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(ParseIntegerText(c.text), c.value) << '"' << c.text << '"';
    }
}

TEST(NumberText, DoesNotDependOnTheProcessLocaleNorTouchTheFloatingPointFlags) {
    // A Czech locale writes a decimal comma; a point must still be a point.
    if (std::setlocale(LC_NUMERIC, "cs_CZ.UTF-8") == nullptr) {
        GTEST_SKIP() << "no Czech locale installed";
    }
    std::feclearexcept(FE_ALL_EXCEPT);
    EXPECT_EQ(ParseRealText("1.5"), 1.5);
    EXPECT_EQ(ParseRealText("2.5E-400"), 0.0);  // underflow and inexact on the way
    EXPECT_EQ(ParseExtendedText("0.1", {.platformFloat = true}), 0.1L);
    EXPECT_EQ(ParseRealText("1,5"), std::nullopt);
    EXPECT_EQ(std::fetestexcept(FE_ALL_EXCEPT), 0);
    std::setlocale(LC_NUMERIC, "C");
}

TEST(NumberText, FirstCommaAsPoint) {
    EXPECT_EQ(WithFirstCommaAsPoint("1,000,5"), "1.000,5");
    EXPECT_EQ(WithFirstCommaAsPoint("12"), "12");
}

}  // namespace
}  // namespace ferrolyt
