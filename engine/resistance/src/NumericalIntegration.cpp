#include "engine/resistance/NumericalIntegration.h"

#include <algorithm>
#include <array>
#include <cfenv>
#include <cmath>
#include <cstddef>
#include <cstdint>

#include "model/ArithmeticFaults.h"

namespace ferrolyt {
namespace {

// Five-point Gauss–Legendre nodes and weights with the 11 significant digits the program has
// always used; its results depend on them in the last digits (the weights sum to 2 + 1E-11).
constexpr std::array<double, 5> kGaussNodes = {-0.90617984594, -0.53846931011, 0.0, 0.53846931011,
                                               0.90617984594};
constexpr std::array<double, 5> kGaussWeights = {0.23692688506, 0.4786286705, 0.56888888889,
                                                 0.4786286705, 0.23692688506};

// The one-interval trapezoid the adaptive method is built from.
template <class Integrand>
double Trapezoid(const Integrand& f, double a, double b) {
    return (f(a) + f(b)) * (b - a) / 2;
}

// The crack-growth integrand watched routine by routine: notes where the first fault flag went up
// and which flags it raised. The methods evaluate it exactly as the plain integrand. A flag found
// up on entry was raised by the method's own arithmetic since the last evaluation.
class FaultLocatingIntegrand {
  public:
    explicit FaultLocatingIntegrand(const CrackGrowthIntegrand& f) : f_(f) {}

    double operator()(double a) const {
        Note(kMethodItself);
        const double calibration = f_.Calibration().F(a);
        Note(kCalibrationProcName);
        const double value = f_.FromCalibration(a, calibration);
        Note(kIntegrandProcName);
        return value;
    }
    // After a routine: the first raised flags are blamed on it.
    void Note(std::string_view routine) const {
        if (found_ || !ArithmeticFaultPending()) return;
        found_ = true;
        site_ = routine;
        flags_ = std::fetestexcept(FE_ALL_EXCEPT);
    }
    bool Found() const { return found_; }
    std::string_view Site() const { return site_; }
    int Flags() const { return flags_; }

  private:
    static constexpr std::string_view kMethodItself{};

