// The tightness of a fitted histogram, which fits are accepted, their ranking, and the turning of
// a fitted histogram towards the data.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <vector>

#include "model/Histogram.h"
#include "rawdata/FitMirroring.h"
#include "rawdata/FitTightness.h"

namespace ferrolyt {
namespace {

TEST(FitTightness, OfAHistogramEqualToTheDataIsExactlyOne) {
    const std::vector<double> data = {0.1, 0.25, 0.4, 0.15, 0.1};
    const TightnessReference reference = DataTightnessReference(data, 5);
    EXPECT_EQ(Tightness(data, data, 5, reference), 1.0);
    EXPECT_TRUE(IsAcceptedTightness(1.0));
}

// Data {0.5, 0, 0.5} against the fit {0.25, 0.5, 0.25}, by hand: the fit's mean probability is
// 1/3, Σ y(y - 1/3)² = 1/36, Σ(y - p)(p - 1/3) = -1/8 and the mean of (y - p)² is 1/8, so the
// tightness is 1 - ((2/3)(-1/8) + 1/8) / (1/36) = -0.5.
TEST(FitTightness, FollowsTheDefinitionByHand) {
    const std::vector<double> data = {0.5, 0.0, 0.5};
    const std::vector<double> fitted = {0.25, 0.5, 0.25};
    const TightnessReference reference = DataTightnessReference(data, 3);
    EXPECT_DOUBLE_EQ(reference.meanProbability, 1.0 / 3);
    EXPECT_DOUBLE_EQ(reference.weightedDeviationSquared, 1.0 / 36);
    EXPECT_NEAR(Tightness(fitted, data, 3, reference), -0.5, 1e-14);
}

TEST(FitTightness, IsZeroWhenEveryDataClassIsEquallyFull) {
    const std::vector<double> data = {0.25, 0.25, 0.25, 0.25};
    const std::vector<double> fitted = {0.1, 0.4, 0.4, 0.1};
    const TightnessReference reference = DataTightnessReference(data, 4);
    EXPECT_EQ(reference.weightedDeviationSquared, 0.0);
    EXPECT_EQ(Tightness(fitted, data, 4, reference), 0.0);
}

TEST(FitTightness, AcceptsOnlyValuesAboveOneTenThousandthUpToOne) {
    struct Case {
        double tightness;
        bool accepted;
    };
    const Case cases[] = {
        {1.0, true},       {1.0000001, false},
        {0.0001, false},   {0.00011, true},
        {0.5, true},       {0.0, false},
        {-0.5, false},     {std::numeric_limits<double>::quiet_NaN(), false},
        {HUGE_VAL, false},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(IsAcceptedTightness(c.tightness), c.accepted) << c.tightness;
    }
}

FitResults ResultsWithTightness(const std::vector<std::pair<int, double>>& byType) {
    FitResults results;
    for (int type = 0; type < kFitTypeCount; ++type) {
        results.order[static_cast<std::size_t>(type)] = type;
        results.descriptors[static_cast<std::size_t>(type)] = "d" + std::to_string(type);
    }
    for (const auto& [type, tightness] : byType) {
        results.tightness[static_cast<std::size_t>(type)] = tightness;
    }
    return results;
}

TEST(FitRanking, PutsTheTightestFirstAndKeepsEqualOnesInCatalogueOrder) {
    // A better type behind two equal ones must not push the first of them past the second.
    FitResults results = ResultsWithTightness({{0, 0.5}, {1, 0.5}, {2, 0.9}, {7, 0.7}, {8, 0.5}});
    ASSERT_TRUE(RankByTightness(results));

    const std::vector<int> expectedFirst = {2, 7, 0, 1, 8, 3, 4, 5, 6, 9};
    for (std::size_t i = 0; i < expectedFirst.size(); ++i) {
        EXPECT_EQ(results.order[i], expectedFirst[i]) << "position " << i;
        EXPECT_EQ(results.descriptors[i], "d" + std::to_string(expectedFirst[i]));
    }
    EXPECT_EQ(results.tightness[0], 0.9);
    EXPECT_EQ(results.tightness[4], 0.5);
    EXPECT_EQ(results.tightness[5], 0.0);
    EXPECT_EQ(results.order[23], 23);
}

TEST(FitRanking, FailsWhenNoTypeHasATightness) {
    FitResults results = ResultsWithTightness({});
    EXPECT_FALSE(RankByTightness(results));
    for (int i = 0; i < kFitTypeCount; ++i)
        EXPECT_EQ(results.order[static_cast<std::size_t>(i)], i);
}

Histogram FourClasses(std::vector<double> p) {
    Histogram h;
    h.N = 4;
    h.Min = 0.0;
    h.Max = 4.0;
    h.dx = 1.0;
    for (int k = 1; k <= 4; ++k) h.p[k] = p[static_cast<std::size_t>(k - 1)];
    return h;
}

// The median of {0.6, 0.2, 0.1, 0.1} taken over Min 0 and Max 4 lies at about 0.44, left of the
// middle 2.
TEST(FitMirroring, TurnsAHistogramLeaningAwayFromTheData) {
    struct Case {
        double dataMean;
        bool reversed;
    };
    const Case cases[] = {{3.0, true}, {1.0, false}, {2.0, false}};
    for (const Case& c : cases) {
        Histogram h = FourClasses({0.6, 0.2, 0.1, 0.1});
        EXPECT_EQ(MirrorTowardsData(h, c.dataMean), c.reversed) << c.dataMean;
        const Histogram expected =
            c.reversed ? FourClasses({0.1, 0.1, 0.2, 0.6}) : FourClasses({0.6, 0.2, 0.1, 0.1});
        EXPECT_EQ(h, expected) << c.dataMean;
        // Once it leans the data's way, drawing it again leaves it so.
        EXPECT_FALSE(MirrorTowardsData(h, c.dataMean)) << c.dataMean;
    }
}

}  // namespace
}  // namespace ferrolyt
