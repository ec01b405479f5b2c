// The histogram of a parametric distribution: N equal intervals over the range where the density
// is not negligible, the density at each midpoint normalised into probabilities, the negligible
// ones dropped, and the count scale Total.
//
// Three layers, from the bare computation to the main window's use:
//   GenerateParametricHistogram  fills any Histogram and shows nothing: what the fitting of
//                                measured data builds on when it wants no message at all;
//   VypParaRoz                   the generator as the program runs it: writes WorkHist (and the
//                                Total of SourceHist) and shows the error box of a caught
//                                arithmetic fault, prefixed with the distribution's name;
//   BuildParametricHistogram     for the input quantities: checks N, runs VypParaRoz as an
//                                engine step and trims the empty end intervals.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "distributions/DistributionCatalogue.h"
#include "model/ArithmeticFaults.h"
#include "model/Histogram.h"
#include "texts/Language.h"

namespace ferrolyt {

class Project;

struct ParametricHistogramRequest {
    DistributionType type = DistributionType::Normal;
    // p1..p4; ignored in fitting mode, where the estimates from `fitting` take their place.
    DistributionParameters parameters;
    int intervalCount = 32;  // N, 1..kHistogramCapacity (the callers keep it within 3..256)
    // The calling window's ε: densities below ε times the peak count as negligible.
    double epsilon = 1e-7;
    // Fitting mode: the statistics of the measured data.
    std::optional<FittingStatistics> fitting;
    // The raw-data window's own range [Fmin, Fmax]; midpoints below Fmin stay empty (from 0 for
    // the types that live on x >= 0).
    std::optional<ValueRange> fixedRange;
};

struct ParametricHistogramOutcome {
    // A histogram was built. False for failed conditions, a refused fit, an empty range or
    // tabulation, and whenever an arithmetic fault was caught.
    bool success = false;
    // The fault caught while the distribution was prepared or tabulated; VypParaRoz has shown its
    // message then. Never None when it was caught, whatever else happened.
    ArithmeticFault fault = ArithmeticFault::None;
    // Why the preparation refused the distribution (no message is shown for it;
    // PreparationErrorMessage words it for a caller that wants to).
    std::optional<PreparationError> preparationError;
    // Fitting mode: the texts of the estimated parameters and the parameter description
    // (Half-Logistic describes itself in every mode).
    std::vector<std::string> parameterTexts;
    std::optional<std::string> descriptor;
};

// Builds the histogram of `request` into `histogram` in the working convention: Min and Max are
// the outer edges Xmin and Xmax, dx = (Xmax - Xmin)/N, Range = Xmax - Xmin, Total in extended
// precision. All 256 probabilities are cleared first, so a failed preparation leaves zeros. The
// end intervals are not trimmed. Shows nothing and never throws: a fault of the preparation or the
// tabulation is caught, returned in `fault`, and leaves the caller's floating-point flags as they
// were.
ParametricHistogramOutcome GenerateParametricHistogram(const ParametricHistogramRequest& request,
                                                       Histogram& histogram);

// What the error box of a caught fault says: message 211, the distribution's name, two line
// breaks and seven blanks, then the fault's own message (101..106).
std::string ParametricFaultMessage(const Language& language, DistributionType type,
                                   ArithmeticFault fault);

// VypParaRoz: GenerateParametricHistogram into the project's WorkHist; on success its Total also
// goes, as a double, into the Total of SourceHist. A caught fault is shown in an error box (title
// message 3) and the run is a failure; failed conditions stay silent.
ParametricHistogramOutcome VypParaRoz(Project& project, const ParametricHistogramRequest& request);

// The histogram of an input quantity, into WorkHist. N outside 3..256: error box 88 + "256" + " :"
// and nothing else changes. Otherwise ProcName becomes message 78 and VypParaRoz runs as an engine
// step (a fault escaping it is reported by the arithmetic-error routine and stops the run); after
// a success the zero end intervals are trimmed, which can reduce N. True on success.
bool BuildParametricHistogram(Project& project, DistributionType type,
                              const DistributionParameters& parameters, int intervalCount,
                              double epsilon);

}  // namespace ferrolyt
