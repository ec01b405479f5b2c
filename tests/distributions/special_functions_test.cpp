// The guarded special functions behind every density of the catalogue: their accuracy against
// independent high-precision values, the substitutes they return at the edges of their domains,
// and a sweep proving that no argument whatsoever raises an arithmetic fault flag (an engine step
// would report such a flag as an error of its own).
#include <gtest/gtest.h>

#include <cfenv>
#include <cfloat>
#include <cmath>
#include <cstdint>
#include <functional>
#include <limits>
#include <sstream>
#include <string>
#include <vector>

#include "distributions/SpecialFunctions.h"

namespace ferrolyt {
namespace {

// Checks the functions in two ways. Tables of reference values measure accuracy as a relative
// error in units of DBL_EPSILON, and tables of exact expectations pin down, with EXPECT_EQ, what
// comes back at poles, limits and infinities. The last part builds a list of edge arguments,
// passes them singly and in pairs through a FaultSweep, and expects its list of noted faults to be
// empty. No test depends on another: the mutable state they share is the floating-point status
// flags, and FaultSweep clears those before each call.
constexpr double Inf = std::numeric_limits<double>::infinity();
constexpr double QNaN = std::numeric_limits<double>::quiet_NaN();
constexpr double SNaN = std::numeric_limits<double>::signaling_NaN();
constexpr double Huge = DBL_MAX;
constexpr double Denormal = std::numeric_limits<double>::denorm_min();
// FE_UNDERFLOW and FE_INEXACT are not in the mask, so a call that merely rounds, or whose result
// fades to 0, does not count as a fault.
constexpr int FaultFlags = FE_DIVBYZERO | FE_OVERFLOW | FE_INVALID;

// Relative error of a double result against an extended reference, in units of DBL_EPSILON.
double ErrorInEps(double result, long double reference) {
    // The long double reference pulls the subtraction and division into long double, and the cast
    // to double comes last. The reference must not be 0. A unit here is relative: near 1.0 an
    // error of 1.0 is one step between doubles, just below 2.0 it is about two.
    return static_cast<double>(std::fabs((result - reference) / reference) / DBL_EPSILON);
}

// Reference values: mpmath at 60 digits at the exact double arguments,
// produced by tests/reference/special_functions.py.
struct Reference {
    double x;
    // The table literals need their L suffix. Without it they would be rounded to double first,
    // and that rounding, up to half a unit, would be blamed on the function under test.
    long double value;
};
// Serves two kinds of table: high-precision references compared within a tolerance, and exact
// substitutes, where the value is cast back to double and compared for equality.
struct PowerReference {
    double x;
    double y;
    long double value;
};
struct WholePowerReference {
    double x;
    int32_t n;
    long double value;
};

// Rows sit on and beside the places where the method changes, such as 1/32 = 0.03125 and 13 with
// the next double above each. The row 171.62437695630197 yields a value just under DBL_MAX, and
// -170.5 one just above DBL_MIN. For negative arguments the sign alternates from one unit interval
// to the next: Γ(-0.5) is negative, Γ(-1.5) positive, Γ(-2.5) negative.
const Reference GammaReference[] = {
    {0.5, 1.7724538509055160273L},
    {1.5, 8.86226925452758013649e-1L},
    {2.5, 1.32934038817913702047L},
    {2.9999999999999996, 1.9999999999999991804L},
    {3.7, 4.17065178379660403009L},
    {7.25, 1.1553810139199896872e+3L},
    {12.9, 3.72227524664496185405e+8L},
    {13.0, 4.790016e+8L},
    {13.000000000000002, 4.79001600000002149313e+8L},
    {13.5, 1.7105420683195732157e+9L},
    {20.2, 2.20574282641236389914e+17L},
    {50.5, 4.29046291235195981092e+63L},
    {100.1, 1.47845449465147501148e+156L},
    {150.3, 1.71129699921957673508e+261L},
    {170.5, 5.56209241455999961071e+305L},
    {171.6, 1.58589690966725650899e+308L},
    {171.62437695630197, 1.79769313485539855546e+308L},
    {0.01, 9.94325851191506016321e+1L},
    {0.03125, 3.1452835177076061273e+1L},
    {0.03125000000000001, 3.14528351770760541741e+1L},
    {0.03, 3.27849983517941372148e+1L},
    {1e-05, 9.99994227942255594932e+4L},
    {1e-300, 9.99999999999999974941e+299L},
    {1e-308, 1.00000000000000009067e+308L},
    {0.9999999999999999, 1.00000000000000006408L},
    {0.9999999999999998, 1.00000000000000012817L},
    {1.9999999999999998, 9.99999999999999906123e-1L},
    {2.0000000000000004, 1.00000000000000018775L},
    {1.0000000000000002, 9.99999999999999871832e-1L},
    {-0.5, -3.5449077018110320546L},
    {-0.01, -1.00587197964410777112e+2L},
    {-0.03125, -3.26090408018135664181e+1L},
    {-0.0313, -3.25579750321844085427e+1L},
    {-1e-05, -1.00000577225555544055e+5L},
    {-1e-300, -9.99999999999999974941e+299L},
    {-1.5, 2.36327180120735470306L},
    {-2.5, -9.45308720482941881226e-1L},
    {-0.9999999999999999, -9.00719925474099242278e+15L},
    {-1.0000000000000002, 4.50359962737049557722e+15L},
    {-1.9999999999, 4.99999958675957140203e+9L},
    {-5.3, 1.92416582798930724903e-2L},
    {-12.5, -1.83660648385928091565e-9L},
    {-12.9999999, -1.60590481144583616316e-3L},
    {-13.000000000000002, 9.04043797992949368472e+4L},
    {-13.5, 1.36044924730317104863e-10L},
    {-20.7, -1.90405072510440006653e-19L},
    {-100.25, -1.5030877093227509089e-158L},
    {-150.5, -4.47844765815064080989e-264L},
    {-170.5, -3.31273952153860731481e-308L},
};
// The outermost rows give results just above DBL_MIN and just below DBL_MAX. They stay among the
// normal doubles, because a denormal result has fewer digits and could not meet a relative
// tolerance.
const Reference ExpReference[] = {
    {-708.3964185322641, 2.22507385850726251792e-308L},
    {-708.396418532264, 2.22507385850751547953e-308L},
    {-700.0, 9.85967654375977085671e-305L},
    {-100.5, 2.2563401359170363132e-44L},
    {-1.0, 3.67879441171442321596e-1L},
    {-1e-10, 9.99999999900000000005e-1L},
    {0.5, 1.64872127070012814685L},
    {1.0, 2.71828182845904523536L},
    {2.302585092994046, 1.00000000000000021708e+1L},
    {100.0, 2.68811714181613544841e+43L},
    {700.0, 1.01423205473500450946e+304L},
    {709.782712893384, 1.79769313486227321784e+308L},
    {709.7827128933839, 1.79769313486206884379e+308L},
};
// The two neighbours of 1 are the hard rows. There the logarithm is itself about 1e-16, so an
// absolute error of one DBL_EPSILON would be as large as the result.
const Reference LnReference[] = {
    {5e-324, -7.44440071921381262314e+2L},
    {1e-300, -6.9077552789821370518e+2L},
    {0.1, -2.30258509299404562851L},
    {0.5, -6.93147180559945309417e-1L},
    {0.9999999999999999, -1.11022302462515660205e-16L},
    {1.0000000000000002, 2.22044604925031283433e-16L},
    {2.0, 6.93147180559945309417e-1L},
    {10.0, 2.30258509299404568402L},
    {1e+300, 6.90775527898213705258e+2L},
    {1.7976931348623157e+308, 7.09782712893383996732e+2L},
};
// The row 1.0000000000000002^1e15 is e^0.222 = 1.2486. The exponent multiplies any error in the
// logarithm by 1e15, so a logarithm rounded to double would not do. That exponent is whole but
// lies beyond int32; the other exponents are fractional.
const PowerReference PowerGeneralReference[] = {
    {2.0, 0.5, 1.4142135623730950488L},
    {10.0, 0.3, 1.99526231496887955035L},
    {0.3, 2.7, 3.87460458224940680097e-2L},
    {0.001, 100.25, 1.77827941003892651227e-301L},
    {7.0, -3.3, 1.62620940321646122339e-3L},
    {123.456, 100.5, 1.57389684062400586447e+210L},
    {2.0, 1023.5, 1.27116100615364628366e+308L},
    {0.5, 1021.5, 3.14672962798271731046e-308L},
    {1.0000000000000002, 1000000000000000.0, 1.24862707153908615018L},
    {1e+300, -1.01, 9.99999999999993811651e-304L},
    {5e-324, -0.25, 6.70739427389146133443e+80L},
};
// Negative bases check that the sign follows the parity of n: (-3)^31 is negative, (-7.5)^-300
// positive. The rows with ±2147483647 make rounding pile up over the longest exponents.
const WholePowerReference PowerWholeReference[] = {
    {3.0, 30, 2.05891132094649e+14L},
    {-3.0, 31, -6.17673396283947e+14L},
    {1.1, 700, 9.43799212767294865391e+28L},
    {0.9, -500, 7.56389132310400649802e+22L},
    {-1.5, -77, -2.76040657203348885638e-14L},
    {10.0, -20, 1.0e-20L},
    {2.0, 1023, 8.98846567431157953865e+307L},
    {2.0, -1022, 2.22507385850720138309e-308L},
    {0.7, 1000, 1.25325663996563880986e-155L},
    {-0.999, 100001, -3.53498916065478461189e-44L},
    {1.0000000000000002, 2147483647, 1.00000047683727166794L},
    {0.9999999999999999, -2147483647, 1.00000023841860741225L},
    {-7.5, -300, 3.03124460150294378379e-263L},
};

// The rational form, the series and Stirling's formula are good to a few units of the last
// place; the recurrence of |x| <= 13 adds a rounding per step (worst seen: 1.8). The doubles
// just below 1 and 2 are in the table because there the recurrence rounds up to t = 3.
TEST(SpecialFunctionsAccuracy, GammaMatchesHighPrecisionValues) {
    for (const auto& c : GammaReference) {
        EXPECT_LE(ErrorInEps(GammaFn(c.x), c.value), 4.0) << "Γ(" << c.x << ")";
    }
}

// Exponential, logarithm and the real power are formed in extended precision and rounded once.
TEST(SpecialFunctionsAccuracy, ExpLnAndRealPowerAreCorrectToTheLastPlace) {
    for (const auto& c : ExpReference) {
        // A single rounding to double costs at most half a DBL_EPSILON, so the limit of 1.0 leaves
        // another half for the error of the extended computation.
        EXPECT_LE(ErrorInEps(ExpGuarded(c.x), c.value), 1.0) << "exp(" << c.x << ")";
    }
    for (const auto& c : LnReference) {
        EXPECT_LE(ErrorInEps(LnGuarded(c.x), c.value), 1.0) << "ln(" << c.x << ")";
    }
    for (const auto& c : PowerGeneralReference) {
        EXPECT_LE(ErrorInEps(PowerGeneral(c.x, c.y), c.value), 1.0) << c.x << "^" << c.y;
    }
}

// Square-and-multiply in extended precision: one final rounding plus an extended rounding for
// each of the |n| factors at worst.
TEST(SpecialFunctionsAccuracy, WholePowerErrorGrowsOnlyWithTheExponent) {
    for (const auto& c : PowerWholeReference) {
        const double n = std::fabs(static_cast<double>(c.n));
        // With an 80-bit long double the ratio of the epsilons is 2^-11 = 1/2048. For n = 30 the
        // tolerance is then about 2.01, for n = 2147483647 about 1048578. Where long double is no
        // wider than double the ratio is 1.
        const double tolerance = 2.0 + n * LDBL_EPSILON / DBL_EPSILON;
        EXPECT_LE(ErrorInEps(PowerWhole(c.x, c.n), c.value), tolerance) << c.x << "^" << c.n;
        // For the rows that pass this condition PowerGeneral must return the very same double as
        // PowerWhole, not merely a close one. An int32 converts to double exactly, so no exponent
        // changes on the way. The rows with ±2147483647 are left out of this comparison.
        if (c.n != 0 && c.n != 1 && std::fabs(static_cast<double>(c.n)) < 2147483647.0) {
            EXPECT_EQ(PowerGeneral(c.x, c.n), PowerWhole(c.x, c.n)) << c.x << "^" << c.n;
        }
    }
}

// Exact expectations: the substitutes at the edges and the values that must come out exactly.
struct ExactCase {
    double x;
    double expected;
};

// The name appears in failure messages alone. EXPECT_EQ treats -0.0 and 0.0 as equal, so the sign
// of a zero result is not checked, and an expected NaN could never match.
void ExpectExactTable(const char* name, const std::function<double(double)>& f,
                      std::initializer_list<ExactCase> cases) {
    for (const auto& c : cases) {
        EXPECT_EQ(f(c.x), c.expected) << name << "(" << c.x << ")";
    }
}

// At a pole the substitute takes the sign Γ has in the interval just below it: at -1 it is
// positive, as on (-2, -1), and at -2 and 0 it is negative. Arguments beside the pole at 0 follow
// their own sign, since 1/1e-310 is already beyond the double range.
TEST(SpecialFunctionsEdges, GammaPolesOverflowAndWholeArguments) {
    // The cast rounds GammaArgMax up, so the double one step towards 0 is the largest argument
    // whose Γ is still computed.
    const double beforeArgMax = std::nextafter(static_cast<double>(GammaArgMax), 0.0);
    ExpectExactTable("GammaFn", GammaFn,
                     {
                         {0.0, -BigNumber},  // 0 counts as an even integer part
                         {-0.0, -BigNumber},
                         {-1.0, BigNumber},
                         {-2.0, -BigNumber},
                         {-3.0, BigNumber},
                         {-13.0, BigNumber},
                         {-1e300, -BigNumber},  // every double this large is even
                         {-Inf, -BigNumber},
                         {172.0, BigNumber},
                         {static_cast<double>(GammaArgMax), BigNumber},  // rounds above it
                         {Inf, BigNumber},
                         {1e-310, BigNumber},  // next to the pole Γ leaves the double range
                         {Denormal, BigNumber},
                         {-1e-310, -BigNumber},
                         {1.0, 1.0},
                         {2.0, 1.0},
                         {3.0, 2.0},
                         {4.0, 6.0},
                         {13.0, 479001600.0},
                         {-200.5, 0.0},  // the reflection underflows
                         {-1500.25, 0.0},
                         {-4503599627370495.5, 0.0},
                     });
    // Being below BigNumber shows that the value is computed and not substituted; being above
    // 1.79e308 shows that the computation reaches almost to the end of the double range.
    EXPECT_LT(GammaFn(beforeArgMax), BigNumber);
    EXPECT_GT(GammaFn(beforeArgMax), 1.79e308);
    EXPECT_LT(GammaFn(171.6), BigNumber);
}

TEST(SpecialFunctionsEdges, GammaHelpers) {
    ExpectExactTable("GammaSignOf", [](double x) { return GammaSignOf(x); },
                     {{0.5, 1},
                      {Inf, 1},
                      {0.0, -1},
                      {-0.5, -1},
                      {-1.5, 1},
                      {-2.5, -1},
                      {-13.5, 1},
                      {-12.5, -1},
                      {-1e300, -1},
                      {-Inf, -1}});
    // -0.0 counts as non-negative, as it does in the comparison x < 0, and a NaN yields 1, so a
    // caller always gets a usable sign from these arguments.
    ExpectExactTable(
        "SignNonNeg", [](double x) { return SignNonNeg(x); },
        {{-1.0, -1}, {-Denormal, -1}, {-Inf, -1}, {-0.0, 1}, {0.0, 1}, {Inf, 1}, {QNaN, 1}});
    // Outside its range GammaLarge hands over to GammaFn; inside, it is the formula GammaFn uses.
    ExpectExactTable("GammaLarge", GammaLarge,
                     {{5.0, 24.0}, {-2.0, -BigNumber}, {200.0, BigNumber}, {Inf, BigNumber}});
    EXPECT_EQ(GammaLarge(20.2), GammaFn(20.2));
    // 14 is inside the range of the formula, so 13! = 6227020800 is expected to within one unit
    // and not exactly, unlike Γ(5) = 24 above.
    EXPECT_LE(ErrorInEps(GammaLarge(14.0), 6227020800.0L), 1.0);

    // At exactly 0 the result is +BigNumber whatever the sign of the first argument, while
    // GammaFn(0.0) gives -BigNumber. Beside 0 the sign of the second argument decides.
    EXPECT_EQ(GammaTiny(1.0, 0.0), BigNumber);
    EXPECT_EQ(GammaTiny(-3.0, 0.0), BigNumber);
    EXPECT_EQ(GammaTiny(1.0, 1e-310), BigNumber);
    EXPECT_EQ(GammaTiny(1.0, -1e-310), -BigNumber);
    // The first argument is a plain factor. Doubling is exact in binary, which is why equality can
    // be demanded here.
    EXPECT_EQ(GammaTiny(2.0, 0.01), 2.0 * GammaFn(0.01));
    EXPECT_EQ(GammaTiny(1.0, -0.01), GammaFn(-0.01));
}

TEST(SpecialFunctionsEdges, HornerEvaluatesAndSaturates) {
    const double c[] = {1.0, 2.0, 3.0};  // x^2 + 2x + 3
    // Coefficients run from the highest power down and n is the degree: (1·2 + 2)·2 + 3 = 11. With
    // n = 0 the leading coefficient alone is returned, and a negative n acts like 0.
    EXPECT_EQ(HornerEval(2.0, c, 2), 11.0);
    EXPECT_EQ(HornerEval(2.0, c, 0), 1.0);
    EXPECT_EQ(HornerEval(2.0, c, -4), 1.0);
    EXPECT_EQ(HornerEval(2.0, c, 9), 11.0);  // a table shorter than n lowers the degree
    EXPECT_EQ(HornerEval(2.0, std::span<const double>{}, 2), 0.0);
    EXPECT_EQ(HornerEval(1e200, c, 2), BigNumber);
    EXPECT_EQ(HornerEval(-Inf, c, 2), BigNumber);
    // The polynomial -x^3 checks that saturation keeps the sign of the true value: at -1e200 it
    // would be +1e600, at 1e200 it would be -1e600.
    const double odd[] = {-1.0, 0.0, 0.0, 0.0};
    EXPECT_EQ(HornerEval(-1e200, odd, 3), BigNumber);
    EXPECT_EQ(HornerEval(1e200, odd, 3), -BigNumber);
}

TEST(SpecialFunctionsEdges, ExpAndLnSubstitutes) {
    const double lowestComputed = -708.3964185322641;  // the double just above ExpArgLow
    const double highestComputed = 709.782712893384;   // the double just below ExpArgHigh
    // The nextafter rows step one double outwards from each limit, so a limit displaced by a
    // single double fails here or in the two checks that follow the table.
    ExpectExactTable("ExpGuarded", ExpGuarded,
                     {
                         {-709.0, 0.0},
                         {std::nextafter(lowestComputed, -Inf), 0.0},
                         {-Inf, 0.0},
                         {709.8, BigNumber},
                         {std::nextafter(highestComputed, Inf), BigNumber},
                         {Inf, BigNumber},
                         {0.0, 1.0},
                     });
    // The lowest computed result is still a normal double. One step further down the function
    // returns 0, so it does not pass through the denormals.
    EXPECT_GE(ExpGuarded(lowestComputed), DBL_MIN);
    EXPECT_LT(ExpGuarded(highestComputed), BigNumber);
    ExpectExactTable("LnGuarded", LnGuarded,
                     {{0.0, -BigNumber},
                      {-0.0, -BigNumber},
                      {-1.0, -BigNumber},
                      {-Denormal, -BigNumber},
                      {-Inf, -BigNumber},
                      {Inf, BigNumber},
                      {1.0, 0.0}});
}

TEST(SpecialFunctionsEdges, PowerTrivialCases) {
    struct Case {
        double x, y;
        bool handled;
        double z;
    };
    // A marker that no case computes. Finding it unchanged in z shows that PowerTrivial does not
    // write its output when it returns false.
    const double untouched = 12345.0;
    // x^1 returns x itself, yet an infinite x still becomes BigNumber. The two NaN rows are
    // refused although one argument is 0: unlike std::pow, which gives 1 for NaN^0, these
    // functions let the NaN through, and the sweep below relies on that.
    const Case cases[] = {
        {0.0, 0.0, true, 1.0},         {0.0, 2.5, true, 0.0},         {0.0, -1.0, true, BigNumber},
        {-0.0, -3.0, true, BigNumber}, {5.0, 0.0, true, 1.0},         {5.0, -0.0, true, 1.0},
        {-5.0, 1.0, true, -5.0},       {Inf, 1.0, true, BigNumber},   {5.0, 2.0, false, untouched},
        {QNaN, 0.0, false, untouched}, {0.0, QNaN, false, untouched},
    };
    for (const auto& c : cases) {
        double z = untouched;
        EXPECT_EQ(PowerTrivial(c.x, c.y, z), c.handled) << c.x << "^" << c.y;
        EXPECT_EQ(z, c.z) << c.x << "^" << c.y;
    }
}

TEST(SpecialFunctionsEdges, PowerGeneralSubstitutes) {
    // The sign of a substitute follows the parity of a whole exponent: (-10)^401 gives -BigNumber.
    // A negative base with a fractional exponent has no real power and gives 0, also for -∞.
    const PowerReference cases[] = {
        {0.0, 0.0, 1},
        {0.0, -1.0, BigNumber},
        {-8.0, 3.0, -512},
        {-8.0, 1.0 / 3, 0},        // negative base, fractional exponent
        {10.0, -400.0, 0},         // whole exponent: underflow
        {10.0, 400.0, BigNumber},  // whole exponent: overflow
        {-10.0, 401.0, -BigNumber},
        {0.001, 150.25, 0},              // real exponent: underflow
        {3.0, 2147483647.5, BigNumber},  // real exponent: overflow
        {-3.0, 4294967296.0, 0},         // a whole exponent beyond int32 takes the real route
        {1.0, Inf, 1},
        {2.0, Inf, BigNumber},
        {2.0, -Inf, 0},
        {0.5, Inf, 0},
        {Inf, 0.5, BigNumber},
        {Inf, -0.5, 0},
        {-Inf, 0.5, 0},
        {-Inf, 3.0, -BigNumber},
        {Huge, 2.0, BigNumber},
        {Denormal, -2.0, BigNumber},
        {-Denormal, -3.0, -BigNumber},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(PowerGeneral(c.x, c.y), static_cast<double>(c.value)) << c.x << "^" << c.y;
    }
}

TEST(SpecialFunctionsEdges, PowerWholeInvertsFirstAndGuardsTheReciprocal) {
    const double belowLimit = std::nextafter(static_cast<double>(TinyPowerLimit), 0.0);
    const double aboveLimit = std::nextafter(static_cast<double>(TinyPowerLimit), 1.0);
    // INT32_MIN has no positive counterpart in int32, so simply negating the exponent would
    // overflow; it is also even, hence (-1)^INT32_MIN = 1, while INT32_MAX is odd and gives -1.
    const WholePowerReference cases[] = {
        {2.0, -1, 0.5},  // inverted base, no final reciprocal
        {0.5, 2000, 0},
        {0.5, -2000, BigNumber},  // through the TinyPowerLimit test
        {-0.5, -2001, -BigNumber},
        {-2.0, 2001, -BigNumber},
        {2.0, INT32_MIN, 0},
        {-1.0, INT32_MIN, 1},
        {-1.0, INT32_MAX, -1},
        {0.0, INT32_MIN, BigNumber},
        {belowLimit, -1, BigNumber},
        {1e-300, -2, BigNumber},
        {Inf, 2, BigNumber},
        {-Inf, 3, -BigNumber},
        {-Inf, -3, 0},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(PowerWhole(c.x, c.n), static_cast<double>(c.value)) << c.x << "^" << c.n;
    }
    // One double above the limit the reciprocal is really computed and still exceeds 1.79e308; one
    // double below, the table expects BigNumber. The limit therefore lies under about 5.59e-309,
    // among the denormals.
    EXPECT_LT(PowerWhole(aboveLimit, -1), BigNumber);
    EXPECT_GT(PowerWhole(aboveLimit, -1), 1.79e308);
}

// --- No argument raises a fault flag -----------------------------------------------------------

// Magnitudes at every threshold and pole of the module, each taken with both signs.
std::vector<double> EdgeArguments() {
    // clang-format off
    const double magnitudes[] = {
        0.0, Denormal, 1e-310, static_cast<double>(TinyPowerLimit), DBL_MIN, 1e-300,  // tiny
        std::nextafter(1.0 / 32, 0.0), 1.0 / 32, std::nextafter(1.0 / 32, 1.0), 0.5,  // series
        std::nextafter(1.0, 0.0), 1.0, std::nextafter(1.0, 2.0), std::nextafter(2.0, 0.0), 2.0,
        3.0, 12.5, 13.0, std::nextafter(13.0, 14.0), 13.5, 100.5, 171.6,  // recurrence, Stirling
        std::nextafter(static_cast<double>(GammaArgMax), 0.0), static_cast<double>(GammaArgMax),
        172.0, 185.5, 200.5, 1024.5, 1500.25, 1699.5, 1700.5, 4503599627370495.5,  // reflection
        708.3964185322641, 708.3964185322642, 709.782712893384, 709.7827128933841, 745.2,  // exp
        2147483647.0, 2147483647.5, 2147483648.0,  // the whole-exponent route
        1e300, Huge, Inf};
    // clang-format on
    std::vector<double> arguments;
    // Taking both signs also yields -0.0 and -∞. The 43 magnitudes and two NaNs make 88 arguments,
    // hence 7744 pairs in the two-argument sweep.
    for (double m : magnitudes) {
        arguments.push_back(m);
        arguments.push_back(-m);
    }
    arguments.push_back(QNaN);
    // Arithmetic on a signalling NaN raises FE_INVALID, which a quiet NaN does not, so this
    // argument catches a function that computes before it has looked for NaN.
    arguments.push_back(SNaN);
    return arguments;
}

bool IsNaN(double x) {
    // Only a NaN differs from itself. For a signalling NaN the comparison raises FE_INVALID, so it
    // has to stay outside the stretch between clearing and reading the flags in FaultSweep::Call.
    // Compiler options that assume there are no NaNs would break it.
    return x != x;
}

// Calls f with the fault flags cleared and notes any fault flag it leaves raised. A result must
// be finite (the substitutes stand in for infinities), or NaN exactly when an argument was NaN.
class FaultSweep {
  public:
    void Call(const std::string& what, bool nanArgument, const std::function<double()>& f) {
        // Clear directly before the call: the caller's IsNaN and the formatting of the description
        // may already have left flags behind.
        std::feclearexcept(FE_ALL_EXCEPT);
        const double result = f();
        // Read the flags before anything else touches floating point, or the checks and the
        // printing of the result would be charged to f.
        const int raised = std::fetestexcept(FaultFlags);
        if (raised != 0) {
            Note(what + " raised" + (raised & FE_DIVBYZERO ? " division-by-zero" : "") +
                 (raised & FE_OVERFLOW ? " overflow" : "") +
                 (raised & FE_INVALID ? " invalid-operation" : ""));
        }
        // With ordinary arguments a NaN result fails as well, since it is not finite. This check
        // is independent of the flags, so one call can add two notes.
        if (nanArgument ? !IsNaN(result) : !std::isfinite(result)) {
            std::ostringstream text;
            text << what << " = " << result;
            Note(text.str());
        }
    }
    const std::vector<std::string>& faults() const { return faults_; }

