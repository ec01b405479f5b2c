// Parameter estimates of fitting mode and the parameter descriptions of fitted histograms.
#include "distributions/DistributionFitting.h"

#include <charconv>
#include <cmath>
#include <numbers>

#include "SaturatingArithmetic.h"
#include "distributions/SpecialFunctions.h"

namespace ferrolyt {
namespace {

using saturating::Real;
using saturating::ToDouble;

// Derives distribution parameters from the statistics of measured data and renders them as text.
// EstimateFittingParameters puts in the mean and standard deviation, then Estimate overwrites what
// the type defines differently or refuses the data. FittedParameterTexts formats the result in p1
// to p4 order, and ParameterDescriptor puts those strings, by position, into the type's
// description. Most estimates invert the textbook formulas for mean and variance.
constexpr Real kPi = std::numbers::pi_v<long double>;
// Variance of the raised-cosine density with s = 1: 1/3 - 2/π².
constexpr Real kRaisedCosineVariance = 0.13069096604865779046L;

// The rule text states the condition the data had to meet, not what went wrong.
PreparationError Refused(const char* rule) {
    return {PreparationFailure::FitRefused, rule};
}

// The estimates of one type, p1 = m and p2 = s already in place.
std::optional<PreparationError> Estimate(DistributionType type, const FittingStatistics& data,
                                         DistributionParameters& p) {
    const Real m = data.mean;
    const Real s = data.standardDeviation;
    // Widening the minimum first makes the sum run in Real, so two large ends are not added in
    // double.
    const Real middle = (Real{data.minimum} + data.maximum) / 2;
    switch (type) {
        case DistributionType::Normal:
        case DistributionType::LogNormal2P:
            break;
        case DistributionType::Rayleigh:
            p.p1 = data.standardDeviation;
            break;
        case DistributionType::GumbelI:
            // Skewed to the right: its data must have the median in the lower half.
            if (!(data.median <= middle)) return Refused("Median <= (Min + Max)/2");
            break;
        case DistributionType::GumbelII:
            // Written as a negation so that a NaN median is refused as well. With data from 0 to
            // 10 the middle is 5: a median of 7 passes here and fails for GumbelI, while exactly 5
            // passes both.
            if (!(data.median >= middle)) return Refused("Median >= (Min + Max)/2");
            break;
        case DistributionType::RaisedCosine:
            // The variance grows with the square of the scale, so the scale is s / sqrt(0.1307),
            // about 2.766 times the standard deviation.
            p.p2 = ToDouble(std::sqrt(s * s / kRaisedCosineVariance));
            break;
        case DistributionType::FisherTippett:
            p.p2 = ToDouble(std::sqrt(Real{6}) * s / kPi);
            break;
        case DistributionType::Laplace:
            p.p2 = ToDouble(s / std::sqrt(Real{2}));
            break;
        case DistributionType::Logistic:
            p.p2 = ToDouble(std::sqrt(Real{3}) * s / kPi);
            break;
        case DistributionType::Weibull: {
            // Tested before the division 1 / k below.
            if (data.weibullShape == 0) return Refused("k <> 0");
            p.p1 = data.weibullShape;
            // The mean of a Weibull distribution is lambda * Γ(1 + 1/k), solved here for lambda.
            // With k = 2 and mean 10, Γ(1.5) is about 0.8862 and lambda about 11.28.
            const Real gamma = GammaFn(ToDouble(1 + 1 / Real{data.weibullShape}));
            p.p2 = ToDouble(saturating::Quotient(m, gamma));
            break;
        }
        case DistributionType::Student: {
            if (s * s - 1 == 0) return Refused("Sigma <> 1");
            // Inverts the variance n / (n - 2): s² = 1.5 gives n = 3 / 0.5 = 6. A standard
            // deviation above 1 always gives n > 2; one below 1 gives n <= 0, which the next test
            // refuses.
            const Real n = 2 * s * s / (s * s - 1);
            if (n - 1 <= 0) return Refused("n - 1 > 0");
            p.p1 = ToDouble(n);
            break;
        }
        case DistributionType::BetaInZero: {
            const Real v = s * s;
            const Real oneLess = 1 - m;
            const Real denominator = m + oneLess * oneLess * oneLess * oneLess;
            if (denominator == 0 || m == 0) return Refused("Mi <> 0");
            const Real alpha = v * m * m * oneLess / denominator;
            p.p1 = ToDouble(alpha);
            // Scaling by (1 - m) / m keeps p1 / (p1 + p2) equal to the mean: for m = 0.25, p2 is
            // three times p1.
            p.p2 = ToDouble(alpha * oneLess / m);
            break;
        }
        case DistributionType::BetaUniversal: {
            const Real a = data.minimum;
            const Real b = data.maximum;
            if (m == b) return Refused("Mi <> b");
            // r is the ratio p1 / p2 that puts the mean of a beta distribution on [a, b] at m. It
            // is 0 when the mean sits on the minimum.
            const Real r = (a - m) / (m - b);
            if (r == 0) return Refused("r <> 0");
            const Real spread = (r + 1) * (r + 1) * s * s;
            if (spread == 0) return Refused("(r + 1)^2 * Sigma^2 <> 0");
            // Solves the variance for p2, given r. Data from 0 to 10 with mean 5 and standard
            // deviation 2.5 give r = 1 and spread = 4 * 6.25 = 25, so p2 = (100 / 25 - 1) / 2 =
            // 1.5 and p1 = 1.5.
            const Real beta = ((b - a) * (b - a) * r / spread - 1) / (r + 1);
            p.p1 = ToDouble(beta * r);
            p.p2 = ToDouble(beta);
            p.p3 = data.minimum;
            p.p4 = data.maximum;
            break;
        }
        case DistributionType::Gamma:
            if (s == 0 || m == 0) return Refused("Mi <> 0, Sigma <> 0");
            // Mean k * theta and variance k * theta² solved for both: mean 6 and deviation 3 give
            // k = 4 and theta = 1.5.
            p.p1 = ToDouble(m * m / (s * s));
            p.p2 = ToDouble(s * s / m);
            break;
        case DistributionType::Snedecor: {
            if (m - 1 == 0) return Refused("Mi <> 1");
            // Inverts the mean n2 / (n2 - 2): a mean of 1.25 gives n2 = 2.5 / 0.25 = 10.
            const Real n2 = 2 * m / (m - 1);
            const Real denominator = (1 - 2 * n2 * n2) * s * s * (n2 - 2) * (n2 - 4);
            if (denominator == 0) return Refused("n1 > 0");
            const Real n1 = 2 * n2 * n2 / denominator;
            if (n1 <= 0) return Refused("n1 > 0");
            p.p1 = ToDouble(n1);
            p.p2 = ToDouble(n2);
            break;
        }
        case DistributionType::Exponential:
        case DistributionType::ChiSquared:
        case DistributionType::HalfLogistic:
            p.p1 = data.mean;
            break;
        case DistributionType::LogNormal3P:
            p.p3 = data.skewness;
            break;
        case DistributionType::Cauchy:
        case DistributionType::Levy:
        case DistributionType::Pareto:
        case DistributionType::Uniform:
        case DistributionType::Triangular:
            // No rule text here, since no data could make these types fit. IsFittable lists the
            // same types, and the two lists must stay in step.
            return PreparationError{PreparationFailure::NotFittable, {}};
    }
    return std::nullopt;
}

// Copies the pieces into a new string, so the views need to live just until the call returns.
std::string Join(std::initializer_list<std::string_view> pieces) {
    std::string text;
    for (std::string_view piece : pieces) text += piece;
    return text;
}

}  // namespace

bool IsFittable(DistributionType type) {
    switch (type) {
        case DistributionType::Cauchy:
        case DistributionType::Levy:
        case DistributionType::Pareto:
        case DistributionType::Uniform:
        case DistributionType::Triangular:
            return false;
        // A type not listed above counts as fittable, so a new type without an estimate has to be
        // added to the list.
        default:
            return true;
    }
}

EstimateOutcome EstimateFittingParameters(DistributionType type, const FittingStatistics& data) {
    EstimateOutcome outcome;
    outcome.parameters.p1 = data.mean;
    outcome.parameters.p2 = data.standardDeviation;
    // Runs after p1 and p2 are set, because several types keep one or both. Each refusal comes
    // before the type's own writes, so after an error the parameters still hold mean and standard
    // deviation, not an estimate; check ok() first.
    outcome.error = Estimate(type, data, outcome.parameters);
    return outcome;
}

std::string FittedParameterText(double value) {
    // to_chars never uses the locale, so the decimal separator is always a point.
    char buffer[400];
    // The largest double has 309 digits before the point, so with sign, point and five decimals it
    // needs 316 characters. The buffer always suffices and the error code is not checked. to_chars
    // writes no terminator, hence the length from result.ptr.
    const auto result =
        std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::fixed, 5);
    return std::string(buffer, result.ptr);
}

