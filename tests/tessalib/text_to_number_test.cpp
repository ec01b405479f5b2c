// Text typed by a user into a number: the accepted syntax, the error box with the caller's text,
// and independence from the user's locale.
#include <gtest/gtest.h>

#include <cfenv>
#include <clocale>
#include <cmath>
#include <cstdint>
#include <limits>
#include <string>
#include <vector>

#include "tessalib/tessalib.h"
#include "tessalib/test_hooks.h"

namespace {

// Checks how prevod_doub, prevod_extended and prevod_long turn typed text into numbers, using
// tables of accepted and refused texts. The fixture installs a handler that stores each message in
// a list instead of opening a box. An accepted text must return true, store the value and leave
// the list empty; a refused one must return false, leave the caller's variable alone and add
// exactly one message. ExpectRefusalShown checks that message and empties the list for the next
// text.
struct ShownMessage {
    std::string title;
    std::string text;
    uint8_t type;
    uint16_t buttons;
    int32_t defaultButton;
};

// Records every message box the library would show; no display is needed.
class TextToNumber : public ::testing::Test {
  protected:
    void SetUp() override { tessalib_set_headless_message_handler(&Record, &shown_); }
    // The handler holds the address of shown_, which dies with the fixture object after each test,
    // so it has to be removed first.
    void TearDown() override { tessalib_set_headless_message_handler(nullptr, nullptr); }

    // Static, to fit a plain function pointer; the last argument brings back the address of shown_
    // given in SetUp.
    static int32_t Record(const char* title, const char* text, uint8_t type, uint16_t buttons,
                          int32_t defaultButton, void* shown) {
        // The texts are copied into std::string, so the record does not depend on how long the
        // caller's pointers stay valid.
        static_cast<std::vector<ShownMessage>*>(shown)->push_back(
            {title, text, type, buttons, defaultButton});
        return TessalibResultOK;
    }

    // The refusal the user sees: one error box with the caller's text and an OK button.
    void ExpectRefusalShown(const std::string& input, const char* txt) {
        // ASSERT leaves this helper when the count is wrong, so shown_[0] is not read from an
        // empty list.
        ASSERT_EQ(shown_.size(), 1u) << "«" << input << "»";
        EXPECT_EQ(shown_[0].title, "E r r o r");
        EXPECT_EQ(shown_[0].text, txt);
        EXPECT_EQ(shown_[0].type, TessalibDlgError);
        EXPECT_EQ(shown_[0].buttons, TessalibBtnOK);
        EXPECT_EQ(shown_[0].defaultButton, TessalibResultOK);
        // Needed because the callers loop: the next refusal must again find a count of exactly
        // one.
        shown_.clear();
    }