  private:
    void Note(const std::string& fault) {
        // The tests ask only whether the list is empty, so 20 entries are enough to explain a
        // failure without flooding the log when thousands of pairs go wrong.
        if (faults_.size() < 20) faults_.push_back(fault);
    }
    std::vector<std::string> faults_;
};

std::string Describe(const char* name, double x) {
    std::ostringstream text;
    // 17 significant digits identify a double uniquely. With the default 6, 13.0 and its neighbour
    // 13.000000000000002 would both print as 13.
    text.precision(17);
    text << name << "(" << x << ")";
    return text.str();
}

std::string Describe(const char* name, double x, double y) {
    std::ostringstream text;
    text.precision(17);
    text << name << "(" << x << ", " << y << ")";
    return text.str();
}

std::string Joined(const std::vector<std::string>& lines) {
    std::string all;
    for (const auto& line : lines) all += line + "\n";
    return all;
}

TEST(SpecialFunctionsFaults, OneArgumentFunctionsNeverFault) {
    FaultSweep sweep;
    for (double x : EdgeArguments()) {
        const bool nan = IsNaN(x);
        sweep.Call(Describe("GammaFn", x), nan, [x] { return GammaFn(x); });
        sweep.Call(Describe("GammaLarge", x), nan, [x] { return GammaLarge(x); });
        sweep.Call(Describe("ExpGuarded", x), nan, [x] { return ExpGuarded(x); });
        sweep.Call(Describe("LnGuarded", x), nan, [x] { return LnGuarded(x); });
        // The sign helpers are called with false even for a NaN, because they must answer with a
        // finite sign for it too.
        sweep.Call(Describe("GammaSignOf", x), false, [x] { return GammaSignOf(x); });
        sweep.Call(Describe("SignNonNeg", x), false, [x] { return SignNonNeg(x); });
        for (const auto table :
             {std::span<const double>(StirlingCoef), std::span<const double>(TinyPosCoef),
              std::span<const double>(TinyNegCoef), std::span<const double>(GammaNumCoef),
              std::span<const double>(GammaDenCoef)}) {
            // HornerEval takes the degree, which is one less than the number of coefficients.
            const int n = static_cast<int>(table.size()) - 1;
            sweep.Call(Describe("HornerEval", x), nan,
                       [x, table, n] { return HornerEval(x, table, n); });
        }
    }
    EXPECT_TRUE(sweep.faults().empty()) << Joined(sweep.faults());
}

TEST(SpecialFunctionsFaults, TwoArgumentFunctionsNeverFault) {
    const std::vector<double> arguments = EdgeArguments();
    const int32_t exponents[] = {INT32_MIN, -2001, -2, -1, 0, 1, 2, 3, 2001, INT32_MAX};
    FaultSweep sweep;
    for (double x : arguments) {
        for (double y : arguments) {
            const bool nan = IsNaN(x) || IsNaN(y);
            // A NaN on either side must come out as NaN, even for 1^NaN and NaN^0, where std::pow
            // would return 1.
            sweep.Call(Describe("PowerGeneral", x, y), nan, [x, y] { return PowerGeneral(x, y); });
            sweep.Call(Describe("GammaTiny", x, y), nan, [x, y] { return GammaTiny(x, y); });
            sweep.Call(Describe("PowerTrivial", x, y), false, [x, y] {
                // PowerTrivial may decline and leave z alone, so z needs a finite start value. For
                // that reason the expectation is a finite result even with NaN arguments.
                double z = 0.0;
                PowerTrivial(x, y, z);
                return z;
            });
        }
        for (int32_t n : exponents) {
            sweep.Call(Describe("PowerWhole", x, n), IsNaN(x), [x, n] { return PowerWhole(x, n); });
        }
    }
    EXPECT_TRUE(sweep.faults().empty()) << Joined(sweep.faults());
}

}  // namespace
}  // namespace ferrolyt