std::vector<std::string> FittedParameterTexts(DistributionType type,
                                              const DistributionParameters& parameters) {
    const double values[] = {parameters.p1, parameters.p2, parameters.p3, parameters.p4};
    std::vector<std::string> texts;
    // The number of names decides how many values are written, so a type may have at most four.
    for (std::size_t i = 0; i < ParameterNames(type).size(); ++i) {
        texts.push_back(FittedParameterText(values[i]));
    }
    return texts;
}

std::optional<std::string> ParameterDescriptor(DistributionType type,
                                               std::span<const std::string> texts) {
    // A missing text becomes an empty piece instead of an access past the end.
    const auto text = [&](std::size_t i) -> std::string_view {
        return i < texts.size() ? std::string_view(texts[i]) : std::string_view();
    };
    switch (type) {
        case DistributionType::Normal:
        case DistributionType::LogNormal2P:
        case DistributionType::GumbelI:
        case DistributionType::GumbelII:
            return Join({"Mi=", text(0), ",Sigma=", text(1), ")"});
        case DistributionType::RaisedCosine:
            return Join({"Mi=", text(0), ",s=", text(1), ")"});
        case DistributionType::FisherTippett:
            return Join({"Mi=", text(0), ",Beta=", text(1), ")"});
        // Spacing differs between types (", s=" here, ",s=" for RaisedCosine), so merging these
        // branches would change the descriptions.
        case DistributionType::Logistic:
            return Join({"Mi=", text(0), ", s=", text(1), ")"});
        case DistributionType::Weibull:
            return Join({"k=", text(0), ", Lambda=", text(1), ")"});
        case DistributionType::Rayleigh:
            return Join({"Sigma=", text(0), ")"});
        case DistributionType::Student:
        case DistributionType::ChiSquared:
            return Join({"n=", text(0), ")"});
        case DistributionType::BetaInZero:
            return Join({"alfa=", text(0), ",beta=", text(1), ")"});
        case DistributionType::BetaUniversal:
            // No comma between beta and a: the description has always read this way.
            return Join({"alfa=", text(0), ",beta=", text(1), "a=", text(2), ",b=", text(3), ")"});
        case DistributionType::Gamma:
            return Join({"k=", text(0), ",theta=", text(1), ")"});
        case DistributionType::Snedecor:
            return Join({"n1=", text(0), ",n2=", text(1), ")"});
        case DistributionType::Exponential:
            return Join({"delta=", text(0), ")"});
        case DistributionType::HalfLogistic:
            return Join({"Delta=", text(0), ")"});
        case DistributionType::LogNormal3P:
            return Join({"Mi=", text(0), ",Sigma=", text(1), ",Skewness=", text(2), ")"});
        // Laplace can be fitted but has no description, so nullopt does not mean that fitting
        // failed.
        case DistributionType::Laplace:
        case DistributionType::Cauchy:
        case DistributionType::Levy:
        case DistributionType::Pareto:
        case DistributionType::Uniform:
        case DistributionType::Triangular:
            break;
    }
    return std::nullopt;
}

}  // namespace ferrolyt
