// Preparing a distribution for one histogram: estimates in fitting mode, then conditions and
// constants, then the type's range rule.
#include "DistributionRangeRules.h"
#include "distributions/DistributionCatalogue.h"

namespace ferrolyt {

// Builds a complete distribution from a request, or reports the first step that failed. Parameters
// come from the request or, in fitting mode, from the data; MakeShape turns them into a shape, and
// ApplyRangeRule then sets step, epsilon and range. The order matters: the range rule evaluates
// the density, which needs the finished shape. On error the returned distribution is only partly
// filled.
Preparation PrepareType(const PreparationRequest& request) {
    Preparation preparation;
    PreparedDistribution& distribution = preparation.distribution;
    distribution.shape.type = request.type;
    distribution.epsilon = request.epsilon;

    DistributionParameters parameters = request.parameters;
    if (request.fitting) {
        const FittingStatistics& data = *request.fitting;
        // Set before the range rule runs, because several types keep the data's span when its ends
        // are already negligible.
        distribution.range = {data.minimum, data.maximum};
        EstimateOutcome estimate = EstimateFittingParameters(request.type, data);
        if (!estimate.ok()) {
            preparation.error = std::move(estimate.error);
            return preparation;
        }
        parameters = estimate.parameters;
        distribution.parameterTexts = FittedParameterTexts(request.type, parameters);
        distribution.descriptor = ParameterDescriptor(request.type, distribution.parameterTexts);
    } else if (request.type == DistributionType::HalfLogistic) {
        // Half-Logistic describes its δ in every mode, not only when fitted.
        distribution.descriptor =
            ParameterDescriptor(request.type, FittedParameterTexts(request.type, parameters));
    }

    ShapeOutcome shape = MakeShape(request.type, parameters);
    distribution.shape = shape.shape;
    if (!shape.ok()) {
        preparation.error = std::move(shape.error);
        return preparation;
    }
    preparation.error = ApplyRangeRule(request, distribution);
    return preparation;
}

// The five types that live on x >= 0 give 0 whatever fixedMin is, so both -5 and 3 become 0 for
// Weibull; other types return fixedMin itself.
double FixedRangeSkipBound(DistributionType type, double fixedMin) {
    switch (type) {
        case DistributionType::Weibull:
        case DistributionType::Rayleigh:
        case DistributionType::Levy:
        case DistributionType::Gamma:
        case DistributionType::ChiSquared:
            return 0.0;
        default:
            return fixedMin;
    }
}

}  // namespace ferrolyt
