// Number texts: the columns of grids and files (point, blank sign place, half-up rounding of the
// exact binary value), the chart axis labels and the padded integer fields.
#include <gtest/gtest.h>

#include <cfenv>
#include <clocale>
#include <cmath>
#include <cstdint>
#include <limits>
#include <string>

#include "tessalib/tessalib.hpp"

namespace {

using Layout = std::string (*)(double);

// Compares the texts of the tessalib number functions with fixed strings, character by character,
// padding included. Most tests are tables in which a row pairs a double-to-string function with a
// value and its text, and ExpectTexts calls each row through the common pointer type. Functions
// with other signatures are called directly. Further tests cover the caller's floating-point state
// and a locale with a decimal comma; both outlive a test, so whoever changes them sets them back.
struct LayoutCase {
    const char* name;
    Layout layout;
    double value;
    const char* expected;
};

// Expands to two initialisers, the name as text and the function's address, so a row such as
// {LAYOUT(StrNa5), 0.1, "   0.1 "} fills all four fields of LayoutCase. The address must fit
// Layout exactly, which is why TiskPrv with its long double argument stays out of these tables.
#define LAYOUT(function) #function, &tessalib::function

void ExpectTexts(const std::initializer_list<LayoutCase>& cases) {
    for (const LayoutCase& row : cases) {
        // All rows share this one check, so the function name and value in the message are what
        // identify a failing row.
        EXPECT_EQ(row.layout(row.value), row.expected) << row.name << "(" << row.value << ")";
    }
}

constexpr double kNan = std::numeric_limits<double>::quiet_NaN();
constexpr double kInf = std::numeric_limits<double>::infinity();

// Zero and tiny negatives need care with the sign place. StrNaCarku4 writes -0.0 as " 0.00000"
// with a blank in front, but -0.000001, which rounds to zero, as "0.00000" without one.
// StrNaCarku5 keeps the blank for its tiny negatives.
TEST(NumberTexts, DocumentedExamplesAndEdges) {
    // Some layouts change form with magnitude: StrNaCarku3 writes 2.5 and 0.0 with ten decimals
    // but 0.000001234 with an exponent, and StrNaCarku4 turns 2000000000000 into " 2E12". StrNa5
    // right-aligns to six characters and adds a blank, so 0 becomes five blanks, the digit and one
    // more blank.
    ExpectTexts({
        {LAYOUT(StrNaCarku), 12345.678, " 1.23457E+04"},
        {LAYOUT(StrNaCarku), -0.0025, "-2.50000E-03"},
        {LAYOUT(StrNaCarku), 0.0, " 0.00000E+00"},
        {LAYOUT(StrNaCarku), -0.0, " 0.00000E+00"},
        {LAYOUT(StrNaCarku1), 12345.678, " 1.23457E+04"},
        {LAYOUT(StrNaCarku2), 12345.678, " 1.23E+04"},
        {LAYOUT(StrNaCarku6), 12345.678, " 1.2346E+04"},
        {LAYOUT(StrNaCarku3), 0.000001234, " 1.23400E-06"},
        {LAYOUT(StrNaCarku3), -0.000001234, "-1.23400E-06"},
        {LAYOUT(StrNaCarku3), 2.5, " 2.5000000000"},
        {LAYOUT(StrNaCarku3), 0.0, " 0.0000000000"},
        {LAYOUT(StrNaCarku4), -2.5, "-2.50000"},
        {LAYOUT(StrNaCarku4), -0.000001, "0.00000"},
        {LAYOUT(StrNaCarku4), -0.0, " 0.00000"},
        {LAYOUT(StrNaCarku4), 2000000000000.0, " 2E12"},
        {LAYOUT(StrNaCarku5), 0.123456789012, " 0.123456789"},
        {LAYOUT(StrNaCarku5), -0.0000000001, " 0.000000000"},
        {LAYOUT(StrNaCarku5), -0.0000000004, " 0.000000000"},
        {LAYOUT(StrNaCarku5), 10.0, " 10.000000000"},
        {LAYOUT(StrNa5), 0.0, "     0 "},
        {LAYOUT(StrNa5), -0.0, "     0 "},
        {LAYOUT(StrNa5), -1e-5, " -1E-5 "},
    });
}

// Computed by tests/reference/number_layouts.py from the exact binary values.
TEST(NumberTexts, HalvesRoundUpAndNearHalvesFollowTheirBinaryValue) {
    // A half is judged on the stored value. 1.125 is exact in binary and goes up to 1.13, while
    // 2.675 is stored slightly below the half and gives 2.67; 9.9951 carries over into 1.00E+01.
    // Negative values round by magnitude, so -1.125 gives -1.13. Significant digits are limited
    // before the decimals are filled with zeros: StrNaCarku4 keeps twelve, so 123456789012.345
    // ends in .00000 and 999999999999.999 becomes 1E12. StrNaCarku5 keeps nine, StrNaCarku3 and
    // StrNa5 fifteen.
    ExpectTexts({
        {LAYOUT(StrNaCarku), 1234565.0, " 1.23457E+06"},
        {LAYOUT(StrNaCarku), 2.0 / 3.0, " 6.66667E-01"},
        {LAYOUT(StrNaCarku), 0.1, " 1.00000E-01"},
        {LAYOUT(StrNaCarku), 9.999995, " 1.00000E+01"},
        {LAYOUT(StrNaCarku), 1.7976931348623157e308, " 1.79769E+308"},
        {LAYOUT(StrNaCarku), 4.9406564584124654e-324, " 4.94066E-324"},
        {LAYOUT(StrNaCarku2), 1.125, " 1.13E+00"},
        {LAYOUT(StrNaCarku2), -1.125, "-1.13E+00"},
        {LAYOUT(StrNaCarku2), 2.675, " 2.67E+00"},
        {LAYOUT(StrNaCarku2), 1.005, " 1.00E+00"},
        {LAYOUT(StrNaCarku2), 9.995, " 9.99E+00"},
        {LAYOUT(StrNaCarku2), 9.9951, " 1.00E+01"},
        {LAYOUT(StrNaCarku6), 1.03125, " 1.0313E+00"},
        {LAYOUT(StrNaCarku3), 1.00000000005, " 1.0000000001"},
        {LAYOUT(StrNaCarku3), 0.00001, " 0.0000100000"},
        {LAYOUT(StrNaCarku3), 123456.78901234567, " 123456.7890123460"},
        {LAYOUT(StrNaCarku4), 0.000005, " 0.00001"},
        {LAYOUT(StrNaCarku4), -0.000005, "-0.00001"},
        {LAYOUT(StrNaCarku4), 0.0000049999, " 0.00000"},
        {LAYOUT(StrNaCarku4), 123456789012.345, " 123456789012.00000"},
        {LAYOUT(StrNaCarku4), 999999999999.999, " 1E12"},
        {LAYOUT(StrNaCarku4), 1234567890123.4, " 1.23456789012E12"},
        {LAYOUT(StrNaCarku4), -2e12, "-2E12"},
        {LAYOUT(StrNaCarku5), 123.4567890123, " 123.456789000"},
        {LAYOUT(StrNaCarku5), 12345678901.0, " 1.23456789E10"},
        {LAYOUT(StrNa5), 2.5, "   2.5 "},
        {LAYOUT(StrNa5), 1.0 / 3.0, "0.333333333333333 "},
        {LAYOUT(StrNa5), -2.0 / 3.0, "-0.666666666666667 "},
        {LAYOUT(StrNa5), 0.1, "   0.1 "},
        {LAYOUT(StrNa5), 0.0001, "0.0001 "},
        {LAYOUT(StrNa5), 0.00001, "  1E-5 "},
        {LAYOUT(StrNa5), 1.5e20, "1.5E20 "},
        {LAYOUT(StrNa5), 999999999999999.0, "999999999999999 "},
        {LAYOUT(StrNa5), 999999999999999.9, "  1E15 "},
        {LAYOUT(StrNa5), 123456.789, "123456.789 "},
    });
}

// An infinity shows its minus in the sign place. StrBottomGraf has no sign place, so its texts
// start without a blank, and StrNa5 pads the name like a number.
TEST(NumberTexts, NonFiniteValuesAreNamed) {
    ExpectTexts({
        {LAYOUT(StrNaCarku), kNan, " NAN"},
        {LAYOUT(StrNaCarku), kInf, " INF"},
        {LAYOUT(StrNaCarku), -kInf, "-INF"},
        {LAYOUT(StrNaCarku2), -kInf, "-INF"},
        {LAYOUT(StrNaCarku3), kNan, " NAN"},
        {LAYOUT(StrNaCarku4), kInf, " INF"},
        {LAYOUT(StrNaCarku5), -kInf, "-INF"},
        {LAYOUT(StrNaCarku6), kNan, " NAN"},
        {LAYOUT(StrBottomGraf), kNan, "NAN"},
        {LAYOUT(StrBottomGraf), -kInf, "-INF"},
        {LAYOUT(StrNa5), kInf, "   INF "},
    });
    EXPECT_EQ(tessalib::TiskPrv(std::numeric_limits<long double>::infinity()), " INF");
    // The sign of a NaN is dropped: even a negated one gets the blank.
    EXPECT_EQ(tessalib::TiskPrv(-std::numeric_limits<long double>::quiet_NaN()), " NAN");
}

TEST(NumberTexts, TiskPrvWritesEighteenDigitsOfTheExtendedValue) {
    // Rows after the first computed by tests/reference/number_layouts.py (mpmath at 64 bits).
    const struct {
        // Rows need the L suffix. The double 0.1 widened to long double would print as
        // 1.00000000000000006E-1 instead of 1.00000000000000000E-1. The smallest value in the
        // table is that of the 80-bit extended format.
        long double value;
        const char* expected;
    } cases[] = {
        {1234.5L, " 1.23450000000000000E+3"},
        {1.0L / 3.0L, " 3.33333333333333333E-1"},
        {-2.0L / 3.0L, "-6.66666666666666667E-1"},
        {0.1L, " 1.00000000000000000E-1"},
        {std::numeric_limits<long double>::max(), " 1.18973149535723177E+4932"},
        {std::numeric_limits<long double>::denorm_min(), " 3.64519953188247460E-4951"},
        {0.0L, " 0.00000000000000000E+0"},
        {-0.0L, " 0.00000000000000000E+0"},
    };
    for (const auto& row : cases) EXPECT_EQ(tessalib::TiskPrv(row.value), row.expected);
}

// Fixed notation is expected from 0.01 up to 99999.4, with fewer decimals as the whole part grows:
// 12.346, 999.13, 1234.6, 99999. The neighbours 0.00999 and 100000 already take an exponent, and
// so does zero. The exponent is not padded with zeros.
TEST(NumberTexts, StrBottomGrafChoosesItsLayoutByMagnitude) {
    ExpectTexts({
        {LAYOUT(StrBottomGraf), 0.5, "0.50000"},
        {LAYOUT(StrBottomGraf), 12.3456, "12.346"},
        {LAYOUT(StrBottomGraf), -3.0, "-3.0000"},
        {LAYOUT(StrBottomGraf), 0.0, "0.0000E+0"},
        {LAYOUT(StrBottomGraf), -0.0, "0.0000E+0"},
        {LAYOUT(StrBottomGraf), 123456.0, "1.2346E+5"},
        {LAYOUT(StrBottomGraf), 0.01, "0.01000"},
        {LAYOUT(StrBottomGraf), 0.00999, "9.9900E-3"},
        {LAYOUT(StrBottomGraf), 999.125, "999.13"},
        {LAYOUT(StrBottomGraf), -1234.56, "-1234.6"},
        {LAYOUT(StrBottomGraf), 99999.4, "99999"},
        {LAYOUT(StrBottomGraf), 100000.0, "1.0000E+5"},
        {LAYOUT(StrBottomGraf), -2.5e-300, "-2.5000E-300"},
    });
}

// The first two fields are 12 and 6 characters wide. From 1000000 a positive number switches to
// the exponent text, while a negative one such as -5000000 stays an integer. Longer numbers are
// written whole, like the twenty characters of the smallest int64_t.
TEST(NumberTexts, IntegerFieldsArePaddedNeverCut) {
    EXPECT_EQ(tessalib::StrNaInt(999999), "      999999");
    EXPECT_EQ(tessalib::StrNaInt(1000000), " 1.00000E+06");
    EXPECT_EQ(tessalib::StrNaInt(-5000000), "    -5000000");
    EXPECT_EQ(tessalib::StrNaInt(std::numeric_limits<int64_t>::min()), "-9223372036854775808");
    EXPECT_EQ(tessalib::StrNaInt1(42), "    42");
    EXPECT_EQ(tessalib::StrNaInt1(-1234567), "-1234567");
    EXPECT_EQ(tessalib::StrNaInt1(2500000), " 2.50000E+06");

    // Up to three digits fill five characters, but 2048 gets no padding at all. -3 gets the same
    // four blanks as 7, so its text is six characters long.
    EXPECT_EQ(tessalib::StrNaInt2(7), "    7");
    EXPECT_EQ(tessalib::StrNaInt2(42), "   42");
    EXPECT_EQ(tessalib::StrNaInt2(512), "  512");
    EXPECT_EQ(tessalib::StrNaInt2(999), "  999");
    EXPECT_EQ(tessalib::StrNaInt2(2048), "2048");
    EXPECT_EQ(tessalib::StrNaInt2(-3), "    -3");

    // Short texts are filled to ten letters and followed by one blank, eleven in all; the fourteen
    // letters of "Tříbodový ohyb" come back unchanged, without that blank.
    EXPECT_EQ(tessalib::StrNa10("0123456789"), "0123456789 ");
    EXPECT_EQ(tessalib::StrNa10("Tah"), "Tah        ");
    EXPECT_EQ(tessalib::StrNa10("Čistý ohyb"), "Čistý ohyb ");  // counted in letters, not bytes
    EXPECT_EQ(tessalib::StrNa10("Tříbodový ohyb"), "Tříbodový ohyb");
    EXPECT_EQ(tessalib::StrNa10(""), std::string(11, ' '));
}

TEST(NumberTexts, TCetnostRightAlignsTheRoundedCount) {
    const struct {
        // A minimum, not a limit: zero and negative widths simply add no padding.
        int32_t width;
        // The limit of a million is tested before rounding. 1000000.0 stays an integer, but
        // 1000000.5 takes the exponent text, although it would round to the even 1000000.
        double count;
        const char* expected;
    } cases[] = {
        {4, 7.0, "   7"},
        {4, 1234.0, "1234"},
        {4, 2.5, "   2"},  // a half goes to the even neighbour
        {4, 3.5, "   4"},
        {4, 0.4999, "   0"},
        {4, -0.4, "   0"},  // never "-0"
        {4, 1000000.0, "1000000"},
        {4, 1000000.5, " 1.00000E+06"},
        {2, 12345.0, "12345"},  // wider than the field: written whole
        {0, 5.0, "5"},
        {-3, 5.0, "5"},
        {6, kNan, "   NAN"},
        {6, kInf, "   INF"},  // above a million: " INF" from StrNaCarku
        {6, -kInf, "  -INF"},
    };
    for (const auto& row : cases) {
        EXPECT_EQ(tessalib::TCetnost(row.width, row.count), row.expected)
            << row.width << ", " << row.count;
    }
}

// The engine tests the floating-point flags after each step and may print numbers inside one;
// a number text must neither raise a flag nor change the caller's rounding mode.
TEST(NumberTexts, FloatingPointStateOfTheCallerIsLeftAlone) {
    // Flags are sticky, so whatever earlier code raised must be cleared first.
    std::feclearexcept(FE_ALL_EXCEPT);
    // Upward rounding is a mode that would show in the digits: a conversion that obeyed it would
    // turn 2.675 into 2.68.
    std::fesetround(FE_UPWARD);
    EXPECT_EQ(tessalib::StrNaCarku2(2.675), " 2.67E+00");
    // An ordered comparison such as < with a NaN raises the invalid flag, so these calls check
    // that the functions deal with NaN without one.
    EXPECT_EQ(tessalib::StrNaCarku(kNan), " NAN");
    EXPECT_EQ(tessalib::StrNaCarku3(kNan), " NAN");
    EXPECT_EQ(tessalib::StrBottomGraf(kNan), "NAN");
    EXPECT_EQ(tessalib::TCetnost(4, kNan), " NAN");
    EXPECT_EQ(tessalib::TCetnost(4, 2.5), "   2");  // ties to even, not the caller's upward
    EXPECT_EQ(std::fegetround(), FE_UPWARD);
    // Restored only after the check above has read the mode, and before other tests can run under
    // it.
    std::fesetround(FE_TONEAREST);
    // Inexact is left out of the mask because ordinary rounded arithmetic raises it.
    EXPECT_EQ(std::fetestexcept(FE_INVALID | FE_DIVBYZERO | FE_OVERFLOW), 0);
}

// A user locale with a decimal comma: file and grid texts keep their point, axis labels and the
// padded general text follow the user.
class DecimalCommaLocale : public ::testing::Test {
  protected:
    // A skip in SetUp keeps the test body from running, so a machine without this locale reports a
    // skipped test and not a failure.
    void SetUp() override {
        if (std::setlocale(LC_ALL, "cs_CZ.UTF-8") == nullptr) GTEST_SKIP() << "no cs_CZ locale";
    }
    // The locale belongs to the whole process; left in place, the comma would reach later tests
    // that expect a point. TearDown runs after a skip or a failure too.
    void TearDown() override { std::setlocale(LC_ALL, "C"); }
};

TEST_F(DecimalCommaLocale, OnlyAxisLabelsAndStrNa5UseTheComma) {
    // StrBottomGraf and StrNa5 appear with both a plain and an exponent value, since both forms
    // must take the comma.
    ExpectTexts({
        {LAYOUT(StrNaCarku), 12345.678, " 1.23457E+04"},
        {LAYOUT(StrNaCarku2), -1.125, "-1.13E+00"},
        {LAYOUT(StrNaCarku3), 2.5, " 2.5000000000"},
        {LAYOUT(StrNaCarku4), -2.5, "-2.50000"},
        {LAYOUT(StrNaCarku4), 1.5e13, " 1.5E13"},
        {LAYOUT(StrNaCarku5), 0.123456789012, " 0.123456789"},
        {LAYOUT(StrNaCarku6), 12345.678, " 1.2346E+04"},
        {LAYOUT(StrBottomGraf), 0.5, "0,50000"},
        {LAYOUT(StrBottomGraf), 123456.0, "1,2346E+5"},
        {LAYOUT(StrNa5), 2.5, "   2,5 "},
        {LAYOUT(StrNa5), 1.5e20, "1,5E20 "},
    });
    EXPECT_EQ(tessalib::TiskPrv(1234.5L), " 1.23450000000000000E+3");
    // A million goes through the exponent text, so this integer function has a decimal point to
    // get right as well.
    EXPECT_EQ(tessalib::StrNaInt(1000000), " 1.00000E+06");
}

}  // namespace
