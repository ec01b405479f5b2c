// Densities of the catalogue against independent values, the types whose density deliberately
// differs from the textbook form as those variants, and the far-tail values the range searches
// rely on.
#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <span>

#include "distributions/DistributionDensity.h"
#include "distributions/SpecialFunctions.h"

namespace ferrolyt {
namespace {

struct DensityCase {
    int type;
    DistributionParameters parameters;
    double x;
    double density;
};

// Reference values: scipy.stats, computed by tests/reference/distribution_densities.py (which
// also documents how the catalogue's parameters map onto scipy's).
const DensityCase kStandardDensities[] = {
    {0, {1.5, 0.7, 0, 0}, -1.0, 0.0009684491216181097},
    {0, {1.5, 0.7, 0, 0}, 0.8, 0.34567246359877624},
    {0, {1.5, 0.7, 0, 0}, 1.5, 0.5699175434306182},
    {0, {1.5, 0.7, 0, 0}, 3.2, 0.029859770251128816},
    {0, {1.5, 0.7, 0, 0}, 5.0, 2.1238850210489973e-06},
    {5, {-2.0, 0.5, 0, 0}, -40.0, 0.00011019902585556195},
    {5, {-2.0, 0.5, 0, 0}, -2.5, 0.3183098861837907},
    {5, {-2.0, 0.5, 0, 0}, -2.0, 0.6366197723675814},
    {5, {-2.0, 0.5, 0, 0}, 1.0, 0.017205939793718417},
    {6, {3.0, 2.0, 0, 0}, -2.0, 3.1182885938309965e-05},
    {6, {3.0, 2.0, 0, 0}, 1.0, 0.08968703936700861},
    {6, {3.0, 2.0, 0, 0}, 3.0, 0.1839397205857212},
    {6, {3.0, 2.0, 0, 0}, 8.0, 0.03780808995871326},
    {6, {3.0, 2.0, 0, 0}, 30.0, 6.854786034282779e-07},
    {7, {-1.0, 1.5, 0, 0}, -9.0, 0.0016093166646104805},
    {7, {-1.0, 1.5, 0, 0}, -1.25, 0.282160574963538},
    {7, {-1.0, 1.5, 0, 0}, -1.0, 0.3333333333333333},
    {7, {-1.0, 1.5, 0, 0}, 2.0, 0.04511176107887089},
    {8, {2.0, 0.8, 0, 0}, -6.0, 5.674475966993959e-05},
    {8, {2.0, 0.8, 0, 0}, 1.0, 0.21638098374062123},
    {8, {2.0, 0.8, 0, 0}, 2.0, 0.3125},
    {8, {2.0, 0.8, 0, 0}, 4.5, 0.0503954388431496},
    {8, {2.0, 0.8, 0, 0}, 20.0, 2.1148724025532863e-10},
    {9, {2.5, 1.7, 0, 0}, 0.05, 0.007416658491637592},
    {9, {2.5, 1.7, 0, 0}, 0.9, 0.46197153240661276},
    {9, {2.5, 1.7, 0, 0}, 1.7, 0.5409991781932977},
    {9, {2.5, 1.7, 0, 0}, 3.5, 0.009920470476025782},
    {9, {0.8, 2.0, 0, 0}, 0.01, 1.1376283974777652},
    {9, {0.8, 2.0, 0, 0}, 0.5, 0.379496905115378},
    {9, {0.8, 2.0, 0, 0}, 3.0, 0.09250009377149498},
    {9, {0.8, 2.0, 0, 0}, 20.0, 0.0004590363324945213},
    {10, {1.3, 0, 0, 0}, 0.1, 0.058996792449871036},
    {10, {1.3, 0, 0, 0}, 1.3, 0.46656204593279493},
    {10, {1.3, 0, 0, 0}, 2.0, 0.3623976095361448},
    {10, {1.3, 0, 0, 0}, 6.0, 8.407034797869465e-05},
    {11, {0.6, 0, 0, 0}, 0.05, 0.06851155000220525},
    {11, {0.6, 0, 0, 0}, 0.2, 0.7709016490188464},
    {11, {0.6, 0, 0, 0}, 1.0, 0.22892717363045584},
    {11, {0.6, 0, 0, 0}, 50.0, 0.0008688102132859684},
    {12, {4.5, 0, 0, 0}, -6.0, 0.0008970236981027367},
    {12, {4.5, 0, 0, 0}, -0.5, 0.32538520648528574},
    {12, {4.5, 0, 0, 0}, 0.0, 0.37754682083186564},
    {12, {4.5, 0, 0, 0}, 2.25, 0.04750439025339461},
    {12, {1.0, 0, 0, 0}, -100.0, 3.1827805837795295e-05},
    {12, {1.0, 0, 0, 0}, 0.0, 0.31830988618379075},
    {12, {1.0, 0, 0, 0}, 3.0, 0.031830988618379075},
    {13, {2.5, 1.5, 0, 0}, 0.01, 0.005067429405755357},
    {13, {2.5, 1.5, 0, 0}, 0.3, 0.7001659909871996},
    {13, {2.5, 1.5, 0, 0}, 0.7, 1.6337206456367996},
    {13, {2.5, 1.5, 0, 0}, 0.99, 0.5016755111697806},
    {14, {2.0, 3.5, -1.0, 4.0}, -0.9, 0.05989709210386764},
    {14, {2.0, 3.5, -1.0, 4.0}, 0.5, 0.3874154252866036},
    {14, {2.0, 3.5, -1.0, 4.0}, 2.0, 0.19125455288698365},
    {14, {2.0, 3.5, -1.0, 4.0}, 3.9, 0.00017462709068182778},
    {15, {2.5, 1.2, 0, 0}, 0.02, 0.0013265311029690358},
    {15, {2.5, 1.2, 0, 0}, 1.8, 0.25696721633961545},
    {15, {2.5, 1.2, 0, 0}, 4.0, 0.13609820556237526},
    {15, {2.5, 1.2, 0, 0}, 25.0, 5.3397262385217736e-08},
    {15, {1.0, 0.5, 0, 0}, 0.0, 2.0},
    {15, {1.0, 0.5, 0, 0}, 0.25, 1.2130613194252668},
    {15, {1.0, 0.5, 0, 0}, 3.0, 0.004957504353332717},
    {16, {5.0, 12.0, 0, 0}, 0.05, 0.09250972074103517},
    {16, {5.0, 12.0, 0, 0}, 0.75, 0.6347405859465745},
    {16, {5.0, 12.0, 0, 0}, 1.5, 0.2922347178606404},
    {16, {5.0, 12.0, 0, 0}, 9.0, 0.00047132080237069864},
    {17, {1.5, 2.2, 0, 0}, 1.5, 1.4666666666666668},
    {17, {1.5, 2.2, 0, 0}, 2.0, 0.5841541476137208},
    {17, {1.5, 2.2, 0, 0}, 10.0, 0.003387064373147225},
    {17, {1.5, 2.2, 0, 0}, 300.0, 6.35382772892217e-08},
    {18, {-1.0, 3.0, 0, 0}, -1.0, 0.25},
    {18, {-1.0, 3.0, 0, 0}, 0.5, 0.25},
    {18, {-1.0, 3.0, 0, 0}, 3.0, 0.25},
    {20, {2.0, 0, 0, 0}, 2.0, 0.1839397205857212},
    {20, {2.0, 0, 0, 0}, 3.5, 0.08688697172522256},
    {20, {2.0, 0, 0, 0}, 20.0, 2.2699964881242427e-05},
    {21, {5.0, 0, 0, 0}, 0.1, 0.004000129828100455},
    {21, {5.0, 0, 0, 0}, 3.0, 0.15418032980376928},
    {21, {5.0, 0, 0, 0}, 12.0, 0.013702310000441047},
    {21, {5.0, 0, 0, 0}, 60.0, 5.7833733521961546e-12},
    {21, {3.0, 0, 0, 0}, 0.5, 0.2196956447338612},
    {21, {3.0, 0, 0, 0}, 2.0, 0.2075537487102974},
    {4, {10.0, 2.0, 0, 0}, 8.0, 0.0},
    {4, {10.0, 2.0, 0, 0}, 8.5, 0.07322330470336313},
    {4, {10.0, 2.0, 0, 0}, 10.0, 0.5},
    {4, {10.0, 2.0, 0, 0}, 11.9, 0.003077914851215558},
};

// The program's own forms, from the same script: LogNormal_2P given by mean and standard
// deviation; both Gumbel types located at u = μ - 0.577/α; Triangular a quarter of the usual
// density; Half-Logistic unscaled whatever δ is; LogNormal_3P the density of z = (x - μ)/σ with
// its threshold found from the skewness by root finding (mirrored for a negative skewness).
const DensityCase kVariantDensities[] = {
    {1, {0.2, 0.05, 0, 0}, 0.1, 0.4324214246844353},
    {1, {0.2, 0.05, 0, 0}, 0.18, 8.592891421384289},
    {1, {0.2, 0.05, 0, 0}, 0.2, 8.040155191372166},
    {1, {0.2, 0.05, 0, 0}, 0.3, 1.1278913886609825},
    {1, {0.2, 0.05, 0, 0}, 0.45, 0.010508714803784184},
    {1, {30.0, 12.0, 0, 0}, 5.0, 1.0004705813360085e-05},
    {1, {30.0, 12.0, 0, 0}, 25.0, 0.03982203437221263},
    {1, {30.0, 12.0, 0, 0}, 80.0, 0.0003044607429230564},
    {2, {10.0, 2.0, 0, 0}, 5.0, 8.461212509660022e-06},
    {2, {10.0, 2.0, 0, 0}, 9.0, 0.235414464828634},
    {2, {10.0, 2.0, 0, 0}, 10.0, 0.20538323356067295},
    {2, {10.0, 2.0, 0, 0}, 14.0, 0.0265270926600683},
    {2, {10.0, 2.0, 0, 0}, 25.0, 2.39280757661566e-05},
    {3, {10.0, 2.0, 0, 0}, -5.0, 7.586621674452684e-05},
    {3, {10.0, 2.0, 0, 0}, 6.0, 0.07658514658776368},
    {3, {10.0, 2.0, 0, 0}, 10.0, 0.19243720737460895},
    {3, {10.0, 2.0, 0, 0}, 11.0, 0.07372806892550601},
    {3, {10.0, 2.0, 0, 0}, 13.0, 3.962628714424256e-05},
    {19, {1.0, 5.0, 2.0, 0}, 1.5, 0.0625},
    {19, {1.0, 5.0, 2.0, 0}, 2.0, 0.125},
    {19, {1.0, 5.0, 2.0, 0}, 3.0, 0.08333333333333333},
    {19, {1.0, 5.0, 2.0, 0}, 4.9, 0.004166666666666652},
    {22, {5.0, 0, 0, 0}, 0.0, 0.5},
    {22, {5.0, 0, 0, 0}, 0.7, 0.44342574658621803},
    {22, {5.0, 0, 0, 0}, 3.0, 0.09035331946182429},
    {22, {5.0, 0, 0, 0}, 15.0, 6.118042666989051e-07},
    {23, {20.0, 4.0, 1.0, 0}, 15.0, 0.22807392926539014},
    {23, {20.0, 4.0, 1.0, 0}, 19.0, 0.44214020784518154},
    {23, {20.0, 4.0, 1.0, 0}, 20.0, 0.40397991744899875},
    {23, {20.0, 4.0, 1.0, 0}, 26.0, 0.10180476753408703},
    {23, {20.0, 4.0, 1.0, 0}, 40.0, 0.0009038453551390811},
    {23, {20.0, 4.0, -1.0, 0}, 0.0, 0.0009038453551390811},
    {23, {20.0, 4.0, -1.0, 0}, 14.0, 0.10180476753408703},
    {23, {20.0, 4.0, -1.0, 0}, 20.0, 0.40397991744899875},
    {23, {20.0, 4.0, -1.0, 0}, 21.0, 0.44214020784518154},
    {23, {20.0, 4.0, -1.0, 0}, 25.0, 0.22807392926539014},
    {23, {5.0, 1.0, 0.3, 0}, 2.0, 0.0011491794101465978},
    {23, {5.0, 1.0, 0.3, 0}, 5.0, 0.39943634533269207},
    {23, {5.0, 1.0, 0.3, 0}, 7.0, 0.05717694830507177},
};

// The gamma function behind several constants is a rational approximation good to about 1E-15;
// a few ulps of it and of the powers add up, so the densities are held to 1E-12 relative (and
// 1E-15 absolute for the zero of the raised cosine, which the rounding of π leaves at ~1E-17).
void ExpectDensities(std::span<const DensityCase> cases) {
    for (const DensityCase& c : cases) {
        const ShapeOutcome made = MakeShape(static_cast<DistributionType>(c.type), c.parameters);
        ASSERT_TRUE(made.ok()) << "type " << c.type;
        const double f = made.shape.Density(c.x);
        EXPECT_NEAR(f, c.density, 1e-12 * std::fabs(c.density) + 1e-15)
            << "type " << c.type << " (" << c.parameters.p1 << ", " << c.parameters.p2 << ", "
            << c.parameters.p3 << ", " << c.parameters.p4 << ") at x = " << c.x;
    }
}

TEST(CatalogueDensity, StandardDistributionsMatchIndependentValues) {
    ExpectDensities(kStandardDensities);
}

TEST(CatalogueDensity, OwnVariantsMatchTheirDefinitions) {
    ExpectDensities(kVariantDensities);
}

DistributionShape Shape(DistributionType type, DistributionParameters parameters) {
    const ShapeOutcome made = MakeShape(type, parameters);
    EXPECT_TRUE(made.ok());
    return made.shape;
}

TEST(CatalogueDensity, NormalPeakAndFarTail) {
    const DistributionShape normal = Shape(DistributionType::Normal, {0, 1, 0, 0});
    EXPECT_NEAR(normal.Density(0), 1 / std::sqrt(2 * std::numbers::pi), 1e-16);
    // (40 - 0)²/2 is past the exponential's range: 1/(BigNumber·√(2π)), a subnormal, not 0/0.
    const double tail = normal.Density(40);
    EXPECT_GE(tail, 0.0);
    EXPECT_LT(tail, 1e-308);
    EXPECT_NEAR(tail, 1 / (static_cast<long double>(BigNumber) * std::sqrt(2 * std::numbers::pi)),
                1e-320);
}

TEST(CatalogueDensity, DensitiesOnALowerBoundedSupportVanishBelowIt) {
    const DistributionShape logNormal = Shape(DistributionType::LogNormal2P, {0.2, 0.05, 0, 0});
    for (double x : {-1e300, -5.0, -1e-300, 0.0}) EXPECT_EQ(logNormal.Density(x), 0.0) << x;

    const DistributionShape levy = Shape(DistributionType::Levy, {0.6, 0, 0, 0});
    EXPECT_EQ(levy.Density(0.0), 0.0);
    EXPECT_EQ(levy.Density(1e-6), 0.0);  // exp(-300000) underflows before the singular factor

    const DistributionShape weibull = Shape(DistributionType::Weibull, {2.5, 1.7, 0, 0});
    EXPECT_EQ(weibull.Density(-1.0), 0.0);  // a fractional power of a negative base is 0
}

TEST(CatalogueDensity, GumbelTypesShareTheirLocationAndMirrorEachOther) {
    const DistributionShape right = Shape(DistributionType::GumbelI, {10, 2, 0, 0});
    const DistributionShape left = Shape(DistributionType::GumbelII, {10, 2, 0, 0});
    const long double u = right.constants.B;
    EXPECT_EQ(left.constants.B, u);
    EXPECT_NEAR(static_cast<double>(u), 10 - 0.577 * std::sqrt(6.0) * 2 / std::numbers::pi, 1e-14);
    for (double d : {0.3, 1.0, 2.5, 6.0}) {
        const double up = static_cast<double>(u + d);
        const double down = static_cast<double>(u - d);
        EXPECT_NEAR(right.Density(up), left.Density(down), 1e-15) << d;
        // Gumbelovo_I has its long tail to the right, Gumbelovo_II to the left.
        EXPECT_GT(right.Density(up), right.Density(down)) << d;
    }
}

TEST(CatalogueDensity, LogNormal3PThresholdSidesFollowTheSkewness) {
    const DistributionShape positive = Shape(DistributionType::LogNormal3P, {4, 2, 1, 0});
    const DistributionShape negative = Shape(DistributionType::LogNormal3P, {4, 2, -1, 0});
    const long double z0 = positive.constants.A;
    EXPECT_LT(z0, 0);
    EXPECT_EQ(negative.constants.A, -z0);
    // At the threshold itself the density is 0, not a division of zero by zero.
    EXPECT_EQ(positive.Density(static_cast<double>(4 + 2 * z0)), 0.0);
    EXPECT_EQ(negative.Density(static_cast<double>(4 - 2 * z0)), 0.0);
}

TEST(CatalogueDensity, TriangularWithItsPeakAtAnEndStaysFinite) {
    // c = a makes the left-hand constant 0: the single point x = a is 0/0 in the plain formula.
    const DistributionShape triangle = Shape(DistributionType::Triangular, {1, 5, 1, 0});
    EXPECT_EQ(triangle.Density(1.0), 0.0);
    EXPECT_NEAR(triangle.Density(3.0), 2.0 / 32, 1e-16);
}

}  // namespace
}  // namespace ferrolyt
