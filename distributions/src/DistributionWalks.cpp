/*
 * Finds modes and range ends by moving a point in fixed steps until the density meets a stop
 * condition. Except in BetaInZeroWalk, which makes its own moves, StepUntil drives the walk. It
 * may probe far ahead and bisect back, so a condition can be called out of order and has to keep
 * holding once it holds. StepUntil leaves the walk on the stopping point, and most callers then go
 * back one step.
 */
#include "DistributionWalks.h"

#include <cmath>

#include "LatticeWalk.h"
#include "SearchWalk.h"

namespace ferrolyt {

using Real = long double;

std::optional<double> ClimbToMode(const DistributionShape& shape, double start, double step,
                                  const ClimbRule& rule) {
    RememberedDensity remembered(shape);
    const auto density = [&](double x) {
        // With a positive density just before the bound, the assumed 0 counts as a decrease, which
        // ends the climb there.
        if (rule.upperEnd && x >= *rule.upperEnd) return 0.0;
        return remembered(x);
    };
    SearchWalk walk(start, step);
    // Up while the density does not decrease (and, by the rule, does not stay flat).
    if (density(start) >= 0.0) {
        const bool ended = StepUntil(walk, true, [&](double x, double previous) {
            const double before = density(previous);  // asked first: the last one asked for
            const double d = density(x);
            return !(d >= before) || (rule.stopWhenFlat && d == before);
        });
        if (!ended) return std::nullopt;
    }
    // With start 0, step 1 and densities 1, 3, 2, the walk stops at 2 and the result is 1.
    return walk.x() - step;
}

std::optional<ValueRange> BetaInZeroWalk(const DistributionShape& shape, double mode, double step,
                                         double epsilon) {
    const Real threshold = Real{epsilon} * shape.Density(mode);
    ValueRange range{0.0, 1.0};

    // Downwards the density is taken before the step, so x ends one step below the last point
    // above the threshold.
    SearchWalk down(mode, step);
    double d = shape.Density(mode);
    while (d > threshold) {
        d = shape.Density(down.x());
        if (!down.Down()) return std::nullopt;
        // Forcing d to 0 ends the loop before the density is asked for at or below 0.
        if (down.x() <= 0) d = 0;
    }
    // From mode 0.5 with step 0.1, if 0.3 is the first point at or below the threshold, the walk
    // has already moved on to 0.2, so min becomes 0.3.
    if (down.x() > 0) range.min = down.x() + step;

    SearchWalk up(mode, step);
    d = shape.Density(mode);
    for (;;) {
        if (d <= threshold) {
            if (up.x() < 1) range.max = up.x() - step;
            break;
        }
        d = shape.Density(up.x());
        if (!up.Up()) return std::nullopt;
        if (up.x() >= 1) d = 0;
    }
    return range;
}

std::optional<BetaUniversalWalkOutcome> BetaUniversalWalk(const DistributionShape& shape,
                                                          double mode, double step,
                                                          double epsilon) {
    const double a = shape.parameters.p3;
    const double b = shape.parameters.p4;
    BetaUniversalWalkOutcome outcome;
    outcome.range = {a, b};
    RememberedDensity density(shape);

    const Real threshold = Real{epsilon} * shape.Density(mode);
    SearchWalk down(mode, step);
    // StepUntil does not test its starting point, so the mode is tested here.
    if (shape.Density(mode) > threshold) {
        const bool ended = StepUntil(
            down, false, [&](double x, double) { return x <= a || !(density(x) > threshold); });
        if (!ended) return std::nullopt;
    }
    if (down.x() > a) outcome.range.min = down.x() + step;

    SearchWalk up(mode, step);
    if (shape.Density(mode) > threshold) {
        // Set only by calls that stop, so probes answered with false during the bisection cannot
        // overwrite it.
        bool flat = false;
        const bool ended = StepUntil(up, true, [&](double x, double previous) {
            const double before = density(previous);
            const double d = density(x);
            const bool flatHere = d == before;
            const bool stop = flatHere || x >= b || !(d > threshold);
            // The walk ends at the position of the last stop it was told of.
            if (stop) flat = flatHere;
            return stop;
        });
        if (!ended) return std::nullopt;
        outcome.stoppedOnFlat = flat;
    }
    if (up.x() < b) outcome.range.max = up.x() - step;
    return outcome;
}

std::optional<double> ParetoUpperEnd(const DistributionShape& shape, double xm, double step,
                                     double epsilon) {
    const Real threshold = Real{epsilon} * shape.Density(xm);
    RememberedDensity density(shape);
    SearchWalk walk(xm, step);
    // This call also primes the remembered density, so the first move finds the value at xm ready.
    if (!(density(xm) <= threshold)) {
        const bool ended = StepUntil(walk, true, [&](double x, double previous) {
            const double before = density(previous);
            const double d = density(x);
            return d == before || d <= threshold;
        });
        if (!ended) return std::nullopt;
    }
    // For a density of 1/x² from xm = 1 with step 1 and epsilon 0.05, the walk stops at 5 (0.04)
    // and the result is 4 (0.0625).
    return walk.x() - step;
}

std::optional<double> FirstPointAtOrBelow(const DistributionShape& shape, double start, double step,
                                          long double threshold) {
    RememberedDensity density(shape);
    SearchWalk walk(start, step);
    if (density(start) > threshold) {
        const bool ended =
            StepUntil(walk, true, [&](double x, double) { return !(density(x) > threshold); });
        if (!ended) return std::nullopt;
    }
    // No step is taken back here, and a start already at or below the threshold is returned
    // unchanged.
    return walk.x();
}

}  // namespace ferrolyt
