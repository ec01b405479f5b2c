// The range rules: where the searches stop, the fixed supports, the walks of their own, and the
// failures of a range that cannot be found.
#include <gtest/gtest.h>

#include <cmath>

#include "distributions/DistributionCatalogue.h"

namespace ferrolyt {
namespace {

Preparation Prepare(DistributionType type, DistributionParameters parameters,
                    double epsilon = 1e-7) {
    PreparationRequest request;
    request.type = type;
    request.parameters = parameters;
    request.epsilon = epsilon;
    return PrepareType(request);
}

TEST(CatalogueRange, NormalStopsWhereTheDensityFallsToEpsilonOfThePeak) {
    const Preparation normal = Prepare(DistributionType::Normal, {0, 1, 0, 0});
    ASSERT_TRUE(normal.ok());
    // exp(-x²/2) = 1E-7 at x = 5.6777; the walk in steps of 0.01 stops at the next step, 5.68.
    EXPECT_EQ(normal.distribution.step, 0.01);
    EXPECT_NEAR(normal.distribution.range.max, 5.68, 1e-9);
    EXPECT_NEAR(normal.distribution.range.min, -5.68, 1e-9);
}

enum class Search { Symmetric, OneSided, Absolute };

struct SearchCase {
    DistributionType type;
    DistributionParameters parameters;
    Search search;
    double start;
};

// At each end the search stops at the first step where the density is negligible: one step
// further in (towards the start) it is not yet.
TEST(CatalogueRange, SearchesStopAtTheFirstNegligibleStep) {
    using T = DistributionType;
    const SearchCase cases[] = {
        {T::Normal, {3, 0.5, 0, 0}, Search::Symmetric, 3},
        {T::Cauchy, {-2, 0.5, 0, 0}, Search::Symmetric, -2},
        {T::Laplace, {-1, 1.5, 0, 0}, Search::Symmetric, -1},
        {T::Logistic, {2, 0.8, 0, 0}, Search::Symmetric, 2},
        {T::Student, {4.5, 0, 0, 0}, Search::Symmetric, 0},
        {T::LogNormal2P, {30, 12, 0, 0}, Search::OneSided, 30},
        {T::GumbelI, {10, 2, 0, 0}, Search::OneSided, 10},
        {T::GumbelII, {10, 2, 0, 0}, Search::OneSided, 10},
        {T::FisherTippett, {3, 2, 0, 0}, Search::OneSided, 3},
        {T::LogNormal3P, {20, 4, 1, 0}, Search::OneSided, 20},
        {T::Rayleigh, {1.3, 0, 0, 0}, Search::Absolute, 1.3},
        {T::ChiSquared, {5, 0, 0, 0}, Search::Absolute, 5},
        {T::Gamma, {2.5, 1.2, 0, 0}, Search::Absolute, 1.5 * 1.2},
        {T::Weibull, {2.5, 1.7, 0, 0}, Search::Absolute, 0},
    };
    for (const SearchCase& c : cases) {
        const Preparation prepared = Prepare(c.type, c.parameters);
        ASSERT_TRUE(prepared.ok()) << "type " << TypeIndex(c.type);
        const PreparedDistribution& d = prepared.distribution;
        const auto f = [&](double x) { return d.shape.Density(x); };
        const double h = d.step;
        const double peak = f(c.start);
        const double threshold = c.search == Search::Absolute ? d.epsilon : d.epsilon * peak;
        EXPECT_LE(f(d.range.max), threshold) << "type " << TypeIndex(c.type);
        EXPECT_GT(f(d.range.max - h), threshold) << "type " << TypeIndex(c.type);
        if (c.search == Search::Absolute) {
            // These densities live on x >= 0 and their histograms start there (Gama keeps the
            // lower end its search finds).
            if (c.type != T::Gamma) {
                EXPECT_EQ(d.range.min, 0) << "type " << TypeIndex(c.type);
            }
        } else if (c.type != T::LogNormal2P) {
            EXPECT_LE(f(d.range.min), threshold) << "type " << TypeIndex(c.type);
            EXPECT_GT(f(d.range.min + h), threshold) << "type " << TypeIndex(c.type);
        }
    }
}

TEST(CatalogueRange, ScaledEpsilonAndSteps) {
    const Preparation cauchy = Prepare(DistributionType::Cauchy, {0, 2, 0, 0});
    ASSERT_TRUE(cauchy.ok());
    EXPECT_DOUBLE_EQ(cauchy.distribution.epsilon, 1e-6);
    EXPECT_DOUBLE_EQ(cauchy.distribution.step, 0.002);
    // 1/(1 + z²) = 1E-6 at z ≈ 1000: the range is about ±1000γ.
    EXPECT_NEAR(cauchy.distribution.range.max, 2000, 0.01);

    const Preparation gamma = Prepare(DistributionType::Gamma, {2, 3, 0, 0});
    ASSERT_TRUE(gamma.ok());
    EXPECT_DOUBLE_EQ(gamma.distribution.epsilon, 1e-12);

    // Weibull's step follows the larger of k and λ when λ > 1, the smaller otherwise.
    EXPECT_DOUBLE_EQ(Prepare(DistributionType::Weibull, {3, 2, 0, 0}).distribution.step, 0.003);
    EXPECT_DOUBLE_EQ(Prepare(DistributionType::Weibull, {3, 0.5, 0, 0}).distribution.step, 0.0005);
    // Pareto: 0.1, divided by k and multiplied by xm where that makes it smaller.
    EXPECT_DOUBLE_EQ(Prepare(DistributionType::Pareto, {0.5, 4, 0, 0}).distribution.step, 0.0125);
    EXPECT_DOUBLE_EQ(Prepare(DistributionType::Pareto, {3, 0.5, 0, 0}).distribution.step, 0.1);
}

TEST(CatalogueRange, WeibullOfShapeOneStartsItsSearchAtOneHundredThousandth) {
    const Preparation weibull = Prepare(DistributionType::Weibull, {1, 2, 0, 0});
    ASSERT_TRUE(weibull.ok());
    const PreparedDistribution& d = weibull.distribution;
    EXPECT_EQ(d.range.min, 0);
    // The upper end lies a whole number of steps above 1E-5 (not above the mode formula's 0).
    const double steps = (d.range.max - 1e-5) / d.step;
    EXPECT_NEAR(steps, std::nearbyint(steps), 1e-6);
    EXPECT_GT(std::fabs(d.range.max / d.step - std::nearbyint(d.range.max / d.step)), 1e-3);
}

TEST(CatalogueRange, FixedSupports) {
    const Preparation cosine = Prepare(DistributionType::RaisedCosine, {10, 2, 0, 0});
    ASSERT_TRUE(cosine.ok());
    EXPECT_EQ(cosine.distribution.range.min, 8);
    EXPECT_EQ(cosine.distribution.range.max, 12);

    const Preparation uniform = Prepare(DistributionType::Uniform, {-1, 3, 0, 0});
    ASSERT_TRUE(uniform.ok());
    EXPECT_EQ(uniform.distribution.range.min, -1);
    EXPECT_EQ(uniform.distribution.range.max, 3);

    // A caller's fixed range replaces a search, not a support.
    PreparationRequest request;
    request.type = DistributionType::Triangular;
    request.parameters = {1, 5, 2, 0};
    request.fixedRange = ValueRange{0, 10};
    const Preparation triangle = PrepareType(request);
    ASSERT_TRUE(triangle.ok());
    EXPECT_EQ(triangle.distribution.range.min, 1);
    EXPECT_EQ(triangle.distribution.range.max, 5);
    request.type = DistributionType::Normal;
    request.parameters = {0, 1, 0, 0};
    const Preparation normal = PrepareType(request);
    ASSERT_TRUE(normal.ok());
    EXPECT_EQ(normal.distribution.range.min, 0);
    EXPECT_EQ(normal.distribution.range.max, 10);
}

TEST(CatalogueRange, WalksOfTheirOwn) {
    // A flat Beta_v_nule: the mode is 1E-5 and both walks run to the ends of [0, 1].
    const Preparation flat = Prepare(DistributionType::BetaInZero, {1, 1, 0, 0});
    ASSERT_TRUE(flat.ok());
    EXPECT_EQ(flat.distribution.range.min, 0);
    EXPECT_EQ(flat.distribution.range.max, 1);

    // A peaked one stops inside, one step beyond the last point above ε·f(mode).
    const Preparation peaked = Prepare(DistributionType::BetaInZero, {20, 30, 0, 0});
    ASSERT_TRUE(peaked.ok());
    const PreparedDistribution& beta = peaked.distribution;
    const double threshold = 1e-7 * beta.shape.Density(19.0 / 48);
    EXPECT_GT(beta.range.min, 0);
    EXPECT_LT(beta.range.max, 1);
    EXPECT_LE(beta.shape.Density(beta.range.min), threshold);
    EXPECT_GT(beta.shape.Density(beta.range.min + 2 * beta.step), threshold);
    EXPECT_LE(beta.shape.Density(beta.range.max), threshold);
    EXPECT_GT(beta.shape.Density(beta.range.max - 2 * beta.step), threshold);

    // Beta_obecné on [-1, 4]: the walks stay inside the support.
    const Preparation general = Prepare(DistributionType::BetaUniversal, {2, 3.5, -1, 4});
    ASSERT_TRUE(general.ok());
    EXPECT_GE(general.distribution.range.min, -1);
    EXPECT_LT(general.distribution.range.max, 4);
    EXPECT_GT(general.distribution.range.max, 3);

    // Exponenciální with δ = 2 starts at 2 and ends where e^(-(x-2)/2) falls to 1E-7:
    // x - 2 = 32.24, reached at the 162nd step of 0.2; the range ends one step before.
    const Preparation exponential = Prepare(DistributionType::Exponential, {2, 0, 0, 0});
    ASSERT_TRUE(exponential.ok());
    EXPECT_EQ(exponential.distribution.range.min, 2);
    EXPECT_NEAR(exponential.distribution.range.max, 2 + 161 * 0.2, 1e-9);

    // Half-Logistic starts at δ and stops at a tenth of the threshold.
    const Preparation halfLogistic = Prepare(DistributionType::HalfLogistic, {3, 0, 0, 0});
    ASSERT_TRUE(halfLogistic.ok());
    EXPECT_EQ(halfLogistic.distribution.range.min, 3);
    EXPECT_GT(halfLogistic.distribution.range.max, 3 + std::log(1e8));

    // Pareto starts at xm; its upper end is the last step still above ε·f(xm).
    const Preparation pareto = Prepare(DistributionType::Pareto, {1.5, 2.2, 0, 0});
    ASSERT_TRUE(pareto.ok());
    const PreparedDistribution& p = pareto.distribution;
    EXPECT_EQ(p.range.min, 1.5);
    EXPECT_GT(p.shape.Density(p.range.max), 1e-7 * p.shape.Density(1.5));
    EXPECT_LE(p.shape.Density(p.range.max + p.step), 1e-7 * p.shape.Density(1.5));

    // Snedecorovo climbs to its mode, searches from there and starts at 0.
    const Preparation snedecor = Prepare(DistributionType::Snedecor, {5, 12, 0, 0});
    ASSERT_TRUE(snedecor.ok());
    EXPECT_EQ(snedecor.distribution.range.min, 0);
    EXPECT_LE(snedecor.distribution.shape.Density(snedecor.distribution.range.max), 1e-7);
}

TEST(CatalogueRange, FailuresOfThePreparation) {
    const Preparation gamma = Prepare(DistributionType::Gamma, {0.5, 1, 0, 0});
    ASSERT_FALSE(gamma.ok());
    EXPECT_EQ(gamma.error->failure, PreparationFailure::ConditionNotMet);

    const Preparation logNormal = Prepare(DistributionType::LogNormal3P, {10, 2, 0, 0});
    ASSERT_FALSE(logNormal.ok());
    EXPECT_EQ(logNormal.error->failure, PreparationFailure::ConditionNotMet);

    EXPECT_FALSE(Prepare(DistributionType::Uniform, {2, 2, 0, 0}).ok());
    EXPECT_FALSE(Prepare(DistributionType::Triangular, {1, 5, 6, 0}).ok());

    // A step lost in the rounding of the location: the search could never move.
    const Preparation stuck = Prepare(DistributionType::Normal, {1e20, 1, 0, 0});
    ASSERT_FALSE(stuck.ok());
    EXPECT_EQ(stuck.error->failure, PreparationFailure::RangeNotFound);
}

}  // namespace
}  // namespace ferrolyt
