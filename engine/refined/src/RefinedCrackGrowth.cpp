// The crack-growth integral of the refined computation.
#include "RefinedCrackGrowth.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <numeric>

namespace ferrolyt::refined {
namespace {

// Gauss-Legendre rules on [−1, 1], in full double precision: node, weight (one half shown).
constexpr double kNodes5[] = {0.0, 0.5384693101056831, 0.9061798459386640};
constexpr double kWeights5[] = {0.5688888888888889, 0.4786286704993665, 0.2369268850561891};
constexpr double kNodes10[] = {0.1488743389816312, 0.4333953941292472, 0.6794095682990244,
                               0.8650633666889845, 0.9739065285171717};
constexpr double kWeights10[] = {0.2955242247147529, 0.2692667193099963, 0.2190863625159820,
                                 0.1494513491505806, 0.0666713443086881};

// In u = ln a the integrand varies on a scale of about one unit (e^(u·(1 − m/2)) times the
// calibration cubic), so ten points exactly integrate a piece of 0.2 and five points one of 0.02
// to rounding.
constexpr double kLongestPiece = 0.2;
constexpr double kShortPiece = 0.02;

}  // namespace

// Substituting a = e^u turns da into a·du, which is where the a in the numerator comes from.
double CrackGrowthPrimitive::IntegrandInLog(double u) const {
    const double a = std::exp(u);
    return a / std::pow(std::sqrt(a * std::numbers::pi) * calibration_.F(a), exponent_);
}

// The result is signed: when u1 lies below u0, width and half are negative and so is the integral.
// Only the choice of the number of pieces and of the rule uses absolute lengths.
double CrackGrowthPrimitive::Stretch(double u0, double u1) const {
    const double length = u1 - u0;
    if (length == 0) return 0.0;
    // Rounding up keeps each piece at or below kLongestPiece: a length of 0.5 gives ceil(2.5) = 3
    // pieces of about 0.167. A shorter stretch still gets one piece.
    const int pieces = std::max(1, static_cast<int>(std::ceil(std::abs(length) / kLongestPiece)));
    const double width = length / pieces;
    const double half = width / 2;
    double sum = 0.0;
    for (int piece = 0; piece < pieces; ++piece) {
        const double middle = u0 + (piece + 0.5) * width;
        double part = 0.0;
        // Only a stretch that is itself this short gets here, as a single piece: once a stretch is
        // split, its pieces are longer than 0.1. Close neighbours in FromSmallest thus cost five
        // evaluations instead of ten.
        if (std::abs(width) <= kShortPiece) {
            // The five-point rule has a node at the centre, so it is evaluated once and the loop
            // over mirrored pairs starts at 1. The ten-point rule has no centre node.
            part = kWeights5[0] * IntegrandInLog(middle);
            for (int k = 1; k < 3; ++k) {
                part += kWeights5[k] * (IntegrandInLog(middle - half * kNodes5[k]) +
                                        IntegrandInLog(middle + half * kNodes5[k]));
            }
        } else {
            for (int k = 0; k < 5; ++k) {
                part += kWeights10[k] * (IntegrandInLog(middle - half * kNodes10[k]) +
                                         IntegrandInLog(middle + half * kNodes10[k]));
            }
        }
        // The weights belong to an interval of length 2, so half scales the sum to the length of
        // the piece.
        sum += part * half;
    }
    return sum;
}

double CrackGrowthPrimitive::Between(double a1, double a2) const {
    return Stretch(std::log(a1), std::log(a2));
}

// Works through the points in ascending order but returns the integrals in the caller's order.
// Equal points get equal entries, because Stretch returns 0 between them, and an empty list gives
// an empty result.
std::vector<double> CrackGrowthPrimitive::FromSmallest(const std::vector<double>& points) const {
    std::vector<std::size_t> order(points.size());
    std::iota(order.begin(), order.end(), std::size_t{0});
    std::sort(order.begin(), order.end(),
              [&](std::size_t a, std::size_t b) { return points[a] < points[b]; });
    std::vector<double> integrals(points.size(), 0.0);
    double running = 0.0;
    double previousLog = 0.0;
    for (std::size_t k = 0; k < order.size(); ++k) {
        const double u = std::log(points[order[k]]);
        // The smallest point has no predecessor and keeps 0. For points {4, 1, 2} the entries
        // become R(1, 4), 0 and R(1, 2), with R(1, 4) formed as R(1, 2) + R(2, 4).
        if (k > 0) running += Stretch(previousLog, u);
        integrals[order[k]] = running;
        previousLog = u;
    }
    return integrals;
}

}  // namespace ferrolyt::refined
