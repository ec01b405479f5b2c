#pragma once

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <vector>

namespace ferrolyt::refined {

// How the first inspection places the states one initial state reaches onto the grid of states:
// the positions of the counts of Nn, their masses level by level of ad, and the masses split
// between the grid nodes around them.

// The positions start + c·step of the counts c of Nn from one initial state.
struct CountPositions {
    double start;
    double step;

    double At(std::size_t c) const { return start + static_cast<double>(c) * step; }
    // The first count in [from, end) whose position is at or past `level`, or `end`.
    std::size_t FirstAtOrPast(double level, std::size_t from, std::size_t end) const {
        std::size_t c = from;
        if (step > 0) {
            const double guess = std::ceil((level - start) / step);
            c = static_cast<std::size_t>(
                std::clamp(guess, static_cast<double>(from), static_cast<double>(end)));
            while (c > from && At(c - 1) >= level) --c;
        }
        while (c < end && At(c) < level) ++c;
        return c;
    }
};

// target[i] = factor·source[i]·chance, i < count (in that order of multiplication).
void ScaleInto(double* __restrict__ target, const double* __restrict__ source, std::size_t count,
               double factor, double chance);

// Places masses[i] at grid position first + i·perStep, each split between the two nodes around
// it; a position below the grid goes to its first node, one at or past its last node to that one.
// With `perNode` positions to a node (perStep = 1/perNode) every perNode-th mass falls the same
// way between its two nodes, one node further on each time: those are added as two runs, instead
// of mass after mass onto the same two nodes.
void DepositRun(std::vector<double>& grid, const std::vector<double>& masses, double first,
                double perStep, std::size_t perNode);

}  // namespace ferrolyt::refined
