// Descriptive statistics of a discrete histogram: class probabilities `Pole`[0 .. n-1] whose
// classes are equally spaced from `min` to `max`. Every function only reads its arguments.
//
// Each statistic keeps its own way of forming the class values (some add dx class by class, some
// compute start + k*dx) and its own small-value flush: the two differ in the last bits, and a
// value written in full to a file or a table must come out the same every time.
//
// A division by zero is reported to the caller through the floating-point exception flags
// (FE_DIVBYZERO), which the calling step tests when it finishes; nothing here traps or throws.
#include <cfenv>
#include <cmath>
#include <cstdint>
#include <string_view>

#include "allocated_text.h"
#include "tessalib/tessalib.h"

namespace {

using tessalib::internal::AllocateText;

constexpr std::string_view kUndefined = " undefined";

// A mean below this magnitude is rounding noise of a symmetric histogram: shown as 0.
constexpr double kMeanFloor = 1e-16;
// Cross products, correlation, regression and the tightness' squared difference below this
// magnitude are rounding noise as well.
constexpr double kRatioFloor = 1e-13;

double FlushBelow(double value, double floor) {
    return std::fabs(value) < floor ? 0.0 : value;
}

// A quotient that always leaves its trace in the exception flags. The volatile operands keep the
// compiler from folding, hoisting or dropping the division even when the quotient goes unused.
// A zero divisor must read as FE_DIVBYZERO to the caller, but 0/0 raises only FE_INVALID in
// IEEE arithmetic (a zero variance gives 0/0), so that flag is raised explicitly as well.
double Quotient(double numerator, double denominator) {
    if (denominator == 0.0) std::feraiseexcept(FE_DIVBYZERO);
    volatile double divisor = denominator;
    volatile double quotient = numerator / divisor;
    return quotient;
}

// A single class has no width: n = 1 divides by zero and the caller sees it (see Quotient).
// Counted in double so that no n can overflow.
double ClassWidth(double min, double max, int32_t n) {
    return Quotient(max - min, static_cast<double>(n) - 1.0);
}

// Visits (x_k, p_k) with x_k = min, min + dx, min + dx + dx, ...: the moments advance the class
// value by repeated addition, which differs from min + k*dx in the last bits.
template <typename Visit>
void ForEachClassByAddition(const double* pole, double min, double max, int32_t n, Visit visit) {
    const double dx = ClassWidth(min, max, n);
    double x = min;
    for (int32_t k = 0; k < n; ++k) {
        visit(x, pole[k]);
        x += dx;
    }
}

char* RegressionText(double sigma, double sigmaSquared, double sigmaXY) {
    if (sigma == 0.0) return AllocateText(kUndefined);
    return ::StrNaCarku1(FlushBelow(Quotient(sigmaXY, sigmaSquared), kRatioFloor));
}

}  // namespace

double PrumerX(const double* Pole, double min, double max, int32_t n) {
    double sum = 0.0;
    ForEachClassByAddition(Pole, min, max, n, [&](double x, double p) { sum += x * p; });
    return FlushBelow(sum, kMeanFloor);
}

double StrHodX(const double* Pole, double min, double max, double PrumerX, int32_t n) {
    double sum = 0.0;
    ForEachClassByAddition(Pole, min, max, n,
                           [&](double x, double p) { sum += std::fabs(x - PrumerX) * p; });
    return sum;
}

double RozptylX(const double* Pole, double min, double max, double PrumerX, int32_t n) {
    double sum = 0.0;
    ForEachClassByAddition(Pole, min, max, n, [&](double x, double p) {
        const double d = x - PrumerX;
        sum += d * d * p;
    });
    return sum;
}

// Sums of class frequencies (p * SumaCetn) rather than probabilities; SumaCetn cancels out.
double Skewness(const double* Pole, double min, double max, double PrumerX, double SumaCetn,
                int32_t n) {
    double cubes = 0.0;
    double squares = 0.0;
    ForEachClassByAddition(Pole, min, max, n, [&](double x, double p) {
        const double d = x - PrumerX;
        const double frequency = p * SumaCetn;
        cubes += d * d * d * frequency;
        squares += d * d * frequency;
    });
    return Quotient(std::sqrt(SumaCetn) * cubes, std::pow(squares, 1.5));
}

// The excess over the normal distribution's 3; the characteristics summary adds the 3 back.
double Kurtosis(const double* Pole, double min, double max, double PrumerX, double SumaCetn,
                int32_t n) {
    double fourths = 0.0;
    double squares = 0.0;
    ForEachClassByAddition(Pole, min, max, n, [&](double x, double p) {
        const double d = x - PrumerX;
        const double frequency = p * SumaCetn;
        fourths += d * d * d * d * frequency;
        squares += d * d * frequency;
    });
    return Quotient(SumaCetn * fourths, squares * squares) - 3.0;
}

