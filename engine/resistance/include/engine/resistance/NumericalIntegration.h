#pragma once

#include <cmath>
#include <concepts>
#include <cstdint>
#include <numbers>
#include <string_view>
#include <type_traits>

#include "engine/resistance/Calibration.h"
#include "model/IntegrationSettings.h"

namespace ferrolyt {

// The integrand of the crack-growth law, f(a) = 1 / (√(a·π)·F(a))^m: integrated from one crack
// size to another it gives the resistance of the flange against that growth.
//
// The general power applies, so a negative base with a non-integer m is an invalid operation and
// a zero base with m > 0 divides by zero; such faults stay in the floating-point flags for the
// calling step to report. Immutable once built: share one per run among all threads.
class CrackGrowthIntegrand {
  public:
    CrackGrowthIntegrand(const CalibrationFunction& calibration, double exponent)
        : calibration_(calibration), exponent_(exponent) {}

    double operator()(double a) const { return FromCalibration(a, calibration_.F(a)); }
    // The integrand from a calibration value F(a) already at hand.
    double FromCalibration(double a, double calibrationValue) const {
        return 1.0 / std::pow(std::sqrt(a * std::numbers::pi) * calibrationValue, exponent_);
    }

    const CalibrationFunction& Calibration() const { return calibration_; }
    double Exponent() const { return exponent_; }

  private:
    CalibrationFunction calibration_;
    double exponent_;
};

class IntegrandRef;

// Anything that maps a double to a double, other than the view below itself.
template <class Function>
concept RealFunction = !std::same_as<std::remove_cvref_t<Function>, IntegrandRef> &&
                       std::is_invocable_r_v<double, const Function&, double>;

// A borrowed view of any callable double(double), for integrating other functions than the
// crack-growth law. The callable must outlive the view. Converts implicitly, as a view should.
class IntegrandRef {
  public:
    template <RealFunction Function>
    IntegrandRef(const Function& function)
        : object_(&function), call_([](const void* object, double x) -> double {
              return (*static_cast<const Function*>(object))(x);
          }) {}

    double operator()(double x) const { return call_(object_, x); }

  private:
    const void* object_;
    double (*call_)(const void*, double);
};

// Limits of the work storage each integral keeps on its own stack (nothing is allocated).
inline constexpr int kMaxRombergLevels = 10;      // the Romberg table is 10 × 10
inline constexpr int kAdaptiveStackDepth = 1000;  // intervals the adaptive method may hold

enum class IntegrationOutcome {
    Completed,
    // A floating-point fault flag (division by zero, overflow, invalid) is up. The flag stays up
    // for the calling step to report; the value is meaningless.
    ArithmeticFault,
    // The adaptive method would have needed more than kAdaptiveStackDepth pending intervals; the
    // value is the part summed so far and meaningless. Report with kAdaptiveStackExhaustedText.
    AdaptiveStackExhausted,
};

struct IntegrationResult {
    double value = 0.0;
    IntegrationOutcome outcome = IntegrationOutcome::Completed;

    bool Completed() const { return outcome == IntegrationOutcome::Completed; }
};

// ∫ f from x0 to x1 (x1 < x0 gives the negative) by the method and parameters of `settings`:
//   trapezoid and Simpson — n_int equal subintervals;
//   Romberg — n levels, held to 1..kMaxRombergLevels (the checks of the settings refuse the rest);
//   adaptive — trapezoids halved until each pair agrees within three times its share of tol0;
//   Gaussian — five Gauss–Legendre points (11-digit nodes and weights) on each of the pieces
//   [x0, x0 + 0.01·L], [x0 + 0.01·L, x0 + 0.1·L], [x0 + 0.1·L, x1], L = x1 − x0, because the
//   crack-growth integrand is steepest at the small crack sizes.
//
// Pure: reads only its arguments and keeps its work storage on the stack, so calls may run in many
// threads at once. Never throws. Faults are noticed through the calling thread's floating-point
// flags, so a flag already up when the call starts counts against it: start each thread's work
// with cleared flags and stop at the first integral that does not complete.
IntegrationResult Integrate(IntegrandRef f, double x0, double x1,
                            const IntegrationSettings& settings);
// The same for the crack-growth integrand, with the integrand inlined into the method.
IntegrationResult Integrate(const CrackGrowthIntegrand& f, double x0, double x1,
                            const IntegrationSettings& settings);

// About how many integrand evaluations one integral of `settings` costs: exact for the fixed
// rules, a round guess for the adaptive method, whose cost depends on the integrand.
std::int64_t IntegrandEvaluationsPerIntegral(const IntegrationSettings& settings);

// ---- reporting an integral that did not complete ----

// Routine names an arithmetic-fault message carries besides the resistance function's own.
inline constexpr std::string_view kCalibrationProcName = "Calibration function Fa ";
inline constexpr std::string_view kIntegrandProcName = "function Vypocet Fx";
inline constexpr std::string_view kTrapezoidProcName = "function Vypocet Lich";

// Repeats the integral that ended in ArithmeticFault, on the calling thread, and names the routine
// the first fault arose in: kCalibrationProcName (F), kIntegrandProcName (the rest of f) or, for
// the adaptive method, kTrapezoidProcName; empty when it arose in the summation of the method
// itself, which runs under the resistance function's own name. Afterwards the calling thread's
// flags hold what they held before plus the flags of that first fault, ready for the step to
// report once with the name set.
std::string_view LocateIntegrationFault(const CrackGrowthIntegrand& f, double x0, double x1,
                                        const IntegrationSettings& settings);

// What the error box for an exhausted adaptive stack says after the running ProcName and two line
// breaks (the limit is kAdaptiveStackDepth).
inline constexpr std::string_view kAdaptiveStackExhaustedText = "Adaptivní integrace n>1000";

}  // namespace ferrolyt
