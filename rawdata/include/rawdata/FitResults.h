// What a fit of the catalogue's distributions to measured data leaves behind: the tightness of
// every type, their ranking, their parameter descriptions and the rows of the table of
// characteristics.
#pragma once

#include <array>
#include <string>

#include "rawdata/CharTableRows.h"
#include "rawdata/MaximumLikelihood.h"

namespace ferrolyt {

// Every type of the catalogue has a place in the results, by its index 0..23.
inline constexpr int kFitTypeCount = 24;
inline constexpr int kWeibullTypeIndex = 9;

struct FitResults {
    // The type names in catalogue order.
    std::array<std::string, kFitTypeCount> names;
    // By ranked position (before the ranking by type index): the tightness, 0 for a type that
    // was not accepted, in descending order once ranked ...
    std::array<double, kFitTypeCount> tightness{};
    // ... the type index at that position ...
    std::array<int, kFitTypeCount> order{};
    // ... and the type's parameter description without its closing ")" (empty for the types
    // that have none).
    std::array<std::string, kFitTypeCount> descriptors;
    // Row 0 the raw data, rows 1..fitCount the accepted types in the order they were tried.
    std::array<CharTableRow, kFitTypeCount> table;
    // The type index shown in each table row 1..fitCount.
    std::array<int, kFitTypeCount> tableTypes{};
    int fitCount = 0;   // accepted types
    int keptCount = 0;  // types offered for choice: the first keptCount ranked positions
    // The Weibull shape of the largest tightness in the scan of shapes; the Weibull histograms
    // use it.
    double weibullShape = 0.0;
    // The maximum-likelihood fit of every type to the values inside the histogram's bounds, by
    // type index.
    LikelihoodFits likelihood;
};

// The ranked position of a type, or -1 when it is not among the first `keptCount`.
int KeptPositionOfType(const FitResults& results, int type);

}  // namespace ferrolyt
