// The relative and absolute range searches. Thresholds are products of ε and a density that may
// be BigNumber, so they are held in extended precision.
#include "distributions/DistributionSearch.h"

#include <cmath>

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

    SearchWalk up(x0, step);
    while (shape.Density(up.x()) > threshold) {
        if (!up.Up()) return NotEnded();
    }
    outcome.range.max = up.x();

    SearchWalk down(x0, step);
    double d = shape.Density(x0);
    while (d > threshold) {
        if (!down.Down()) return NotEnded();
        d = shape.Density(down.x());
    }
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
    double d = f0;
    while (notNegligible(d)) {
        if (!up.Up()) return NotEnded();
        d = shape.Density(up.x());
    }
    outcome.range.max = up.x();

    SearchWalk down(x0, step);
    d = f0;
    while (notNegligible(d)) {
        if (!down.Down()) return NotEnded();
        d = shape.Density(down.x());
        if (d == f0) break;
    }
    outcome.range.min = down.x();
    return outcome;
}

SearchOutcome AbsoluteSearch(const DistributionShape& shape, double x0, double step,
                             double epsilon) {
    SearchOutcome outcome;

    SearchWalk up(x0, step);
    double d = shape.Density(x0);
    while (d > epsilon) {
        if (!up.Up()) return NotEnded();
        const double e = shape.Density(up.x());
        if (e == d) break;
        d = e;
    }
    outcome.range.max = up.x();

    SearchWalk down(x0, step);
    d = shape.Density(x0);
    while (d > epsilon) {
        if (!down.Down()) return NotEnded();
        const double e = shape.Density(down.x());
        if (down.x() < 0 || e == d) break;
        d = e;
    }
    outcome.range.min = down.x();
    return outcome;
}

}  // namespace ferrolyt
