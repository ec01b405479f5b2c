// The maximum-likelihood fits: closed forms and one-dimensional Newton iterations where the
// family has them (Normal, the log-normal, Gumbel, Weibull, Gama, Laplace, Rayleigh, Lévy,
// Pareto, Uniform, Exponential, Chi-squared), a simplex search over the transformed parameters
// elsewhere, so that every trial point lies inside the bounds of its family.
#include "rawdata/MaximumLikelihood.h"

#include <algorithm>
#include <atomic>
#include <charconv>
#include <cmath>
#include <limits>
#include <numbers>
#include <numeric>
#include <optional>
#include <thread>

#include "LikelihoodFunctions.h"

namespace ferrolyt {
namespace {

using likelihood::BetaI;
using likelihood::Digamma;
using likelihood::GammaP;
using likelihood::LogBeta;
using likelihood::NelderMead;
using likelihood::Trigamma;
using Parameters = std::vector<double>;
using Values = std::span<const double>;

constexpr double kPi = std::numbers::pi;
constexpr double kInfinity = std::numeric_limits<double>::infinity();
constexpr double kLogTwoPi = 1.8378770664093454836;
// Above this many values a simplex search starts on this many order statistics, then polishes
// on all values with at most kPolishingEvaluations evaluations for each parameter searched.
constexpr std::size_t kThinnedCount = 2000;
constexpr int kPolishingEvaluations = 60;
// ln 10: the ends of Beta_obecné and Triangular stay within ten ranges of the values.
constexpr double kFarthestEnd = 2.302585092994046;

// The names stand in the order in which LogDensity and DistributionTails index the parameters. The
// length of an array is also the number of free parameters that AIC and BIC count, so adding or
// dropping an entry changes both measures.
constexpr std::string_view kMiSigma[] = {"Mi", "Sigma"};
constexpr std::string_view kLocationScale[] = {"Mi", "Beta"};
constexpr std::string_view kMiS[] = {"Mi", "s"};
constexpr std::string_view kCauchy[] = {"Xo", "Gama"};
constexpr std::string_view kMiB[] = {"Mi", "b"};
constexpr std::string_view kWeibull[] = {"k", "lambda"};
constexpr std::string_view kSigma[] = {"Sigma"};
constexpr std::string_view kC[] = {"c"};
constexpr std::string_view kN[] = {"n"};
constexpr std::string_view kAlfaBeta[] = {"alfa", "beta"};
constexpr std::string_view kBetaUniversal[] = {"alfa", "beta", "a", "b"};
constexpr std::string_view kGamma[] = {"k", "theta"};
constexpr std::string_view kSnedecor[] = {"n1", "n2"};
constexpr std::string_view kPareto[] = {"Xm", "k"};
constexpr std::string_view kAB[] = {"a", "b"};
constexpr std::string_view kABC[] = {"a", "b", "c"};
constexpr std::string_view kDelta[] = {"delta"};
// Three names for a vector of four values: the last one, +1 or -1 for the side of x0 on which the
// values lie, is neither printed nor counted as a free parameter.
constexpr std::string_view kLogNormal3P[] = {"x0", "Mi", "Sigma"};

double Sum(Values x, auto term) {
    double sum = 0.0;
    for (double v : x) sum += term(v);
    return sum;
}

// Needs at least one value; FitByLikelihood turns away samples of fewer than three before a fit
// runs.
double Mean(Values x) {
    return Sum(x, [](double v) { return v; }) / static_cast<double>(x.size());
}

// Relies on ascending order. For {1, 2, 4, 9} the two middle values give (2 + 4) / 2 = 3.
double Median(Values x) {
    const std::size_t n = x.size();
    return n % 2 == 1 ? x[n / 2] : (x[n / 2 - 1] + x[n / 2]) / 2;
}

// erfc keeps the digits of a small lower tail: z = -10 gives about 7.6e-24, where 1 + erf would
// round to 0. The upper tail is obtained by passing -z.
double NormalCdf(double z) {
    return 0.5 * std::erfc(-z / std::numbers::sqrt2);
}

// ---- the log-densities ----

double LogDensity(DistributionType type, const Parameters& p, double x) {
    // Parameters are taken as given: scales must already be positive. Outside the support the
    // result is -infinity, which the searches turn into an infinite cost. Conditions of the form
    // !(x > 0) send NaN there as well.
    switch (type) {
        case DistributionType::Normal: {
            const double z = (x - p[0]) / p[1];
            return -0.5 * z * z - std::log(p[1]) - 0.5 * kLogTwoPi;
        }
        case DistributionType::LogNormal2P: {
            if (!(x > 0)) return -kInfinity;
            const double z = (std::log(x) - p[0]) / p[1];
            // Taking the logarithm of p[1] * x, not of p[1] alone, brings in the factor 1/x from
            // the change of variable from ln x to x.
            return -0.5 * z * z - std::log(p[1] * x) - 0.5 * kLogTwoPi;
        }
        case DistributionType::GumbelI:
        case DistributionType::FisherTippett: {
            const double z = (x - p[0]) / p[1];
            return -z - std::exp(-z) - std::log(p[1]);
        }
        case DistributionType::GumbelII: {
            const double z = (x - p[0]) / p[1];
            // The largest-value density with the sign of z reversed, which matches the mirroring
            // in FitGumbelMin.
            return z - std::exp(z) - std::log(p[1]);
        }
        case DistributionType::RaisedCosine: {
            const double z = (x - p[0]) / p[1];
            if (!(std::fabs(z) < 1)) return -kInfinity;
            // The density is (1 + cos πz) / (2s): 1/s at the centre, falling to 0 where |z|
            // reaches 1.
            return std::log1p(std::cos(kPi * z)) - std::log(2 * p[1]);
        }
        case DistributionType::Cauchy: {
            const double z = (x - p[0]) / p[1];
            return -std::log(kPi * p[1]) - std::log1p(z * z);
        }
        case DistributionType::Laplace:
            return -std::fabs(x - p[0]) / p[1] - std::log(2 * p[1]);
        case DistributionType::Logistic: {
            // The density is symmetric, so the distance from Mi is enough. Keeping z at or below 0
            // holds exp(z) within 1, and values far out cannot overflow.
            const double z = -std::fabs(x - p[0]) / p[1];
            return z - 2 * std::log1p(std::exp(z)) - std::log(p[1]);
        }
        case DistributionType::Weibull: {
            if (!(x > 0)) return -kInfinity;
            const double r = x / p[1];
            return std::log(p[0] / p[1]) + (p[0] - 1) * std::log(r) - std::pow(r, p[0]);
        }
        case DistributionType::Rayleigh: {
            if (!(x > 0)) return -kInfinity;
            const double s2 = p[0] * p[0];
            return std::log(x / s2) - x * x / (2 * s2);
        }
        case DistributionType::Levy:
            if (!(x > 0)) return -kInfinity;
            return 0.5 * std::log(p[0] / (2 * kPi)) - p[0] / (2 * x) - 1.5 * std::log(x);
        case DistributionType::BetaInZero:
            if (!(x > 0 && x < 1)) return -kInfinity;
            return (p[0] - 1) * std::log(x) + (p[1] - 1) * std::log1p(-x) - LogBeta(p[0], p[1]);
        case DistributionType::BetaUniversal: {
            // Strict at both ends, where a logarithm below would be taken of 0. FitBetaUniversal
            // places a and b outside the values for this reason.
            if (!(x > p[2] && x < p[3])) return -kInfinity;
            const double width = p[3] - p[2];
            return (p[0] - 1) * std::log(x - p[2]) + (p[1] - 1) * std::log(p[3] - x) -
                   (p[0] + p[1] - 1) * std::log(width) - LogBeta(p[0], p[1]);
        }
        case DistributionType::Gamma:
            if (!(x > 0)) return -kInfinity;
            return (p[0] - 1) * std::log(x) - x / p[1] - std::lgamma(p[0]) - p[0] * std::log(p[1]);
        case DistributionType::Snedecor: {
            if (!(x > 0)) return -kInfinity;
            const double n1 = p[0];
            const double n2 = p[1];
            return 0.5 * n1 * std::log(n1 / n2) + (0.5 * n1 - 1) * std::log(x) -
                   0.5 * (n1 + n2) * std::log1p(n1 * x / n2) - LogBeta(0.5 * n1, 0.5 * n2);
        }
        case DistributionType::Pareto:
            // The fitted Xm is the smallest value itself, so the bound is inclusive; a strict test
            // would make the log-likelihood of the fit -infinity.
            if (!(x >= p[0])) return -kInfinity;
            return std::log(p[1]) + p[1] * std::log(p[0]) - (p[1] + 1) * std::log(x);
        case DistributionType::Uniform:
            // Inclusive at both ends, since the fit takes them from the smallest and largest
            // values.
            if (!(x >= p[0] && x <= p[1])) return -kInfinity;
            return -std::log(p[1] - p[0]);
        case DistributionType::Triangular: {
            const double a = p[0];
            const double b = p[1];
            const double c = p[2];
            if (!(x > a && x < b)) return -kInfinity;
            // Height as a share of the peak 2 / (b - a). The conditions around it keep the chosen
            // denominator positive, even with c at an end. For a = 0, b = 4, c = 1 and x = 1 the
            // share is 1 and the density 0.5.
            const double rise = x <= c ? (x - a) / (c - a) : (b - x) / (b - c);
            return std::log(2 * rise / (b - a));
        }
        case DistributionType::Exponential:
            if (!(x >= 0)) return -kInfinity;
            return -std::log(p[0]) - x / p[0];
        case DistributionType::ChiSquared: {
            if (!(x > 0)) return -kInfinity;
            const double h = 0.5 * p[0];
            return (h - 1) * std::log(x) - 0.5 * x - h * std::numbers::ln2 - std::lgamma(h);
        }
        case DistributionType::HalfLogistic: {
            const double z = (x - p[0]) / p[1];
            // z = 0 must count as inside, because FitHalfLogistic puts the location on the
            // smallest value.
            if (!(z >= 0)) return -kInfinity;
            return std::log(2.0) - z - 2 * std::log1p(std::exp(-z)) - std::log(p[1]);
        }
        case DistributionType::LogNormal3P: {
            // p[3] is +1 when the values lie above the threshold p[0] and -1 when they lie below
            // it, so y is the distance from the threshold, positive on the data's side.
            const double y = p[3] * (x - p[0]);
            if (!(y > 0)) return -kInfinity;
            const double z = (std::log(y) - p[1]) / p[2];
            return -0.5 * z * z - std::log(p[2] * y) - 0.5 * kLogTwoPi;
        }
        // Student has no density here and drops to the -infinity below; FitParameters gives it no
        // fit either.
        case DistributionType::Student:
            break;
    }
    return -kInfinity;
}

// ---- the distribution functions: F(x) and 1 - F(x), each without cancellation where the family
// allows ----

struct Tails {
    double lower = 0.0;  // F(x)
    double upper = 1.0;  // 1 - F(x)
};

// For families whose formula yields F. The upper tail loses digits as f nears 1, and is 0 once f
// has rounded to 1.
Tails FromLower(double f) {
    return {f, 1.0 - f};
}

// For formulas that yield 1 - F directly, where the small upper tail is the one to keep exact.
Tails FromUpper(double s) {
    return {1.0 - s, s};
}

// AddMeasures takes logarithms of both tails, so a small tail that is got by subtracting from 1
// would lose its digits or round to 0. The branches therefore compute each tail by its own formula
// where there is one. Parameters are in the order LogDensity uses.
Tails DistributionTails(DistributionType type, const Parameters& p, double x) {
    switch (type) {
        case DistributionType::Normal: {
            const double z = (x - p[0]) / p[1];
            return {NormalCdf(z), NormalCdf(-z)};
        }
        case DistributionType::LogNormal2P: {
            if (!(x > 0)) return {0.0, 1.0};
            const double z = (std::log(x) - p[0]) / p[1];
            return {NormalCdf(z), NormalCdf(-z)};
        }
        case DistributionType::GumbelI:
        case DistributionType::FisherTippett: {
            const double e = std::exp(-(x - p[0]) / p[1]);
            // expm1 gives 1 - exp(-e) without cancellation: for e = 1e-20 the plain subtraction
            // would give 0, this gives 1e-20.
            return {std::exp(-e), -std::expm1(-e)};
        }
        case DistributionType::GumbelII: {
            const double e = std::exp((x - p[0]) / p[1]);
            return {-std::expm1(-e), std::exp(-e)};
        }
        case DistributionType::RaisedCosine: {
            // Clamping lets an x outside the support count as the nearer end; without it the sine
            // would go on oscillating there.
            const double z = std::clamp((x - p[0]) / p[1], -1.0, 1.0);
            const double f = 0.5 * (1 + z + std::sin(kPi * z) / kPi);
            // The smaller tail is the one computed from the formula: F left of the centre, 1 - F
            // from the centre on.
            return z < 0 ? FromLower(f) : FromUpper(0.5 * (1 - z - std::sin(kPi * z) / kPi));
        }
        case DistributionType::Cauchy: {
            const double z = (x - p[0]) / p[1];
            return {0.5 + std::atan(z) / kPi, 0.5 - std::atan(z) / kPi};
        }
        case DistributionType::Laplace: {
            const double z = (x - p[0]) / p[1];
            // The half with the decaying exponential is computed directly and the other is taken
            // from it, so the exponent is not positive in either case.
            return z < 0 ? FromLower(0.5 * std::exp(z)) : FromUpper(0.5 * std::exp(-z));
        }
        case DistributionType::Logistic: {
            const double z = (x - p[0]) / p[1];
            // Far out one exponential overflows to infinity and its tail becomes 0, while the
            // other tail becomes 1.
            return {1 / (1 + std::exp(-z)), 1 / (1 + std::exp(z))};
        }
        case DistributionType::Weibull: {
            if (!(x > 0)) return {0.0, 1.0};
            const double t = std::pow(x / p[1], p[0]);
            return {-std::expm1(-t), std::exp(-t)};
        }
        case DistributionType::Rayleigh: {
            // Below the support t is 0, which gives the tails 0 and 1 without a separate return.
            const double t = x > 0 ? x * x / (2 * p[0] * p[0]) : 0.0;
            return {-std::expm1(-t), std::exp(-t)};
        }
        case DistributionType::Levy: {
            if (!(x > 0)) return {0.0, 1.0};
            const double t = std::sqrt(p[0] / (2 * x));
            return {std::erfc(t), std::erf(t)};
        }
        case DistributionType::BetaInZero:
            return FromLower(BetaI(p[0], p[1], x));
        case DistributionType::BetaUniversal:
            // No clamp is needed: BetaI returns 0 for arguments at or below 0 and 1 for those at
            // or above 1.
            return FromLower(BetaI(p[0], p[1], (x - p[2]) / (p[3] - p[2])));
        case DistributionType::Gamma:
            return FromLower(GammaP(p[0], x / p[1]));
        case DistributionType::Snedecor: {
            if (!(x > 0)) return {0.0, 1.0};
            const double t = p[0] * x;
            // Maps x from the positive axis into 0..1. For n1 = 2, n2 = 4 and x = 2, t is 4, the
            // argument 4 / 8 = 0.5, and F = BetaI(1, 2, 0.5) = 0.75.
            return FromLower(BetaI(0.5 * p[0], 0.5 * p[1], t / (t + p[1])));
        }
        case DistributionType::Pareto:
            if (!(x > p[0])) return {0.0, 1.0};
            return FromUpper(std::pow(p[0] / x, p[1]));
        case DistributionType::Uniform:
            return FromLower(std::clamp((x - p[0]) / (p[1] - p[0]), 0.0, 1.0));
        case DistributionType::Triangular: {
            const double a = p[0];
            const double b = p[1];
            const double c = p[2];
            // The two end tests come first so that the branches below divide by a nonzero side
            // even when c coincides with a or b.
            if (x <= a) return {0.0, 1.0};
            if (x >= b) return {1.0, 0.0};
            // The two pieces meet at c: for a = 0, b = 4, c = 1 the rising one gives F = 1 / 4
            // there and the falling one 1 - F = 9 / 12.
            if (x <= c) return FromLower((x - a) * (x - a) / ((b - a) * (c - a)));
            return FromUpper((b - x) * (b - x) / ((b - a) * (b - c)));
        }
        case DistributionType::Exponential: {
            const double t = x > 0 ? x / p[0] : 0.0;
            return {-std::expm1(-t), std::exp(-t)};
        }
        case DistributionType::ChiSquared:
            return FromLower(GammaP(0.5 * p[0], 0.5 * x));
        case DistributionType::HalfLogistic: {
            const double z = (x - p[0]) / p[1];
            if (!(z > 0)) return {0.0, 1.0};
            const double e = std::exp(-z);
            // Both tails come from the same e without subtraction from 1 in the upper one. At z =
            // ln 3, e is 1/3 and both are 0.5.
            return {(1 - e) / (1 + e), 2 * e / (1 + e)};
        }
        case DistributionType::LogNormal3P: {
            const double y = p[3] * (x - p[0]);
            // Tails of y at or below 0. With p[3] = -1 this is an x at or past the upper
            // threshold, and the swap below turns it into F = 1.
            Tails tails{0.0, 1.0};
            if (y > 0) {
                const double z = (std::log(y) - p[1]) / p[2];
                tails = {NormalCdf(z), NormalCdf(-z)};
            }
            // Mirrored, the upper tail of y is the lower tail of x.
            return p[3] > 0 ? tails : Tails{tails.upper, tails.lower};
        }
        case DistributionType::Student:
            break;
    }
    return {0.0, 1.0};
}

// One value outside the support makes the whole sum -infinity, so parameters whose support misses
// a value cannot win a search.
double LogLikelihood(DistributionType type, const Parameters& p, Values x) {
    double sum = 0.0;
    for (double v : x) sum += LogDensity(type, p, v);
    return sum;
}

// ---- the fits ----

std::optional<Parameters> FitNormal(Values x) {
    const double mean = Mean(x);
    // Divides by n, not n - 1: this is the likelihood's maximum, not the unbiased estimate.
    const double variance = Sum(x, [mean](double v) { return (v - mean) * (v - mean); }) /
                            static_cast<double>(x.size());
    // Zero spread has no maximum, as the density would grow without bound. FitParameters relies on
    // this test to reject samples of equal values for the other families too.
    if (!(variance > 0)) return std::nullopt;
    return Parameters{mean, std::sqrt(variance)};
}

std::optional<Parameters> FitLogNormal(Values x) {
    // The values ascend, so testing the first covers the rest.
    if (!(x.front() > 0)) return std::nullopt;
    std::vector<double> logs(x.size());
    std::transform(x.begin(), x.end(), logs.begin(), [](double v) { return std::log(v); });
    // Mi and Sigma are thus the mean and standard deviation of ln x, not of x.
    return FitNormal(logs);
}

// The largest-value Gumbel: the scale solves β = x̄ - Σ x w / Σ w with w = exp(-x/β) (Newton on
// that equation, the weights taken from the smallest value so that they cannot overflow).
std::optional<Parameters> FitGumbelMax(Values x) {
    const std::optional<Parameters> normal = FitNormal(x);
    if (!normal) return std::nullopt;
    const double mean = (*normal)[0];
    const double low = x.front();
    // Starts from the moment relation sd = πβ / √6; an sd of 1 gives β = 0.78.
    double beta = (*normal)[1] * std::sqrt(6.0) / kPi;
    for (int i = 0; i < 100; ++i) {
        double s0 = 0.0;
        double s1 = 0.0;
        double s2 = 0.0;
        for (double v : x) {
            const double d = v - low;
            const double w = std::exp(-d / beta);
            s0 += w;
            s1 += w * d;
            s2 += w * d * d;
        }
        const double weighted = s1 / s0;
        const double h = (mean - low) - weighted - beta;
        // The derivative of h with respect to beta. The bracket is a weighted variance, so the
        // slope is at most -1 apart from rounding and the division below is well defined.
        const double slope = -(s2 / s0 - weighted * weighted) / (beta * beta) - 1.0;
        double next = beta - h / slope;
        // A Newton step to zero or below would break the weights, so beta is halved instead.
        if (!(next > 0)) next = beta / 2;
        const bool done = std::fabs(next - beta) <= 1e-14 * beta;
        beta = next;
        if (done) break;
    }
    // Summed again because the loop's weights belong to the beta before its last step. Measuring
    // from the smallest value keeps the weights within 1; adding low puts the shift back.
    double s0 = 0.0;
    for (double v : x) s0 += std::exp(-(v - low) / beta);
    const double location = low - beta * std::log(s0 / static_cast<double>(x.size()));
    return Parameters{location, beta};
}

// Negating the values turns the smallest-value problem into the largest-value one. The order is
// reversed as well, because FitGumbelMax takes its first value as the smallest: {1, 2, 5} becomes
// {-5, -2, -1}. The scale carries over and the location changes sign back.
std::optional<Parameters> FitGumbelMin(Values x) {
    std::vector<double> mirrored(x.rbegin(), x.rend());
    for (double& v : mirrored) v = -v;
    std::optional<Parameters> p = FitGumbelMax(mirrored);
    if (p) (*p)[0] = -(*p)[0];
    return p;
}

// Weibull with threshold 0: Newton on 1/k + mean ln x - Σ xᵏ ln x / Σ xᵏ = 0, the values divided
// by the largest so that xᵏ stays below 1.
std::optional<Parameters> FitWeibull(Values x) {
    // Equal values would make logVariance 0 and the starting k infinite.
    if (!(x.front() > 0) || x.front() == x.back()) return std::nullopt;
    const double top = x.back();
    std::vector<double> logs(x.size());
    std::transform(x.begin(), x.end(), logs.begin(), [top](double v) { return std::log(v / top); });
    const double n = static_cast<double>(x.size());
    const double meanLog = std::accumulate(logs.begin(), logs.end(), 0.0) / n;
    const double logVariance =
        Sum(logs, [meanLog](double l) { return (l - meanLog) * (l - meanLog); }) / n;
    // The standard deviation of ln x in a Weibull distribution is about 1.28 / k, so this starts
    // close to the root.
    double k = 1.2 / std::sqrt(logVariance);
    for (int i = 0; i < 200; ++i) {
        double s0 = 0.0;
        double s1 = 0.0;
        double s2 = 0.0;
        for (double l : logs) {
            // The weight is (x / top) to the power k, computed from the stored logarithm so that
            // the iterations need no pow.
            const double w = std::exp(k * l);
            s0 += w;
            s1 += w * l;
            s2 += w * l * l;
        }
        const double ratio = s1 / s0;
        const double g = 1 / k + meanLog - ratio;
        // Both parts are negative or zero, so g falls steadily with k and has a single root.
        const double slope = -1 / (k * k) - (s2 / s0 - ratio * ratio);
        double next = k - g / slope;
        if (!(next > 0)) next = k / 2;
        const bool done = std::fabs(next - k) <= 1e-14 * k;
        k = next;
        if (done) break;
    }
    const double s0 = Sum(logs, [k](double l) { return std::exp(k * l); });
    // For a given k the best lambda is the k-th root of the mean of x to the power k; top undoes
    // the scaling of the values.
    return Parameters{k, top * std::pow(s0 / n, 1 / k)};
}

// Gama: ln k - ψ(k) = ln x̄ - mean ln x by Newton from Minka's starting value.
std::optional<Parameters> FitGamma(Values x) {
    if (!(x.front() > 0) || x.front() == x.back()) return std::nullopt;
    const double mean = Mean(x);
    const double s = std::log(mean) -
                     Sum(x, [](double v) { return std::log(v); }) / static_cast<double>(x.size());
    // s is the logarithm of the mean less the mean logarithm, which is positive unless the values
    // are equal. Nearly equal values can round it to 0 or below, and the starting value divides by
    // it.
    if (!(s > 0)) return std::nullopt;
    double k = (3 - s + std::sqrt((s - 3) * (s - 3) + 24 * s)) / (12 * s);
    for (int i = 0; i < 100; ++i) {
        const double g = std::log(k) - Digamma(k) - s;
        double next = k - g / (1 / k - Trigamma(k));
        if (!(next > 0)) next = k / 2;
        const bool done = std::fabs(next - k) <= 1e-15 * k;
        k = next;
        if (done) break;
    }
    // With this theta the fitted mean k * theta equals the mean of the values.
    return Parameters{k, mean / k};
}

// The likelihood is greatest where the mean of ln x equals ψ(n/2) + ln 2, so n follows from one
// inverse digamma and no search is needed.
std::optional<Parameters> FitChiSquared(Values x) {
    if (!(x.front() > 0)) return std::nullopt;
    const double meanLog =
        Sum(x, [](double v) { return std::log(v); }) / static_cast<double>(x.size());
    return Parameters{2 * likelihood::InverseDigamma(meanLog - std::numbers::ln2)};
}

// A simplex search of the negative log-likelihood over unbounded coordinates u, mapped into the
// family's parameters by `toParameters`.
std::optional<Parameters> SearchFit(DistributionType type, Values x, const Parameters& start,
                                    const Parameters& steps, auto toParameters,
                                    int maxEvaluations = 2000) {
    const auto costOn = [&](Values values) {
        // The returned function holds its span by value but everything else by reference: it must
        // not outlive this call, and the storage behind the span has to last as long as the
        // search.
        return [&, values](const std::vector<double>& u) {
            const double ll = LogLikelihood(type, toParameters(u), values);
            // Also turns +infinity and NaN into an infinite cost, so a degenerate trial point
            // cannot pass for a perfect fit.
            return std::isfinite(ll) ? -ll : kInfinity;
        };
    };
    const auto cost = costOn(x);
    std::vector<double> best;
    if (x.size() > kThinnedCount) {
        // Many values: the search first runs on evenly spaced order statistics, which put the
        // optimum close, and then on all values from there with small steps, so that the result
        // is the maximum of the full likelihood at a fraction of the evaluations.
        std::vector<double> thinned(kThinnedCount);
        for (std::size_t i = 0; i < kThinnedCount; ++i) {
            // Includes both the first and the last value, so the extremes that limit the support
            // are present. For 10000 values i = 1 takes index 9999 / 1999 = 5 and i = 1999 takes
            // index 9999.
            thinned[i] = x[i * (x.size() - 1) / (kThinnedCount - 1)];
        }
        const std::vector<double> near = NelderMead(costOn(thinned), start, steps, maxEvaluations);
        Parameters small = steps;
        for (double& step : small) step *= 0.02;
        // Two searched parameters allow 120 evaluations here, each over all values.
        best =
            NelderMead(cost, near, small, kPolishingEvaluations * static_cast<int>(start.size()));
        // A point that suits the thinned values can still be impossible for the full sample; the
        // search then starts over on all values with the full budget.
        if (!(cost(best) < kInfinity)) best = NelderMead(cost, start, steps, maxEvaluations);
    } else {
        best = NelderMead(cost, start, steps, maxEvaluations);
    }
    // Without this test a search that met no possible point would return its last corner as if it
    // were a fit.
    if (!std::isfinite(cost(best))) return std::nullopt;
    return toParameters(best);
}

std::optional<Parameters> FitLocationScaleBySearch(DistributionType type, Values x, double location,
                                                   double scale) {
    if (!(scale > 0)) return std::nullopt;
    // The scale is searched as its logarithm, which keeps it positive. The steps are 0.3 of the
    // scale for the location and about a third up for the scale, so the search behaves alike
    // whatever the unit of the data.
    return SearchFit(type, x, {location, std::log(scale)}, {0.3 * scale, 0.3},
                     [](const std::vector<double>& u) {
                         return Parameters{u[0], std::exp(u[1])};
                     });
}

std::optional<Parameters> FitRaisedCosine(Values x, double sd) {
    if (!(sd > 0)) return std::nullopt;
    const double low = x.front();
    const double high = x.back();
    // The support must hold every value: s above the farthest value's distance from Mi.
    const auto toParameters = [low, high](const std::vector<double>& u) {
        // With values from 0 to 10 and Mi = 4 the reach is 6. Adding a positive exponential puts s
        // beyond it, so no trial point loses a value at the edge.
        const double reach = std::max(u[0] - low, high - u[0]);
        return Parameters{u[0], reach + std::exp(u[1])};
    };
    return SearchFit(DistributionType::RaisedCosine, x, {Mean(x), std::log(sd)}, {0.3 * sd, 0.5},
                     toParameters);
}

std::optional<Parameters> FitBetaInZero(Values x) {
    // Both ends are tested since the density covers only the open interval from 0 to 1.
    if (!(x.front() > 0 && x.back() < 1) || x.front() == x.back()) return std::nullopt;
    const double n = static_cast<double>(x.size());
    // The likelihood depends on the values through these two sums alone, so an evaluation costs
    // the same for a sample of any size and no thinning is needed.
    const double s1 = Sum(x, [](double v) { return std::log(v); });
    const double s2 = Sum(x, [](double v) { return std::log1p(-v); });
    const auto cost = [&](const std::vector<double>& u) {
        const double a = std::exp(u[0]);
        const double b = std::exp(u[1]);
        return -((a - 1) * s1 + (b - 1) * s2 - n * LogBeta(a, b));
    };
    const std::vector<double> best = NelderMead(cost, {0.0, 0.0}, {0.5, 0.5});
    return Parameters{std::exp(best[0]), std::exp(best[1])};
}

// Beta_obecné with alfa, beta >= 1 (below 1 the density is unbounded at a free end and the
// likelihood has no maximum): for every trial of the ends the best shapes for them.
std::optional<Parameters> FitBetaUniversal(Values x) {
    const double low = x.front();
    const double high = x.back();
    const double range = high - low;
    if (!(range > 0)) return std::nullopt;
    const double n = static_cast<double>(x.size());
    // Returns alfa and beta for fixed ends and hands back their log-likelihood through the last
    // argument. The values are read once for the two sums; the inner search then works on those,
    // which keeps a search within a search affordable.
    const auto shapesFor = [&](double a, double b, double& logLikelihood) {
        const double width = b - a;
        double s1 = 0.0;
        double s2 = 0.0;
        for (double v : x) {
            s1 += std::log((v - a) / width);
            s2 += std::log((b - v) / width);
        }
        const auto cost = [&](const std::vector<double>& u) {
            // Adding 1 to an exponential enforces the lower limit of 1 on the shapes for any u.
            const double alpha = 1 + std::exp(u[0]);
            const double beta = 1 + std::exp(u[1]);
            return -((alpha - 1) * s1 + (beta - 1) * s2 - n * LogBeta(alpha, beta));
        };
        std::vector<double> best = NelderMead(cost, {0.0, 0.0}, {0.5, 0.5}, 600);
        // The sums were taken over values scaled into 0..1; n ln(width) converts the result back
        // to the density of the unscaled values.
        logLikelihood = -cost(best) - n * std::log(width);
        return std::pair{1 + std::exp(best[0]), 1 + std::exp(best[1])};
    };
    const auto ends = [&](const std::vector<double>& u) {
        // The exponential keeps both ends strictly outside the values, so the logarithms in
        // shapesFor stay finite. For values from 2 to 6 and a share of 0.05 the ends are 1.8 and
        // 6.2.
        return std::pair{low - range * std::exp(u[0]), high + range * std::exp(u[1])};
    };
    const auto cost = [&](const std::vector<double>& u) {
        // Ends further out than ten ranges make a Beta_obecné that is some other family's limit
        // (the search would run on towards it without end).
        if (u[0] > kFarthestEnd || u[1] > kFarthestEnd) return kInfinity;
        const auto [a, b] = ends(u);
        double ll = 0.0;
        shapesFor(a, b, ll);
        return std::isfinite(ll) ? -ll : kInfinity;
    };
    const std::vector<double> best =
        NelderMead(cost, {std::log(0.05), std::log(0.05)}, {1.0, 1.0}, 400);
    const auto [a, b] = ends(best);
    double ll = 0.0;
    // The outer search returns the ends only, so the shapes for them are worked out once more.
    const auto [alpha, beta] = shapesFor(a, b, ll);
    if (!std::isfinite(ll)) return std::nullopt;
    return Parameters{alpha, beta, a, b};
}

std::optional<Parameters> FitSnedecor(Values x) {
    if (!(x.front() > 0) || x.front() == x.back()) return std::nullopt;
    // Degrees of freedom are kept within 1E-3..1E6: beyond, the density no longer changes
    // enough for the search to tell them apart.
    return SearchFit(
        DistributionType::Snedecor, x, {std::log(5.0), std::log(10.0)}, {1.0, 1.0},
        [](const std::vector<double>& u) {
            // The bounds are the logarithms of roughly 1E-3 and 1E6. Past them the cost is flat,
            // not infinite, and the search settles.
            return Parameters{std::exp(std::clamp(u[0], -6.9, 13.8)),
                              std::exp(std::clamp(u[1], -6.9, 13.8))};
        },
        400);
}

std::optional<Parameters> FitTriangular(Values x) {
    const double low = x.front();
    const double high = x.back();
    const double range = high - low;
    if (!(range > 0)) return std::nullopt;
    const auto toParameters = [low, high, range](const std::vector<double>& u) {
        // The end stops moving at ten ranges, where FitBetaUniversal instead makes the cost
        // infinite.
        const double a = low - range * std::exp(std::min(u[0], kFarthestEnd));
        const double b = high + range * std::exp(std::min(u[1], kFarthestEnd));
        // A logistic share keeps c between a and b for any u[2]; u[2] = 0 puts it midway.
        const double share = 1 / (1 + std::exp(-u[2]));
        return Parameters{a, b, a + share * (b - a)};
    };
    // The first guess for c is the median's place within the range. Clamping the share to
    // 0.01..0.99 keeps the logit within about ±4.6 when the median coincides with an end.
    const double share = (Median(x) - low) / range;
    const double logit =
        std::log(std::clamp(share, 0.01, 0.99) / (1 - std::clamp(share, 0.01, 0.99)));
    return SearchFit(DistributionType::Triangular, x, {std::log(0.05), std::log(0.05), logit},
                     {1.0, 1.0, 0.5}, toParameters);
}

std::optional<Parameters> FitHalfLogistic(Values x) {
    // The density falls from its location onwards, so the likelihood grows as the location moves
    // up, until it meets the smallest value. That fixes the location and leaves only the scale to
    // search.
    const double location = x.front();
    const double spread = Mean(x) - location;
    if (!(spread > 0)) return std::nullopt;
    return SearchFit(DistributionType::HalfLogistic, x, {std::log(spread)}, {0.3},
                     [location](const std::vector<double>& u) {
                         return Parameters{location, std::exp(u[0])};
                     });
}

// LogNormal_3P: for each threshold beyond the values the best Mi and Sigma are those of the
// normal fit to ln |x - x0|; the search runs over the threshold alone, on the side away from the
// data's skewness.
std::optional<Parameters> FitLogNormal3P(Values x, double skewness) {
    const double low = x.front();
    const double high = x.back();
    const double range = high - low;
    if (!(range > 0)) return std::nullopt;
    // Values with a long upper tail get a threshold below them, those with a long lower tail one
    // above them. Zero skewness counts as the first case.
    const double side = skewness >= 0 ? 1.0 : -1.0;
    const double n = static_cast<double>(x.size());
    std::vector<double> logs(x.size());
    // Log-likelihood at the best mu and sigma for this threshold, which are handed back through
    // the arguments. It overwrites the shared buffer logs on each call, which saves an allocation
    // per trial.
    const auto profile = [&](double threshold, double& mu, double& sigma) {
        for (std::size_t i = 0; i < x.size(); ++i) logs[i] = std::log(side * (x[i] - threshold));
        mu = std::accumulate(logs.begin(), logs.end(), 0.0) / n;
        double squares = 0.0;
        for (double l : logs) squares += (l - mu) * (l - mu);
        sigma = std::sqrt(squares / n);
        double sumLogs = 0.0;
        for (double l : logs) sumLogs += l;
        // With sigma taken from the same logarithms the squared deviations sum to n times sigma
        // squared, so the quadratic term is just n / 2. The first term is the 1/y factor of the
        // log-normal density.
        return -sumLogs - n * std::log(sigma) - 0.5 * n * (kLogTwoPi + 1);
    };
    const auto thresholdOf = [&](double u) {
        // The distance from the nearest value is a positive multiple of the range, so the
        // logarithms in profile have positive arguments. The search starts at u = 0, one whole
        // range away.
        return side > 0 ? low - range * std::exp(u) : high + range * std::exp(u);
    };
    const auto cost = [&](const std::vector<double>& u) {
        double mu = 0.0;
        double sigma = 0.0;
        // Thresholds nearer the values than a millionth of their range end in the likelihood's
        // spike at the nearest value, not in a fit.
        if (u[0] < std::log(1e-6)) return kInfinity;
        const double ll = profile(thresholdOf(u[0]), mu, sigma);
        return std::isfinite(ll) && sigma > 0 ? -ll : kInfinity;
    };
    const std::vector<double> best = NelderMead(cost, {0.0}, {1.0}, 400);
    if (!std::isfinite(cost(best))) return std::nullopt;
    double mu = 0.0;
    double sigma = 0.0;
    const double threshold = thresholdOf(best[0]);
    // Called for mu and sigma at the chosen threshold; the returned likelihood is not needed.
    profile(threshold, mu, sigma);
    return Parameters{threshold, mu, sigma, side};
}

std::optional<Parameters> FitParameters(DistributionType type, Values x) {
    const std::optional<Parameters> normal = FitNormal(x);
    if (!normal) return std::nullopt;  // every value the same: no family has a fit
    const double mean = (*normal)[0];
    const double sd = (*normal)[1];
    const double n = static_cast<double>(x.size());
    switch (type) {
        case DistributionType::Normal:
            return normal;
        case DistributionType::LogNormal2P:
            return FitLogNormal(x);
        case DistributionType::GumbelI:
        case DistributionType::FisherTippett:
            return FitGumbelMax(x);
        case DistributionType::GumbelII:
            return FitGumbelMin(x);
        case DistributionType::RaisedCosine:
            return FitRaisedCosine(x, sd);
        case DistributionType::Cauchy: {
            // The quartiles of a Cauchy distribution lie at Xo ± Gama, so half their distance is a
            // good start. Repeated values can make it 0, which the search would refuse, hence sd
            // as the substitute. Eight values use indices 6 and 2.
            const double quartiles = x[x.size() * 3 / 4] - x[x.size() / 4];
            return FitLocationScaleBySearch(type, x, Median(x), quartiles > 0 ? quartiles / 2 : sd);
        }
        case DistributionType::Laplace: {
            const double median = Median(x);
            // For Laplace the median maximises over Mi, and the mean absolute deviation from it
            // then over b.
            const double b = Sum(x, [median](double v) { return std::fabs(v - median); }) / n;
            if (!(b > 0)) return std::nullopt;
            return Parameters{median, b};
        }
        case DistributionType::Logistic:
            // The standard deviation of a logistic distribution is πs / √3, solved here for s.
            return FitLocationScaleBySearch(type, x, mean, sd * std::sqrt(3.0) / kPi);
        case DistributionType::Weibull:
            return FitWeibull(x);
        case DistributionType::Rayleigh:
            if (!(x.front() > 0)) return std::nullopt;
            return Parameters{std::sqrt(Sum(x, [](double v) { return v * v; }) / (2 * n))};
        case DistributionType::Levy:
            if (!(x.front() > 0)) return std::nullopt;
            // The harmonic mean: {1, 2, 4} gives 3 / 1.75 = 1.714. A zero value would make the sum
            // infinite, which the test above prevents.
            return Parameters{n / Sum(x, [](double v) { return 1 / v; })};
        case DistributionType::BetaInZero:
            return FitBetaInZero(x);
        case DistributionType::BetaUniversal:
            return FitBetaUniversal(x);
        case DistributionType::Gamma:
            return FitGamma(x);
        case DistributionType::Snedecor:
            return FitSnedecor(x);
        case DistributionType::Pareto: {
            if (!(x.front() > 0)) return std::nullopt;
            // The likelihood grows with Xm until Xm reaches the smallest value, so that value is
            // taken. For {1, 2, 4} the logarithms sum to 2.079 and k = 3 / 2.079 = 1.443.
            const double xm = x.front();
            const double logs = Sum(x, [xm](double v) { return std::log(v / xm); });
            if (!(logs > 0)) return std::nullopt;
            return Parameters{xm, n / logs};
        }
        case DistributionType::Uniform:
            return Parameters{x.front(), x.back()};
        case DistributionType::Triangular:
            return FitTriangular(x);
        case DistributionType::Exponential:
            // Zero is allowed here, unlike in the families that take ln x; the mean is still
            // positive because the values are not all equal.
            if (!(x.front() >= 0)) return std::nullopt;
            return Parameters{mean};
        case DistributionType::ChiSquared:
            return FitChiSquared(x);
        case DistributionType::HalfLogistic:
            return FitHalfLogistic(x);
        case DistributionType::LogNormal3P: {
            // Only the sign is used, to choose the side of the threshold, so the moment is not
            // divided by sd cubed.
            const double third = Sum(x, [mean](double v) { return std::pow(v - mean, 3); }) / n;
            return FitLogNormal3P(x, third);
        }
        case DistributionType::Student:
            break;
    }
    return std::nullopt;
}

// The Kolmogorov distribution's upper tail Q(λ) = 2 Σ (-1)^(j-1) exp(-2 j² λ²).
double KolmogorovUpperTail(double lambda) {
    // Below 0.2 the tail differs from 1 by less than 1e-12, while the alternating series would
    // need more and more terms. At λ = 1 two terms already give 2 * (0.1353 - 0.0003) = 0.27.
    if (lambda < 0.2) return 1.0;
    double sum = 0.0;
    for (int j = 1; j <= 100; ++j) {
        const double term = std::exp(-2.0 * j * j * lambda * lambda);
        sum += (j % 2 == 1 ? term : -term);
        if (term < 1e-17) break;
    }
    return std::clamp(2 * sum, 0.0, 1.0);
}

// Reads type, parameters and freeParameters from fit, so these must be set first. The values must
// ascend, since an index serves as the rank. With 2 free parameters and a log-likelihood of -10,
// AIC is 4 + 20 = 24.
void AddMeasures(LikelihoodFit& fit, Values x) {
    const double n = static_cast<double>(x.size());
    const auto k = static_cast<double>(fit.freeParameters);
    fit.logLikelihood = LogLikelihood(fit.type, fit.parameters, x);
    fit.aic = 2 * k - 2 * fit.logLikelihood;
    fit.bic = k * std::log(n) - 2 * fit.logLikelihood;

    // Kept for the whole sample because the A² sum pairs the value at i with the one at count - 1
    // - i.
    std::vector<Tails> tails(x.size());
    for (std::size_t i = 0; i < x.size(); ++i)
        tails[i] = DistributionTails(fit.type, fit.parameters, x[i]);
    double d = 0.0;
    double sum = 0.0;
    // ln of a tail probability that rounds to 0: the floor of a double, so that A² stays a
    // number and still counts the value as far out of the fit.
    const auto logOf = [](double p) { return std::log(std::max(p, 1e-300)); };
    const std::size_t count = x.size();
    for (std::size_t i = 0; i < count; ++i) {
        const double f = tails[i].lower;
        const double rank = static_cast<double>(i);
        // The empirical distribution jumps at a value from i / n to (i + 1) / n, and the largest
        // gap can be on either side of the jump. For n = 4, i = 0 and F = 0.1 the gaps are 0.15
        // and 0.1.
        d = std::max({d, (rank + 1) / n - f, f - rank / n});
        sum += (2 * rank + 1) * (logOf(f) + logOf(tails[count - 1 - i].upper));
    }
    fit.ks = d;
    const double root = std::sqrt(n);
    // Stephens' adjustment makes the limiting distribution usable for finite n. For n = 100 and D
    // = 0.1, λ is 10.131 * 0.1 = 1.013 and the p-value about 0.256.
    fit.ksPValue = KolmogorovUpperTail((root + 0.12 + 0.11 / root) * d);
    fit.ad = -n - sum / n;
}

}  // namespace

// The spans refer to the constant arrays above and stay valid for the whole run. The grouping must
// agree with the order of the values that FitParameters returns; Student yields an empty span.
std::span<const std::string_view> LikelihoodParameterNames(DistributionType type) {
    switch (type) {
        case DistributionType::Normal:
        case DistributionType::LogNormal2P:
            return kMiSigma;
        case DistributionType::GumbelI:
        case DistributionType::GumbelII:
        case DistributionType::FisherTippett:
        case DistributionType::HalfLogistic:
            return kLocationScale;
        case DistributionType::RaisedCosine:
        case DistributionType::Logistic:
            return kMiS;
        case DistributionType::Cauchy:
            return kCauchy;
        case DistributionType::Laplace:
            return kMiB;
        case DistributionType::Weibull:
            return kWeibull;
        case DistributionType::Rayleigh:
            return kSigma;
        case DistributionType::Levy:
            return kC;
        case DistributionType::ChiSquared:
            return kN;
        case DistributionType::BetaInZero:
            return kAlfaBeta;
        case DistributionType::BetaUniversal:
            return kBetaUniversal;
        case DistributionType::Gamma:
            return kGamma;
        case DistributionType::Snedecor:
            return kSnedecor;
        case DistributionType::Pareto:
            return kPareto;
        case DistributionType::Uniform:
            return kAB;
        case DistributionType::Triangular:
            return kABC;
        case DistributionType::Exponential:
            return kDelta;
        case DistributionType::LogNormal3P:
            return kLogNormal3P;
        case DistributionType::Student:
            break;
    }
    return {};
}

// Expects ascending values. On an early return the result carries nothing but its type. Otherwise
// parameters and their count are filled in before AddMeasures, which depends on both.
LikelihoodFit FitByLikelihood(DistributionType type, std::span<const double> ascending) {
    LikelihoodFit fit;
    fit.type = type;
    if (ascending.size() < 3) return fit;
    std::optional<Parameters> parameters = FitParameters(type, ascending);
    if (!parameters) return fit;
    for (double p : *parameters) {
        if (!std::isfinite(p)) return fit;
    }
    fit.parameters = std::move(*parameters);
    fit.freeParameters = static_cast<int>(LikelihoodParameterNames(type).size());
    AddMeasures(fit, ascending);
    // A finite likelihood is required as well as a finite A², so a fit that gives some value zero
    // density is not reported as defined. Its parameters are then dropped, which makes its
    // parameter text empty.
    fit.defined = std::isfinite(fit.logLikelihood) && std::isfinite(fit.ad);
    if (!fit.defined) fit.parameters.clear();
    return fit;
}

LikelihoodFits FitEveryTypeByLikelihood(std::span<const double> ascending) {
    LikelihoodFits fits;
    // The simplex searches take most of the time; the types share nothing, so each thread takes
    // the next type not yet taken and writes only that type's slot.
    std::atomic<int> next{0};
    const auto work = [&] {
        // The atomic increment hands each index to one thread only. Which thread takes it does not
        // affect the result, as the slot depends on the type alone.
        for (int type = next++; type < kDistributionTypeCount; type = next++) {
            fits[static_cast<std::size_t>(type)] =
                FitByLikelihood(*DistributionTypeFromIndex(type), ascending);
        }
    };
    // hardware_concurrency may return 0 when the number is unknown; the lower bound then leaves
    // the calling thread to do the work alone.
    const unsigned threads = std::clamp(std::thread::hardware_concurrency(), 1u, 8u);
    {
        // The jthread destructors join at the end of this block, so the slots are complete before
        // fits is returned and next outlives its users.
        std::vector<std::jthread> helpers;
        for (unsigned i = 1; i < threads; ++i) helpers.emplace_back(work);
        work();
    }
    return fits;
}

double LikelihoodDensity(const LikelihoodFit& fit, double x) {
    if (!fit.defined) return 0.0;
    // Outside the support the logarithm is -infinity and the result 0.
    return std::exp(LogDensity(fit.type, fit.parameters, x));
}

double LikelihoodCdf(const LikelihoodFit& fit, double x) {
    // An undefined fit has no parameters to index, so this test has to come first.
    if (!fit.defined) return 0.0;
    return DistributionTails(fit.type, fit.parameters, x).lower;
}

std::string LikelihoodParameterText(const LikelihoodFit& fit) {
    std::string text;
    const std::span<const std::string_view> names = LikelihoodParameterNames(fit.type);
    // Bounded by both lengths: an undefined fit gives an empty text, and the side stored last for
    // LogNormal_3P is left out.
    for (std::size_t i = 0; i < names.size() && i < fit.parameters.size(); ++i) {
        char digits[64];
        // to_chars ignores the locale, so the decimal sign is a point everywhere. Six significant
        // digits turn 1234567 into 1.23457e+06. It writes no terminating zero, hence the append up
        // to result.ptr.
        const auto result = std::to_chars(digits, digits + sizeof digits, fit.parameters[i],
                                          std::chars_format::general, 6);
        if (i > 0) text += ", ";
        text += names[i];
        text += '=';
        text.append(digits, result.ptr);
    }
    return text;
}

}  // namespace ferrolyt
