/*
 * Builds the curves for drawing a fit over the data histogram: the data as a step outline, the
 * fitted histogram as points and the likelihood fit as a sampled density. All three are brought to
 * the same scale, probability per data class, so that their heights can be compared.
 */
#include "rawdata/FitOverlay.h"

#include <numeric>

namespace ferrolyt {

FitOverlay MakeFitOverlay(std::span<const double> dataProbabilities, double dataFirstClass,
                          double dataLastClass, std::span<const double> fittedProbabilities,
                          double fittedFirstClass, double fittedLastClass,
                          const LikelihoodFit& likelihood, int samples) {
    FitOverlay overlay;
    const std::size_t n = dataProbabilities.size();
    const double dataTotal =
        std::accumulate(dataProbabilities.begin(), dataProbabilities.end(), 0.0);
    // One class gives no width. The negated comparisons also turn away NaN.
    if (n < 2 || !(dataTotal > 0) || !(dataLastClass > dataFirstClass)) return overlay;
    // The first and last class values are centres: 5 classes from 10 to 18 are 2 wide and span 9
    // to 19.
    const double width = (dataLastClass - dataFirstClass) / static_cast<double>(n - 1);
    overlay.lowerEdge = dataFirstClass - width / 2;
    overlay.upperEdge = dataLastClass + width / 2;
    overlay.dataSteps.push_back({overlay.lowerEdge, 0.0});
    for (std::size_t i = 0; i < n; ++i) {
        const double p = dataProbabilities[i] / dataTotal;
        const double left = overlay.lowerEdge + static_cast<double>(i) * width;
        overlay.dataSteps.push_back({left, p});
        overlay.dataSteps.push_back({left + width, p});
    }
    overlay.dataSteps.push_back({overlay.upperEdge, 0.0});

    const std::size_t m = fittedProbabilities.size();
    const double fittedTotal =
        std::accumulate(fittedProbabilities.begin(), fittedProbabilities.end(), 0.0);
    if (m >= 2 && fittedTotal > 0 && fittedLastClass > fittedFirstClass) {
        const double fittedWidth =
            (fittedLastClass - fittedFirstClass) / static_cast<double>(m - 1);
        // Converts to probability per data class: with data classes 2 wide, fitted classes 1 wide
        // and a fitted total of 1, each fitted probability is doubled.
        const double scale = width / fittedWidth / fittedTotal;
        for (std::size_t j = 0; j < m; ++j) {
            overlay.fitted.push_back({fittedFirstClass + static_cast<double>(j) * fittedWidth,
                                      fittedProbabilities[j] * scale});
        }
    }
    if (likelihood.defined && samples >= 2) {
        // One step fewer than samples, so the curve reaches both edges.
        const double step = (overlay.upperEdge - overlay.lowerEdge) / (samples - 1);
        for (int k = 0; k < samples; ++k) {
            const double x = overlay.lowerEdge + k * step;
            overlay.likelihood.push_back({x, LikelihoodDensity(likelihood, x) * width});
        }
    }
    return overlay;
}

}  // namespace ferrolyt
