// Walks of millions of steps: the positions they reach computed binade by binade, and the ranges of
// the walks that once took tens of seconds or gave up after 10⁸ steps.
#include <gtest/gtest.h>

#include <cstdint>

#include "../../distributions/src/LatticeWalk.h"
#include "distributions/DistributionCatalogue.h"

namespace ferrolyt {
namespace {

// Position for position what a walk reaches by adding the step again and again, across binades,
// across zero and downwards.
TEST(LongWalk, LatticePositionIsWhereTheMovesLeaveX) {
    struct Case {
        double start;
        double step;
        std::int64_t moves;
    };
    const Case cases[] = {
        {34198.0, 1e-4, 3'000'000},  // inside one binade
        {0.5, 1e-4, 2'000'000},      // across 1, 2, 4, ...
        {-3.0, 1e-4, 5'000'000},     // up across zero
        {1e6, -1e-3, 1'500'000},     // downwards
        {0.1, 0.1, 1'000'000},       // a step as large as the start
    };
    for (const Case& c : cases) {
        double x = c.start;
        for (std::int64_t move = 1; move <= c.moves; ++move) {
            x += c.step;
            if (move % 250'000 == 0 || move == c.moves) {
                const std::optional<double> computed = LatticePosition(c.start, c.step, move);
                ASSERT_TRUE(computed.has_value());
                ASSERT_EQ(*computed, x) << c.start << " + " << move << " x " << c.step;
            }
        }
    }
    // A step lost in the rounding: the walk could never get there.
    EXPECT_FALSE(LatticePosition(1e13, 1e-4, 1).has_value());
    // From 1E11 the moves of 1E-4 are lost near 9E11, long before 2^60 of them are made.
    EXPECT_FALSE(LatticePosition(1e11, 1e-4, std::int64_t{1} << 60).has_value());
}

// The first position at which a monotone stop condition holds is the one the walk would stop at.
TEST(LongWalk, StepUntilStopsWhereTheWalkWould) {
    for (const double limit : {12.5, 30.00005, 250.0}) {
        double literal = 1.0;
        while (!(literal >= limit)) literal += 1e-4;
        SearchWalk walk(1.0, 1e-4);
        ASSERT_TRUE(StepUntil(walk, true, [&](double x, double) { return x >= limit; }));
        EXPECT_EQ(walk.x(), literal) << limit;
    }
    // A condition that never holds ends where the step no longer moves x.
    SearchWalk endless(1.0, 1e-4);
    EXPECT_FALSE(StepUntil(endless, true, [](double, double) { return false; }));
}

Preparation Prepare(DistributionType type, DistributionParameters parameters, double epsilon) {
    PreparationRequest request;
    request.type = type;
    request.parameters = parameters;
    request.epsilon = epsilon;
    return PrepareType(request);
}

// The cases that were refused after 20 to 30 seconds now end with the edges a step-by-step walk
// reaches: the density crosses the threshold within one step of each edge.
TEST(LongWalk, RangesOfTheLongWalks) {
    // Beta_obecné on [34198, 62403]: the climb to the mode alone is 9.4·10⁸ steps of 1E-4.
    const Preparation beta = Prepare(DistributionType::BetaUniversal, {2, 3, 34198, 62403}, 1e-7);
    ASSERT_TRUE(beta.ok());
    const PreparedDistribution& b = beta.distribution;
    const double mode = 34198 + (62403 - 34198) / 3.0;
    const double threshold = 1e-7 * b.shape.Density(mode);
    EXPECT_GT(b.range.min, 34198);
    EXPECT_LT(b.range.max, 62403);
    EXPECT_GT(b.shape.Density(b.range.min), threshold);
    EXPECT_LE(b.shape.Density(b.range.min - 2 * b.step), threshold);
    EXPECT_GT(b.shape.Density(b.range.max), threshold);
    EXPECT_LE(b.shape.Density(b.range.max + 2 * b.step), threshold);

    // Lévy: c = 1 at the main window's first-start ε, and a small c at 1E-7.
    for (const double c : {1.0, 0.1}) {
        const double epsilon = c == 1.0 ? 1e-8 : 1e-7;
        const Preparation levy = Prepare(DistributionType::Levy, {c, 0, 0, 0}, epsilon);
        ASSERT_TRUE(levy.ok()) << c;
        const PreparedDistribution& l = levy.distribution;
        EXPECT_EQ(l.range.min, 0) << c;
        EXPECT_LE(l.shape.Density(l.range.max), l.epsilon) << c;
        EXPECT_GT(l.shape.Density(l.range.max - 2 * l.step), l.epsilon) << c;
    }
}

}  // namespace
}  // namespace ferrolyt