// In percent; a zero mean has no meaningful ratio and shows as 0.
double KoefVariX(double PrumerX, double SigmaX) {
    if (PrumerX == 0.0) return 0.0;
    return Quotient(SigmaX, std::fabs(PrumerX)) * 100.0;
}

// An interval histogram's classes are intervals around their values, so the median is
// interpolated inside the class that crosses one half; a pure discrete histogram's median is the
// value of that class. Empty text when the probabilities never reach one half.
char* VypMedian(bool TypHist, const double* PoleA2, double min, double max, int32_t n) {
    const double dx = ClassWidth(min, max, n);
    const double start = TypHist ? min - dx / 2.0 : min - dx;
    double cumulative = 0.0;
    for (int32_t k = 0; k < n; ++k) {
        const double p = PoleA2[k];
        cumulative += p;
        if (cumulative >= 0.5) {
            const double median = TypHist ? start + static_cast<double>(k) * dx +
                                                Quotient(dx * (0.5 - (cumulative - p)), p)
                                          : start + static_cast<double>(k + 1) * dx;
            return ::StrNaCarku(median);
        }
    }
    return AllocateText("");
}

// Among equal highest probabilities the lowest class wins.
char* VypMode(const double* Pole, double min, double max, int32_t n) {
    const double dx = ClassWidth(min, max, n);
    double mode = min;
    double highest = Pole[0];
    for (int32_t k = 1; k < n; ++k) {
        if (Pole[k] > highest) {
            highest = Pole[k];
            mode = min + static_cast<double>(k) * dx;
        }
    }
    if (mode > max) mode = max;
    if (mode < min) mode = min;
    return ::StrNaCarku(mode);
}

double PrumerY(const double* Pole, int32_t n) {
    double sum = 0.0;
    for (int32_t k = 0; k < n; ++k) sum += Pole[k];
    return Quotient(sum, static_cast<double>(n));
}

// Each squared deviation is weighted by the probability itself, not by 1/n.
double RozptylY(const double* Pole, double MiY, int32_t n) {
    double sum = 0.0;
    for (int32_t k = 0; k < n; ++k) {
        const double d = Pole[k] - MiY;
        sum += Pole[k] * d * d;
    }
    return std::sqrt(sum);
}

// A plain ratio (not in percent, sign kept); a blank where the mean is zero.
char* KoefVariY(double MiY, double SigmaY) {
    if (MiY == 0.0) return AllocateText(" ");
    return ::StrNaCarku1(Quotient(SigmaY, MiY));
}

// Empty classes do not take part: they are the histogram's padding, not observations.
double PrumerXY(const double* Pole, double min, double max, double MiX, double MiY, int32_t n) {
    const double dx = ClassWidth(min, max, n);
    double sum = 0.0;
    for (int32_t k = 0; k < n; ++k) {
        if (Pole[k] == 0.0) continue;
        sum += (min + static_cast<double>(k) * dx - MiX) * (Pole[k] - MiY);
    }
    return FlushBelow(sum, kRatioFloor);
}

char* KoefKorel(double SigmaX, double SigmaY, double SigmaXY) {
    if (SigmaY == 0.0 || SigmaX == 0.0) return AllocateText(kUndefined);
    return ::StrNaCarku1(FlushBelow(Quotient(SigmaXY, SigmaX * SigmaY), kRatioFloor));
}

// Only the deviation is tested; a zero square passed beside a non-zero deviation divides by zero.
char* KoefRegreseX(double SigmaX, double SigmaX2, double SigmaXY) {
    return RegressionText(SigmaX, SigmaX2, SigmaXY);
}

char* KoefRegreseY(double SigmaY, double SigmaY2, double SigmaXY) {
    return RegressionText(SigmaY, SigmaY2, SigmaXY);
}

// How tightly the fitted histogram `Pole` follows the data histogram `polePD`, relative to the
// data's own spread `SigmaMY2`; 1 for a perfect fit. The mean of the fitted probabilities is
// always recomputed here, and the fitted spread plays no part, so the two are ignored.
double VypocetCharTesnosti(int32_t n, const double* Pole, const double* polePD, double /*PrumerMY*/,
                           double SigmaMY2, double /*SigmaVY2*/) {
    const double perClass = Quotient(1.0, static_cast<double>(n));
    double fittedSum = 0.0;
    for (int32_t k = 0; k < n; ++k) fittedSum += Pole[k];
    const double fittedMean = perClass * fittedSum;

    double squaredDifferences = 0.0;
    double crossDifferences = 0.0;
    for (int32_t k = 0; k < n; ++k) {
        const double difference = polePD[k] - Pole[k];
        squaredDifferences += difference * difference;
        crossDifferences += difference * (Pole[k] - fittedMean);
    }
    const double meanSquare = FlushBelow(perClass * squaredDifferences, kRatioFloor);

    if (SigmaMY2 == 0.0) return 0.0;
    return 1.0 - Quotient(2.0 * perClass * crossDifferences + meanSquare, SigmaMY2);
}
