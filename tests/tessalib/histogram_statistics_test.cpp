// Histogram statistics of Tessalib: moments, median, mode, the probability statistics, the
// tightness of a fit, their texts, and the divide-by-zero flag a calling step relies on.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cfenv>
#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "tessalib/tessalib.hpp"

namespace {

using Probabilities = std::vector<double>;

// The tolerance is relative for expected values above 1 in size and a flat 1e-12 below: 58.26 may
// be off by about 5.8e-11, while a purely relative bound around an expected 0 would allow nothing.
void ExpectRelativelyNear(double actual, double expected, const std::string& what) {
    EXPECT_NEAR(actual, expected, 1e-12 * std::max(1.0, std::fabs(expected))) << what;
}

// ---- the three-class symmetric histogram every caller can check by hand ----

TEST(HistogramMoments, SymmetricThreeClassHistogramHasExactMoments) {
    // These probabilities and the class values 1, 2, 3 are exact in binary, so strict equality is
    // fair. The squared deviations give 0.25·1 + 0.5·0 + 0.25·1 = 0.5, the fourth powers also 0.5,
    // and 0.5 / 0.5² - 3 = -1 is the kurtosis.
    const Probabilities pole{0.25, 0.5, 0.25};
    const double mean = tessalib::PrumerX(pole, 1, 3);
    EXPECT_EQ(mean, 2.0);
    EXPECT_EQ(tessalib::RozptylX(pole, 1, 3, mean), 0.5);
    EXPECT_EQ(tessalib::StrHodX(pole, 1, 3, mean), 0.5);
    EXPECT_EQ(tessalib::Skewness(pole, 1, 3, mean, 100), 0.0);
    EXPECT_EQ(tessalib::Kurtosis(pole, 1, 3, mean, 100), -1.0);
    EXPECT_EQ(tessalib::VypMode(pole, 1, 3), " 2.00000E+00");
}

// ---- moments of skewed histograms against independent values ----

// Reference values from tests/reference/histogram_statistics.py (mpmath at 50 digits, the moments
// cross-checked with scipy.stats.rv_discrete).
struct ReferenceHistogram {
    const char* name;
    // Values of the first and last class, not outer edges: with 7 classes from 10 to 40 the step
    // is 30 / 6 = 5.
    double min, max;
    Probabilities pole;
    double mean, meanAbsoluteDeviation, variance, skewness, excessKurtosis;
    // The deviation weights each square by the class's own probability and takes the root; the
    // cross products are a plain sum. For the left-skewed row the weighted squares sum to
    // 0.021248, whose root is 0.145767.
    double meanProbability, probabilityDeviation, crossProducts;
    // With steps of 5 the class at 20 spans 17.5 to 22.5. The sum before it is 0.35, so the
    // interval median of the first row is 17.5 + (0.5 - 0.35) / 0.25 · 5 = 20.5; the discrete one
    // is the class value 20.
    const char* intervalMedian;
    const char* discreteMedian;
    const char* mode;
    const char* correlation;
    const char* regressionX;
    const char* regressionY;
};

// One row per histogram, the fields grouped as the script prints them.
// clang-format off
const ReferenceHistogram kReferenceHistograms[] = {
    {"right-skewed with an empty class", 10.0, 40.0, {0.05, 0.30, 0.25, 0.20, 0.12, 0, 0.08},
     21.8, 6.16, 58.26, 0.84792872877049564, 0.22741091375251324,
     0.14285714285714286, 0.10835598925838509, -1.3142857142857143,
     " 2.05000E+01", " 2.00000E+01", " 1.50000E+01",
     "-1.58910E+00", "-2.25590E-02", "-1.11940E+02"},
    {"left-skewed", -2.5, 7.5, {0.04, 0.08, 0.18, 0.30, 0.40},
     4.85, 2.21, 7.8525, -0.90438233450496461, 0.019989497136646996,
     0.2, 0.14576693726630878, 2.35,
     " 5.41667E+00", " 5.00000E+00", " 7.50000E+00",
     " 5.75314E+00", " 2.99268E-01", " 1.10599E+02"},
};
// clang-format on

TEST(HistogramMoments, SkewedHistogramsMatchReferenceValues) {
    for (const auto& row : kReferenceHistograms) {
        SCOPED_TRACE(row.name);
        const auto& p = row.pole;
        // Chained the way the callers chain them: each statistic gets the library's own mean.
        const double mean = tessalib::PrumerX(p, row.min, row.max);
        ExpectRelativelyNear(mean, row.mean, "mean");
        ExpectRelativelyNear(tessalib::StrHodX(p, row.min, row.max, mean),
                             row.meanAbsoluteDeviation, "mean absolute deviation");
        const double variance = tessalib::RozptylX(p, row.min, row.max, mean);
        ExpectRelativelyNear(variance, row.variance, "variance");
        // The total frequency only scales the class frequencies; it must cancel out.
        for (const double total : {1.0, 250.0, 7919.0}) {
            ExpectRelativelyNear(tessalib::Skewness(p, row.min, row.max, mean, total), row.skewness,
                                 "skewness, total " + std::to_string(total));
            ExpectRelativelyNear(tessalib::Kurtosis(p, row.min, row.max, mean, total),
                                 row.excessKurtosis, "kurtosis, total " + std::to_string(total));
        }

        const double meanY = tessalib::PrumerY(p);
        ExpectRelativelyNear(meanY, row.meanProbability, "mean probability");
        // RozptylY returns a deviation while RozptylX returns a variance. So X needs a square root
        // before the ratios below, and Y has to be squared for its regression.
        const double sigmaY = tessalib::RozptylY(p, meanY);
        ExpectRelativelyNear(sigmaY, row.probabilityDeviation, "probability deviation");
        // Empty classes are left out of the sum. In the first row, counting the empty class at 35
        // would add (35 - 21.8) · (0 - 1/7) = -1.8857 and turn -1.3143 into -3.2.
        const double sigmaXY = tessalib::PrumerXY(p, row.min, row.max, mean, meanY);
        ExpectRelativelyNear(sigmaXY, row.crossProducts, "cross products");

        EXPECT_EQ(tessalib::VypMedian(true, p, row.min, row.max), row.intervalMedian);
        EXPECT_EQ(tessalib::VypMedian(false, p, row.min, row.max), row.discreteMedian);
        EXPECT_EQ(tessalib::VypMode(p, row.min, row.max), row.mode);
        const double sigmaX = std::sqrt(variance);
        EXPECT_EQ(tessalib::KoefKorel(sigmaX, sigmaY, sigmaXY), row.correlation);
        EXPECT_EQ(tessalib::KoefRegreseX(sigmaX, variance, sigmaXY), row.regressionX);
        EXPECT_EQ(tessalib::KoefRegreseY(sigmaY, sigmaY * sigmaY, sigmaXY), row.regressionY);
    }
}

// The moments step the class value by repeated addition of dx, the cross products compute
// min + k*dx: ten additions of 0.1 fall one unit in the last place short of 1.
TEST(HistogramMoments, ClassValuesOfMomentsAccumulateButCrossProductsMultiply) {
    // Eleven classes from 0 to 1 give dx = 1 / 10. With the whole weight on the last one, the mean
    // is that class's value itself, so the rounding of the steps shows undiluted.
    Probabilities lastClassOnly(11, 0.0);
    lastClassOnly.back() = 1.0;
    EXPECT_EQ(tessalib::PrumerX(lastClassOnly, 0, 1), 0.99999999999999989);
    EXPECT_EQ(tessalib::PrumerXY(lastClassOnly, 0, 1, 0, 0), 1.0);
}

// The size of the mean decides, not its sign. -3e-17 and 5e-17 average to 1e-17 and become 0,
// whereas a test of mean < 1e-16 without the absolute value would wipe out -5 as well.
TEST(HistogramMoments, OnlyMeansBelowOneETo16AreFlushedToZero) {
    struct Case {
        double min, max, expected;
    } const cases[] = {
        {-6, -4, -5},        // a negative mean stays
        {-3e-17, 5e-17, 0},  // rounding noise of a symmetric histogram
    };
    for (const auto& c : cases) {
        EXPECT_EQ(tessalib::PrumerX(Probabilities{0.5, 0.5}, c.min, c.max), c.expected)
            << c.min << " .. " << c.max;
    }
    const double small = tessalib::PrumerX(Probabilities{0.5, 0.5}, -3e-16, 7e-16);
    EXPECT_NEAR(small, 2e-16, 1e-30) << "a mean of 2e-16 is kept";
}

// The program passes its whole 256-class array; what lies beyond n is not the histogram.
TEST(HistogramMoments, ClassesFromNOnAreIgnoredAndTheArrayIsLeftAlone) {
    std::array<double, 256> pole;
    // The filler is far larger than a probability, so reading one class too many is bound to show:
    // a fourth class at value 4 would add 4 · 9 = 36 to the mean.
    pole.fill(9.0);
    pole[0] = 0.25, pole[1] = 0.5, pole[2] = 0.25;
    const auto before = pole;
    constexpr int32_t n = 3;

    const double mean = tessalib::PrumerX(pole, 1, 3, n);
    EXPECT_EQ(mean, 2.0);
    EXPECT_EQ(tessalib::StrHodX(pole, 1, 3, mean, n), 0.5);
    EXPECT_EQ(tessalib::RozptylX(pole, 1, 3, mean, n), 0.5);
    EXPECT_EQ(tessalib::Skewness(pole, 1, 3, mean, 4, n), 0.0);
    EXPECT_EQ(tessalib::Kurtosis(pole, 1, 3, mean, 4, n), -1.0);
    EXPECT_EQ(tessalib::VypMedian(true, pole, 1, 3, n), " 2.00000E+00");
    EXPECT_EQ(tessalib::VypMode(pole, 1, 3, n), " 2.00000E+00");
    EXPECT_EQ(tessalib::PrumerY(pole, n), 1.0 / 3.0);
    EXPECT_EQ(tessalib::PrumerXY(pole, 1, 3, 1, 0, n), 1.0);
    EXPECT_EQ(tessalib::VypocetCharTesnosti(pole, pole, 0.5, n), 1.0);
    EXPECT_EQ(pole, before);
}

// ---- median and mode ----

TEST(HistogramMedianAndMode, MedianTexts) {
    // An interval class reaches half a step to each side of its value. In the negative row the sum
    // is 0.3 before the class at -10, so the median is -15 + 0.2 / 0.7 · 10 = -12.1429. In the row
    // that never reaches one half the sum stops at 0.4, so no class can hold the median.
    struct Case {
        const char* what;
        bool intervalHistogram;
        Probabilities pole;
        double min, max;
        const char* expected;
    } const cases[] = {
        {"interval, interpolated", true, {0.25, 0.5, 0.25}, 1, 3, " 2.00000E+00"},
        {"discrete, class value", false, {0.25, 0.5, 0.25}, 1, 3, " 2.00000E+00"},
        {"interval, half reached in the first class", true, {0.5, 0.5}, 0, 1, " 5.00000E-01"},
        {"discrete, half reached in the first class", false, {0.5, 0.5}, 0, 1, " 0.00000E+00"},
        {"interval, negative values", true, {0.1, 0.2, 0.7}, -30, -10, "-1.21429E+01"},
        {"never reaches one half", true, {0.1, 0.2, 0.1}, 1, 3, ""},
        {"all probabilities zero", false, {0, 0, 0}, 1, 3, ""},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(tessalib::VypMedian(c.intervalHistogram, c.pole, c.min, c.max), c.expected)
            << c.what;
    }
}

TEST(HistogramMedianAndMode, ModeIsTheFirstHighestClass) {
    // Classes lie at 10, 20, 30 and 40. A later class must be strictly higher to replace the one
    // found; accepting an equal one would turn the last row into 40.
    struct Case {
        const char* what;
        Probabilities pole;
        const char* expected;
    } const cases[] = {
        {"two equal maxima: the lower class", {0.1, 0.4, 0.1, 0.4}, " 2.00000E+01"},
        {"first class highest", {0.5, 0.2, 0.2, 0.1}, " 1.00000E+01"},
        {"last class highest", {0.1, 0.2, 0.3, 0.4}, " 4.00000E+01"},
        {"all equal", {0.25, 0.25, 0.25, 0.25}, " 1.00000E+01"},
    };
    for (const auto& c : cases) EXPECT_EQ(tessalib::VypMode(c.pole, 10, 40), c.expected) << c.what;
}

// ---- ratios and their texts ----

TEST(HistogramRatios, CoefficientOfVariationInPercentOfTheAbsoluteMean) {
    struct Case {
        double mean, sigma, expected;
    } const cases[] = {{0, 3, 0}, {-4, 2, 50}, {4, 2, 50}, {2.5, 0.5, 20}};
    for (const auto& c : cases) {
        EXPECT_DOUBLE_EQ(tessalib::KoefVariX(c.mean, c.sigma), c.expected)
            << c.mean << ", " << c.sigma;
    }
}

// Each row wraps its call in a function, so calls with different parameters fit one table. In the
// last row 4.5e-13 / 9 = 5e-14 prints as zero, while a correlation of 2e-13 keeps its digits.
TEST(HistogramRatios, RatioTexts) {
    struct Case {
        const char* what;
        std::function<std::string()> text;
        const char* expected;
    } const cases[] = {
        {"variation of a zero mean", [] { return tessalib::KoefVariY(0, 1); }, " "},
        {"variation is a plain signed ratio", [] { return tessalib::KoefVariY(-2, 1); },
         "-5.00000E-01"},
        {"correlation, zero sigma X", [] { return tessalib::KoefKorel(0, 1, 1); }, " undefined"},
        {"correlation, zero sigma Y", [] { return tessalib::KoefKorel(1, 0, 1); }, " undefined"},
        {"correlation", [] { return tessalib::KoefKorel(2, 0.5, 0.25); }, " 2.50000E-01"},
        {"correlation noise is 0", [] { return tessalib::KoefKorel(1, 1, -5e-14); },
         " 0.00000E+00"},
        {"correlation above the noise", [] { return tessalib::KoefKorel(1, 1, 2e-13); },
         " 2.00000E-13"},
        {"regression X of no cross products", [] { return tessalib::KoefRegreseX(2, 4, 0); },
         " 0.00000E+00"},
        {"regression X, zero sigma", [] { return tessalib::KoefRegreseX(0, 4, 1); }, " undefined"},
        {"regression X", [] { return tessalib::KoefRegreseX(2, 4, -1); }, "-2.50000E-01"},
        {"regression Y, zero sigma", [] { return tessalib::KoefRegreseY(0, 9, 1); }, " undefined"},
        {"regression Y", [] { return tessalib::KoefRegreseY(3, 9, 4.5); }, " 5.00000E-01"},
        {"regression Y noise is 0", [] { return tessalib::KoefRegreseY(3, 9, 4.5e-13); },
         " 0.00000E+00"},
    };
    for (const auto& c : cases) EXPECT_EQ(c.text(), c.expected) << c.what;
}

// Cross products over classes from 0 to 2 with a mean probability of 0.5: empty classes are
// skipped, and sums below 1e-13 are noise.
TEST(HistogramRatios, CrossProducts) {
    // In the first two rows the step is 1 and the classes holding 0.5 contribute nothing, as that
    // equals the mean probability. The last class decides: skipped it leaves 0, counted it adds (2
    // - 0.5) · (0 - 0.5) = -0.75. Testing for emptiness with a tolerance would therefore break the
    // second row.
    struct Case {
        const char* what;
        Probabilities pole;
        double miX, expected;
    } const cases[] = {
        {"empty class skipped", {0.5, 0.5, 0}, 0.5, 0.0},
        {"a tiny but occupied class counts", {0.5, 0.5, 1e-300}, 0.5, -0.75},
        {"noise flushed", {0.5, 0.5 + 2e-14}, 1.0, 0.0},
        {"kept above the noise", {0.5, 0.5 + 4e-13}, 1.0, 4e-13},
    };
    for (const auto& c : cases) {
        // An absolute 1e-15 is needed here, since the 1e-12 of the shared helper would accept 0 in
        // place of 4e-13.
        EXPECT_NEAR(tessalib::PrumerXY(c.pole, 0, 2, c.miX, 0.5), c.expected, 1e-15) << c.what;
    }
}

// ---- tightness of a fitted histogram ----

TEST(HistogramTightness, MatchesReferenceValuesAndEdgeCases) {
    const Probabilities data{0.1, 0.2, 0.4, 0.2, 0.1};
    // Reference values from tests/reference/histogram_statistics.py.
    struct Case {
        const char* what;
        Probabilities fitted;
        // The divisor 0.018 is the probability-weighted spread of the data around 0.2: 2 · 0.1 ·
        // 0.01 + 0.4 · 0.04. The close fit has a linear term of (2/5) · 0.0088 = 0.00352 and a
        // mean square of 0.0032 / 5 = 0.00064, so the result is 1 - 0.00416 / 0.018 = 0.76889.
        // Values above 1 are possible, as the shifted fit shows.
        double sigmaMY2, expected;
    } const cases[] = {
        {"close fit", {0.12, 0.18, 0.36, 0.22, 0.12}, 0.018, 0.76888888888888889},
        {"shifted fit", {0.05, 0.1, 0.2, 0.4, 0.25}, 0.018, 1.1666666666666667},
        {"zero data spread", {0.12, 0.18, 0.36, 0.22, 0.12}, 0.0, 0.0},
    };
    for (const auto& c : cases) {
        ExpectRelativelyNear(tessalib::VypocetCharTesnosti(c.fitted, data, c.sigmaMY2), c.expected,
                             c.what);
    }
    EXPECT_EQ(tessalib::VypocetCharTesnosti(data, data, 0.018), 1.0) << "identical histograms";

    // A squared difference below 1e-13 is noise: with a tiny data spread it would otherwise
    // turn a perfect fit into 0.6.
    const Probabilities flat{0.2, 0.2, 0.2, 0.2, 0.2};
    // The two shifts cancel in the linear term. Their squares give 2e-14 / 5 = 4e-15, which over
    // 1e-14 would take 0.4 off the result.
    const Probabilities nearlyFlat{0.2 + 1e-7, 0.2, 0.2, 0.2, 0.2 - 1e-7};
    EXPECT_EQ(tessalib::VypocetCharTesnosti(flat, nearlyFlat, 1e-14), 1.0);
}

TEST(HistogramTightness, PassedMeanAndFittedSpreadDoNotMatter) {
    const double fitted[] = {0.12, 0.18, 0.36, 0.22, 0.12};
    const double data[] = {0.1, 0.2, 0.4, 0.2, 0.1};
    // The C function is called directly because the C++ calls above take neither value. Strict
    // equality shows that both are ignored, not merely of small effect.
    const double plain = ::VypocetCharTesnosti(5, fitted, data, 0.2, 0.018, 0.01);
    EXPECT_EQ(::VypocetCharTesnosti(5, fitted, data, -123.0, 0.018, 456.0), plain);
}

// ---- the divide-by-zero flag a calling step tests ----

struct FlagCase {
    const char* what;
    std::function<void()> call;
};

bool RaisesDivideByZero(const std::function<void()>& call) {
    // Floating-point flags are sticky: one left by an earlier call would be counted here, so they
    // are cleared just before the call under test. They belong to the thread, so the call must do
    // its arithmetic on this one.
    std::feclearexcept(FE_ALL_EXCEPT);
    call();
    return std::fetestexcept(FE_DIVBYZERO) != 0;
}

TEST(HistogramDivisionByZero, ReachesTheCallerAsTheFloatingPointFlag) {
    const Probabilities one{1.0};
    const Probabilities spread{0.25, 0.5, 0.25};
    const Probabilities point{0.0, 1.0, 0.0};
    // One class makes the step (max - min) / (1 - 1). In IEEE arithmetic 1 / 0 raises
    // FE_DIVBYZERO, but 0 / 0 raises only FE_INVALID. The rows with min = max, with zero variance,
    // or with a zero square and zero products therefore demand the flag where a plain division
    // would not set it.
    const FlagCase cases[] = {
        {"mean of one class", [&] { tessalib::PrumerX(one, 1, 2); }},
        {"mean of one class, min = max", [&] { tessalib::PrumerX(one, 2, 2); }},
        {"deviation of one class", [&] { tessalib::StrHodX(one, 1, 2, 1); }},
        {"variance of one class", [&] { tessalib::RozptylX(one, 1, 2, 1); }},
        {"skewness of one class", [&] { tessalib::Skewness(one, 1, 2, 1, 10); }},
        {"kurtosis of one class", [&] { tessalib::Kurtosis(one, 1, 2, 1, 10); }},
        {"median of one class", [&] { tessalib::VypMedian(true, one, 1, 2); }},
        {"mode of one class", [&] { tessalib::VypMode(one, 1, 2); }},
        {"cross products of one class", [&] { tessalib::PrumerXY(one, 1, 2, 1, 1); }},
        {"skewness, zero total", [&] { tessalib::Skewness(spread, 1, 3, 2, 0); }},
        {"kurtosis, zero total", [&] { tessalib::Kurtosis(spread, 1, 3, 2, 0); }},
        {"skewness, zero variance", [&] { tessalib::Skewness(point, 1, 3, 2, 10); }},
        {"kurtosis, zero variance", [&] { tessalib::Kurtosis(point, 1, 3, 2, 10); }},
        {"regression X, zero square", [] { tessalib::KoefRegreseX(1, 0, 1); }},
        {"regression X, zero square and products", [] { tessalib::KoefRegreseX(1, 0, 0); }},
        {"regression Y, zero square", [] { tessalib::KoefRegreseY(1, 0, -2); }},
    };
    for (const auto& c : cases) EXPECT_TRUE(RaisesDivideByZero(c.call)) << c.what;
}

// A caller reports any divide-by-zero flag as a fault, so the guarded zeros and the ordinary
// paths (formatting a zero included) must leave it clear.
TEST(HistogramDivisionByZero, GuardedZerosAndOrdinaryCallsLeaveTheFlagClear) {
    const Probabilities spread{0.25, 0.5, 0.25};
    // The zero-square regression rows differ from those above in their sigma: a zero sigma is
    // answered before the division by the square, so swapping those two steps would raise the
    // flag.
    const FlagCase cases[] = {
        {"variation X of a zero mean", [] { tessalib::KoefVariX(0, 3); }},
        {"variation Y of a zero mean", [] { tessalib::KoefVariY(0, 1); }},
        {"correlation, zero sigma", [] { tessalib::KoefKorel(0, 0, 1); }},
        {"regression X, zero sigma and square", [] { tessalib::KoefRegreseX(0, 0, 1); }},
        {"regression Y, zero sigma and square", [] { tessalib::KoefRegreseY(0, 0, 1); }},
        {"regression X of zero products", [] { tessalib::KoefRegreseX(2, 4, 0); }},
        {"tightness, zero data spread",
         [&] { tessalib::VypocetCharTesnosti(spread, spread, 0.0); }},
        {"all statistics of a regular histogram",
         [&] {
             // All these calls run under one clearing of the flags, so a single division by zero
             // in any of them fails the row.
             const double mean = tessalib::PrumerX(spread, 1, 3);
             tessalib::StrHodX(spread, 1, 3, mean);
             tessalib::RozptylX(spread, 1, 3, mean);
             tessalib::Skewness(spread, 1, 3, mean, 4);
             tessalib::Kurtosis(spread, 1, 3, mean, 4);
             tessalib::VypMedian(true, spread, 1, 3);
             tessalib::VypMedian(false, spread, 1, 3);
             tessalib::VypMode(spread, 1, 3);
             const double meanY = tessalib::PrumerY(spread);
             tessalib::RozptylY(spread, meanY);
             tessalib::PrumerXY(spread, 1, 3, mean, meanY);
         }},
    };
    for (const auto& c : cases) EXPECT_FALSE(RaisesDivideByZero(c.call)) << c.what;
}

}  // namespace
