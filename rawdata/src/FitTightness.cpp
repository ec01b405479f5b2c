#include "rawdata/FitTightness.h"

#include <utility>

#include "tessalib/tessalib.hpp"

namespace ferrolyt {
namespace {

constexpr double kLowestAcceptedTightness = 0.0001;

// Moves position `from` to position `to` (to < from), shifting the positions between one place
// on. Shifting rather than swapping keeps the positions it passes over in their order.
template <class T>
void MoveForward(std::array<T, kFitTypeCount>& items, int from, int to) {
    T moved = std::move(items[static_cast<std::size_t>(from)]);
    for (int i = from; i > to; --i) {
        items[static_cast<std::size_t>(i)] = std::move(items[static_cast<std::size_t>(i - 1)]);
    }
    items[static_cast<std::size_t>(to)] = std::move(moved);
}

}  // namespace

TightnessReference DataTightnessReference(std::span<const double> dataHist, int n) {
    TightnessReference reference;
    reference.meanProbability = tessalib::PrumerY(dataHist, n);
    const double deviation = tessalib::RozptylY(dataHist, reference.meanProbability, n);
    reference.weightedDeviationSquared = deviation * deviation;
    return reference;
}

double Tightness(std::span<const double> fitted, std::span<const double> dataHist, int n,
                 const TightnessReference& reference) {
    if (reference.weightedDeviationSquared == 0) return 0.0;
    return tessalib::VypocetCharTesnosti(fitted, dataHist, reference.weightedDeviationSquared, n);
}

bool IsAcceptedTightness(double tightness) {
    return tightness > kLowestAcceptedTightness && tightness <= 1.0;
}

bool RankByTightness(FitResults& results) {
    // A selection of the largest remaining value for each position; a later position takes the
    // place only with a strictly larger value.
    for (int i = 0; i + 1 < kFitTypeCount; ++i) {
        int largest = i;
        for (int j = i + 1; j < kFitTypeCount; ++j) {
            if (results.tightness[static_cast<std::size_t>(j)] >
                results.tightness[static_cast<std::size_t>(largest)]) {
                largest = j;
            }
        }
        if (largest == i) continue;
        MoveForward(results.tightness, largest, i);
        MoveForward(results.order, largest, i);
        MoveForward(results.descriptors, largest, i);
    }
    double sum = 0.0;
    for (double t : results.tightness) sum += t;
    return sum != 0.0;
}

}  // namespace ferrolyt
