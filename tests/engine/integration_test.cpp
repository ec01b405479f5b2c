// The five integration methods: each rule against closed forms and against the same rule
// evaluated in high precision, the number of integrand evaluations each costs, the crack-growth
// integrals of every load type, and what an integral that cannot complete leaves for its step.
//
// Reference values come from tests/reference/integration.py (mpmath, 40 digits).
#include <gtest/gtest.h>

#include <cfenv>
#include <cmath>
#include <cstdint>
#include <numbers>
#include <string>
#include <thread>
#include <vector>

#include "engine/resistance/Calibration.h"
#include "engine/resistance/NumericalIntegration.h"
#include "model/ArithmeticFaults.h"
#include "model/Inputs.h"
#include "model/IntegrationSettings.h"

namespace ferrolyt {
namespace {

IntegrationSettings Method(IntegrationMethod method, std::int32_t subintervals = 1000,
                           std::int32_t levels = 10, long double tolerance = 1e-4L) {
    IntegrationSettings settings;
    settings.method = method;
    settings.subintervals = subintervals;
    settings.rombergLevels = levels;
    settings.tolerance = tolerance;
    return settings;
}

const IntegrationMethod kAllMethods[] = {IntegrationMethod::Trapezoid, IntegrationMethod::Simpson,
                                         IntegrationMethod::Romberg, IntegrationMethod::Adaptive,
                                         IntegrationMethod::GaussFivePoint};

std::string NameOf(IntegrationMethod method) {
    return IntegrationMethodName(method, Language{.czech = false});
}

class IntegrationTest : public ::testing::Test {
  protected:
    void SetUp() override { std::feclearexcept(FE_ALL_EXCEPT); }
    void TearDown() override { std::feclearexcept(FE_ALL_EXCEPT); }