    const CrackGrowthIntegrand& f_;
    mutable bool found_ = false;
    mutable std::string_view site_;
    mutable int flags_ = 0;
};

// The adaptive method's trapezoid is a routine of its own in the fault messages.
double Trapezoid(const FaultLocatingIntegrand& f, double a, double b) {
    const double value = (f(a) + f(b)) * (b - a) / 2;
    f.Note(kTrapezoidProcName);
    return value;
}

IntegrationResult Finished(double value) {
    if (ArithmeticFaultPending()) return {value, IntegrationOutcome::ArithmeticFault};
    return {value, IntegrationOutcome::Completed};
}

template <class Integrand>
IntegrationResult CompositeTrapezoid(const Integrand& f, double x0, double x1, std::int32_t n) {
    const double h = (x1 - x0) / n;
    double sum = f(x0) / 2;
    for (std::int32_t k = 1; k < n; ++k) sum += f(x0 + k * h);
    sum += f(x1) / 2;
    return Finished(h * sum);
}

template <class Integrand>
IntegrationResult CompositeSimpson(const Integrand& f, double x0, double x1, std::int32_t n) {
    const double h = (x1 - x0) / n;
    double sum = f(x0) + f(x1);
    for (std::int32_t k = 1; k < n; ++k) {
        // Weight 2 for the even points, 4 for the odd ones: the doubled value once or twice.
        const double twice = 2 * f(x0 + k * h);
        sum += twice;
        if (k % 2 != 0) sum += twice;
    }
    return Finished(h / 3 * sum);
}

template <class Integrand>
IntegrationResult Romberg(const Integrand& f, double x0, double x1, std::int32_t levels) {
    const int n = std::clamp<std::int32_t>(levels, 1, kMaxRombergLevels);
    const double length = x1 - x0;
    // Two rows of the triangular table T(i, j) suffice: row i needs only row i - 1.
    std::array<double, kMaxRombergLevels> previous{};
    std::array<double, kMaxRombergLevels> current{};
    current[0] = (f(x0) + f(x1)) * length / 2;
    for (int i = 2; i <= n; ++i) {
        previous = current;
        const double h = length / std::ldexp(1.0, i - 1);
        const std::int64_t newPoints = std::int64_t{1} << (i - 2);
        double sum = 0.0;
        for (std::int64_t k = 1; k <= newPoints; ++k) {
            sum += f(x0 + static_cast<double>(2 * k - 1) * h);
        }
        current[0] = previous[0] / 2 + h * sum;
        for (int j = 2; j <= i; ++j) {
            const double power = std::ldexp(1.0, 2 * (j - 1));  // 4^(j-1)
            current[j - 1] = (power * current[j - 2] - previous[j - 2]) / (power - 1);
        }
    }
    return Finished(current[n - 1]);
}

template <class Integrand>
IntegrationResult AdaptiveTrapezoid(const Integrand& f, double x0, double x1,
                                    long double tolerance) {
    struct Pending {
        double a;
        double b;
        long double tolerance;
        double value;  // trapezoid of [a, b]
    };
    std::array<Pending, kAdaptiveStackDepth> stack;
    int depth = 1;
    stack[0] = {x0, x1, tolerance, Trapezoid(f, x0, x1)};
    double total = 0.0;
    while (depth > 0) {
        Pending& top = stack[depth - 1];
        const double mid = (top.a + top.b) / 2;
        const double left = Trapezoid(f, top.a, mid);
        const double right = Trapezoid(f, mid, top.b);
        // A fault makes every later comparison fail and would only end at the stack limit.
        if (ArithmeticFaultPending()) return {total, IntegrationOutcome::ArithmeticFault};
        // Halving a trapezoid cuts its error by four, so the change is three times the error
        // left in the halves: accept when that error is within this interval's share.
        if (3 * top.tolerance > std::fabs(top.value - (left + right))) {
            total += left + right;
            --depth;
            continue;
        }
        if (depth == kAdaptiveStackDepth) {
            return {total, IntegrationOutcome::AdaptiveStackExhausted};
        }
        const long double half = top.tolerance / 2;
        const double b = top.b;
        top = {top.a, mid, half, left};
        stack[depth++] = {mid, b, half, right};
    }
    return Finished(total);
}

template <class Integrand>
IntegrationResult GaussFivePoint(const Integrand& f, double x0, double x1) {
    const double length = x1 - x0;
    const std::array<double, 4> bounds = {x0, x0 + 0.01 * length, x0 + 0.1 * length, x1};
    double sum = 0.0;
    for (std::size_t piece = 0; piece + 1 < bounds.size(); ++piece) {
        const double p = bounds[piece];
        const double q = bounds[piece + 1];
        const double half = (q - p) / 2;
        const double centre = (p + q) / 2;
        for (std::size_t k = 0; k < kGaussNodes.size(); ++k) {
            sum += kGaussWeights[k] * f(half * kGaussNodes[k] + centre) * half;
        }
    }
    return Finished(sum);
}

template <class Integrand>
IntegrationResult IntegrateBy(const Integrand& f, double x0, double x1,
                              const IntegrationSettings& settings) {
    switch (settings.method) {
        case IntegrationMethod::Trapezoid:
            return CompositeTrapezoid(f, x0, x1, settings.subintervals);
        case IntegrationMethod::Simpson:
            return CompositeSimpson(f, x0, x1, settings.subintervals);
        case IntegrationMethod::Romberg:
            return Romberg(f, x0, x1, settings.rombergLevels);
        case IntegrationMethod::Adaptive:
            return AdaptiveTrapezoid(f, x0, x1, settings.tolerance);
        case IntegrationMethod::GaussFivePoint:
            return GaussFivePoint(f, x0, x1);
    }
    return GaussFivePoint(f, x0, x1);
}

}  // namespace

IntegrationResult Integrate(IntegrandRef f, double x0, double x1,
                            const IntegrationSettings& settings) {
    return IntegrateBy(f, x0, x1, settings);
}

IntegrationResult Integrate(const CrackGrowthIntegrand& f, double x0, double x1,
                            const IntegrationSettings& settings) {
    return IntegrateBy(f, x0, x1, settings);
}

std::int64_t IntegrandEvaluationsPerIntegral(const IntegrationSettings& settings) {
    // What an adaptive integral of the crack-growth law typically takes, with room to spare.
    constexpr std::int64_t kAdaptiveGuess = 4096;
    switch (settings.method) {
        case IntegrationMethod::Trapezoid:
        case IntegrationMethod::Simpson:
            return std::max<std::int64_t>(settings.subintervals, 1) + 1;
        case IntegrationMethod::Romberg: {
            const int levels =
                std::clamp<std::int32_t>(settings.rombergLevels, 1, kMaxRombergLevels);
            return (std::int64_t{1} << (levels - 1)) + 1;
        }
        case IntegrationMethod::Adaptive:
            return kAdaptiveGuess;
        case IntegrationMethod::GaussFivePoint:
            break;
    }
    return 3 * static_cast<std::int64_t>(kGaussNodes.size());
}

std::string_view LocateIntegrationFault(const CrackGrowthIntegrand& f, double x0, double x1,
                                        const IntegrationSettings& settings) {
    std::fexcept_t callersFlags{};
    std::fegetexceptflag(&callersFlags, FE_ALL_EXCEPT);
    std::feclearexcept(FE_ALL_EXCEPT);

    const FaultLocatingIntegrand watched(f);
    // The value is written out so that an optimising compiler cannot drop the sums whose flags
    // this replay exists to see.
    volatile double replayed = IntegrateBy(watched, x0, x1, settings).value;
    static_cast<void>(replayed);
    std::string_view site;
    int faultFlags = std::fetestexcept(FE_ALL_EXCEPT);
    if (watched.Found()) {
        site = watched.Site();
        faultFlags = watched.Flags();
    }

    std::fesetexceptflag(&callersFlags, FE_ALL_EXCEPT);
    std::feraiseexcept(faultFlags);
    return site;
}

}  // namespace ferrolyt
