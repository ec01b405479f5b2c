// Fitting mode: parameter estimates from the data's statistics, the texts they are written back
// as, the parameter descriptions, and the rules by which a fit is refused or its range chosen.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "distributions/DistributionCatalogue.h"

namespace ferrolyt {
namespace {

FittingStatistics Data(double mean, double sd) {
    FittingStatistics data;
    data.mean = mean;
    data.standardDeviation = sd;
    data.skewness = 0.6;
    data.minimum = 1.0;
    data.maximum = 7.5;
    data.median = 3.0;
    data.mode = 2.8;
    data.weibullShape = 2.5;
    return data;
}

struct EstimateCase {
    int type;
    DistributionParameters expected;
};

// Reference values: tests/reference/distribution_densities.py. Moment estimates are solved there
// from scipy's moments of each distribution (the raised cosine's s gives the data's variance,
// Weibull's λ its mean, Beta_obecné and Gama both moments, Snedecorovo's n2 the mean); the n1 of
// Snedecorovo is the program's own formula.
const EstimateCase kEstimates[] = {
    {4, {3.2, 2.4895435354809416, 0, 0}},
    {6, {3.2, 0.7017271211103085, 0, 0}},
    {7, {3.2, 0.6363961030678927, 0, 0}},
    {8, {3.2, 0.4961960058796129, 0, 0}},
    {9, {2.5, 3.6065935935552886, 0, 0}},
    {14, {3.6144349477682813, 7.064577397910731, 1.0, 7.5}},
    {15, {12.641975308641978, 0.253125, 0, 0}},
    {16, {1.3230228440976293, 2.909090909090909, 0, 0}},
    // The types whose estimates are the data's statistics themselves.
    {0, {3.2, 0.9, 0, 0}},
    {1, {3.2, 0.9, 0, 0}},
    {10, {0.9, 0.9, 0, 0}},
    {20, {3.2, 0.9, 0, 0}},
    {21, {3.2, 0.9, 0, 0}},
    {22, {3.2, 0.9, 0, 0}},
    {23, {3.2, 0.9, 0.6, 0}},
};

void ExpectClose(double actual, double expected, int type, int position) {
    EXPECT_NEAR(actual, expected, 1e-10 * std::fabs(expected) + 1e-15)
        << "type " << type << ", p" << position;
}

TEST(CatalogueFitting, EstimatesFromTheDataStatistics) {
    const FittingStatistics data = Data(3.2, 0.9);
    for (const EstimateCase& c : kEstimates) {
        const EstimateOutcome estimate =
            EstimateFittingParameters(static_cast<DistributionType>(c.type), data);
        ASSERT_TRUE(estimate.ok()) << "type " << c.type;
        ExpectClose(estimate.parameters.p1, c.expected.p1, c.type, 1);
        ExpectClose(estimate.parameters.p2, c.expected.p2, c.type, 2);
        ExpectClose(estimate.parameters.p3, c.expected.p3, c.type, 3);
        ExpectClose(estimate.parameters.p4, c.expected.p4, c.type, 4);
    }

    // From the same script: Studentovo's n gives the data's variance n/(n - 2); Beta_v_nule's
    // estimates are the program's own formula.
    const EstimateOutcome student =
        EstimateFittingParameters(DistributionType::Student, Data(0, 1.5));
    ASSERT_TRUE(student.ok());
    ExpectClose(student.parameters.p1, 3.6, 12, 1);
    const EstimateOutcome beta =
        EstimateFittingParameters(DistributionType::BetaInZero, Data(0.3, 0.15));
    ASSERT_TRUE(beta.ok());
    ExpectClose(beta.parameters.p1, 0.0026245139788927977, 13, 1);
    ExpectClose(beta.parameters.p2, 0.006123865950749861, 13, 2);
}

struct RefusalCase {
    DistributionType type;
    FittingStatistics data;
    PreparationFailure failure;
};

FittingStatistics WithMedian(double median) {
    FittingStatistics data = Data(3.2, 0.9);
    data.median = median;
    return data;
}

TEST(CatalogueFitting, RefusedAndUnfittableTypes) {
    const RefusalCase cases[] = {
        // Gumbelovo_I leans right and needs the median in the lower half of [1, 7.5], II the
        // upper half; the middle itself suits both.
        {DistributionType::GumbelI, WithMedian(4.3), PreparationFailure::FitRefused},
        {DistributionType::GumbelII, WithMedian(4.2), PreparationFailure::FitRefused},
        // s² < 1 gives a negative n.
        {DistributionType::Student, Data(0, 0.9), PreparationFailure::FitRefused},
        // s = 1 would divide by zero.
        {DistributionType::Student, Data(0, 1), PreparationFailure::FitRefused},
        // m = 1.5 gives n2 = 6 and a negative n1.
        {DistributionType::Snedecor, Data(1.5, 0.9), PreparationFailure::FitRefused},
        // The mean at the upper end leaves no room for the shape.
        {DistributionType::BetaUniversal, Data(7.5, 0.9), PreparationFailure::FitRefused},
        {DistributionType::BetaUniversal, Data(1.0, 0.9), PreparationFailure::FitRefused},
        {DistributionType::Cauchy, Data(3.2, 0.9), PreparationFailure::NotFittable},
        {DistributionType::Levy, Data(3.2, 0.9), PreparationFailure::NotFittable},
        {DistributionType::Pareto, Data(3.2, 0.9), PreparationFailure::NotFittable},
        {DistributionType::Uniform, Data(3.2, 0.9), PreparationFailure::NotFittable},
        {DistributionType::Triangular, Data(3.2, 0.9), PreparationFailure::NotFittable},
    };
    for (const RefusalCase& c : cases) {
        const EstimateOutcome estimate = EstimateFittingParameters(c.type, c.data);
        ASSERT_FALSE(estimate.ok()) << "type " << TypeIndex(c.type);
        EXPECT_EQ(estimate.error->failure, c.failure) << "type " << TypeIndex(c.type);
    }
    EXPECT_TRUE(EstimateFittingParameters(DistributionType::GumbelI, WithMedian(4.25)).ok());
    EXPECT_TRUE(EstimateFittingParameters(DistributionType::GumbelII, WithMedian(4.25)).ok());
    for (DistributionType type : AllDistributionTypes()) {
        const bool fittable =
            EstimateFittingParameters(type, Data(3.2, 0.9))
                .error.value_or(PreparationError{PreparationFailure::FitRefused, {}})
                .failure != PreparationFailure::NotFittable;
        EXPECT_EQ(IsFittable(type), fittable) << "type " << TypeIndex(type);
    }
}

TEST(CatalogueFitting, ParameterTextsHaveFiveDecimalsAndAPoint) {
    EXPECT_EQ(FittedParameterText(12.345678), "12.34568");
    EXPECT_EQ(FittedParameterText(-0.5), "-0.50000");
    EXPECT_EQ(FittedParameterText(2), "2.00000");
    EXPECT_EQ(FittedParameterText(0.000004), "0.00000");
    EXPECT_EQ(FittedParameterText(1234567.0), "1234567.00000");
}

struct DescriptorCase {
    int type;
    std::vector<std::string> texts;
    const char* descriptor;  // nullptr: none
};

TEST(CatalogueFitting, ParameterDescriptorsOfEveryType) {
    const DescriptorCase cases[] = {
        {0, {"1.00000", "2.00000"}, "Mi=1.00000,Sigma=2.00000)"},
        {1, {"1", "2"}, "Mi=1,Sigma=2)"},
        {2, {"1", "2"}, "Mi=1,Sigma=2)"},
        {3, {"1", "2"}, "Mi=1,Sigma=2)"},
        {4, {"1", "2"}, "Mi=1,s=2)"},
        {5, {"1", "2"}, nullptr},
        {6, {"1", "2"}, "Mi=1,Beta=2)"},
        {7, {"1", "2"}, nullptr},
        {8, {"1", "2"}, "Mi=1, s=2)"},
        {9, {"1", "2"}, "k=1, Lambda=2)"},
        {10, {"1"}, "Sigma=1)"},
        {11, {"1"}, nullptr},
        {12, {"1"}, "n=1)"},
        {13, {"1", "2"}, "alfa=1,beta=2)"},
        {14, {"1", "2", "3", "4"}, "alfa=1,beta=2a=3,b=4)"},
        {15, {"1", "2"}, "k=1,theta=2)"},
        {16, {"1", "2"}, "n1=1,n2=2)"},
        {17, {"1", "2"}, nullptr},
        {18, {"1", "2"}, nullptr},
        {19, {"1", "2", "3"}, nullptr},
        {20, {"1"}, "delta=1)"},
        {21, {"1"}, "n=1)"},
        {22, {"1"}, "Delta=1)"},
        {23, {"1", "2", "3"}, "Mi=1,Sigma=2,Skewness=3)"},
    };
    for (const DescriptorCase& c : cases) {
        const auto descriptor = ParameterDescriptor(static_cast<DistributionType>(c.type), c.texts);
        if (c.descriptor == nullptr) {
            EXPECT_FALSE(descriptor.has_value()) << "type " << c.type;
        } else {
            EXPECT_EQ(descriptor.value_or("<none>"), c.descriptor) << "type " << c.type;
        }
    }
}

Preparation PrepareFitting(DistributionType type, const FittingStatistics& data,
                           double epsilon = 1e-7) {
    PreparationRequest request;
    request.type = type;
    request.epsilon = epsilon;
    request.fitting = data;
    return PrepareType(request);
}

TEST(CatalogueFitting, PreparationWritesBackTextsAndDescriptor) {
    const Preparation gamma = PrepareFitting(DistributionType::Gamma, Data(3.2, 0.9));
    ASSERT_TRUE(gamma.ok());
    // θ = 0.81/3.2 is the double just below 0.253125, so its text rounds down.
    EXPECT_EQ(gamma.distribution.parameterTexts, (std::vector<std::string>{"12.64198", "0.25312"}));
    EXPECT_EQ(gamma.distribution.descriptor.value_or(""), "k=12.64198,theta=0.25312)");
    // The histogram uses the estimate itself, not its rounded text.
    EXPECT_DOUBLE_EQ(gamma.distribution.shape.parameters.p1, 3.2 * 3.2 / (0.9 * 0.9));

    // Half-Logistic describes its δ outside fitting too.
    PreparationRequest request;
    request.type = DistributionType::HalfLogistic;
    request.parameters = {1.5, 0, 0, 0};
    const Preparation halfLogistic = PrepareType(request);
    ASSERT_TRUE(halfLogistic.ok());
    EXPECT_EQ(halfLogistic.distribution.descriptor.value_or(""), "Delta=1.50000)");
    EXPECT_TRUE(halfLogistic.distribution.parameterTexts.empty());
}

TEST(CatalogueFitting, RangeRulesOfFittingMode) {
    // Data spanning far beyond the normal body: the range stays the data's [Dmin, Dmax].
    FittingStatistics wide = Data(0, 1);
    wide.minimum = -10;
    wide.maximum = 10;
    const Preparation normal = PrepareFitting(DistributionType::Normal, wide);
    ASSERT_TRUE(normal.ok());
    EXPECT_EQ(normal.distribution.range.min, -10);
    EXPECT_EQ(normal.distribution.range.max, 10);

    // The same situation refuses LogNormal_2P.
    FittingStatistics positive = Data(10, 1);
    positive.minimum = 0;
    positive.maximum = 30;
    const Preparation refused = PrepareFitting(DistributionType::LogNormal2P, positive);
    ASSERT_FALSE(refused.ok());
    EXPECT_EQ(refused.error->failure, PreparationFailure::FitRefused);

    // Data peaking in the lower half of their span widen the searched range up to Dmax.
    positive.minimum = 8;
    positive.mode = 9;
    const Preparation widened = PrepareFitting(DistributionType::LogNormal2P, positive);
    ASSERT_TRUE(widened.ok());
    EXPECT_EQ(widened.distribution.range.max, 30);
    EXPECT_LT(widened.distribution.range.min, 8);
    // Peaking in the upper half: the searched range is kept as found.
    positive.mode = 20;
    const Preparation kept = PrepareFitting(DistributionType::LogNormal2P, positive);
    ASSERT_TRUE(kept.ok());
    EXPECT_LT(kept.distribution.range.max, 30);

    // Weibull climbs to its mode from 1E-6 and then searches from there; the lower end is 0.
    const Preparation weibull = PrepareFitting(DistributionType::Weibull, Data(3.2, 0.9));
    ASSERT_TRUE(weibull.ok());
    EXPECT_EQ(weibull.distribution.range.min, 0);
    EXPECT_GT(weibull.distribution.range.max, 3.2);
    EXPECT_LE(weibull.distribution.shape.Density(weibull.distribution.range.max),
              weibull.distribution.epsilon);

    // A fixed range replaces the search, but not the refusals of the estimates.
    PreparationRequest request;
    request.type = DistributionType::Weibull;
    request.epsilon = 1e-7;
    request.fitting = Data(3.2, 0.9);
    request.fixedRange = ValueRange{0.5, 6.5};
    const Preparation fixed = PrepareType(request);
    ASSERT_TRUE(fixed.ok());
    EXPECT_EQ(fixed.distribution.range.min, 0.5);
    EXPECT_EQ(fixed.distribution.range.max, 6.5);
    EXPECT_EQ(FixedRangeSkipBound(DistributionType::Weibull, 0.5), 0.0);
    EXPECT_EQ(FixedRangeSkipBound(DistributionType::Normal, 0.5), 0.5);
    request.type = DistributionType::GumbelI;
    request.fitting = WithMedian(5);
    EXPECT_FALSE(PrepareType(request).ok());
}

}  // namespace
}  // namespace ferrolyt
