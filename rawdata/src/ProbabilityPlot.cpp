#include "rawdata/ProbabilityPlot.h"

#include <algorithm>
#include <numeric>

namespace ferrolyt {

std::vector<QuantilePoint> ProbabilityPlotPoints(std::span<const double> sortedValues,
                                                 std::span<const double> probabilities,
                                                 double firstClass, double lastClass,
                                                 int maxPoints) {
    std::vector<QuantilePoint> points;
    const std::size_t classes = probabilities.size();
    const double total = std::accumulate(probabilities.begin(), probabilities.end(), 0.0);
    if (sortedValues.empty() || classes < 2 || !(total > 0) || maxPoints < 1) return points;
    const double dx = (lastClass - firstClass) / static_cast<double>(classes - 1);
    if (!(dx > 0)) return points;
    const double lowerEdge = firstClass - dx / 2;
    // The distribution function at the class edges.
    std::vector<double> below(classes + 1, 0.0);
    for (std::size_t k = 0; k < classes; ++k) below[k + 1] = below[k] + probabilities[k] / total;
    const auto cdf = [&](double x) {
        const double at = (x - lowerEdge) / dx;
        if (at <= 0) return 0.0;
        if (at >= static_cast<double>(classes)) return 1.0;
        const auto k = static_cast<std::size_t>(at);
        return below[k] + (at - static_cast<double>(k)) * (below[k + 1] - below[k]);
    };
    const std::size_t n = sortedValues.size();
    const std::size_t shown = std::min(n, static_cast<std::size_t>(maxPoints));
    points.reserve(shown);
    for (std::size_t i = 0; i < shown; ++i) {
        const std::size_t j = shown == 1 ? 0 : (i * (n - 1) + (shown - 1) / 2) / (shown - 1);
        points.push_back(
            {cdf(sortedValues[j]), (static_cast<double>(j) + 0.5) / static_cast<double>(n)});
    }
    return points;
}

}  // namespace ferrolyt
