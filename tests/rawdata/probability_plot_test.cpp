// The P-P plot: the shown histogram's distribution function at the values against their
// plotting positions.
#include <gtest/gtest.h>

#include <vector>

#include "rawdata/ProbabilityPlot.h"

namespace ferrolyt {
namespace {

TEST(ProbabilityPlot, AnEvenHistogramOfEvenValuesLiesOnTheDiagonal) {
    // Four classes of 0.25 on [0, 4] (class values 0.5 .. 3.5); values at the class middles.
    const std::vector<double> probabilities = {0.25, 0.25, 0.25, 0.25};
    const std::vector<double> values = {0.5, 1.5, 2.5, 3.5};
    const std::vector<QuantilePoint> points =
        ProbabilityPlotPoints(values, probabilities, 0.5, 3.5);
    ASSERT_EQ(points.size(), 4u);
    for (std::size_t j = 0; j < 4; ++j) {
        EXPECT_DOUBLE_EQ(points[j].data, (static_cast<double>(j) + 0.5) / 4);
        EXPECT_DOUBLE_EQ(points[j].model, points[j].data);
    }
}

TEST(ProbabilityPlot, TheModelIsZeroBelowAndOneAboveAndUnscaledByTheTotal) {
    const std::vector<double> probabilities = {2.0, 0.0, 2.0};  // adds up to 4, not 1
    const std::vector<double> values = {-5.0, 1.0, 1.5, 9.0};
    const std::vector<QuantilePoint> points = ProbabilityPlotPoints(values, probabilities, 0, 2);
    ASSERT_EQ(points.size(), 4u);
    EXPECT_EQ(points[0].model, 0.0);
    EXPECT_DOUBLE_EQ(points[1].model, 0.5);  // the empty middle class keeps it flat
    EXPECT_DOUBLE_EQ(points[2].model, 0.5);
    EXPECT_EQ(points[3].model, 1.0);
    EXPECT_TRUE(ProbabilityPlotPoints({}, probabilities, 0, 2).empty());
    EXPECT_TRUE(ProbabilityPlotPoints(values, std::vector<double>{1.0}, 0, 2).empty());
}

}  // namespace
}  // namespace ferrolyt
