// Long walks without walking every step. A walk moves x := x ± h, and each move rounds to the
// doubles; inside one binade (the doubles of one exponent) that rounding moves x by the same
// amount every time, so the position after any number of moves can be computed binade by binade,
// exactly as the moves would have left it. A search whose stop condition, once it holds, holds for
// every later position (the tail of a density beyond its mode) can then double the number of moves
// until it stops and bisect back to the first move at which it does: a few dozen density values
// instead of up to 10⁸.
#pragma once

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>
#include <optional>

#include "SearchWalk.h"
#include "distributions/DistributionDensity.h"

namespace ferrolyt {

// Walks shorter than this are walked move by move, as they always were: their ranges, and every
// histogram built from them, stay the same to the last bit.
inline constexpr long kMovesBeforeLookAhead = 100'000;

namespace lattice_detail {

// How many further moves of `move` keep x, and x one step `step` on, inside the binade of x. At
// least 2 are needed for the look-ahead to trust that the rounding repeats.
inline std::int64_t MovesWithinBinade(double x, double move, double step) {
    const double magnitude = std::fabs(x);
    if (!(magnitude >= std::numeric_limits<double>::min())) return 0;  // zero and subnormals
    int exponent = 0;
    std::frexp(magnitude, &exponent);
    const double lower = std::ldexp(1.0, exponent - 1);
    const double upper = std::ldexp(1.0, exponent);
    const bool growing = (x > 0) == (move > 0);
    const double room = growing ? upper - magnitude : magnitude - lower;
    const double usable = room - std::fabs(step) - std::fabs(move);
    if (!(usable > 0)) return 0;
    const double moves = std::floor(usable / std::fabs(move));
    return moves >= 9e18 ? std::int64_t{9'000'000'000'000'000'000}
                         : static_cast<std::int64_t>(moves);
}

}  // namespace lattice_detail

// The density of the last position asked for, given again without computing it: a stop condition
// reads the position before the move too, which the walk has just asked for.
class RememberedDensity {
  public:
    explicit RememberedDensity(const DistributionShape& shape) : shape_(shape) {}
    double operator()(double x) {
        if (x != x_) {
            x_ = x;
            value_ = shape_.Density(x);
        }
        return value_;
    }

  private:
    const DistributionShape& shape_;
    double x_ = std::numeric_limits<double>::quiet_NaN();
    double value_ = 0.0;
};

// x after `count` moves x := x + step, each rounded as the walk rounds it; nothing when a move on
// the way would not change x or would leave the doubles (where the walk itself gives up).
inline std::optional<double> LatticePosition(double x, double step, std::int64_t count) {
    while (count > 0) {
        const double next = x + step;
        if (!std::isfinite(next) || next == x) return std::nullopt;
        const double move = next - x;  // exact: both lie in neighbouring binades at most
        const std::int64_t bulk = lattice_detail::MovesWithinBinade(x, move, step);
        // Two equal moves in a row: from then on the rounding repeats (even where it ties).
        if (bulk >= 2 && (next + step) - next == move) {
            const std::int64_t moves = std::min(count, bulk);
            x += static_cast<double>(moves) * move;  // exact: a multiple of the spacing
            count -= moves;
            continue;
        }
        x = next;
        --count;
    }
    return x;
}

// Moves `walk` up (or down) until `stop(x, previous)` holds at the position x it has moved to,
// `previous` being the position before that move; the walk does not stop where it starts. The
// first kMovesBeforeLookAhead moves are made one by one; then the first stopping position is found
// by doubling and bisecting on the positions the moves would reach. False when the walk cannot
// end: a move no longer changes x, or would leave the doubles.
template <class Stop>
bool StepUntil(SearchWalk& walk, bool up, Stop&& stop) {
    for (long move = 0; move < kMovesBeforeLookAhead; ++move) {
        const double previous = walk.x();
        if (!(up ? walk.Up() : walk.Down())) return false;
        if (stop(walk.x(), previous)) return true;
    }
    const double base = walk.x();
    const double step = up ? walk.step() : -walk.step();
    // Whether the walk is over after `moves` more moves: stopped, or unable to go on.
    struct Probe {
        bool over = false;
        std::optional<double> x;
    };
    const auto probe = [&](std::int64_t moves) {
        const std::optional<double> x = LatticePosition(base, step, moves);
        if (!x) return Probe{true, std::nullopt};
        const std::optional<double> previous = LatticePosition(base, step, moves - 1);
        return Probe{stop(*x, *previous), x};
    };
    std::int64_t before = 0;  // known not to be over
    std::int64_t after = 1;
    Probe found = probe(after);
    while (!found.over) {
        if (after > (std::int64_t{1} << 61)) return false;
        before = after;
        after *= 2;
        found = probe(after);
    }
    while (after - before > 1) {
        const std::int64_t middle = before + (after - before) / 2;
        const Probe between = probe(middle);
        if (between.over) {
            after = middle;
            found = between;
        } else {
            before = middle;
        }
    }
    if (!found.x) return false;
    walk.JumpTo(*found.x);
    return true;
}

}  // namespace ferrolyt
