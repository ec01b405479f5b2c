// The relative and absolute range searches. Thresholds are products of ε and a density that may
// be BigNumber, so they are held in extended precision.
#include "distributions/DistributionSearch.h"

#include <cmath>

#include "LatticeWalk.h"
#include "SearchWalk.h"

namespace ferrolyt {
namespace {

using Real = long double;

SearchOutcome NotEnded() {
    SearchOutcome outcome;
    outcome.ended = false;
    return outcome;
}

}  // namespace

SearchOutcome SymmetricSearch(const DistributionShape& shape, double x0, double step,
                              double epsilon) {
    SearchOutcome outcome;
    const Real threshold = Real{epsilon} * shape.Density(x0);
    const auto below = [&](double x, double) { return !(shape.Density(x) > threshold); };

    SearchWalk up(x0, step);
    if (shape.Density(x0) > threshold && !StepUntil(up, true, below)) return NotEnded();
    outcome.range.max = up.x();

    SearchWalk down(x0, step);
    if (shape.Density(x0) > threshold && !StepUntil(down, false, below)) return NotEnded();
    outcome.range.min = down.x();
    return outcome;
}

SearchOutcome OneSidedSearch(const DistributionShape& shape, double x0, double step,
                             double epsilon) {
    SearchOutcome outcome;
    const double f0 = shape.Density(x0);
    // |d/f0| > ε. Where f0 is 0 the ratio is undefined and the walk does not start; the
    // quotient in extended precision cannot overflow for a tiny f0.
    const auto notNegligible = [&](double d) {
        return f0 != 0 && std::fabs(Real{d} / f0) > epsilon;
    };

    SearchWalk up(x0, step);
    if (notNegligible(f0)) {
        const auto negligible = [&](double x, double) { return !notNegligible(shape.Density(x)); };
        if (!StepUntil(up, true, negligible)) return NotEnded();
    }
    outcome.range.max = up.x();

    SearchWalk down(x0, step);
    if (notNegligible(f0)) {
        // Downwards the walk also stops where the density comes back to its start value.
        const auto negligibleOrBack = [&](double x, double) {
            const double d = shape.Density(x);
            return !notNegligible(d) || d == f0;
        };
        if (!StepUntil(down, false, negligibleOrBack)) return NotEnded();
    }
    outcome.range.min = down.x();
    return outcome;
}

SearchOutcome AbsoluteSearch(const DistributionShape& shape, double x0, double step,
                             double epsilon) {
    SearchOutcome outcome;
    RememberedDensity density(shape);

    // Each way the walk also stops where two successive densities are equal (a flat tail).
    SearchWalk up(x0, step);
    if (density(x0) > epsilon) {
        const auto flatOrBelow = [&](double x, double previous) {
            const double d = density(previous);
            const double e = density(x);
            return e == d || !(e > epsilon);
        };
        if (!StepUntil(up, true, flatOrBelow)) return NotEnded();
    }
    outcome.range.max = up.x();

    SearchWalk down(x0, step);
    if (density(x0) > epsilon) {
        // Downwards it stops below zero too.
        const auto belowZeroFlatOrBelow = [&](double x, double previous) {
            const double d = density(previous);
            const double e = density(x);
            return x < 0 || e == d || !(e > epsilon);
        };
        if (!StepUntil(down, false, belowZeroFlatOrBelow)) return NotEnded();
    }
    outcome.range.min = down.x();
    return outcome;
}

}  // namespace ferrolyt
