// The calibration function F(a) of every load type: the tabulated cubics, the linear
// interpolation in s/h between the span ratios of the bending tests with supports, the end
// polynomials outside them, and the faults a bad section leaves for the calling step.
#include "engine/resistance/Calibration.h"

#include <gtest/gtest.h>

#include <cfenv>
#include <cmath>

#include "engine/resistance/NumericalIntegration.h"
#include "model/Inputs.h"

namespace ferrolyt {
namespace {

TEST(CalibrationFunction, StartsAtTheConstantTermOfEachLoadType) {
    EXPECT_EQ(CalibrationFunction(kTension, 100, 4).F(0), 1.1082);
    EXPECT_EQ(CalibrationFunction(kPureBending, 100, 4).F(0), 1.1211);
    EXPECT_EQ(CalibrationFunction(kThreePointBending, 100, 4).F(0), 1.0691);
    EXPECT_EQ(CalibrationFunction(kFourPointBending, 100, 80).F(0), 1.1179);
}

TEST(CalibrationFunction, FollowsTheTablesAndInterpolatesInTheSpanRatio) {
    // F at a = 25 mm, h = 100 mm (α = 0.25), from tests/reference/integration.py.
    struct Row {
        int loadType;
        double spanOverHeight;
        double expected;
    };
    const Row rows[] = {
        {kTension, 4, 1.491621875},
        {kTension, 100, 1.491621875},  // tension ignores the span
        {kPureBending, 4, 1.08505},
        {kThreePointBending, 1, 0.9291671875},  // below the first ratio: P2
        {kThreePointBending, 2, 0.9291671875},
        {kThreePointBending, 3, 0.9663328125},
        {kThreePointBending, 4, 1.0034984375},
        {kThreePointBending, 6, 1.02373671875},  // the mean of P4 and P8
        {kThreePointBending, 8, 1.043975},
        {kThreePointBending, 12, 1.05415546875},
        {kThreePointBending, 16, 1.0643359375},
        {kThreePointBending, 48, 1.0725375},  // half way over the long gap 16..80
        {kThreePointBending, 80, 1.0807390625},
        {kThreePointBending, 100, 1.0807390625},  // beyond the last ratio: P80
        {kFourPointBending, 1, 1.128375},
        {kFourPointBending, 2, 1.128375},
        {kFourPointBending, 3, 1.1149796875},
        {kFourPointBending, 4, 1.101584375},
        {kFourPointBending, 6, 1.09334765625},
        {kFourPointBending, 8, 1.0851109375},
        {kFourPointBending, 12, 1.08508203125},
        {kFourPointBending, 16, 1.085053125},
        {kFourPointBending, 48, 1.08475234375},
        {kFourPointBending, 80, 1.0844515625},
        {kFourPointBending, 100, 1.0844515625},
    };
    for (const Row& row : rows) {
        const CalibrationFunction calibration(row.loadType, 100, row.spanOverHeight);
        EXPECT_NEAR(calibration.F(25), row.expected, 1e-15 * row.expected)
            << "load type " << row.loadType << ", s/h " << row.spanOverHeight;
    }
}

TEST(CalibrationFunction, TakesABreakpointPolynomialAsItStands) {
    // At a tabulated ratio no interpolation rounding may creep in: F is that cubic exactly.
    const double alpha = 0.3;
    const CalibrationPolynomial p4{1.0691, -1.3496, 5.1865, -3.3509};
    const CalibrationPolynomial p16{1.1222, -1.2277, 5.2654, -3.7958};
    EXPECT_EQ(CalibrationFunction(kThreePointBending, 100, 4).F(alpha * 100), p4(alpha));
    EXPECT_EQ(CalibrationFunction(kFourPointBending, 100, 16).F(alpha * 100), p16(alpha));
}

TEST(CalibrationFunction, ScalesTheCrackByTheHeight) {
    const CalibrationFunction small(kPureBending, 50, 4);
    const CalibrationFunction large(kPureBending, 200, 4);
    EXPECT_EQ(small.F(10), large.F(40));
}

TEST(CalibrationFunction, LeavesAZeroHeightAsADivisionByZero) {
    std::feclearexcept(FE_ALL_EXCEPT);
    const CalibrationFunction calibration(kTension, 0, 4);
    EXPECT_TRUE(std::isinf(calibration.F(1)));
    EXPECT_TRUE(std::fetestexcept(FE_DIVBYZERO));
    std::feclearexcept(FE_ALL_EXCEPT);
}

TEST(CalibrationFunction, GivesNothingForAnUnknownLoadTypeSoTheIntegrandFaults) {
    const CalibrationFunction calibration(7, 100, 4);
    EXPECT_EQ(calibration.F(25), 0.0);
    std::feclearexcept(FE_ALL_EXCEPT);
    const CrackGrowthIntegrand f(calibration, 3);
    EXPECT_TRUE(std::isinf(f(25)));
    EXPECT_TRUE(std::fetestexcept(FE_DIVBYZERO));
    std::feclearexcept(FE_ALL_EXCEPT);
}

}  // namespace
}  // namespace ferrolyt