    std::vector<ShownMessage> shown_;
};

// Texts no real-number parser may accept, whatever its type.
const char* const kNotRealNumbers[] = {
    "3,5",   "3.5 ",  "",    "   ",   ".5",    "+.5",     "5.",    "-.5e3",
    "1e",    "1e+",   "e5",  "1.2.3", "1 000", "1,000.5", "--1",   "+-1",
    "\t3.5", "3.5\n", "inf", "nan",   "0x1p3", "1e5.5",   "1E--5", "٣",
};

TEST_F(TextToNumber, RealSyntaxIsStrict) {
    // Leading spaces, a sign and leading zeros are fine, but a point needs digits on both sides:
    // "007.50" is taken, while ".5" and "5." are refused. Trailing blanks and tabs are refused
    // too.
    const struct {
        const char* text;
        double value;
    } accepted[] = {
        {"3.5", 3.5},
        {"  3.5", 3.5},
        {"-3.5", -3.5},
        {"+3.5", 3.5},
        {"42", 42.0},
        {"007.50", 7.5},
        {"1e3", 1000.0},
        {"1E+3", 1000.0},
        {"2.5e-3", 0.0025},
        {"-1.5E-002", -0.015},
        {"0.1", 0.1},
        {"-0", -0.0},
        {"1.7976931348623157e308", std::numeric_limits<double>::max()},
        {"4.9406564584124654e-324", std::numeric_limits<double>::denorm_min()},
        {"1e-400", 0.0},  // below the smallest magnitude: the nearest value, zero
    };
    for (const auto& row : accepted) {
        // -99 occurs in no row, so a value that was never written cannot pass for a correct one.
        double value = -99.0;
        EXPECT_TRUE(prevod_doub(row.text, &value, "msg")) << "«" << row.text << "»";
        // Exact comparison is intended: the result must be the very double that the compiler makes
        // of the literal.
        EXPECT_EQ(value, row.value) << "«" << row.text << "»";
        // -0.0 == 0.0 is true, so only the sign bit shows that "-0" kept its minus.
        EXPECT_EQ(std::signbit(value), std::signbit(row.value)) << "«" << row.text << "»";
    }
    // One check covers all rows above, since every message would still be in the list. It also
    // gives the refusals below their empty start.
    EXPECT_TRUE(shown_.empty());

    std::vector<std::string> refused(std::begin(kNotRealNumbers), std::end(kNotRealNumbers));
    // Kept out of the shared array because the extended type can hold these values. Too large is
    // an error, whereas too small, like 1e-400 above, is accepted as zero.
    refused.insert(refused.end(), {"1e400", "-1e309"});  // beyond the range of a double
    for (const std::string& text : refused) {
        double value = -99.0;
        EXPECT_FALSE(prevod_doub(text.c_str(), &value, "Chybná hodnota Mi")) << "«" << text << "»";
        EXPECT_EQ(value, -99.0) << "a refused text changed the caller's value";
        ExpectRefusalShown(text, "Chybná hodnota Mi");
    }
}

TEST_F(TextToNumber, ExtendedKeepsItsOwnRangeAndPrecision) {
    // 1e4000 and the two limits lie far outside the range of a double, so a conversion that went
    // through double could not produce them.
    const struct {
        const char* text;
        long double value;
    } accepted[] = {
        {"  -3.5", -3.5L},
        {"0.1", 0.1L},  // the nearest extended value, not the double 0.1 widened
        {"1e4000", 1e4000L},
        {"3.36210314311209350626e-4932", std::numeric_limits<long double>::min()},
        {"1.18973149535723176502e+4932", std::numeric_limits<long double>::max()},
    };
    for (const auto& row : accepted) {
        long double value = -99.0L;
        EXPECT_TRUE(prevod_extended(row.text, &value, "msg")) << "«" << row.text << "»";
        EXPECT_EQ(value, row.value) << "«" << row.text << "»";
    }
    EXPECT_TRUE(shown_.empty());

    std::vector<std::string> refused(std::begin(kNotRealNumbers), std::end(kNotRealNumbers));
    // The largest extended value is about 1.19e4932, so this one is out of range here as well.
    refused.push_back("1e5000");
    for (const std::string& text : refused) {
        long double value = -99.0L;
        EXPECT_FALSE(prevod_extended(text.c_str(), &value, "Extended?")) << "«" << text << "»";
        EXPECT_EQ(value, -99.0L);
        ExpectRefusalShown(text, "Extended?");
    }
}

TEST_F(TextToNumber, IntegersAreDecimalOrHexadecimalWithinThirtyTwoBits) {
    // Leading zeros do not mean octal: "0010" is 10. Hexadecimal is marked by $, x or 0x, with the
    // sign in front, so "-$10" is 16 negated. Eight hexadecimal digits fill the 32 bits, which
    // makes $80000000 the smallest int32_t although decimal 2147483648 is refused.
    const struct {
        const char* text;
        int32_t value;
    } accepted[] = {
        {"42", 42},
        {"  -42", -42},
        {"+7", 7},
        {"0010", 10},
        {"0", 0},
        {"2147483647", std::numeric_limits<int32_t>::max()},
        {"-2147483648", std::numeric_limits<int32_t>::min()},
        {"$1F", 31},
        {"x1f", 31},
        {"X1F", 31},
        {"0XfF", 255},
        {"0x7FFFFFFF", std::numeric_limits<int32_t>::max()},
        {"$FFFFFFFF", -1},  // hexadecimal digits are the 32-bit pattern
        {"$80000000", std::numeric_limits<int32_t>::min()},
        {"-$10", -16},
        {" -0x0000000001", -1},
    };
    for (const auto& row : accepted) {
        int32_t value = -99;
        EXPECT_TRUE(prevod_long(row.text, &value, "msg")) << "«" << row.text << "»";
        EXPECT_EQ(value, row.value) << "«" << row.text << "»";
    }
    EXPECT_TRUE(shown_.empty());

    // The first two lie one step outside the range, and the third is too big even for 64 bits.
    // $100000000 needs 33 bits; the ten digits of 0x0000000001 above pass because leading zeros do
    // not count. Blanks are refused after a sign, a prefix or the number.
    const char* const refused[] = {
        "2147483648", "-2147483649", "99999999999999999999",
        "$100000000", "0x1FFFFFFFF", "",
        " ",          "1.0",         "1e3",
        "12 ",        "0x",          "$",
        "$G",         "- 5",         "0x-1",
        "--5",        "1_000",       "0b101",
        "$ 1F",       "\t7",
    };
    for (const char* text : refused) {
        int32_t value = -99;
        EXPECT_FALSE(prevod_long(text, &value, "Počet intervalů")) << "«" << text << "»";
        EXPECT_EQ(value, -99);
        ExpectRefusalShown(text, "Počet intervalů");
    }
}

// A conversion that fails on overflow must not leave the overflow flag for the caller's next
// arithmetic check to report.
TEST_F(TextToNumber, FloatingPointFlagsOfTheCallerAreLeftAlone) {
    // Flags stay set until cleared, so those left by earlier code must go first.
    std::feclearexcept(FE_ALL_EXCEPT);
    double value = 0;
    long double extended = 0;
    EXPECT_FALSE(prevod_doub("1e400", &value, "x"));
    EXPECT_FALSE(prevod_extended("1e5000", &extended, "x"));
    // Accepted as zero, yet this is the case that could leave the underflow flag, which is why the
    // mask below includes it.
    EXPECT_TRUE(prevod_doub("1e-400", &value, "x"));
    EXPECT_EQ(std::fetestexcept(FE_INVALID | FE_DIVBYZERO | FE_OVERFLOW | FE_UNDERFLOW), 0);
}

TEST_F(TextToNumber, UserLocaleWithDecimalCommaChangesNothing) {
    if (std::setlocale(LC_ALL, "cs_CZ.UTF-8") == nullptr) GTEST_SKIP() << "no cs_CZ locale";
    double value = 0;
    long double extended = 0;
    const bool pointAccepted = prevod_doub("3.5", &value, "x");
    const bool extendedPointAccepted = prevod_extended("-2.25e1", &extended, "x");
    // Uses the same variable as the accepted "3.5", so the later check for 3.5 also shows that the
    // refusal did not overwrite it.
    const bool commaAccepted = prevod_doub("3,5", &value, "čárka");
    // The locale is reset before the first assertion, because the fixture's TearDown removes only
    // the handler.
    std::setlocale(LC_ALL, "C");

    EXPECT_TRUE(pointAccepted);
    EXPECT_TRUE(extendedPointAccepted);
    EXPECT_EQ(value, 3.5);
    EXPECT_EQ(extended, -22.5L);
    EXPECT_FALSE(commaAccepted);
    // Expects exactly one message, which also proves that the two texts with a point were accepted
    // without any.
    ExpectRefusalShown("3,5", "čárka");
}

}  // namespace