    static double Completed(IntegrationResult result) {
        EXPECT_EQ(result.outcome, IntegrationOutcome::Completed);
        return result.value;
    }
};

// ---- rules on polynomials ----

TEST_F(IntegrationTest, TrapezoidRuleCarriesItsKnownErrorOnAParabola) {
    // Composite trapezoid of x² over [0, 1] with n pieces is exactly 1/3 + 1/(6n²).
    const auto square = [](double x) { return x * x; };
    for (std::int32_t n : {10, 64, 1000}) {
        const double value =
            Completed(Integrate(square, 0, 1, Method(IntegrationMethod::Trapezoid, n)));
        EXPECT_NEAR(value, 1.0 / 3 + 1.0 / (6.0 * n * n), 1e-15) << "n = " << n;
    }
}

TEST_F(IntegrationTest, SimpsonRuleIsExactForCubicsAndCarriesItsErrorOnAQuartic) {
    const auto cubic = [](double x) { return 4 * x * x * x - x + 2; };  // ∫ over [0, 2] = 18
    EXPECT_NEAR(Completed(Integrate(cubic, 0, 2, Method(IntegrationMethod::Simpson, 10))), 18.0,
                1e-13);
    // Composite Simpson of x⁴ over [0, 1] with n pieces is exactly 1/5 + 2/(15n⁴).
    const auto quartic = [](double x) { return x * x * x * x; };
    for (std::int32_t n : {10, 64}) {
        const double value =
            Completed(Integrate(quartic, 0, 1, Method(IntegrationMethod::Simpson, n)));
        EXPECT_NEAR(value, 0.2 + 2.0 / (15.0 * n * n * n * n), 1e-16) << "n = " << n;
    }
}

TEST_F(IntegrationTest, RombergWithFiveLevelsIsExactUpToDegreeNine) {
    const auto ninth = [](double x) { return std::pow(x, 9); };
    const auto tenth = [](double x) { return std::pow(x, 10); };
    const IntegrationSettings five = Method(IntegrationMethod::Romberg, 1000, 5);
    EXPECT_NEAR(Completed(Integrate(ninth, 0, 1, five)), 0.1, 1e-16);
    EXPECT_NEAR(Completed(Integrate(tenth, 0, 1, five)), 0.090909163157145182, 1e-16);
}

TEST_F(IntegrationTest, GaussianRuleUsesTheElevenDigitWeights) {
    // A constant comes out as c·L times the weights' sum over 2, 1.000000000005: the rounding of
    // the 11-digit weights shows, so full-precision weights would fail here.
    const auto constant = [](double) { return 3.0; };
    const double value =
        Completed(Integrate(constant, 1, 5, Method(IntegrationMethod::GaussFivePoint)));
    EXPECT_NEAR(value, 12.0 * 1.000000000005, 1e-14);
    EXPECT_NE(value, 12.0);
    // Exact up to degree nine, within the rounding of the nodes and weights.
    const auto ninth = [](double x) { return std::pow(x, 9); };
    EXPECT_NEAR(Completed(Integrate(ninth, 0, 1, Method(IntegrationMethod::GaussFivePoint))), 0.1,
                1e-11);
}

TEST_F(IntegrationTest, AdaptiveRuleHalvesAParabolaUntilTheToleranceHolds) {
    // On x² every interval of one level is halved alike; with tol0 = 1E-4 the halving stops at
    // 64 pieces (the first level where 24·tol0·4^d > 1), so the sum is the 64-piece trapezoid.
    const auto square = [](double x) { return x * x; };
    EXPECT_NEAR(Completed(Integrate(square, 0, 1, Method(IntegrationMethod::Adaptive))),
                1.0 / 3 + 1.0 / 24576, 1e-15);
    // A straight line is exact at once.
    const auto line = [](double x) { return 2 * x + 1; };
    EXPECT_EQ(Completed(Integrate(line, 0, 4, Method(IntegrationMethod::Adaptive))), 20.0);
}

TEST_F(IntegrationTest, EachMethodCostsItsNumberOfIntegrandEvaluations) {
    struct Row {
        IntegrationSettings settings;
        int evaluations;
    };
    const Row rows[] = {
        {Method(IntegrationMethod::Trapezoid, 1000), 1001},
        {Method(IntegrationMethod::Trapezoid, 10), 11},
        {Method(IntegrationMethod::Simpson, 10), 11},
        {Method(IntegrationMethod::Romberg, 1000, 10), 513},  // 2^(n-1) + 1
        {Method(IntegrationMethod::Romberg, 1000, 5), 17},
        // The table holds ten levels: a refused level count is held to 1..10.
        {Method(IntegrationMethod::Romberg, 1000, 20), 513},
        {Method(IntegrationMethod::Romberg, 1000, 0), 2},
        {Method(IntegrationMethod::GaussFivePoint), 15},
    };
    for (const Row& row : rows) {
        int evaluations = 0;
        const auto counted = [&evaluations](double x) {
            ++evaluations;
            return x;
        };
        Completed(Integrate(counted, 0, 1, row.settings));
        EXPECT_EQ(evaluations, row.evaluations)
            << NameOf(row.settings.method) << " n_int " << row.settings.subintervals << " n "
            << row.settings.rombergLevels;
    }
}

// ---- the crack-growth integral ----

TEST_F(IntegrationTest, ConstantCalibrationMatchesTheClosedForm) {
    // ∫ da / (F·√(π·a))^m over [0.2, 2] with F = 1.12, in closed form.
    struct Row {
        double m;
        double exact;
    };
    const Row rows[] = {
        {3, 0.39088371943181001}, {2, 0.58429177206587033}, {3.5, 0.33254743069597007}};
    for (const Row& row : rows) {
        const auto integrand = [m = row.m](double a) {
            return 1 / std::pow(1.12 * std::sqrt(std::numbers::pi * a), m);
        };
        for (IntegrationMethod method : kAllMethods) {
            const double value = Completed(Integrate(integrand, 0.2, 2, Method(method)));
            // The Gaussian pieces and the adaptive tolerance allow about 1E-3 here.
            EXPECT_NEAR(value, row.exact, 1e-3 * row.exact) << NameOf(method) << " m " << row.m;
        }
    }
}

struct CrackCase {
    const char* name;
    int loadType;
    double spanOverHeight;
    double m;
    double a0;
    double a1;
    double exact;
    double byMethod[5];  // the rules with n_int 1000, n 10, tol0 1E-4, in method order
};

const CrackCase kCrackCases[] = {
    {"tension",
     kTension,
     4,
     3,
     0.2,
     2,
     0.39866865460440216,
     {0.39867162894323919, 0.39866865474544519, 0.39866865460440747, 0.39871632818139662,
      0.39856319036243386}},
    {"pure bending",
     kPureBending,
     4,
     3,
     0.2,
     30,
     0.54985571555783743,
     {0.55064575626606514, 0.54986536192799274, 0.54988183547346702, 0.54990915288145447,
      0.54909015367805471}},
    {"three-point bending",
     kThreePointBending,
     4,
     3,
     0.2,
     2,
     0.46002978835702688,
     {0.46003311330674666, 0.46002978851437245, 0.46002978835703279, 0.46008124727316067,
      0.45991204235629952}},
    {"four-point bending between ratios",
     kFourPointBending,
     6,
     3.5,
     0.5,
     20,
     0.19442982973203145,
     {0.19446220045700639, 0.19442986328177956, 0.19442983366465328, 0.1944790619216811,
      0.19417701137187099}},
};

CrackGrowthIntegrand IntegrandOf(const CrackCase& c) {
    return CrackGrowthIntegrand(CalibrationFunction(c.loadType, 100, c.spanOverHeight), c.m);
}

TEST_F(IntegrationTest, CrackGrowthIntegralsFollowEachRuleForEveryLoadType) {
    for (const CrackCase& c : kCrackCases) {
        const CrackGrowthIntegrand f = IntegrandOf(c);
        for (IntegrationMethod method : kAllMethods) {
            const double value = Completed(Integrate(f, c.a0, c.a1, Method(method)));
            const double rule = c.byMethod[IndexOf(method)];
            EXPECT_NEAR(value, rule, 1e-12 * rule) << c.name << ", " << NameOf(method);
            EXPECT_NEAR(value, c.exact, 2e-3 * c.exact) << c.name << ", " << NameOf(method);
        }
    }
}

TEST_F(IntegrationTest, TheGeneralViewGivesTheSameIntegralAsTheCrackGrowthIntegrand) {
    const CrackGrowthIntegrand f = IntegrandOf(kCrackCases[1]);
    const auto general = [&f](double a) { return f(a); };
    for (IntegrationMethod method : kAllMethods) {
        EXPECT_EQ(Completed(Integrate(general, 0.2, 30, Method(method))),
                  Completed(Integrate(f, 0.2, 30, Method(method))))
            << NameOf(method);
    }
}

TEST_F(IntegrationTest, AReversedIntervalGivesANegativeResistance) {
    const CrackCase& c = kCrackCases[0];
    const CrackGrowthIntegrand f = IntegrandOf(c);
    for (IntegrationMethod method : kAllMethods) {
        const double value = Completed(Integrate(f, c.a1, c.a0, Method(method)));
        // The Gaussian pieces are laid out from x0, so reversed they refine the wrong end.
        const double expected = method == IntegrationMethod::GaussFivePoint
                                    ? -0.39682570033378508
                                    : -c.byMethod[IndexOf(method)];
        EXPECT_NEAR(value, expected, 1e-12 * c.exact) << NameOf(method);
    }
    EXPECT_EQ(Completed(Integrate(f, 1, 1, Method(IntegrationMethod::Adaptive))), 0.0);
}

TEST_F(IntegrationTest, ThreadsIntegratingAtOnceGetTheSerialResults) {
    std::vector<double> serial;
    for (const CrackCase& c : kCrackCases) {
        for (IntegrationMethod method : kAllMethods) {
            serial.push_back(Integrate(IntegrandOf(c), c.a0, c.a1, Method(method)).value);
        }
    }
    const CrackGrowthIntegrand shared = IntegrandOf(kCrackCases[2]);
    std::vector<std::vector<double>> results(4);
    std::vector<std::thread> threads;
    for (auto& result : results) {
        threads.emplace_back([&result, &shared] {
            for (int round = 0; round < 3; ++round) {
                for (const CrackCase& c : kCrackCases) {
                    for (IntegrationMethod method : kAllMethods) {
                        result.push_back(
                            Integrate(IntegrandOf(c), c.a0, c.a1, Method(method)).value);
                    }
                }
                Integrate(shared, 0.3, 25, Method(IntegrationMethod::Adaptive, 1000, 10, 1e-7L));
            }
        });
    }
    for (std::thread& thread : threads) thread.join();
    for (const auto& result : results) {
        for (std::size_t i = 0; i < result.size(); ++i) {
            EXPECT_EQ(result[i], serial[i % serial.size()]) << "result " << i;
        }
    }
}

// ---- integrals that do not complete ----

TEST_F(IntegrationTest, AnExhaustedAdaptiveStackEndsTheIntegralWithoutAFault) {
    // No tolerance can be met with tol0 = 0: the halving runs into the stack limit.
    const CrackGrowthIntegrand f = IntegrandOf(kCrackCases[0]);
    const IntegrationResult result =
        Integrate(f, 0.2, 2, Method(IntegrationMethod::Adaptive, 1000, 10, 0.0L));
    EXPECT_EQ(result.outcome, IntegrationOutcome::AdaptiveStackExhausted);
    EXPECT_FALSE(ArithmeticFaultPending());
    EXPECT_EQ(kAdaptiveStackExhaustedText, "Adaptivní integrace n>1000");
}

TEST_F(IntegrationTest, AFaultEndsTheIntegralAndStaysInTheFlags) {
    // f(0) divides by zero. Only the rules that evaluate the end point meet it; the Gaussian
    // points all lie inside the interval.
    const CrackGrowthIntegrand f(CalibrationFunction(kTension, 100, 4), 3);
    for (IntegrationMethod method : kAllMethods) {
        std::feclearexcept(FE_ALL_EXCEPT);
        const IntegrationResult result = Integrate(f, 0, 2, Method(method));
        if (method == IntegrationMethod::GaussFivePoint) {
            EXPECT_TRUE(result.Completed());
            EXPECT_FALSE(ArithmeticFaultPending());
            continue;
        }
        // The adaptive rule stops at once instead of halving a NaN into the stack limit.
        EXPECT_EQ(result.outcome, IntegrationOutcome::ArithmeticFault) << NameOf(method);
        EXPECT_TRUE(std::fetestexcept(FE_DIVBYZERO)) << NameOf(method);
    }
}

TEST_F(IntegrationTest, LocatingAFaultNamesTheRoutineItAroseIn) {
    // Integrands that are finite but near the largest double: f(a)·2 or f(a) + f(b) overflow.
    // With m = 4, f(a) = 1/(π·a·F²)², about 1E308 at a = 2.59E-155.
    const double tiny = 2.59e-155;
    struct Row {
        const char* name;
        CrackGrowthIntegrand f;
        double a0;
        double a1;
        IntegrationMethod method;
        std::string_view routine;
        int flag;
    };
    const Row rows[] = {
        {"zero height", CrackGrowthIntegrand(CalibrationFunction(kPureBending, 0, 4), 3), 0.2, 2,
         IntegrationMethod::GaussFivePoint, kCalibrationProcName, FE_DIVBYZERO | FE_INVALID},
        {"zero height", CrackGrowthIntegrand(CalibrationFunction(kTension, 0, 4), 3), 0.2, 2,
         IntegrationMethod::Romberg, kCalibrationProcName, FE_DIVBYZERO},
        {"crack of size 0", CrackGrowthIntegrand(CalibrationFunction(kTension, 100, 4), 3), 0, 2,
         IntegrationMethod::Trapezoid, kIntegrandProcName, FE_DIVBYZERO},
        {"negative crack, m = 3.5",
         CrackGrowthIntegrand(CalibrationFunction(kTension, 100, 4), 3.5), -1, 2,
         IntegrationMethod::Adaptive, kIntegrandProcName, FE_INVALID},
        {"huge integrand", CrackGrowthIntegrand(CalibrationFunction(kTension, 100, 4), 4), tiny,
         1.01 * tiny, IntegrationMethod::Adaptive, kTrapezoidProcName, FE_OVERFLOW},
        {"huge integrand",
         CrackGrowthIntegrand(CalibrationFunction(kTension, 100, 4), 4),
         tiny,
         1.01 * tiny,
         IntegrationMethod::Simpson,
         {},
         FE_OVERFLOW},
        {"huge integrand",
         CrackGrowthIntegrand(CalibrationFunction(kTension, 100, 4), 4),
         tiny,
         1.01 * tiny,
         IntegrationMethod::Trapezoid,
         {},
         FE_OVERFLOW},
    };
    for (const Row& row : rows) {
        const IntegrationSettings settings = Method(row.method, 10);
        std::feclearexcept(FE_ALL_EXCEPT);
        ASSERT_EQ(Integrate(row.f, row.a0, row.a1, settings).outcome,
                  IntegrationOutcome::ArithmeticFault)
            << row.name << ", " << NameOf(row.method);

        // The step locates the fault on its own thread, starting from its own flags.
        std::feclearexcept(FE_ALL_EXCEPT);
        std::feraiseexcept(FE_UNDERFLOW);
        EXPECT_EQ(LocateIntegrationFault(row.f, row.a0, row.a1, settings), row.routine)
            << row.name << ", " << NameOf(row.method);
        EXPECT_EQ(std::fetestexcept(kReportedFloatingPointFaults), row.flag)
            << row.name << ", " << NameOf(row.method);
        EXPECT_TRUE(std::fetestexcept(FE_UNDERFLOW)) << "the caller's flag is kept";
    }
}

TEST_F(IntegrationTest, TheGaussianRuleStaysFiniteWhereTheSumsOverflow) {
    // The same huge integrand is harmless to the Gaussian rule, which weights every value by the
    // tiny piece width before adding it.
    const CrackGrowthIntegrand f(CalibrationFunction(kTension, 100, 4), 4);
    const double tiny = 2.59e-155;
    EXPECT_TRUE(
        Integrate(f, tiny, 1.01 * tiny, Method(IntegrationMethod::GaussFivePoint)).Completed());
}

}  // namespace
}  // namespace ferrolyt
