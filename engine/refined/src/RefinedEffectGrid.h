#pragma once

#include <cstddef>
#include <utility>
#include <vector>

#include "RefinedMaterialFactor.h"
#include "engine/refined/RefinedModel.h"

namespace ferrolyt::refined {

// The structures of one effect C·(B·ΔS)^m in the joint model: their probability, and the load
// values they carry with their shares (summing to 1), which give the critical sizes of the
// structures: the load enters the stress range and the critical size alike.
struct EffectiveLoad {
    double effect = 0.0;
    double weight = 0.0;
    std::vector<std::pair<std::size_t, double>> loadShares;  // index of the load value, share
};

// Each load value on its own at its effect, for exact C and B.
std::vector<EffectiveLoad> LoadsAtTheirEffects(const DiscreteQuantity& load,
                                               const std::vector<double>& effect);

// The loads with the material factor: every load value at every node of Z has the effect
// effect[l]·Z. Followed one by one, they would multiply the work of the inspections by the node
// count, so they are gathered on a grid equally spaced in ln(effect), `step` apart: each pair is
// split between the two grid effects around it with shares that keep its mean ln(effect), which
// widens the spread of ln(effect) by at most step²/4 (a variance), and a grid effect carries the
// load values of every pair split to it. Grid effects that receive nothing are left out.
std::vector<EffectiveLoad> LoadsOnEffectGrid(const DiscreteQuantity& load,
                                             const std::vector<double>& effect,
                                             const std::vector<MaterialFactorNode>& nodes,
                                             double step);

// The grid step of ln(effect) for the loads with a material factor whose ln Z has `deviation`: a
// fixed share of the whole spread of ln(effect), the loads' and Z's together, so that the widening
// above stays a fixed small share of it and the grid a bounded number of steps long.
double EffectGridStep(const DiscreteQuantity& load, const std::vector<double>& effect,
                      double deviation);

}  // namespace ferrolyt::refined
