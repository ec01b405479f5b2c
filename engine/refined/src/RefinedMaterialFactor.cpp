// The quadrature over the lognormal factor of the material constant and the model uncertainty.
#include "RefinedMaterialFactor.h"

#include <algorithm>
#include <cmath>

namespace ferrolyt::refined {
namespace {

constexpr double kNodesPerDeviation = 4.0;
constexpr double kDeviationsEachSide = 6.0;

}  // namespace

// log1p keeps the precision of a small CoV, where 1 + CoV² would round away its digits.
double MaterialFactorDeviation(double materialConstantCoV, double modelFactorCoV, double exponent) {
    const double varianceC = std::log1p(materialConstantCoV * materialConstantCoV);
    const double varianceB = std::log1p(modelFactorCoV * modelFactorCoV);
    const double variance = varianceC + exponent * exponent * varianceB;
    return variance > 0 ? std::sqrt(variance) : 0.0;
}

std::vector<MaterialFactorNode> MaterialFactorNodes(double materialConstantCoV,
                                                    double modelFactorCoV, double exponent,
                                                    double coarsening) {
    const double deviation = MaterialFactorDeviation(materialConstantCoV, modelFactorCoV, exponent);
    // A zero deviation would put all the nodes at the same factor, so one default node stands for
    // them.
    if (!(deviation > 0)) return {MaterialFactorNode{}};
    const double varianceC = std::log1p(materialConstantCoV * materialConstantCoV);
    const double varianceB = std::log1p(modelFactorCoV * modelFactorCoV);
    // The exponent enters here once but squared in the variance, so the mean of Z is exp(m(m −
    // 1)·σ_B²/2), not 1, when B is spread and m is above 1.
    const double mean = -varianceC / 2 - exponent * varianceB / 2;
    // A coarsening below 1 counts as 1: it never refines the spacing.
    const double perDeviation = kNodesPerDeviation / std::max(coarsening, 1.0);
    // Rounding up keeps the full reach: coarsening 1 gives side 24 and 49 nodes, coarsening 5
    // gives 4.8, so 5, reaching 6.25 deviations.
    const int side = static_cast<int>(std::ceil(perDeviation * kDeviationsEachSide));
    std::vector<MaterialFactorNode> nodes;
    nodes.reserve(static_cast<std::size_t>(2 * side + 1));
    double sum = 0.0;
    for (int q = -side; q <= side; ++q) {
        const double x = q / perDeviation;
        MaterialFactorNode node;
        node.factor = std::exp(mean + deviation * x);
        // The density's constant is left out because the division by the sum cancels it.
        node.weight = std::exp(-x * x / 2);
        sum += node.weight;
        nodes.push_back(node);
    }
    for (MaterialFactorNode& node : nodes) node.weight /= sum;
    return nodes;
}

}  // namespace ferrolyt::refined
