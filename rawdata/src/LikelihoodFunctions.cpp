/*
 * Numerical routines for fitting distributions by maximum likelihood, all in double precision. The
 * incomplete gamma and beta functions pick, by where x lies, the form that converges quickly
 * there, and multiply it by a factor built from logarithms and lgamma. The inverse digamma runs
 * Newton steps on digamma with trigamma as the slope. The simplex search uses function values
 * alone, without derivatives. Nothing is kept from one call to the next.
 */
#include "LikelihoodFunctions.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <numeric>

namespace ferrolyt::likelihood {
namespace {

constexpr double kEpsilon = 1e-15;
// Replaces a denominator that comes out as zero in the Lentz recurrences, so that the next
// division stays finite.
constexpr double kTiny = 1e-300;
constexpr int kMaxIterations = 500;

// The continued fraction of the upper incomplete gamma function (Lentz), for x >= a + 1.
double GammaQContinuedFraction(double a, double x) {
    // For a = 1, x = 3 the start is h = 1/3; the first pass has an = 0 and delta = 1 and ends the
    // loop, and the factor exp(-3 + ln 3) turns 1/3 into 0.0498.
    double b = x + 1.0 - a;
    double c = 1.0 / kTiny;
    double d = 1.0 / b;
    double h = d;
    for (int i = 1; i < kMaxIterations; ++i) {
        const double an = -i * (i - a);
        b += 2.0;
        d = an * d + b;
        if (std::fabs(d) < kTiny) d = kTiny;
        c = b + an / c;
        if (std::fabs(c) < kTiny) c = kTiny;
        d = 1.0 / d;
        const double delta = d * c;
        h *= delta;
        if (std::fabs(delta - 1.0) < kEpsilon) break;
    }
    return std::exp(-x + a * std::log(x) - std::lgamma(a)) * h;
}

// P(a, x) as a power series, suited to x < a + 1, where the terms shrink from the start. For a =
// 1, x = 1 the sum is 1 + 1/2 + 1/6 + ... = 1.7183, and the factor exp(-1) gives 0.6321.
double GammaPSeries(double a, double x) {
    double ap = a;
    double sum = 1.0 / a;
    double term = sum;
    for (int i = 0; i < kMaxIterations; ++i) {
        ap += 1.0;
        term *= x / ap;
        sum += term;
        if (std::fabs(term) < std::fabs(sum) * kEpsilon) break;
    }
    return sum * std::exp(-x + a * std::log(x) - std::lgamma(a));
}

// The continued fraction of the incomplete beta function (Lentz).
double BetaContinuedFraction(double a, double b, double x) {
    const double qab = a + b;
    const double qap = a + 1.0;
    const double qam = a - 1.0;
    double c = 1.0;
    double d = 1.0 - qab * x / qap;
    if (std::fabs(d) < kTiny) d = kTiny;
    d = 1.0 / d;
    double h = d;
    for (int m = 1; m < kMaxIterations; ++m) {
        // A pass takes two terms of the fraction, the even and then the odd one; convergence is
        // judged after the second.
        const int m2 = 2 * m;
        double aa = m * (b - m) * x / ((qam + m2) * (a + m2));
        d = 1.0 + aa * d;
        if (std::fabs(d) < kTiny) d = kTiny;
        c = 1.0 + aa / c;
        if (std::fabs(c) < kTiny) c = kTiny;
        d = 1.0 / d;
        h *= d * c;
        aa = -(a + m) * (qab + m) * x / ((a + m2) * (qap + m2));
        d = 1.0 + aa * d;
        if (std::fabs(d) < kTiny) d = kTiny;
        c = 1.0 + aa / c;
        if (std::fabs(c) < kTiny) c = kTiny;
        d = 1.0 / d;
        const double delta = d * c;
        h *= delta;
        if (std::fabs(delta - 1.0) < kEpsilon) break;
    }
    return h;
}

}  // namespace

// Meant for x > 0. For x = 1 the loop subtracts 1 + 1/2 + 1/3 + 1/4 + 1/5 = 2.2833 and the series
// at 6 adds 1.7061, giving -0.5772.
double Digamma(double x) {
    double result = 0.0;
    // The recurrence ψ(x) = ψ(x + 1) - 1/x up to where the asymptotic series is exact.
    while (x < 6.0) {
        result -= 1.0 / x;
        x += 1.0;
    }
    const double f = 1.0 / (x * x);
    result += std::log(x) - 0.5 / x -
              f * (1.0 / 12 - f * (1.0 / 120 - f * (1.0 / 252 - f * (1.0 / 240 - f / 132))));
    return result;
}

// Same scheme as Digamma, with squared reciprocals added on the way up to 6.
double Trigamma(double x) {
    double result = 0.0;
    while (x < 6.0) {
        result += 1.0 / (x * x);
        x += 1.0;
    }
    const double f = 1.0 / (x * x);
    result += 1.0 / x + f / 2 +
              f / x * (1.0 / 6 - f * (1.0 / 30 - f * (1.0 / 42 - f * (1.0 / 30 - f * 5.0 / 66))));
    return result;
}

double InverseDigamma(double y) {
    constexpr double kEulerGamma = 0.57721566490153286;
    // Starting values from the two limits: ψ(x) is near ln(x - 1/2) for large x and near -1/x - γ
    // for small x.
    double x = y >= -2.22 ? std::exp(y) + 0.5 : -1.0 / (y + kEulerGamma);
    for (int i = 0; i < 50; ++i) {
        const double step = (Digamma(x) - y) / Trigamma(x);
        double next = x - step;
        // A step past zero would leave the domain, so x is halved instead.
        if (next <= 0) next = x / 2;
        if (std::fabs(next - x) <= 1e-15 * x) return next;
        x = next;
    }
    return x;
}

double LogBeta(double a, double b) {
    return std::lgamma(a) + std::lgamma(b) - std::lgamma(a + b);
}

// The order of the tests matters: NaN and x <= 0 give 0, infinity gives 1, and only then is a form
// chosen. The fraction yields the upper tail, hence the subtraction from 1.
double GammaP(double a, double x) {
    if (!(x > 0)) return 0.0;
    if (std::isinf(x)) return 1.0;
    if (x < a + 1.0) return GammaPSeries(a, x);
    return 1.0 - GammaQContinuedFraction(a, x);
}

double BetaI(double a, double b, double x) {
    if (!(x > 0)) return 0.0;
    if (x >= 1) return 1.0;
    const double front = std::exp(a * std::log(x) + b * std::log1p(-x) - LogBeta(a, b));
    // The fraction converges quickly below this bound; above it the symmetry I_x(a, b) = 1 -
    // I_(1-x)(b, a) is used. For a = b = 1, x = 0.5 that is 1 - 0.25 * 2 = 0.5.
    if (x < (a + 1.0) / (a + b + 2.0)) return front * BetaContinuedFraction(a, b, x) / a;
    return 1.0 - front * BetaContinuedFraction(b, a, 1.0 - x) / b;
}

std::vector<double> NelderMead(const std::function<double(const std::vector<double>&)>& f,
                               std::vector<double> start, const std::vector<double>& steps,
                               int maxEvaluations) {
    const std::size_t n = start.size();
    // NaN becomes infinity because the sort below needs values that can be ordered.
    const auto value = [&f](const std::vector<double>& point) {
        const double v = f(point);
        return std::isnan(v) ? std::numeric_limits<double>::infinity() : v;
    };
    // Both rounds draw on this one budget. It is tested between iterations, so a shrink can
    // overrun it a little.
    int evaluations = 0;
    // Two rounds: the second starts afresh around the first one's best point, which gets a
    // simplex that collapsed early out of its corner.
    for (int round = 0; round < 2; ++round) {
        std::vector<std::vector<double>> simplex(n + 1, start);
        std::vector<double> values(n + 1);
        // A zero step would leave the simplex flat in that coordinate, and it would not be
        // searched.
        for (std::size_t i = 0; i < n; ++i) simplex[i + 1][i] += steps[i];
        for (std::size_t i = 0; i <= n; ++i) values[i] = value(simplex[i]);
        evaluations += static_cast<int>(n + 1);
        std::vector<std::size_t> order(n + 1);
        while (evaluations < maxEvaluations) {
            std::iota(order.begin(), order.end(), std::size_t{0});
            std::sort(order.begin(), order.end(),
                      [&values](std::size_t l, std::size_t r) { return values[l] < values[r]; });
            const std::size_t best = order[0];
            const std::size_t worst = order[n];
            // With one parameter this is the best corner too, so a reflection that is no
            // improvement goes on to contraction.
            const std::size_t second = order[n - 1];
            const double spread = std::fabs(values[worst] - values[best]);
            double size = 0.0;
            for (std::size_t i = 0; i <= n; ++i) {
                for (std::size_t j = 0; j < n; ++j) {
                    size = std::max(size, std::fabs(simplex[i][j] - simplex[best][j]) /
                                              (std::fabs(simplex[best][j]) + 1e-12));
                }
            }
            if (spread <= 1e-13 * (std::fabs(values[best]) + 1e-30) && size < 1e-9) break;
            // Also ends a search whose corners are all infinite, where the spread is NaN and the
            // test above fails.
            if (size < 1e-14) break;

            std::vector<double> centroid(n, 0.0);
            for (std::size_t i = 0; i <= n; ++i) {
                if (i == worst) continue;
                for (std::size_t j = 0; j < n; ++j) centroid[j] += simplex[i][j] / n;
            }
            const auto along = [&](double t) {
                std::vector<double> point(n);
                for (std::size_t j = 0; j < n; ++j) {
                    point[j] = centroid[j] + t * (simplex[worst][j] - centroid[j]);
                }
                return point;
            };
            // Negative t lies across the centroid from the worst corner: -1 mirrors it, -2 goes
            // twice as far.
            std::vector<double> reflected = along(-1.0);
            const double reflectedValue = value(reflected);
            ++evaluations;
            if (reflectedValue < values[best]) {
                std::vector<double> expanded = along(-2.0);
                const double expandedValue = value(expanded);
                ++evaluations;
                if (expandedValue < reflectedValue) {
                    simplex[worst] = std::move(expanded);
                    values[worst] = expandedValue;
                } else {
                    simplex[worst] = std::move(reflected);
                    values[worst] = reflectedValue;
                }
                continue;
            }
            if (reflectedValue < values[second]) {
                simplex[worst] = std::move(reflected);
                values[worst] = reflectedValue;
                continue;
            }
            const bool outside = reflectedValue < values[worst];
            std::vector<double> contracted = along(outside ? -0.5 : 0.5);
            const double contractedValue = value(contracted);
            ++evaluations;
            if (contractedValue < std::min(reflectedValue, values[worst])) {
                simplex[worst] = std::move(contracted);
                values[worst] = contractedValue;
                continue;
            }
            // No trial point helped: the other corners move halfway towards the best one and are
            // evaluated again.
            for (std::size_t i = 0; i <= n; ++i) {
                if (i == best) continue;
                for (std::size_t j = 0; j < n; ++j) {
                    simplex[i][j] = simplex[best][j] + 0.5 * (simplex[i][j] - simplex[best][j]);
                }
                values[i] = value(simplex[i]);
                ++evaluations;
            }
        }
        // The start point is a corner of the second simplex, so that round cannot end worse than
        // the first.
        const auto best = std::min_element(values.begin(), values.end()) - values.begin();
        start = simplex[static_cast<std::size_t>(best)];
    }
    return start;
}

}  // namespace ferrolyt::likelihood
