// The chosen type over the data: all three curves on the probability of a data class.
#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <vector>

#include "rawdata/FitOverlay.h"

namespace ferrolyt {
namespace {

TEST(FitOverlay, ScalesTheFittedHistogramAndTheDensityToTheDataClasses) {
    // Data: four classes of width 1 (class values 0.5 .. 3.5), counts that add up to 8.
    const std::vector<double> data = {1.0, 3.0, 3.0, 1.0};
    // Fitted: eight classes of width 0.5, all equal: 1/8 each of a class half as wide, so 1/4 of
    // a data class.
    const std::vector<double> fitted(8, 1.0);
    LikelihoodFit normal;
    normal.defined = true;
    normal.type = DistributionType::Normal;
    normal.parameters = {2.0, 1.0};
    const FitOverlay overlay = MakeFitOverlay(data, 0.5, 3.5, fitted, 0.25, 3.75, normal, 5);
    EXPECT_DOUBLE_EQ(overlay.lowerEdge, 0.0);
    EXPECT_DOUBLE_EQ(overlay.upperEdge, 4.0);
    ASSERT_EQ(overlay.dataSteps.size(), 10u);
    EXPECT_EQ(overlay.dataSteps[1], (OverlayPoint{0.0, 0.125}));
    EXPECT_EQ(overlay.dataSteps[4], (OverlayPoint{2.0, 0.375}));
    EXPECT_EQ(overlay.dataSteps.back(), (OverlayPoint{4.0, 0.0}));
    ASSERT_EQ(overlay.fitted.size(), 8u);
    for (const OverlayPoint& point : overlay.fitted) EXPECT_DOUBLE_EQ(point.y, 0.25);
    ASSERT_EQ(overlay.likelihood.size(), 5u);
    EXPECT_DOUBLE_EQ(overlay.likelihood[2].x, 2.0);
    EXPECT_NEAR(overlay.likelihood[2].y, 1 / std::sqrt(2 * std::numbers::pi), 1e-15);

    const FitOverlay without = MakeFitOverlay(data, 0.5, 3.5, fitted, 0.25, 3.75, {}, 5);
    EXPECT_TRUE(without.likelihood.empty());
    EXPECT_TRUE(
        MakeFitOverlay(std::vector<double>{1.0}, 0, 0, fitted, 0, 1, normal).dataSteps.empty());
}

}  // namespace
}  // namespace ferrolyt
