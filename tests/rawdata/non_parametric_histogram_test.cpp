// Counting measured values into classes, the class layouts, Sturges' rule and the chart title.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "rawdata/NonParametricHistogram.h"

namespace ferrolyt {
namespace {

// Copies the classes in use into a vector of its own, so a result can be compared as a whole and
// kept as a snapshot while the histogram changes.
std::vector<double> Probabilities(const Histogram& h) {
    return {h.Meaningful().begin(), h.Meaningful().end()};
}

// The 0-based class is (value - min) / dx - 0.5 rounded to nearest, then held within 0 and N - 1.
// In the third case dx is 1: -7, 0.5 and -1e300 end in the first class, 9 and 1e300 in the second,
// giving 3/5 and 2/5.
TEST(BinRawValues, ClassesByRoundingWithTiesToEven) {
    struct Case {
        std::string name;
        std::vector<double> values;
        int n;
        double min;
        double max;
        std::vector<double> p;
    };
    const std::vector<Case> cases = {
        // -0.5, 0.5, 1.5, 2.5 round to 0, 0, 2, 2; the value 4 gives class 3 = N.
        {"1 2 3 4", {1, 2, 3, 4}, 3, 1, 4, {0.5, 0, 0.5}},
        // Offsets -0.5 .. 3.5: interior edges 1, 2, 3 go to the even 0-based neighbour.
        {"values on every edge", {0, 1, 2, 3, 4}, 4, 0, 4, {0.4, 0, 0.4, 0.2}},
        {"beyond the bounds into the end classes",
         {-7, 0.5, 9, 1e300, -1e300},
         2,
         0,
         2,
         {0.6, 0.4}},
        {"a hair above an edge is past it", {1.0, 1.0000000000000002}, 2, 0, 2, {0.5, 0.5}},
    };
    for (const Case& c : cases) {
        Histogram h;
        h.p.fill(0.125);  // stale values above N must go
        BinRawValues(c.values, c.n, c.min, c.max, h);
        EXPECT_EQ(Probabilities(h), c.p) << c.name;
        EXPECT_EQ(h.N, c.n) << c.name;
        EXPECT_EQ(h.Min, c.min) << c.name;
        EXPECT_EQ(h.Max, c.max) << c.name;
        EXPECT_EQ(h.dx, (c.max - c.min) / c.n) << c.name;
        EXPECT_EQ(h.Total, static_cast<long double>(c.values.size())) << c.name;
        // The bound is inclusive: the slots from N + 1 up to index kHistogramCapacity itself must
        // be zero.
        for (int k = c.n + 1; k <= kHistogramCapacity; ++k) ASSERT_EQ(h.p[k], 0.0) << c.name;
    }
}

// As intervals, the class values lie half a class inside the bounds: 1 + 0.5 and 4 - 0.5. As
// discrete values they start and end on the bounds, so three classes leave two steps and dx = (4 -
// 1) / 2 = 1.5.
TEST(ApplyClassLayout, PureDiscreteMovesTheClassValuesOntoTheBounds) {
    Histogram h;
    BinRawValues(std::vector<double>{1, 2, 3, 4}, 3, 1, 4, h);
    const std::vector<double> counted = Probabilities(h);

    const ClassLayout intervals = ApplyClassLayout(h, false);
    EXPECT_EQ(h.dx, 1.0);
    EXPECT_EQ(intervals.firstClassText, " 1.50000E+00");
    EXPECT_EQ(intervals.lastClassText, " 3.50000E+00");
    EXPECT_EQ(intervals.firstClassValue, 1.5);
    EXPECT_EQ(intervals.lastClassValue, 3.5);

    // Applied to the same histogram again: dx is replaced, while the probabilities and bounds stay
    // as they were counted.
    const ClassLayout discrete = ApplyClassLayout(h, true);
    EXPECT_EQ(h.dx, 1.5);
    EXPECT_EQ(discrete.firstClassText, " 1.00000E+00");
    EXPECT_EQ(discrete.lastClassText, " 4.00000E+00");
    EXPECT_EQ(Probabilities(h), counted);
    EXPECT_EQ(h.Min, 1.0);
    EXPECT_EQ(h.Max, 4.0);
}

// The width is 1/3, so the first class value is 1/6; the number returned is the one its text
// spells, 0.166667, and not the full-precision sixth.
TEST(ApplyClassLayout, ClassValuesAreUsedAtSixDigits) {
    Histogram h;
    BinRawValues(std::vector<double>{0, 1, 2}, 3, 0, 1, h);
    const ClassLayout layout = ApplyClassLayout(h, false);
    EXPECT_EQ(layout.firstClassText, " 1.66667E-01");
    EXPECT_EQ(layout.firstClassValue, 0.166667);
    EXPECT_EQ(layout.lastClassValue, 0.833333);
}

// Equal bounds are refused like reversed ones. In the last case both bounds are finite, but their
// difference, 3.4e308, exceeds the largest double.
TEST(CheckHistogramBounds, NeedsAFiniteIncreasingRange) {
    EXPECT_EQ(CheckHistogramBounds(1, 2), BoundsProblem::None);
    EXPECT_EQ(CheckHistogramBounds(2, 2), BoundsProblem::NotIncreasing);
    EXPECT_EQ(CheckHistogramBounds(3, 2), BoundsProblem::NotIncreasing);
    EXPECT_EQ(CheckHistogramBounds(-1.7e308, 1.7e308), BoundsProblem::TooWide);
}

// The logarithm is decimal: 100000 gives 3.3 * 5 + 1 = 17.5, which becomes 18.
TEST(SturgesMinimum, RoundedThreePointThreeLogPlusOne) {
    EXPECT_EQ(SturgesMinimum(1000), 11);  // 3.3·3 + 1 = 10.9
    EXPECT_EQ(SturgesMinimum(3), 3);      // 2.57
    EXPECT_EQ(SturgesMinimum(100000), 18);
}

// "flange.2024.txt" is cut to "flange". A name without a point leaves nothing, so "Raw_Data"
// yields two blanks between the dash and the bracket.
TEST(NonParametricChartTitle, FileNameUpToItsFirstPointWithDateAndTime) {
    Language english;
    english.czech = false;
    EXPECT_EQ(NonParametricChartTitle(english, "flange.2024.txt", "24/05/2024", "14:03:07"),
              (ChartTitle{"Raw datas    : ", ", Data file - flange ( 24/05/2024 , 14:03:07 )"}));
    // Left at its default, which selects the Czech texts.
    const Language czech;
    EXPECT_EQ(NonParametricChartTitle(czech, "Raw_Data", "24.05.2024", "14:03:07"),
              (ChartTitle{"Prvotní data    : ", ", Prv.data -  ( 24.05.2024 , 14:03:07 )"}));
}

}  // namespace
}  // namespace ferrolyt
