// The first inspection's placing of states onto the grid.
#include "RefinedGridDeposit.h"

#include <algorithm>

namespace ferrolyt::refined {
namespace {

// target[j] += factor·source[j·stride], j < count: the targets are all different, so no addition
// waits for the one before.
void AddStrided(double* __restrict__ target, const double* __restrict__ source, std::size_t stride,
                std::size_t count, double factor) {
    for (std::size_t j = 0; j < count; ++j) target[j] += factor * source[j * stride];
}

}  // namespace

void ScaleInto(double* __restrict__ target, const double* __restrict__ source, std::size_t count,
               double factor, double chance) {
    for (std::size_t i = 0; i < count; ++i) target[i] = factor * source[i] * chance;
}

// Adds to what the grid already holds, so several runs can share one grid. The grid needs at least
// one node, since masses past the end go to its last one.
void DepositRun(std::vector<double>& grid, const std::vector<double>& masses, double first,
                double perStep, std::size_t perNode) {
    const auto deposit = [&grid](double node, double mass) {
        node = std::max(node, 0.0);
        const auto lower = static_cast<std::size_t>(node);
        if (lower + 1 >= grid.size()) {
            grid.back() += mass;
            return;
        }
        // A mass of 4 at 2.25 gives 3 to node 2 and 1 to node 3, which keeps both total and mean.
        const double share = node - static_cast<double>(lower);
        grid[lower] += mass * (1.0 - share);
        grid[lower + 1] += mass * share;
    };
    // No whole number of positions fits a node, so the shares differ from mass to mass and each is
    // placed singly.
    if (perNode == 0) {
        for (std::size_t i = 0; i < masses.size(); ++i) {
            deposit(first + static_cast<double>(i) * perStep, masses[i]);
        }
        return;
    }
    for (std::size_t phase = 0; phase < perNode && phase < masses.size(); ++phase) {
        const double start = first + static_cast<double>(phase) * perStep;
        // Rounded up: of 10 masses with 4 per node, phase 1 takes the three at 1, 5 and 9, phase 2
        // the two at 2 and 6.
        const std::size_t count = (masses.size() - phase + perNode - 1) / perNode;
        const double* source = masses.data() + phase;
        std::size_t j = 0;
        // Positions below the grid go through deposit, which clamps them to node 0; a negative
        // value must not reach the conversion to an unsigned index below.
        for (; j < count && start + static_cast<double>(j) < 0; ++j) {
            deposit(start + static_cast<double>(j), source[j * perNode]);
        }
        if (j == count) continue;
        const double node = start + static_cast<double>(j);
        const auto lower = static_cast<std::size_t>(node);
        // Holds for the rest of this phase, whose positions lie exactly one node apart.
        const double share = node - static_cast<double>(lower);
        // Counts the masses with both nodes on the grid: with 6 nodes and lower at 3, at most two,
        // on nodes 3–4 and 4–5.
        const std::size_t inside =
            lower + 1 < grid.size() ? std::min(count - j, grid.size() - 1 - lower) : 0;
        AddStrided(grid.data() + lower, source + j * perNode, perNode, inside, 1.0 - share);
        AddStrided(grid.data() + lower + 1, source + j * perNode, perNode, inside, share);
        // What remains lies at or past the last node, which takes it whole, as deposit would do.
        for (j += inside; j < count; ++j) grid.back() += source[j * perNode];
    }
}

}  // namespace ferrolyt::refined
