#include "DistributionWalks.h"

#include "SearchWalk.h"

namespace ferrolyt {

using Real = long double;

std::optional<double> ClimbToMode(const DistributionShape& shape, double start, double step,
                                  const ClimbRule& rule) {
    const auto density = [&](double x) {
        if (rule.upperEnd && x >= *rule.upperEnd) return 0.0;
        return shape.Density(x);
    };
    SearchWalk walk(start, step);
    double previous = 0.0;
    double d = density(start);
    while (d >= previous) {
        if (!walk.Up()) return std::nullopt;
        previous = d;
        d = density(walk.x());
        if (rule.stopWhenFlat && d == previous) break;
    }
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
        if (down.x() <= 0) d = 0;
    }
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

    const Real threshold = Real{epsilon} * shape.Density(mode);
    SearchWalk down(mode, step);
    double d = shape.Density(mode);
    while (d > threshold) {
        if (!down.Down()) return std::nullopt;
        d = shape.Density(down.x());
        if (down.x() <= a) d = 0;
    }
    if (down.x() > a) outcome.range.min = down.x() + step;

    SearchWalk up(mode, step);
    d = shape.Density(mode);
    while (d > threshold) {
        const double previous = shape.Density(up.x());
        if (!up.Up()) return std::nullopt;
        d = shape.Density(up.x());
        if (d == previous) {
            outcome.stoppedOnFlat = true;
            break;
        }
        if (up.x() >= b) d = 0;
    }
    if (up.x() < b) outcome.range.max = up.x() - step;
    return outcome;
}

std::optional<double> ParetoUpperEnd(const DistributionShape& shape, double xm, double step,
                                     double epsilon) {
    const Real threshold = Real{epsilon} * shape.Density(xm);
    SearchWalk walk(xm, step);
    for (;;) {
        const double d = shape.Density(walk.x());
        if (d <= threshold) break;
        if (!walk.Up()) return std::nullopt;
        if (shape.Density(walk.x()) == d) break;
    }
    return walk.x() - step;
}

std::optional<double> FirstPointAtOrBelow(const DistributionShape& shape, double start, double step,
                                          long double threshold) {
    SearchWalk walk(start, step);
    while (shape.Density(walk.x()) > threshold) {
        if (!walk.Up()) return std::nullopt;
    }
    return walk.x();
}

}  // namespace ferrolyt
