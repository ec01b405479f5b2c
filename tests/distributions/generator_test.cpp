// The histogram generator: reference histograms, every type of the catalogue, the cut of
// negligible probabilities, the check of N, and what the person sees of a failed run.
#include <gtest/gtest.h>

#include <cfenv>
#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include "distributions/ParametricHistogram.h"
#include "engine/HistogramOperations.h"
#include "engine/Project.h"
#include "engine/testing/ScriptedUserPort.h"
#include "testing/Tolerance.h"

namespace ferrolyt {
namespace {

using testing::AlmostEqual;

// Runs the histogram generator for fixed requests and compares range, probabilities, count scale
// and messages with expected values. GenerateParametricHistogram is called directly where a plain
// Histogram is enough. VypParaRoz and BuildParametricHistogram go through a Project, whose
// WorkHist receives the result and whose port records the messages. Request supplies the common
// part of a request, and the fitting tests then add data statistics and a fixed range to it. Tests
// that watch for arithmetic faults clear the sticky floating-point flags before each run and read
// them straight after it. Inexact and underflow are left out of the watched flags, since ordinary
// rounding and vanishing tails raise them.
constexpr int kFaultFlags = FE_DIVBYZERO | FE_OVERFLOW | FE_INVALID;

// Sets neither fitting data nor a fixed range. The fitting tests pass empty parameters here and
// assign those two members afterwards.
ParametricHistogramRequest Request(DistributionType type, DistributionParameters parameters, int n,
                                   double epsilon) {
    ParametricHistogramRequest request;
    request.type = type;
    request.parameters = parameters;
    request.intervalCount = n;
    request.epsilon = epsilon;
    return request;
}

// Intervals are numbered from 1 to N, so p[0] is skipped. The sum is kept in long double because
// the callers compare it with 1 at tolerances as small as 1e-15.
long double SumOf(const Histogram& h) {
    long double sum = 0;
    for (int i = 1; i <= h.N; ++i) sum += h.p[i];
    return sum;
}

class GeneratorTest : public ::testing::Test {
  protected:
    // The port must be declared before the project, which is constructed from it and reports to
    // it. GoogleTest builds a new fixture for each test, so the message list starts empty there,
    // but it keeps growing across the loop rounds inside one test.
    testing::ScriptedUserPort port;
    Project project{port};
};

// ---- reference histograms ----

struct ReferenceHistogram {
    // Catalogue index of the distribution, turned into a DistributionType by
    // DistributionTypeFromIndex.
    int type;
    // The first two distribution parameters. The test passes 0 for the other two, so a type that
    // needs more than two would need further fields here.
    double p1, p2;
    int n;
    double epsilon;
    double xmin, xmax;
    // In these rows the count scale is the reciprocal of the smallest probability. In the first
    // row that is 1 / 3.771E-8, about 26517863, so the rarest interval stands for one observation.
    long double total;
    // Counted from 0, unlike Histogram::p: interval i of the histogram is element i - 1 here.
    std::vector<double> p;
};

// The range search with scipy.stats densities, the densities at the midpoints divided by their
// sum, the cut and the count scale: computed by tests/reference/generator.py.
// clang-format off
const ReferenceHistogram kReferences[] = {
    // Normal, the standard one at N = 32, eps = 1E-7
    {0, 0.0, 1.0, 32, 1e-07, -5.679999999999923, 5.679999999999923, 26517862.920872204L,
     {3.7710429493656528e-8, 2.4971286070600419e-7, 1.4577678874116848e-6, 7.5024634124551846e-6,
      3.4039833813774159e-5, 0.00013615669908339695, 0.00048012977003703766, 0.0014926098167271398,
      0.0040907410629383323, 0.0098838404191470757, 0.021053170000208341, 0.039534596235119399,
      0.06544932261357632, 0.095521479900920293, 0.12290370254760705, 0.13941096344623178,
      0.13941096344623178, 0.12290370254760705, 0.095521479900920293, 0.06544932261357632,
      0.039534596235119399, 0.021053170000208326, 0.0098838404191470757, 0.0040907410629383323,
      0.0014926098167271398, 0.00048012977003703766, 0.00013615669908339695, 3.4039833813774159e-5,
      7.5024634124551846e-6, 1.4577678874116903e-6, 2.4971286070600551e-7, 3.7710429493656721e-8}},
    // Normal, counts per year
    {0, 1000000.0, 100000.0, 32, 1e-08, 393000.0, 1607000.0, 213085957.4084304L,
     {4.6929418163547019e-9, 4.0647628635672022e-8, 3.0487320440138081e-7, 1.9801463696487768e-6,
      1.1137028456499893e-5, 5.4241958467217533e-5, 0.00022876806109931822, 0.00083550570168349299,
      0.0026423931911058905, 0.0072366815558342267, 0.017162299634783156, 0.035245647609254852,
      0.062680074875646977, 0.096526712540679624, 0.12872399842683877, 0.14865020905600547,
      0.14865020905600547, 0.12872399842683877, 0.096526712540679624, 0.062680074875646977,
      0.035245647609254852, 0.017162299634783156, 0.0072366815558342267, 0.0026423931911058905,
      0.00083550570168349299, 0.00022876806109931822, 5.4241958467217533e-5, 1.1137028456499893e-5,
      1.9801463696487768e-6, 3.0487320440138081e-7, 4.0647628635672022e-8, 4.6929418163547019e-9}},
    // LogNormal_2P, yield strength
    {1, 200.0, 20.0, 32, 1e-08, 107.4000000000038, 361.19999999999084, 332131698.12738997L,
     {1.2590033100732017e-8, 5.1286386299940507e-7, 1.0696926685624459e-5, 0.00012704546354176066,
      0.00093571211846923597, 0.0045802466453554898, 0.015772134430588287, 0.040050637731982709,
      0.078009869522995552, 0.12048100100560008, 0.1517535561178131, 0.15967823067286457,
      0.14328505648494524, 0.11162011944876294, 0.076662870540450442, 0.047052423166168603,
      0.026113040231514854, 0.013240824725166718, 0.0061905258819113567, 0.002690366317711954,
      0.0010946850453345165, 0.00041970280658680229, 0.00015249419086499152, 5.2777361542707727e-5,
      1.7479204348795823e-5, 5.5625229178827206e-6, 1.7073328159694984e-6, 5.0713628451186761e-7,
      1.4622333345920599e-7, 4.1038959528272183e-8, 1.1239732370669161e-8, 3.0108538439364719e-9}},
    // Gumbelovo_I
    {2, 6.0, 0.6, 32, 1e-08, 4.26959999999891, 14.880600000005595, 309291426.16122047L,
     {1.3778232743702859e-6, 0.0021962983292070266, 0.057776208761804811, 0.2015748036325439,
      0.26016888869927298, 0.2058240153641378, 0.1279673711378728, 0.070663759797723201,
      0.036807945628303809, 0.018629752214318532, 0.0092967226320402626, 0.0046071149246830386,
      0.0022753064586598008, 0.0011218070330687097, 0.00055263172401455974, 0.0002721297139158362,
      0.00013397653665217321, 6.5953602434387238e-5, 3.2465876175548694e-5, 1.5981050126512776e-5,
      7.8664424621349428e-6, 3.8721208423520611e-6, 1.9059793530258155e-6, 9.3818150963931305e-7,
      4.6180140062366989e-7, 2.2731258146498741e-7, 1.1189009159057699e-7, 5.5075664885253237e-8,
      2.710989593425138e-8, 1.3344304501329131e-8, 6.5684671494145306e-9, 3.2331966405002851e-9}},
    // Gumbelovo_II
    {3, 6.0, 0.6, 32, 1e-08, -3.450600000000722, 7.192200000000751, 328537876.77940851L,
     {3.0437890748025804e-9, 6.1968217756063426e-9, 1.2616051572067731e-8, 2.5684901316167979e-8,
      5.2291649197061301e-8, 1.0646007302420346e-7, 2.1674103662417838e-7, 4.4126091663995388e-7,
      8.9835840912819031e-7, 1.8289571165108053e-6, 3.7235468207099825e-6, 7.5806931312550854e-6,
      1.5433292002126799e-5, 3.141978873037547e-5, 6.3964326381688154e-5, 0.0001302122380438053,
      0.00026504757950696703, 0.00053939946175007744, 0.0010972949120932347, 0.0022303979897252625,
      0.0045260667006337115, 0.0091536193674741186, 0.018385639382755966, 0.036415429242261189,
      0.070099603005143574, 0.12733515984742575, 0.20553324371866904, 0.2608414319293746,
      0.20288231961311039, 0.058240723075414909, 0.0021973671993374267, 1.3314794489665007e-6}},
};
// clang-format on

TEST(GeneratorReference, MatchesIndependentlyComputedHistograms) {
    for (const ReferenceHistogram& ref : kReferences) {
        SCOPED_TRACE(::testing::Message() << "type " << ref.type << ", Mi " << ref.p1);
        Histogram h;
        const ParametricHistogramOutcome outcome =
            GenerateParametricHistogram(Request(*DistributionTypeFromIndex(ref.type),
                                                {ref.p1, ref.p2, 0, 0}, ref.n, ref.epsilon),
                                        h);
        // An assertion rather than an expectation, because the comparisons below mean nothing
        // without a histogram. It ends the whole test, so the rows after a failing one are not
        // tried.
        ASSERT_TRUE(outcome.success);
        EXPECT_EQ(h.N, ref.n);
        // The walk takes the same steps in doubles, so the range is the same to the last bit.
        EXPECT_EQ(h.Min, ref.xmin);
        EXPECT_EQ(h.Max, ref.xmax);
        // Min and Max are the outer edges of the intervals, so the width divides by N and not by N
        // - 1. The second row gives (1607000 - 393000) / 32 = 37937.5.
        EXPECT_DOUBLE_EQ(h.dx, (ref.xmax - ref.xmin) / ref.n);
        EXPECT_TRUE(AlmostEqual(h.Total, ref.total, 1e-11L));
        for (int i = 1; i <= ref.n; ++i) {
            EXPECT_TRUE(AlmostEqual(h.p[i], ref.p[static_cast<std::size_t>(i - 1)], 1e-11L))
                << "interval " << i;
        }
    }
}

TEST(GeneratorReference, StandardNormalIsSymmetricAndSumsToOne) {
    Histogram h;
    ASSERT_TRUE(
        GenerateParametricHistogram(Request(DistributionType::Normal, {0, 1, 0, 0}, 32, 1e-7), h)
            .success);
    // The bell at 5.68 is exp(-16.13), about 9.9E-8 of its peak, the first hundredth at which it
    // lies below ε = 1E-7; at 5.67 it is still 1.05E-7. The range end is reached with rounding,
    // 5.679999999999923 in the reference row, hence a tolerance instead of equality.
    EXPECT_NEAR(h.Max, 5.68, 1e-9);
    EXPECT_NEAR(h.Min, -5.68, 1e-9);
    // Interval i mirrors interval 33 - i, so 1 pairs with 32 and 16 with 17. Sixteen rounds
    // therefore cover all 32 intervals.
    for (int i = 1; i <= 16; ++i) EXPECT_TRUE(AlmostEqual(h.p[i], h.p[33 - i], 1e-13L)) << i;
    EXPECT_TRUE(AlmostEqual(SumOf(h), 1, 1e-15L));
}

// ---- every type ----

struct TypeCase {
    DistributionType type;
    DistributionParameters parameters;
};

// Parameters a type does not use are 0. Weibull, BetaInZero and LogNormal3P appear twice with
// different parameters, LogNormal3P with its third parameter once positive and once negative. A
// new type of the catalogue needs a row here to be covered by the test below.
const TypeCase kEveryType[] = {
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
    {DistributionType::Weibull, {1, 2, 0, 0}},
    {DistributionType::Rayleigh, {1.3, 0, 0, 0}},
    {DistributionType::Levy, {1e4, 0, 0, 0}},  // heavy tail: a small c walks for millions of steps
    {DistributionType::Student, {4.5, 0, 0, 0}},
    {DistributionType::BetaInZero, {2.5, 1.5, 0, 0}},
    {DistributionType::BetaInZero, {1, 1, 0, 0}},
    {DistributionType::BetaUniversal, {2, 3.5, -1, 4}},
    {DistributionType::Gamma, {2.5, 1.2, 0, 0}},
    {DistributionType::Snedecor, {5, 12, 0, 0}},
    {DistributionType::Pareto, {1.5, 2.2, 0, 0}},
    {DistributionType::Uniform, {-1, 3, 0, 0}},
    {DistributionType::Triangular, {1, 5, 2, 0}},
    {DistributionType::Exponential, {2, 0, 0, 0}},
    {DistributionType::ChiSquared, {5, 0, 0, 0}},
    {DistributionType::HalfLogistic, {5, 0, 0, 0}},
    {DistributionType::LogNormal3P, {20, 4, 1, 0}},
    {DistributionType::LogNormal3P, {20, 4, -1, 0}},
};

// One project serves all the rows, so each run overwrites the WorkHist of the one before. The
// messages add up in the port, and the single look at them after the loop therefore covers every
// run.
TEST_F(GeneratorTest, EveryTypeGivesAHistogramOfProbabilitiesWithoutFault) {
    for (const TypeCase& c : kEveryType) {
        SCOPED_TRACE(DistributionName(c.type, project.language));
        // The flags are sticky: without clearing them, a fault raised earlier would be blamed on
        // this distribution.
        std::feclearexcept(FE_ALL_EXCEPT);
        const ParametricHistogramOutcome outcome =
            VypParaRoz(project, Request(c.type, c.parameters, 256, 1e-8));
        // Read directly after the run, before the arithmetic of the checks below can raise a flag
        // of its own.
        EXPECT_EQ(std::fetestexcept(kFaultFlags), 0);
        ASSERT_TRUE(outcome.success);
        EXPECT_EQ(outcome.fault, ArithmeticFault::None);

        const Histogram& h = project.histograms.WorkHist;
        EXPECT_EQ(h.N, 256);
        EXPECT_LT(h.Min, h.Max);
        EXPECT_DOUBLE_EQ(h.dx, (h.Max - h.Min) / 256);
        for (int i = 1; i <= 256; ++i) {
            // Written as two comparisons joined together so that a NaN fails too, since each
            // comparison with a NaN is false.
            EXPECT_TRUE(h.p[i] >= 0 && h.p[i] <= 1) << "interval " << i << ": " << h.p[i];
        }
        // Nothing is renormalised after the cut, and the cut takes at most a trifle.
        EXPECT_LE(SumOf(h), 1 + 1e-12L);
        // The cut drops probabilities without spreading them over the rest, so the sum may fall
        // short of 1, here by at most 1E-9.
        EXPECT_GE(SumOf(h), 1 - 1e-9L);
        // The cast comes first, so this also requires the count scale to fit into a double, which
        // the next comparison relies on.
        EXPECT_TRUE(std::isfinite(static_cast<double>(h.Total)) && h.Total >= 1);
        // VypParaRoz also passes the count scale on to SourceHist, where it arrives rounded to a
        // double.
        EXPECT_EQ(project.histograms.SourceHist.Total, static_cast<double>(h.Total));
    }
    EXPECT_TRUE(port.Messages().empty());
}

// Parameters that break a condition of their type end the run silently with the probabilities
// cleared; nothing is tabulated.
TEST_F(GeneratorTest, ParametersOutsideTheConditionsFailSilently) {
    // Each row breaks one condition. ParameterNotPositive stands for a single value that is zero
    // or negative, ConditionNotMet for the other rules: Uniform with equal ends 2 and 2, or
    // Triangular with its third parameter 6 outside 1 to 5, where 2 was accepted above.
    const struct {
        TypeCase c;
        PreparationFailure failure;
    } cases[] = {
        {{DistributionType::Normal, {0, 0, 0, 0}}, PreparationFailure::ParameterNotPositive},
        {{DistributionType::LogNormal2P, {-1, 1, 0, 0}}, PreparationFailure::ParameterNotPositive},
        {{DistributionType::GumbelII, {5, -1, 0, 0}}, PreparationFailure::ParameterNotPositive},
        {{DistributionType::Uniform, {2, 2, 0, 0}}, PreparationFailure::ConditionNotMet},
        {{DistributionType::Triangular, {1, 5, 6, 0}}, PreparationFailure::ConditionNotMet},
        {{DistributionType::BetaUniversal, {2, 3, 4, 1}}, PreparationFailure::ConditionNotMet},
        {{DistributionType::Gamma, {0.5, 1, 0, 0}}, PreparationFailure::ConditionNotMet},
        {{DistributionType::LogNormal3P, {20, 4, 0, 0}}, PreparationFailure::ConditionNotMet},
    };
    for (const auto& [c, failure] : cases) {
        SCOPED_TRACE(DistributionName(c.type, project.language));
        // Filled with a value that is not zero, so the zeros found after the run prove that the
        // run cleared them.
        project.histograms.WorkHist.p.fill(0.5);
        std::feclearexcept(FE_ALL_EXCEPT);
        const ParametricHistogramOutcome outcome =
            VypParaRoz(project, Request(c.type, c.parameters, 32, 1e-8));
        // The refusal must come before any faulting arithmetic, such as a division by the zero
        // deviation of the first row.
        EXPECT_EQ(std::fetestexcept(kFaultFlags), 0);
        EXPECT_FALSE(outcome.success);
        // Must hold before the optional is dereferenced in the next line, so it ends the test when
        // it fails.
        ASSERT_TRUE(outcome.preparationError.has_value());
        EXPECT_EQ(outcome.preparationError->failure, failure);
        // Goes through the whole array, including p[0] and the elements beyond the 32 intervals
        // asked for. The assertion stops at the first element that is not zero instead of
        // reporting each of them.
        for (double p : project.histograms.WorkHist.p) ASSERT_EQ(p, 0.0);
    }
    EXPECT_TRUE(port.Messages().empty());
}

// Parameters at the ends of the double range: each run either builds a histogram or fails, and a
// fault, if one happens, is caught and reported by the generator, never left to the caller.
TEST_F(GeneratorTest, ExtremeParametersLeaveNoFaultToTheCaller) {
    // Values chosen to strain the range and the density. For instance, 1E-300 is far below the
    // spacing of doubles near 1E6, so adding it changes nothing, and the width from -1E308 to
    // 1E308 is 2E308, above the largest double of about 1.8E308.
    const TypeCase cases[] = {
        {DistributionType::Normal, {1e6, 1e-300, 0, 0}},
        {DistributionType::Normal, {0, 2e307, 0, 0}},
        {DistributionType::LogNormal2P, {1e300, 1, 0, 0}},
        {DistributionType::GumbelI, {0, 1e-300, 0, 0}},
        {DistributionType::GumbelII, {1e300, 1e300, 0, 0}},
        {DistributionType::Cauchy, {0, 1e300, 0, 0}},
        {DistributionType::Weibull, {100, 1e-5, 0, 0}},
        {DistributionType::Student, {1e-300, 0, 0, 0}},
        {DistributionType::Uniform, {-1e308, 1e308, 0, 0}},
        {DistributionType::Pareto, {1e300, 1e-300, 0, 0}},
        {DistributionType::Exponential, {1e308, 0, 0, 0}},
    };
    for (const TypeCase& c : cases) {
        SCOPED_TRACE(::testing::Message() << DistributionName(c.type, project.language) << " "
                                          << c.parameters.p1 << " " << c.parameters.p2);
        // The port is shared by all rows, so each run is judged by how many messages it adds and
        // not by the total.
        const std::size_t messagesBefore = port.Messages().size();
        std::feclearexcept(FE_ALL_EXCEPT);
        const ParametricHistogramOutcome outcome =
            VypParaRoz(project, Request(c.type, c.parameters, 256, 1e-8));
        // This holds for failed runs as well: a fault that the generator caught must not remain in
        // the flags for the caller to find.
        EXPECT_EQ(std::fetestexcept(kFaultFlags), 0);
        // The test does not fix which rows fault. It ties the three outcomes together: a fault
        // means failure and exactly one message, and no fault means silence, whether the run
        // succeeded or not.
        if (outcome.fault != ArithmeticFault::None) {
            EXPECT_FALSE(outcome.success);
            EXPECT_EQ(port.Messages().size(), messagesBefore + 1);
        } else {
            EXPECT_EQ(port.Messages().size(), messagesBefore);
        }
        if (outcome.success) {
            EXPECT_GE(SumOf(project.histograms.WorkHist), 1 - 1e-9L);
        }
    }
}

// ---- normalisation, cut and count scale ----

TEST(GeneratorNormalisation, FlatDensityGivesEqualProbabilitiesAndTotalN) {
    // Five units of width in ten intervals give dx = 0.5 and a probability of 1/10 each. The
    // smallest probability is 0.1, so the count scale is its reciprocal, 10.
    Histogram h;
    ASSERT_TRUE(
        GenerateParametricHistogram(Request(DistributionType::Uniform, {2, 7, 0, 0}, 10, 1e-8), h)
            .success);
    // Compared exactly, because the ends of a uniform distribution are its own parameters and are
    // not searched for in steps.
    EXPECT_EQ(h.Min, 2);
    EXPECT_EQ(h.Max, 7);
    EXPECT_EQ(h.dx, 0.5);
    for (int i = 1; i <= 10; ++i) EXPECT_DOUBLE_EQ(h.p[i], 0.1);
    EXPECT_TRUE(AlmostEqual(h.Total, 10, 1e-15L));
}

// An ε far below the double's reach walks the range out so far that the end probabilities fall
// below one observation of the largest count: the reciprocal sum is reduced by tens below 2^63,
// the probabilities it rounds to no observation are dropped, and with both ends dropped the
// reduced sum is the Total.
TEST(GeneratorNormalisation, TinyEndProbabilitiesAreCutAndTheReducedSumIsTheTotal) {
    // With ε = 1E-300 the bell is followed to about 37 deviations on either side, where a single
    // probability is near 1E-298 and its reciprocal far exceeds any 64-bit count.
    Histogram h;
    ASSERT_TRUE(
        GenerateParametricHistogram(Request(DistributionType::Normal, {0, 1, 0, 0}, 256, 1e-300), h)
            .success);
    // Called directly, the generator leaves the emptied end intervals in place as zeros. Trimming
    // them is the work of BuildParametricHistogram, tested further down.
    EXPECT_EQ(h.p[1], 0.0);
    EXPECT_EQ(h.p[256], 0.0);
    EXPECT_LE(h.Total, kLargestCountScale);
    // Dividing by ten stops at the first value that fits, so the Total must lie in the last decade
    // below the limit.
    EXPECT_GT(h.Total, kLargestCountScale / 10);
    // What survives is the middle of the bell, without gaps.
    int first = 0;
    int last = 0;
    for (int i = 1; i <= 256; ++i) {
        if (h.p[i] == 0) continue;
        if (first == 0) first = i;
        last = i;
        // Half an observation is the least that rounds to one, so a surviving probability times
        // the Total cannot be below 0.5.
        EXPECT_GE(h.Total * h.p[i], 0.5L) << "interval " << i;
    }
    // Requires that something was cut at the lower end and also that something survived, because
    // first stays 0 when all the probabilities are zero.
    ASSERT_GT(first, 1);
    // The range is symmetric, so the cut must be too: interval i mirrors 257 - i, for example 100
    // and 157.
    EXPECT_EQ(last, 257 - first);
    // A second pass is needed because the loop above skips zeros and so would not notice a gap
    // between first and last.
    for (int i = first; i <= last; ++i) EXPECT_NE(h.p[i], 0.0) << "interval " << i;
}

// ---- fitting mode and fixed range ----

FittingStatistics Data(double mean, double deviation, double minimum, double maximum) {
    // The tests vary four statistics. Skewness and Weibull shape are fixed, and median and mode
    // equal the mean, so a type that is estimated from those needs its own values set afterwards.
    FittingStatistics data;
    data.mean = mean;
    data.standardDeviation = deviation;
    data.skewness = 0.1;
    data.minimum = minimum;
    data.maximum = maximum;
    data.median = mean;
    data.mode = mean;
    data.weibullShape = 2;
    return data;
}

TEST(GeneratorFitting, EstimatesComeBackAsTextsWithTheHistogram) {
    // The parameters stay empty: in fitting mode the generator derives them from the data, here Mi
    // from the mean 10 and Sigma from the deviation 2.
    ParametricHistogramRequest request = Request(DistributionType::Normal, {}, 32, 1e-6);
    request.fitting = Data(10, 2, 4, 16);
    Histogram h;
    const ParametricHistogramOutcome outcome = GenerateParametricHistogram(request, h);
    ASSERT_TRUE(outcome.success);
    // The estimates come back with five decimals in the order of the type's parameters, and the
    // descriptor joins the same texts with their names.
    EXPECT_EQ(outcome.parameterTexts, (std::vector<std::string>{"10.00000", "2.00000"}));
    EXPECT_EQ(outcome.descriptor, "Mi=10.00000,Sigma=2.00000)");
    EXPECT_TRUE(AlmostEqual(SumOf(h), 1, 1e-12L));
}

TEST(GeneratorFitting, RefusalsAndDegenerateDataFailWithoutMessage) {
    testing::ScriptedUserPort port;
    Project project(port);

    // A Cauchy distribution has no mean and no variance, so the moments of the data cannot give
    // its parameters and the request is refused during preparation.
    ParametricHistogramRequest cauchy = Request(DistributionType::Cauchy, {}, 32, 1e-6);
    cauchy.fitting = Data(10, 2, 4, 16);
    ParametricHistogramOutcome outcome = VypParaRoz(project, cauchy);
    EXPECT_FALSE(outcome.success);
    ASSERT_TRUE(outcome.preparationError.has_value());
    EXPECT_EQ(outcome.preparationError->failure, PreparationFailure::NotFittable);

    // All classes at one value with the range fixed to them: no width to tabulate over.
    ParametricHistogramRequest collapsed = Request(DistributionType::Normal, {}, 32, 1e-6);
    collapsed.fitting = Data(5, 1, 5, 5);
    collapsed.fixedRange = ValueRange{5, 5};
    outcome = VypParaRoz(project, collapsed);
    EXPECT_FALSE(outcome.success);
    // The estimates themselves are acceptable, so no preparation error is set, and no fault occurs
    // either. A caller must therefore go by success and not take the absence of both as a good
    // result.
    EXPECT_FALSE(outcome.preparationError.has_value());
    EXPECT_EQ(outcome.fault, ArithmeticFault::None);

    EXPECT_TRUE(port.Messages().empty());
}

// A fixed range is taken as it is; midpoints below its lower end stay empty, and for the types
// that live on x >= 0 the midpoints below 0.
TEST(GeneratorFitting, FixedRangeLeavesMidpointsBelowItsBoundEmpty) {
    // A raised cosine with deviation 1 has the half width s = 2.766, so its support runs from
    // 7.234 to 12.766 and dx is 0.2766. The midpoint of interval 5 is 8.479 and stays empty, while
    // that of interval 6 is 8.755 and is filled.
    ParametricHistogramRequest cosine = Request(DistributionType::RaisedCosine, {}, 20, 1e-6);
    cosine.fitting = Data(10, 1, 8.5, 12);  // s = 2.766: the support starts below 8.5
    cosine.fixedRange = ValueRange{8.5, 12};
    Histogram h;
    ASSERT_TRUE(GenerateParametricHistogram(cosine, h).success);
    ASSERT_LT(h.Min, 8.5);  // the type keeps its own support
    for (int i = 1; i <= 20; ++i) {
        const double midpoint = h.Min + (i - 0.5) * h.dx;
        if (midpoint < 8.5) {
            EXPECT_EQ(h.p[i], 0.0) << midpoint;
        } else {
            // Holds for midpoints above the fixed upper end as well: the last one, near 12.63,
            // lies beyond 12 and must still be filled.
            EXPECT_GT(h.p[i], 0.0) << midpoint;
        }
    }

    ParametricHistogramRequest weibull = Request(DistributionType::Weibull, {}, 20, 1e-6);
    weibull.fitting = Data(2, 1, -1, 5);
    weibull.fixedRange = ValueRange{-1, 5};
    ASSERT_TRUE(GenerateParametricHistogram(weibull, h).success);
    // Unlike the raised cosine above, the Weibull type takes over both ends of the fixed range
    // exactly, even though its density begins at 0.
    EXPECT_EQ(h.Min, -1);
    EXPECT_EQ(h.Max, 5);
    for (int i = 1; i <= 20; ++i) {
        const double midpoint = h.Min + (i - 0.5) * h.dx;
        // Compares two truths, so an empty interval at x >= 0 fails just like a filled one below
        // 0. With dx = 0.3 the third midpoint is -0.25 and the fourth 0.05, so exactly three
        // intervals are empty.
        EXPECT_EQ(h.p[i] == 0.0, midpoint < 0) << midpoint;
    }
}

// ---- the wrapper for the input quantities ----

TEST_F(GeneratorTest, IntervalCountOutsideThreeTo256IsRefusedWithMessage88) {
    // The nearest counts outside the permitted range on either side; the loop further down tries
    // the limits themselves, which are accepted.
    for (int n : {2, 257}) {
        project.histograms.WorkHist.p.fill(0.25);
        const Histogram before = project.histograms.WorkHist;
        EXPECT_FALSE(
            BuildParametricHistogram(project, DistributionType::Normal, {0, 1, 0, 0}, n, 1e-8));
        // The count is refused before anything is written, so the working histogram survives. A
        // refused parameter behaves differently and clears the probabilities.
        EXPECT_EQ(project.histograms.WorkHist, before) << n;
    }
    ASSERT_EQ(port.Messages().size(), 2u);
    for (const DialogMessage& message : port.Messages()) {
        EXPECT_EQ(message.title, "C h y b a");
        EXPECT_EQ(message.text, "Počet intervalů není v rozsahu 3 .. 256 :");
        EXPECT_EQ(message.type, DialogType::Error);
    }
    for (int n : {3, 256}) {
        EXPECT_TRUE(
            BuildParametricHistogram(project, DistributionType::Normal, {0, 1, 0, 0}, n, 1e-8));
        // At ε = 1E-8 no end interval becomes empty, so the count asked for is also the count
        // delivered.
        EXPECT_EQ(project.histograms.WorkHist.N, n);
    }
    EXPECT_EQ(port.Messages().size(), 2u);
    EXPECT_EQ(project.ProcName, "Parametrické rozdělení");
}

// Uses the same request as the direct call with ε = 1E-300 above. Here the empty ends are removed
// and the survivors moved down, so that p[1] and p[N] are both filled and N, Min and Max describe
// what is left.
TEST_F(GeneratorTest, EmptyEndIntervalsAreTrimmed) {
    ASSERT_TRUE(
        BuildParametricHistogram(project, DistributionType::Normal, {0, 1, 0, 0}, 256, 1e-300));
    const Histogram& h = project.histograms.WorkHist;
    EXPECT_LT(h.N, 256);
    EXPECT_NE(h.p[1], 0.0);
    EXPECT_NE(h.p[h.N], 0.0);
    EXPECT_LT(h.Min, 0);
    EXPECT_GT(h.Max, 0);
    // The trimmed histogram still spans whole intervals between its outer edges, so binding it
    // keeps the width the generator used.
    EXPECT_NEAR(h.Max - h.Min, h.N * h.dx, 1e-12 * h.N * h.dx);
    // The engine convention keeps the first and last midpoints in Min and Max instead of the outer
    // edges. Its width is then (Max - Min) / (N - 1), which equals the generator's dx only if
    // trimming moved the edges by whole intervals.
    Histogram bound;
    ConvertToEngineConvention(h, bound);
    EXPECT_NEAR(bound.dx, h.dx, 1e-12 * h.dx);
    EXPECT_NEAR(bound.Min, h.Min + h.dx / 2, 1e-12);
}

// A range that overflows the doubles: the generator names itself and the distribution before the
// fault's own message, and the run fails; the fault stays the generator's, so the engine step
// around it reports nothing more and does not stop the calculation.
TEST_F(GeneratorTest, CaughtFaultShowsTheGeneratorPrefixAndFails) {
    // Here it is the width itself that overflows: 1E308 - (-1E308) = 2E308 exceeds the largest
    // double.
    EXPECT_FALSE(BuildParametricHistogram(project, DistributionType::Uniform, {-1e308, 1e308, 0, 0},
                                          32, 1e-8));
    // Switched between the two runs, so the port ends up with the same kind of message once in
    // Czech and once in English.
    project.language.czech = false;
    const ParametricHistogramOutcome outcome =
        VypParaRoz(project, Request(DistributionType::Normal, {0, 2e307, 0, 0}, 32, 1e-8));
    EXPECT_FALSE(outcome.success);
    // At ε = 1E-8 the bell spans about 6.07 deviations each way. With Sigma = 2E307 that makes a
    // width near 2.4E308, although both ends still fit into a double.
    EXPECT_EQ(outcome.fault, ArithmeticFault::Overflow);

    ASSERT_EQ(port.Messages().size(), 2u);
    EXPECT_EQ(port.Messages()[0].title, "C h y b a");
    EXPECT_EQ(port.Messages()[0].type, DialogType::Error);
    EXPECT_EQ(port.Messages()[0].text,
              "        Chyba v procedure VypParaRoz : \r\n\r\nParametrické rozdělení = Uniform"
              "\r\n\r\n       P ř e t e č e n í  reálného čísla !");
    EXPECT_EQ(port.Messages()[1].title, "E r r o r");
    EXPECT_EQ(port.Messages()[1].text,
              "        Error in procedure VypParaRoz : \r\n\r\nParametric distribution = Normal"
              "\r\n\r\n       Real number  o v e r f l o w !");
    EXPECT_FALSE(project.StopFlag);
}

// Calls the text builder without running the generator. Division by zero, invalid operation and
// the remaining failures are covered here, overflow in the test above. The distribution appears
// under its display name, Students or Gama, and not under its enumerator.
TEST(GeneratorMessages, EachFaultHasItsOwnTextAfterThePrefix) {
    Language english;
    english.czech = false;
    const std::string prefix =
        "        Error in procedure VypParaRoz : \r\n\r\nParametric distribution = Students"
        "\r\n\r\n       ";
    EXPECT_EQ(
        ParametricFaultMessage(english, DistributionType::Student, ArithmeticFault::DivisionByZero),
        prefix + "D i v i s i o n  by zero !");
    EXPECT_EQ(ParametricFaultMessage(english, DistributionType::Student,
                                     ArithmeticFault::InvalidOperation),
              prefix + "N o n  d e f i n e d  operation in floating decimal point !");
    // A default Language is Czech, so this case also covers the Czech prefix.
    EXPECT_EQ(
        ParametricFaultMessage(Language{}, DistributionType::Gamma, ArithmeticFault::OtherFailure),
        "        Chyba v procedure VypParaRoz : \r\n\r\nParametrické rozdělení = Gama"
        "\r\n\r\n       N e d e f i n o v a n á  operace !");
}

}  // namespace
}  // namespace ferrolyt
