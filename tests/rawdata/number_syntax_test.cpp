// The syntax of a raw-data line, and numbers read back from their shown texts.
#include <gtest/gtest.h>

#include <cmath>
#include <optional>
#include <string>
#include <vector>

#include "rawdata/NumberSyntax.h"

namespace ferrolyt {
namespace {

struct LineCase {
    std::string line;
    std::optional<double> value;  // empty: the line is invalid
};

TEST(ReadRawDataLine, AcceptsExactlyTheRealNumberSyntax) {
    const std::vector<LineCase> cases = {
        {"1", 1.0},
        {"2,5", 2.5},  // a decimal comma reads as a point
        {"  -3E2", -300.0},
        {"+4.25e-1", 0.425},
        {"7E+3", 7000.0},
        {"", 0.0},  // an empty line stands for 0
        {"-0", -0.0},
        {"1,000.5", std::nullopt},  // the comma becomes a point and a second point follows
        {"1,5,0", std::nullopt},    // only the first comma is a decimal point
        {"2.5 ", std::nullopt},     // a trailing blank
        {" ", std::nullopt},        // blanks alone are not an empty line
        {"\t1", std::nullopt},      // only blanks may lead
        {".5", std::nullopt},
        {"5.", std::nullopt},
        {"1E", std::nullopt},
        {"1E+", std::nullopt},
        {"--1", std::nullopt},
        {"1 000", std::nullopt},
        {"0x10", std::nullopt},
        {"inf", std::nullopt},
        {"nan", std::nullopt},
        {"1E999", std::nullopt},  // beyond the range of a double
        {"1E-400", 0.0},          // below its smallest magnitude: the nearest value
        {"4.9E-324", 4.9406564584124654e-324},
        {"1.7976931348623157E308", 1.7976931348623157e308},
    };
    for (const LineCase& c : cases) {
        const std::optional<double> value = ReadRawDataLine(c.line);
        ASSERT_EQ(value.has_value(), c.value.has_value()) << "«" << c.line << "»";
        if (c.value) {
            EXPECT_EQ(*value, *c.value) << "«" << c.line << "»";
            EXPECT_EQ(std::signbit(*value), std::signbit(*c.value)) << "«" << c.line << "»";
        }
    }
}

TEST(SixDigitValue, IsTheValueOfItsShownText) {
    EXPECT_EQ(SixDigitValue(1.2345678), 1.23457);
    EXPECT_EQ(SixDigitValue(-300.0), -300.0);
    EXPECT_EQ(ValueOfShownText(""), 0.0);  // a median that was never reached
}

}  // namespace
}  // namespace ferrolyt
