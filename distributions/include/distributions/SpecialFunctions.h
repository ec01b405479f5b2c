// Guarded elementary and special functions for the densities of the distribution catalogue.
// None of them faults: at the edge of its domain each returns a fixed substitute value (0, or
// BigNumber with a sign), because densities are evaluated far into their tails. None of them
// raises the division-by-zero, overflow or invalid-operation flag for any argument: a result
// that would be infinite comes out as ±BigNumber, and a NaN argument gives a quiet NaN.
#pragma once

#include <array>
#include <bit>
#include <cstdint>
#include <span>

namespace ferrolyt {

// Four units in the last place below the largest double: the substitute for an infinite result.
inline constexpr double BigNumber = std::bit_cast<double>(uint64_t{0x7FEFFFFFFFFFFFFB});

// Thresholds, held in extended precision; a double argument is compared with them exactly.
inline constexpr long double ExpArgLow = -708.3964185322641L;  // e^x below it is 0
inline constexpr long double ExpArgHigh = 709.782712893384L;   // e^x above it is BigNumber
inline constexpr long double GammaArgMax = 171.624376956302L;  // Γ(x) above it is BigNumber
inline constexpr long double TinyPowerLimit = 5.562684646268006267E-309L;  // 1/z overflows below
inline constexpr long double ReflectionLimit = 1.7475689218952306E-308L;   // π / BigNumber
inline constexpr long double SqrtTwoPi = 2.506628274631000502L;

// Coefficient tables, highest power first, for HornerEval.
// Correction series of Stirling's formula in w = 1/x, 13 < x <= 1024.
inline constexpr std::array<double, 9> StirlingCoef{
    7.1473913781436109E-4,  -2.3638488095017589E-5, -5.9502375540563298E-4,
    6.9893322606231933E-5,  7.8403348427447529E-4,  -2.2947197478731854E-4,
    -2.6813271618763043E-3, 3.4722222222300751E-3,  8.3333333333333315E-2};
// 1/Γ(1 + t) for 0 < t <= 1/32.
inline constexpr std::array<double, 9> TinyPosCoef{
    -1.19394505138151E-3,   7.2205994780369098E-3, -9.6220233604062712E-3,
    -4.2197733607059154E-2, 1.6653861137208051E-1, -4.2002635034033439E-2,
    -6.5587807152025401E-1, 5.7721566490153287E-1, 1.0};
// -1/Γ(1 - s) for 0 < s <= 1/32, where s = -t for -1/32 <= t < 0.
inline constexpr std::array<double, 9> TinyNegCoef{
    1.1333741672438944E-3,  7.2208372618931703E-3,  9.6219111550359775E-3,
    -4.2197733437311917E-2, -1.6653861139444134E-1, -4.200263503402113E-2,
    6.5587807152025368E-1,  5.7721566490153287E-1,  -1.0};
// Γ(2 + t) = GammaNumCoef(t) / GammaDenCoef(t) for 0 < t < 1.
inline constexpr std::array<double, 8> GammaNumCoef{
    4.2127604874716217E-5, 4.5429319606080093E-4, 4.0926668283940357E-3, 2.3853632434611083E-2,
    1.1130628160193616E-1, 3.6295154366402393E-1, 8.3780043015731265E-1, 1.0};
inline constexpr std::array<double, 9> GammaDenCoef{
    -1.3971485174761705E-5, 2.3465840591606351E-4, -1.2377992466531523E-3,
    -7.9559336824947381E-4, 2.7737065658400731E-2, -4.633887671244534E-2,
    -2.2435109056703292E-1, 4.1501609505884557E-1, 1.0};
// Asymptotic Stirling series a1..a6 for x > 1024 (only the reflection of large negative
// arguments gets there), combined as ((((a1·w + a2)·w - a3)·w - a4)·w + a5)·w + a6.
inline constexpr std::array<long double, 6> StirlingAsymptoticCoef{
    6.972813758365857774E-5L, 7.840392217200666274E-4L, 2.294720936213991770E-4L,
    2.681327160493827160E-3L, 3.472222222222222222E-3L, 8.333333333333333332E-2L};

// c[0]*x^n + c[1]*x^(n-1) + ... + c[n]; `coef` holds n + 1 values (a shorter table lowers n,
// an empty one gives 0). Each step is rounded to a double; a step that would overflow is held at
// ±BigNumber.
double HornerEval(double x, std::span<const double> coef, int n);

int GammaSignOf(double x);             // sign of Γ(x): +1 or -1 (-1 for -inf, like huge evens)
double GammaLarge(double x);           // Γ(x) by Stirling's formula, x > 13; else GammaFn(x)
double GammaTiny(double p, double t);  // p·Γ-part for |t| <= 1/32
double GammaFn(double x);              // Γ(x)

int SignNonNeg(double x);                          // -1 for x < 0, else +1 (also for 0 and NaN)
double ExpGuarded(double x);                       // e^x
double LnGuarded(double x);                        // ln x
bool PowerTrivial(double x, double y, double& z);  // the trivial cases of x^y; true when handled
double PowerWhole(double x, int32_t n);            // x^n
double PowerGeneral(double x, double y);           // x^y

}  // namespace ferrolyt
