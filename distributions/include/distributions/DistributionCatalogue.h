// The catalogue of the 24 parametric distributions, as the histogram generator uses it.
//
// One histogram, step by step:
//
//   PreparationRequest request;
//   request.type = type; request.parameters = {p1, p2, p3, p4}; request.epsilon = epsilon;
//   request.fitting = statistics;      // only when fitting to measured data
//   request.fixedRange = {Fmin, Fmax};  // only when the raw-data window fixes the range
//   Preparation prepared = PrepareType(request);
//   if (!prepared.ok()) { ... failure; prepared.error says why, nobody is shown a message ... }
//   const PreparedDistribution& d = prepared.distribution;
//   width = (d.range.max - d.range.min) / N;
//   v[i] = d.shape.Density(d.range.min + (i - 0.5) * width), i = 1..N
//   (with a fixed range, midpoints below FixedRangeSkipBound(type, Fmin) stay 0)
//   in fitting mode: write d.parameterTexts into the parameter fields, keep d.descriptor.
//
// Densities never raise a floating-point fault. PrepareType raises none for parameters of any
// sensible size either; parameters near the limits of a double (σ = 1E300, say) can still
// overflow in a step width or a walk, so the generator keeps its own fault guard around it.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "distributions/DistributionDensity.h"
#include "distributions/DistributionFitting.h"
#include "distributions/DistributionSearch.h"
#include "distributions/DistributionTypes.h"

namespace ferrolyt {

struct PreparationRequest {
    DistributionType type = DistributionType::Normal;
    // Ignored in fitting mode, where the parameters are estimated from `fitting`.
    DistributionParameters parameters;
    // The fraction of the peak density below which the density counts as negligible (the
    // window's "Eps pro Min f(x)"); some types scale it before their search.
    double epsilon = 1e-7;
    // Fitting mode: the statistics of the measured data. The range starts as [Dmin, Dmax].
    std::optional<FittingStatistics> fitting;
    // A range fixed by the caller replaces whatever a search or walk would find (no search runs,
    // so none of the failures of a search can happen). Raised-cosine, Uniform and Triangular keep
    // their own support.
    std::optional<ValueRange> fixedRange;
};

struct PreparedDistribution {
    // Type, parameters (the estimated ones in fitting mode) and constants: what Density needs.
    DistributionShape shape;
    double step = 0.1;     // h, the step of the searches
    double epsilon = 0.0;  // ε after the type's scaling (Cauchy ×10, Weibull ×0.01, ...)
    ValueRange range;      // [Xmin, Xmax], the outer edges of the histogram
    // Fitting mode: the texts the parameter fields receive (FittedParameterTexts).
    std::vector<std::string> parameterTexts;
    // Fitting mode, and Half-Logistic always: the parameter description (ParameterDescriptor).
    std::optional<std::string> descriptor;
};

struct Preparation {
    PreparedDistribution distribution;
    std::optional<PreparationError> error;

    bool ok() const { return !error.has_value(); }
};

// Everything a histogram of `request.type` needs before its densities are tabulated: in fitting
// mode the estimates and their texts, then the conditions, the constants, the step h, the scaled
// ε and the range, by the type's rule (a relative or absolute search from a start point, a walk
// of its own, or its fixed support), with the further rules of fitting mode (keeping
// [Dmin, Dmax], widening the range towards the data, refusing the data).
Preparation PrepareType(const PreparationRequest& request);

// With a fixed range, intervals whose midpoint lies below this bound stay empty: Fmin, except for
// Weibull, Rayleigh, Lévy, Gama and X2, whose densities are tabulated from 0 up.
double FixedRangeSkipBound(DistributionType type, double fixedMin);

}  // namespace ferrolyt
