// Trimming, scaling, normalisation with the cut, the count scale, and the binding of a working
// histogram to an input slot.
#include <gtest/gtest.h>

#include <cfenv>
#include <cmath>
#include <initializer_list>
#include <string>
#include <vector>

#include "model/Histogram.h"
#include "model/HistogramOperations.h"

namespace ferrolyt {
namespace {

Histogram Make(std::initializer_list<double> probabilities, double min, double dx) {
    Histogram h;
    int i = 0;
    for (double value : probabilities) h.p[++i] = value;
    h.N = i;
    h.Min = min;
    h.dx = dx;
    h.Max = min + (i - 1) * dx;
    h.Range = h.Max - h.Min;
    return h;
}

std::vector<double> Meaningful(const Histogram& h) {
    return {h.Meaningful().begin(), h.Meaningful().end()};
}

struct TrimCase {
    std::string name;
    Histogram before;
    int n;
    double min;
    double max;
    std::vector<double> kept;
};

TEST(TrimZeroEnds, DropsZeroEndsOnly) {
    const std::vector<TrimCase> cases = {
        {"leading zeros", Make({0, 0, 0.5, 0.5}, 10, 1), 2, 12, 13, {0.5, 0.5}},
        {"trailing zeros keep the interior zero",
         Make({0.5, 0, 0.5, 0, 0}, 0, 1),
         3,
         0,
         2,
         {0.5, 0, 0.5}},
        {"both ends", Make({0, 0.2, 0, 0.8, 0}, -1, 0.5), 3, -0.5, 0.5, {0.2, 0, 0.8}},
        {"a zero last interval alone", Make({0.3, 0.7, 0}, 4, 2), 2, 4, 6, {0.3, 0.7}},
        // Min advances one width per dropped interval, added one at a time: 1.0 + 0.1 + 0.1 + 0.1
        // is 1.3000000000000003 in double, where 1.0 + 3·0.1 would be 1.3.
        {"leading widths are added one by one",
         Make({0, 0, 0, 1}, 1.0, 0.1),
         1,
         1.3000000000000003,
         1.3000000000000003,
         {1}},
    };
    for (const TrimCase& c : cases) {
        Histogram h = c.before;
        TrimZeroEnds(h);
        EXPECT_EQ(h.N, c.n) << c.name;
        EXPECT_EQ(h.Min, c.min) << c.name;
        EXPECT_EQ(h.Max, c.max) << c.name;
        EXPECT_EQ(h.Range, h.Max - h.Min) << c.name;
        EXPECT_EQ(h.dx, c.before.dx) << c.name;
        EXPECT_EQ(Meaningful(h), c.kept) << c.name;
    }
}

TEST(TrimZeroEnds, LeavesNonZeroEndsUntouchedEvenWithInteriorZeros) {
    // A fresh result grid has Max - Min = (N - 2)·dx; nothing may "repair" it when no end is zero.
    Histogram h = Make({0.5, 0, 0, 0.5}, 1, 1);
    h.Max = 3;
    h.Range = 7;
    const Histogram before = h;
    TrimZeroEnds(h);
    EXPECT_EQ(h, before);
}

TEST(TrimZeroEnds, KeepsStalePositionsAboveTheNewCount) {
    Histogram h = Make({0, 0.25, 0.75, 0}, 0, 1);
    h.p[5] = 9;  // stale, beyond N
    TrimZeroEnds(h);
    ASSERT_EQ(h.N, 2);
    EXPECT_EQ(h.p[3], 0.75);  // old contents, not cleared
    EXPECT_EQ(h.p[4], 0.0);
    EXPECT_EQ(h.p[5], 9.0);
}

TEST(TrimZeroEnds, AllZeroHistogramEndsEmpty) {
    Histogram h = Make({0, 0, 0, 0}, 10, 1);
    TrimZeroEnds(h);
    EXPECT_EQ(h.N, 0);
    EXPECT_EQ(h.Min, 14);
    EXPECT_EQ(h.Max, 13);
}

TEST(ScaleHistogram, NegativeFactorReversesTheProbabilities) {
    Histogram source = Make({0.2, 0.3, 0.5}, 1, 1);
    source.Total = 7;
    source.p[4] = 0.125;  // carried along beyond N
    Histogram scaled;
    ScaleHistogram(scaled, source, -2);
    EXPECT_EQ(scaled.Min, -6);
    EXPECT_EQ(scaled.Max, -2);
    EXPECT_EQ(scaled.dx, 2);
    EXPECT_EQ(scaled.Range, 4);
    EXPECT_EQ(scaled.N, 3);
    EXPECT_EQ(scaled.Total, 7);
    EXPECT_EQ(Meaningful(scaled), (std::vector<double>{0.5, 0.3, 0.2}));
    EXPECT_EQ(scaled.p[4], 0.125);
}

TEST(ScaleHistogram, PositiveFactorKeepsTheOrderAndMayWorkInPlace) {
    Histogram h = Make({0.2, 0.3, 0.5}, 1, 1);
    ScaleHistogram(h, h, 2.5);
    EXPECT_EQ(h.Min, 2.5);
    EXPECT_EQ(h.Max, 7.5);
    EXPECT_EQ(h.dx, 2.5);
    EXPECT_EQ(Meaningful(h), (std::vector<double>{0.2, 0.3, 0.5}));

    ScaleHistogram(h, h, -1);
    EXPECT_EQ(h.Min, -7.5);
    EXPECT_EQ(h.Max, -2.5);
    EXPECT_EQ(Meaningful(h), (std::vector<double>{0.5, 0.3, 0.2}));
}

TEST(NormaliseAndCut, NormalisesWithoutCuttingOrdinaryProbabilities) {
    Histogram h = Make({2, 0, 6}, 0, 1);
    const long double total = NormaliseAndCut(h, 3);
    EXPECT_EQ(Meaningful(h), (std::vector<double>{0.25, 0, 0.75}));
    EXPECT_NEAR(static_cast<double>(total), 16.0 / 3.0, 1e-15);
}

TEST(NormaliseAndCut, CutsWhatTheReducedReciprocalSumCountsAsNoObservation) {
    // Reference: tests/reference/engine_histogram.py. The probabilities already sum to 1 in double
    // precision. The reciprocal sum 1.0000000000005999e30 is divided by ten twelve times to
    // 1.0000000000005999e18; 1E-30 then stands for 1E-12 observations and is cut, 2E-18 stands
    // for 2 and 1E-17 for 10 and both stay.
    for (ReciprocalSumReduction reduction :
         {ReciprocalSumReduction::DivideByTen, ReciprocalSumReduction::MultiplyByTenth}) {
        Histogram h = Make({1.0, 2e-18, 1e-30, 1e-17}, 0, 1);
        const long double total = NormaliseAndCut(h, 4, reduction);
        EXPECT_NEAR(static_cast<double>(total / 1.000000000000599916663579e18L), 1.0, 1e-15);
        EXPECT_EQ(Meaningful(h), (std::vector<double>{1.0, 2e-18, 0.0, 1e-17}));
    }
}

TEST(NormaliseAndCut, ZeroSumIsADivisionByZeroAndChangesNothing) {
    std::feclearexcept(FE_ALL_EXCEPT);
    Histogram h = Make({0, 0, 0}, 0, 1);
    h.p[4] = 5;
    const Histogram before = h;
    EXPECT_EQ(NormaliseAndCut(h, 3), 0.0L);
    EXPECT_NE(std::fetestexcept(FE_DIVBYZERO), 0);
    EXPECT_EQ(std::fetestexcept(FE_INVALID), 0);
    EXPECT_EQ(h, before);
    std::feclearexcept(FE_ALL_EXCEPT);
}

TEST(CountScale, IsTheReciprocalOfTheSmallestPositiveProbability) {
    EXPECT_EQ(CountScale(Make({0.5, 0.25, 0.25}, 0, 1), 3), 4.0L);
    EXPECT_EQ(CountScale(Make({0, 0.5, 0.125, 0.375}, 0, 1), 4), 8.0L);
    // Only p[1..n] count: the 1/16 at position 4 lies beyond n.
    EXPECT_EQ(CountScale(Make({0.5, 0.25, 0.25, 0.0625}, 0, 1), 3), 4.0L);
}

TEST(CountScale, ZeroSumIsAnInvalidOperation) {
    std::feclearexcept(FE_ALL_EXCEPT);
    EXPECT_TRUE(std::isnan(CountScale(Make({0, 0}, 0, 1), 2)));
    EXPECT_NE(std::fetestexcept(FE_INVALID), 0);
    std::feclearexcept(FE_ALL_EXCEPT);
}

TEST(ConvertToEngineConvention, MovesEdgesToIntervalValues) {
    // A working histogram of 4 intervals over the edges [0, 4].
    Histogram working = Make({0.1, 0.2, 0.3, 0.4}, 0, 1);
    working.Max = 4;
    working.p[7] = 0.5;  // carried along
    working.Total = 1.0L + 0x1p-60L;
    Histogram slot;
    ConvertToEngineConvention(working, slot);
    EXPECT_EQ(slot.N, 4);
    EXPECT_EQ(slot.Min, 0.5);
    EXPECT_EQ(slot.Max, 3.5);
    EXPECT_EQ(slot.dx, 1.0);
    EXPECT_EQ(slot.Value(4), 3.5);
    EXPECT_EQ(slot.LowerEdge(), 0.0);
    EXPECT_EQ(slot.UpperEdge(), 4.0);
    EXPECT_EQ(slot.p, working.p);
    EXPECT_EQ(slot.Total, 1.0L);  // input slots hold the count scale as a double
}

}  // namespace
}  // namespace ferrolyt
