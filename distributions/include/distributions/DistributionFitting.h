// Fitting a distribution to measured data: parameter estimates from the data's statistics, the
// texts of the estimated parameters, and the parameter description shown with a fitted histogram.
#pragma once

#include <optional>
#include <span>
#include <string>
#include <vector>

#include "distributions/DistributionTypes.h"

namespace ferrolyt {

// What the raw-data analysis knows about the measured values.
struct FittingStatistics {
    double mean = 0.0;               // m
    double standardDeviation = 0.0;  // s
    double skewness = 0.0;           // g
    double minimum = 0.0;            // Dmin, the first class value
    double maximum = 0.0;            // Dmax, the last class value
    double median = 0.0;             // Dmed
    double mode = 0.0;               // Dmod
    double weibullShape = 0.0;       // kW, the shape chosen by the Weibull scan of the fit
};

// Cauchy, Lévy, Pareto, Uniform and Triangular have no estimates and cannot be fitted.
bool IsFittable(DistributionType type);

struct EstimateOutcome {
    DistributionParameters parameters;
    std::optional<PreparationError> error;

    bool ok() const { return !error.has_value(); }
};

// The parameters of `type` estimated from the data (Normal: μ = m, σ = s; Weibull: k = kW,
// λ = m/Γ(1 + 1/kW); ...). Parameters without an estimate keep p1 = m and p2 = s. Fails with
// NotFittable for the five types above, and with FitRefused where the type's rule refuses the
// data (Gumbel's median side, Studentovo's n - 1 <= 0, Snedecorovo's n1 <= 0, Beta_obecné's
// degenerate data) or where an estimate would divide by zero. The conditions of the parameters
// themselves are checked later, by MakeShape.
EstimateOutcome EstimateFittingParameters(DistributionType type, const FittingStatistics& data);

// The text an estimated parameter is written back as: fixed point with 5 decimals and a decimal
// point whatever the locale («12.34568», «-0.50000»).
std::string FittedParameterText(double value);

// The texts of the first ParameterNames(type).size() parameters, by FittedParameterText.
std::vector<std::string> FittedParameterTexts(DistributionType type,
                                              const DistributionParameters& parameters);

// The parameter description of a fitted histogram, from the texts of its parameters (in p1..p4
// order): «Mi=12.00000,Sigma=2.00000)», «k=2.50000, Lambda=3.10000)», ... Each ends with ")"; the
// raw-data window keeps the part before it. Nothing for Laplace and for the types that cannot be
// fitted.
std::optional<std::string> ParameterDescriptor(DistributionType type,
                                               std::span<const std::string> parameterTexts);

}  // namespace ferrolyt
