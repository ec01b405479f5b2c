// The integration settings: their defaults, the checks made when the person leaves a parameter
// edit (texts exactly as the error box shows them), reading values from the texts, and the
// method label of the main window.
#include <gtest/gtest.h>

#include <cstdint>
#include <optional>
#include <string>

#include "model/IntegrationSettings.h"

namespace ferrolyt {
namespace {

// Exercises settings that hold a text and a parsed number side by side for each of three
// parameters, and pins down when the two may differ. The entry checks take a newly typed text and
// return either nothing or the complete error message. Selecting a method and taking the parameter
// values go the other way, from texts already stored to the numbers, and report the first text
// that can't be converted. The method label is built from the stored texts. Each test creates its
// own settings, so the tests share only the constant languages and captions and can run in any
// order.
const Language kCzech{.czech = true};
const Language kEnglish{.czech = false};

// The designed captions of the three parameter labels.
const std::string kSubintervalsCaption = "N-Integrace";
// The caption opens the range messages, while a notation error has fixed wording and names the
// parameter by a short tag such as cn or tol0. Changing a caption therefore alters only part of
// the expected texts.
const std::string kLevelsCaption = "Parametr n";
const std::string kToleranceCaption = "Parametr tol0";

TEST(IntegrationSettings, StartWithTheGaussianQuadratureAndTheDesignedParameters) {
    const IntegrationSettings settings;
    EXPECT_EQ(settings.method, IntegrationMethod::GaussFivePoint);
    EXPECT_EQ(IndexOf(settings.method), 4);
    EXPECT_EQ(settings.subintervalsText, "1000");
    EXPECT_EQ(settings.subintervals, 1000);
    EXPECT_EQ(settings.rombergLevelsText, "10");
    EXPECT_EQ(settings.rombergLevels, 10);
    EXPECT_EQ(settings.toleranceText, "0.0001");
    // The comparison is exact, so the literal needs its L suffix: where long double is wider than
    // double, 0.0001 and 0.0001L are different numbers.
    EXPECT_EQ(settings.tolerance, 0.0001L);
}

// Valid indices run from 0 to 4. Both neighbours, -1 and 5, must give no method rather than be
// clamped to the nearest one.
TEST(IntegrationSettings, MethodIndicesOutsideTheListAreRefused) {
    EXPECT_EQ(IntegrationMethodFromIndex(0), IntegrationMethod::Trapezoid);
    EXPECT_EQ(IntegrationMethodFromIndex(4), IntegrationMethod::GaussFivePoint);
    EXPECT_EQ(IntegrationMethodFromIndex(-1), std::nullopt);
    EXPECT_EQ(IntegrationMethodFromIndex(5), std::nullopt);
}

// One typed text and the message expected for it; std::nullopt means that the text is accepted.
struct EntryCase {
    std::string text;
    std::optional<std::string> error;
};

// The limits 10 and 10000 are themselves allowed. Notation is judged before range, which is why
// "-5" is reported as badly written and not as less than 10, whereas "0" is a proper number and
// gets the range message.
TEST(IntegrationSettings, SubintervalChecksComposeTheirMessages) {
    const EntryCase cases[] = {
        {"1000", std::nullopt},
        {"10", std::nullopt},
        {"10000", std::nullopt},
        {"999", std::nullopt},  // odd is fine for the trapezoid
        {" 12", std::nullopt},  // leading blanks are read over
        {"abc", "Chybný zápis čísla (n=abc)"},
        {"1E3", "Chybný zápis čísla (n=1E3)"},  // the key filter lets "E" through
        {"12 ", "Chybný zápis čísla (n=12 )"},
        {"", "Chybný zápis čísla (n=)"},
        {"-5", "Chybný zápis čísla (n=-5)"},
        {"99999999999", "Chybný zápis čísla (n=99999999999)"},  // beyond 32 bits
        {"0", "N-Integrace < 10 (n=0)"},
        {"9", "N-Integrace < 10 (n=9)"},
        {"10001", "N-Integrace > 10000 (n=10001)"},
    };
    for (const EntryCase& c : cases) {
        IntegrationSettings settings;
        // The method has to be set because evenness depends on it: 999 passes here but is refused
        // under Simpson.
        settings.method = IntegrationMethod::Trapezoid;
        EXPECT_EQ(CheckSubintervalsEntry(settings, c.text, kSubintervalsCaption, kCzech), c.error)
            << "text «" << c.text << "»";
        // The text is stored for refused entries too, so the edit's content and the settings stay
        // in step even after an error.
        EXPECT_EQ(settings.subintervalsText, c.text);
    }
}

// Range takes precedence over evenness: 10001 and 7 are both odd, yet each gets only its range
// message. The caller supplies the caption already translated, and the language argument selects
// the wording that follows it.
TEST(IntegrationSettings, SimpsonNeedsAnEvenNumberOfSubintervals) {
    IntegrationSettings settings;
    settings.method = IntegrationMethod::Simpson;
    EXPECT_EQ(CheckSubintervalsEntry(settings, "999", kSubintervalsCaption, kCzech),
              "N-Integrace není sudé (n=999)");
    EXPECT_EQ(CheckSubintervalsEntry(settings, "999", "N-Integration", kEnglish),
              "N-Integration not even (n=999)");
    EXPECT_EQ(CheckSubintervalsEntry(settings, "1000", kSubintervalsCaption, kCzech), std::nullopt);
    // Out of range says so, odd or not.
    EXPECT_EQ(CheckSubintervalsEntry(settings, "10001", kSubintervalsCaption, kCzech),
              "N-Integrace > 10000 (n=10001)");
    EXPECT_EQ(CheckSubintervalsEntry(settings, "7", kSubintervalsCaption, kCzech),
              "N-Integrace < 10 (n=7)");
}

// The accepted levels are 5 to 10 inclusive. As with the subintervals, a minus sign counts as bad
// notation, so "-1" doesn't reach the comparison with 5.
TEST(IntegrationSettings, RombergLevelChecksComposeTheirMessages) {
    const EntryCase cases[] = {
        {"5", std::nullopt},
        {"10", std::nullopt},
        {"x", "Chybný zápis čísla (cn=x)"},
        {"-1", "Chybný zápis čísla (cn=-1)"},
        {"0", "Parametr n < 5 (cn=0)"},
        {"4", "Parametr n < 5 (cn=4)"},
        {"11", "Parametr n > 10 (cn=11)"},
    };
    for (const EntryCase& c : cases) {
        IntegrationSettings settings;
        EXPECT_EQ(CheckRombergLevelsEntry(settings, c.text, kLevelsCaption), c.error)
            << "text «" << c.text << "»";
    }
}

// Both ends of the range are accepted: 0.1 at the top, and at the bottom 1E-7, tried in exponent
// and in plain decimal form. The refused 0.10000001 and 0.00000005 lie just outside. "inf" is
// treated as no number at all instead of as a value above the maximum.
TEST(IntegrationSettings, ToleranceChecksComposeTheirMessages) {
    const EntryCase cases[] = {
        {"0.0001", std::nullopt},
        {"0.1", std::nullopt},
        {"1E-7", std::nullopt},
        {"0.0000001", std::nullopt},
        {"5e-3", std::nullopt},
        {"0,001", "Chybný zápis čísla (tol0=0,001)"},  // the key filter makes "," a point
        {"1E", "Chybný zápis čísla (tol0=1E)"},
        {"inf", "Chybný zápis čísla (tol0=inf)"},
        {"-0.001", "Chybný zápis čísla (tol0=-0.001)"},
        {"0", "Parametr tol0 < 0,0000001 ( tol0=0)"},
        {"0.00000005", "Parametr tol0 < 0,0000001 ( tol0=0.00000005)"},
        {"0.10000001", "Parametr tol0 > 0.1 ( tol0=0.10000001)"},
    };
    for (const EntryCase& c : cases) {
        IntegrationSettings settings;
        EXPECT_EQ(CheckToleranceEntry(settings, c.text, kToleranceCaption), c.error)
            << "text «" << c.text << "»";
    }
}

// The steps build on each other: each unreadable text follows a readable but refused one, so the
// value that must survive is the refused number and not the default. EXPECT_TRUE on the returned
// optional means that there was an error.
TEST(IntegrationSettings, ARefusedNumberIsStillTakenButNoNumberKeepsTheValue) {
    IntegrationSettings settings;
    // The method is still the default Gaussian quadrature, so the range is checked even when the
    // method in force doesn't use subintervals.
    EXPECT_TRUE(CheckSubintervalsEntry(settings, "20000", kSubintervalsCaption, kCzech));
    EXPECT_EQ(settings.subintervals, 20000);
    EXPECT_TRUE(CheckSubintervalsEntry(settings, "2x", kSubintervalsCaption, kCzech));
    EXPECT_EQ(settings.subintervals, 20000);
    EXPECT_EQ(settings.subintervalsText, "2x");

    EXPECT_TRUE(CheckRombergLevelsEntry(settings, "3", kLevelsCaption));
    EXPECT_EQ(settings.rombergLevels, 3);

    EXPECT_TRUE(CheckToleranceEntry(settings, "0.5", kToleranceCaption));
    EXPECT_EQ(settings.tolerance, 0.5L);
    EXPECT_TRUE(CheckToleranceEntry(settings, "", kToleranceCaption));
    EXPECT_EQ(settings.tolerance, 0.5L);
}

// Reading stored texts is more lenient than the entry checks: "$20" gives 2 * 16 = 32, and the
// tolerance may have a blank after it. The texts are assigned directly here, which leaves the old
// numbers in place until a method that needs them is selected.
TEST(IntegrationSettings, ValuesAreReadFromTheTextsWhenTheMethodChanges) {
    IntegrationSettings settings;
    settings.subintervalsText = "$20";  // hexadecimal, as the platform reads integers
    settings.rombergLevelsText = "7";
    settings.toleranceText = " 2.5E-3 ";

    EXPECT_EQ(SelectIntegrationMethod(settings, IntegrationMethod::Simpson), std::nullopt);
    EXPECT_EQ(settings.method, IntegrationMethod::Simpson);
    EXPECT_EQ(settings.subintervals, 32);
    // The text already says 7, but selecting Simpson reads only the subintervals, so the default
    // of 10 remains.
    EXPECT_EQ(settings.rombergLevels, 10);  // not this method's parameter

    EXPECT_EQ(SelectIntegrationMethod(settings, IntegrationMethod::Romberg), std::nullopt);
    EXPECT_EQ(settings.rombergLevels, 7);
    EXPECT_EQ(SelectIntegrationMethod(settings, IntegrationMethod::Adaptive), std::nullopt);
    EXPECT_EQ(settings.tolerance, 2.5E-3L);

    // A failed conversion doesn't undo the selection: the method becomes Romberg while the level
    // count keeps the 7 read earlier. A caller that gets a message must therefore expect the new
    // method with the old value.
    settings.rombergLevelsText = "7.5";
    EXPECT_EQ(SelectIntegrationMethod(settings, IntegrationMethod::Romberg),
              "'7.5' is not a valid integer value");
    EXPECT_EQ(settings.method, IntegrationMethod::Romberg);
    EXPECT_EQ(settings.rombergLevels, 7);
    // The levels text is still "7.5", yet this succeeds, because the Gaussian quadrature has no
    // parameter to read.
    EXPECT_EQ(SelectIntegrationMethod(settings, IntegrationMethod::GaussFivePoint), std::nullopt);
}

// The reading order is subintervals, tolerance, levels, and it stops at the first failure without
// rolling back. After "abc" the subintervals are already 200, while the levels still have their
// default although "6" is readable. Changing the order would change which values survive an error.
TEST(IntegrationSettings, AllValuesAreReadAtCreationUntilATextIsNoNumber) {
    IntegrationSettings settings;
    settings.subintervalsText = "200";
    settings.toleranceText = "abc";
    settings.rombergLevelsText = "6";
    EXPECT_EQ(TakeParameterValues(settings), "'abc' is not a valid floating point value");
    EXPECT_EQ(settings.subintervals, 200);
    EXPECT_EQ(settings.rombergLevels, 10);  // read after the tolerance, so not reached

    settings.toleranceText = "0.01";
    // Once the bad text is corrected, a repeated call reads everything again and reaches the
    // levels.
    EXPECT_EQ(TakeParameterValues(settings), std::nullopt);
    EXPECT_EQ(settings.tolerance, 0.01L);
    EXPECT_EQ(settings.rombergLevels, 6);
}

// Only the texts are set and nothing converts them, so the numbers keep their defaults, such as
// 1000 subintervals. The label showing 500 proves that it uses the text as typed. The blanks
// inside the parentheses and the one ending the Gaussian label are part of the expected result.
TEST(IntegrationSettings, TheMethodLabelShowsTheParameterInForce) {
    IntegrationSettings settings;
    settings.subintervalsText = "500";
    settings.rombergLevelsText = "8";
    settings.toleranceText = "0.001";
    const std::string heading = "Metoda integrace";
    struct Row {
        IntegrationMethod method;
        std::string label;
    };
    const Row rows[] = {
        {IntegrationMethod::Trapezoid, "Metoda integrace : Lichoběžníková metoda (500)"},
        {IntegrationMethod::Simpson, "Metoda integrace : Simpsonova metoda (500)"},
        {IntegrationMethod::Romberg, "Metoda integrace : Rombergova metoda ( n = 8 )"},
        {IntegrationMethod::Adaptive, "Metoda integrace : Adaptivní integrace ( tol0 = 0.001 )"},
        {IntegrationMethod::GaussFivePoint, "Metoda integrace : Gaussova kvadratura "},
    };
    for (const Row& row : rows) {
        settings.method = row.method;
        EXPECT_EQ(IntegrationMethodLabel(settings, heading, kCzech), row.label);
    }
    settings.method = IntegrationMethod::Romberg;
    EXPECT_EQ(IntegrationMethodLabel(settings, "Integration method", kEnglish),
              "Integration method : Romberg's method ( n = 8 )");
}

}  // namespace
}  // namespace ferrolyt
