// The loads of the joint model at their effects, alone or gathered with the material factor.
#include "RefinedEffectGrid.h"

#include <algorithm>
#include <cmath>

namespace ferrolyt::refined {
namespace {

// Steps per standard deviation of ln(effect). The split between two grid effects is linear in
// ln(effect), while the probability of failing soon after an inspection rises steeply with the
// effect. On the first start with C of CoV 0.35 and B of CoV 0.1, inspected in years 22, 33 and
// 47, sixteen steps keep every p(F) of 1 % or more in the three blocks within 0.15 % of eighty
// steps, at a fifth of the work; fewer steps move them by more than the sampling error of
// the reference.
constexpr double kStepsPerDeviation = 16.0;

}  // namespace

double EffectGridStep(const DiscreteQuantity& load, const std::vector<double>& effect,
                      double deviation) {
    double sum = 0.0;
    double mean = 0.0;
    for (std::size_t l = 0; l < effect.size(); ++l) {
        sum += load.weights[l];
        mean += load.weights[l] * std::log(effect[l]);
    }
    mean /= sum;
    double variance = 0.0;
    for (std::size_t l = 0; l < effect.size(); ++l) {
        const double d = std::log(effect[l]) - mean;
        variance += load.weights[l] * d * d;
    }
    return std::sqrt(variance / sum + deviation * deviation) / kStepsPerDeviation;
}

std::vector<EffectiveLoad> LoadsAtTheirEffects(const DiscreteQuantity& load,
                                               const std::vector<double>& effect) {
    std::vector<EffectiveLoad> loads(load.values.size());
    for (std::size_t l = 0; l < loads.size(); ++l) {
        loads[l].effect = effect[l];
        loads[l].weight = load.weights[l];
        loads[l].loadShares = {{l, 1.0}};
    }
    return loads;
}

std::vector<EffectiveLoad> LoadsOnEffectGrid(const DiscreteQuantity& load,
                                             const std::vector<double>& effect,
                                             const std::vector<MaterialFactorNode>& nodes,
                                             double step) {
    double lowest = HUGE_VAL;
    double highest = -HUGE_VAL;
    for (std::size_t l = 0; l < load.values.size(); ++l) {
        if (load.weights[l] == 0) continue;
        for (const MaterialFactorNode& node : nodes) {
            const double u = std::log(effect[l] * node.factor);
            lowest = std::min(lowest, u);
            highest = std::max(highest, u);
        }
    }
    if (!(highest >= lowest)) return {};
    const auto count = static_cast<std::size_t>(std::floor((highest - lowest) / step)) + 2;
    // weightOf[k·loads + l]: the probability of load l split to grid effect k.
    const std::size_t loadCount = load.values.size();
    std::vector<double> weightOf(count * loadCount, 0.0);
    for (std::size_t l = 0; l < loadCount; ++l) {
        if (load.weights[l] == 0) continue;
        for (const MaterialFactorNode& node : nodes) {
            const double w = load.weights[l] * node.weight;
            if (w == 0) continue;
            const double at = (std::log(effect[l] * node.factor) - lowest) / step;
            const auto k = std::min(static_cast<std::size_t>(std::max(at, 0.0)), count - 2);
            const double share = std::clamp(at - static_cast<double>(k), 0.0, 1.0);
            weightOf[k * loadCount + l] += w * (1.0 - share);
            weightOf[(k + 1) * loadCount + l] += w * share;
        }
    }
    std::vector<EffectiveLoad> loads;
    for (std::size_t k = 0; k < count; ++k) {
        EffectiveLoad grid;
        for (std::size_t l = 0; l < loadCount; ++l) grid.weight += weightOf[k * loadCount + l];
        if (!(grid.weight > 0)) continue;
        grid.effect = std::exp(lowest + static_cast<double>(k) * step);
        for (std::size_t l = 0; l < loadCount; ++l) {
            const double w = weightOf[k * loadCount + l];
            if (w > 0) grid.loadShares.emplace_back(l, w / grid.weight);
        }
        loads.push_back(std::move(grid));
    }
    return loads;
}

}  // namespace ferrolyt::refined
