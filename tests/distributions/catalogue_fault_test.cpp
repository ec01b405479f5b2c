// One check over the whole catalogue: every type, with ordinary and with extreme parameters, is
// evaluated across the real line - far tails, zero, subnormals, the edges of its support - and no
// division by zero, overflow or invalid operation may escape. The generator reports any such flag
// as an arithmetic error, so a density that raised one in a tail would break a histogram.
#include <gtest/gtest.h>

#include <cfenv>
#include <cfloat>
#include <cmath>
#include <limits>
#include <vector>

#include "distributions/DistributionCatalogue.h"
#include "distributions/SpecialFunctions.h"

namespace ferrolyt {
namespace {

constexpr int kFaultFlags = FE_DIVBYZERO | FE_OVERFLOW | FE_INVALID;

struct ParameterSet {
    DistributionType type;
    DistributionParameters parameters;
};

// Ordinary parameters first for each type (these must also prepare a range), then extreme ones:
// scales near the ends of the double range, shapes that make Γ overflow, whole shapes that turn
// powers of negative numbers into finite values, a LogNormal_2P whose A rounds to 1.
const ParameterSet kOrdinary[] = {
    {DistributionType::Normal, {0, 1, 0, 0}},
    {DistributionType::LogNormal2P, {0.2, 0.05, 0, 0}},
    {DistributionType::GumbelI, {10, 2, 0, 0}},
    {DistributionType::GumbelII, {10, 2, 0, 0}},
    {DistributionType::RaisedCosine, {10, 2, 0, 0}},
    {DistributionType::Cauchy, {-2, 0.5, 0, 0}},
    {DistributionType::FisherTippett, {3, 2, 0, 0}},
    {DistributionType::Laplace, {-1, 1.5, 0, 0}},
    {DistributionType::Logistic, {2, 0.8, 0, 0}},
    {DistributionType::Weibull, {2.5, 1.7, 0, 0}},
    {DistributionType::Weibull, {0.8, 2, 0, 0}},
    {DistributionType::Weibull, {3, 1, 0, 0}},
    {DistributionType::Rayleigh, {1.3, 0, 0, 0}},
    {DistributionType::Levy, {100, 0, 0, 0}},
    {DistributionType::Student, {4.5, 0, 0, 0}},
    {DistributionType::BetaInZero, {2.5, 1.5, 0, 0}},
    {DistributionType::BetaInZero, {0.5, 0.5, 0, 0}},
    {DistributionType::BetaInZero, {3, 3, 0, 0}},
    {DistributionType::BetaUniversal, {2, 3.5, -1, 4}},
    {DistributionType::BetaUniversal, {1.5, 2.5, 0, 1}},
    {DistributionType::Gamma, {2.5, 1.2, 0, 0}},
    {DistributionType::Gamma, {1, 0.5, 0, 0}},
    {DistributionType::Snedecor, {5, 12, 0, 0}},
    {DistributionType::Snedecor, {2, 2, 0, 0}},
    {DistributionType::Pareto, {1.5, 2.2, 0, 0}},
    {DistributionType::Uniform, {-1, 3, 0, 0}},
    {DistributionType::Triangular, {1, 5, 2, 0}},
    {DistributionType::Exponential, {2, 0, 0, 0}},
    {DistributionType::ChiSquared, {5, 0, 0, 0}},
    {DistributionType::ChiSquared, {2, 0, 0, 0}},
    {DistributionType::HalfLogistic, {5, 0, 0, 0}},
    {DistributionType::LogNormal3P, {20, 4, 1, 0}},
    {DistributionType::LogNormal3P, {20, 4, -1, 0}},
};

const ParameterSet kExtreme[] = {
    {DistributionType::Normal, {1e6, 1e-300, 0, 0}},
    {DistributionType::Normal, {-3, 1e300, 0, 0}},
    {DistributionType::LogNormal2P, {1e-300, 1e300, 0, 0}},
    {DistributionType::LogNormal2P, {1, 1e-9, 0, 0}},
    {DistributionType::LogNormal2P, {1e300, 1, 0, 0}},
    {DistributionType::GumbelI, {0, 1e-300, 0, 0}},
    {DistributionType::GumbelII, {1e300, 1e300, 0, 0}},
    {DistributionType::RaisedCosine, {0, 1e-300, 0, 0}},
    {DistributionType::Cauchy, {0, 1e-300, 0, 0}},
    {DistributionType::Cauchy, {0, 1e300, 0, 0}},
    {DistributionType::FisherTippett, {0, 1e-300, 0, 0}},
    {DistributionType::Laplace, {0, 1e-300, 0, 0}},
    {DistributionType::Logistic, {0, 1e-300, 0, 0}},
    {DistributionType::Weibull, {2, 1, 0, 0}},
    {DistributionType::Weibull, {100, 1e-5, 0, 0}},
    {DistributionType::Weibull, {0.01, 1e5, 0, 0}},
    {DistributionType::Rayleigh, {1e-300, 0, 0, 0}},
    {DistributionType::Rayleigh, {1e300, 0, 0, 0}},
    {DistributionType::Levy, {0.6, 0, 0, 0}},
    {DistributionType::Levy, {1e-300, 0, 0, 0}},
    {DistributionType::Levy, {1e300, 0, 0, 0}},
    {DistributionType::Student, {0.01, 0, 0, 0}},
    {DistributionType::Student, {1000, 0, 0, 0}},
    {DistributionType::BetaInZero, {200, 300, 0, 0}},
    {DistributionType::BetaUniversal, {1, 1, -1e300, 1e300}},
    {DistributionType::BetaUniversal, {0.5, 0.7, 0, 1}},
    {DistributionType::BetaUniversal, {3, 3, -1, 1}},
    {DistributionType::Gamma, {150, 1e-2, 0, 0}},
    {DistributionType::Gamma, {1, 1e300, 0, 0}},
    {DistributionType::Snedecor, {100, 100, 0, 0}},
    {DistributionType::Pareto, {1e-300, 0.01, 0, 0}},
    {DistributionType::Pareto, {2, 3, 0, 0}},
    {DistributionType::Uniform, {0, 1e-300, 0, 0}},
    {DistributionType::Triangular, {1, 5, 1, 0}},
    {DistributionType::Triangular, {1, 5, 5, 0}},
    {DistributionType::Exponential, {1e-300, 0, 0, 0}},
    {DistributionType::Exponential, {1e300, 0, 0, 0}},
    {DistributionType::ChiSquared, {1, 0, 0, 0}},
    {DistributionType::ChiSquared, {400, 0, 0, 0}},
    {DistributionType::HalfLogistic, {-3, 0, 0, 0}},
    {DistributionType::LogNormal3P, {1, 1, 1e-9, 0}},
    {DistributionType::LogNormal3P, {1, 1, 50, 0}},
    {DistributionType::LogNormal3P, {1e300, 1e-300, 2, 0}},
};

// Points anywhere on the line, and next to every parameter (locations, support ends, thresholds)
// on both sides, plus a sweep across the body of the distribution.
std::vector<double> Abscissae(const DistributionShape& shape) {
    const double tiny = std::numeric_limits<double>::denorm_min();
    std::vector<double> xs = {-DBL_MAX, -1e300, -1e100, -1e10, -1e3,   -1,    -1e-300,
                              -tiny,    -0.0,   0.0,    tiny,  1e-300, 1e-10, 0.5,
                              1,        2,      1e3,    1e10,  1e100,  1e300, DBL_MAX};
    const DistributionParameters& p = shape.parameters;
    const double z0 = static_cast<double>(shape.constants.A);
    const double threshold = p.p1 + p.p2 * z0;  // LogNormal_3P's threshold in x
    for (double edge : {p.p1, p.p2, p.p3, p.p4, p.p1 - p.p2, p.p1 + p.p2, threshold, z0}) {
        if (!std::isfinite(edge)) continue;
        xs.push_back(edge);
        xs.push_back(std::nextafter(edge, -DBL_MAX));
        xs.push_back(std::nextafter(edge, DBL_MAX));
    }
    for (int i = -1000; i <= 1000; ++i) xs.push_back(i * 0.05);
    return xs;
}

void ExpectNoFault(const ParameterSet& set) {
    const ShapeOutcome made = MakeShape(set.type, set.parameters);
    ASSERT_TRUE(made.ok()) << "type " << TypeIndex(set.type);
    for (double x : Abscissae(made.shape)) {
        std::feclearexcept(FE_ALL_EXCEPT);
        const double f = made.shape.Density(x);
        const int raised = std::fetestexcept(kFaultFlags);
        const auto where = [&] {
            return testing::Message() << "type " << TypeIndex(set.type) << " (" << set.parameters.p1
                                      << ", " << set.parameters.p2 << ", " << set.parameters.p3
                                      << ", " << set.parameters.p4 << ") at x = " << x;
        };
        EXPECT_EQ(raised & FE_DIVBYZERO, 0) << "division by zero, " << where();
        EXPECT_EQ(raised & FE_OVERFLOW, 0) << "overflow, " << where();
        EXPECT_EQ(raised & FE_INVALID, 0) << "invalid operation, " << where();
        EXPECT_TRUE(std::isfinite(f)) << where();
        EXPECT_LE(std::fabs(f), BigNumber) << where();
    }
}

TEST(CatalogueFaults, EveryTypeCoversOrdinaryParameters) {
    bool covered[kDistributionTypeCount] = {};
    for (const ParameterSet& set : kOrdinary) covered[TypeIndex(set.type)] = true;
    for (DistributionType type : AllDistributionTypes()) EXPECT_TRUE(covered[TypeIndex(type)]);
}

TEST(CatalogueFaults, NoDensityFaultsAnywhereOnTheLine) {
    for (const ParameterSet& set : kOrdinary) ExpectNoFault(set);
    for (const ParameterSet& set : kExtreme) ExpectNoFault(set);
}

// The preparation evaluates the densities along its searches and walks; with ordinary
// parameters it must find a range without raising a flag either.
TEST(CatalogueFaults, PreparationOfOrdinaryParametersRaisesNoFault) {
    for (const ParameterSet& set : kOrdinary) {
        std::feclearexcept(FE_ALL_EXCEPT);
        PreparationRequest request;
        request.type = set.type;
        request.parameters = set.parameters;
        request.epsilon = 1e-7;
        const Preparation prepared = PrepareType(request);
        EXPECT_EQ(std::fetestexcept(kFaultFlags), 0) << "type " << TypeIndex(set.type);
        ASSERT_TRUE(prepared.ok()) << "type " << TypeIndex(set.type);
        const ValueRange& range = prepared.distribution.range;
        EXPECT_LT(range.min, range.max) << "type " << TypeIndex(set.type);
    }
}

}  // namespace
}  // namespace ferrolyt
