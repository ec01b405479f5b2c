// The points of the quantile-quantile plot of measured values against a histogram.
#include <gtest/gtest.h>

#include <vector>

#include "rawdata/QuantilePlot.h"

namespace ferrolyt {
namespace {

TEST(QuantilePlot, ValuesAtTheClassMiddlesOfAnEvenHistogramLieOnTheDiagonal) {
    // Four classes of values 0.5 .. 3.5 cover [0, 4]; four values sit at positions 1/8, 3/8, ...
    const std::vector<double> values = {0.5, 1.5, 2.5, 3.5};
    const std::vector<double> even = {0.25, 0.25, 0.25, 0.25};
    const std::vector<QuantilePoint> points = QuantilePlotPoints(values, even, 0.5, 3.5);
    ASSERT_EQ(points.size(), 4u);
    for (std::size_t i = 0; i < points.size(); ++i) {
        EXPECT_DOUBLE_EQ(points[i].model, values[i]) << i;
        EXPECT_EQ(points[i].data, values[i]) << i;
    }
}

TEST(QuantilePlot, QuantilesInterpolateWithinAClassAndSkipEmptyOnes) {
    // All probability in the third class [2, 3] (scaled by 2): position 1/4 is a quarter into it.
    const std::vector<double> values = {10.0, 20.0};
    const std::vector<double> lumped = {0.0, 0.0, 2.0, 0.0};
    const std::vector<QuantilePoint> points = QuantilePlotPoints(values, lumped, 0.5, 3.5);
    ASSERT_EQ(points.size(), 2u);
    EXPECT_DOUBLE_EQ(points[0].model, 2.25);
    EXPECT_DOUBLE_EQ(points[1].model, 2.75);
}

TEST(QuantilePlot, ManyValuesAreThinnedToEvenlySpacedRanksWithBothEnds) {
    std::vector<double> values;
    for (int i = 0; i < 1001; ++i) values.push_back(i);
    const std::vector<double> even(10, 0.1);
    const std::vector<QuantilePoint> points = QuantilePlotPoints(values, even, 0.5, 9.5, 11);
    ASSERT_EQ(points.size(), 11u);
    EXPECT_EQ(points.front().data, 0.0);
    EXPECT_EQ(points[5].data, 500.0);
    EXPECT_EQ(points.back().data, 1000.0);
}

TEST(QuantilePlot, NothingToPlotGivesNoPoints) {
    const std::vector<double> values = {1.0, 2.0};
    EXPECT_TRUE(QuantilePlotPoints({}, std::vector<double>{0.5, 0.5}, 0, 1).empty());
    EXPECT_TRUE(QuantilePlotPoints(values, std::vector<double>{1.0}, 0, 1).empty());
    EXPECT_TRUE(QuantilePlotPoints(values, std::vector<double>{0.0, 0.0}, 0, 1).empty());
}

}  // namespace
}  // namespace ferrolyt
