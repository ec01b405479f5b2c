// Maximum-likelihood fits of the catalogue's types to the raw values themselves (not to their
// classes), with the measures a reviewer asks for: the log-likelihood, AIC and BIC, the
// Kolmogorov-Smirnov statistic with its p-value and the Anderson-Darling statistic.
//
// Each type is fitted in the textbook parametrisation of its family, with the bounds its support
// and shape limits impose:
//   Normal (Mi, Sigma); LogNormal_2P (Mi, Sigma of ln x, threshold 0); Gumbelovo_I and
//   Fisher-Tippett the largest-value Gumbel (location, scale), Gumbelovo_II the smallest-value one;
//   Raised-cosine (Mi, s) on [Mi - s, Mi + s]; Cauchy (Xo, Gama); Laplace (Mi, b); Logistic
//   (Mi, s); Weibull (k, lambda, threshold 0); Rayleigh (Sigma, threshold 0); Levy (c, location
//   0); Beta_v_nule (alfa, beta on (0, 1)); Beta_obecné (alfa, beta >= 1, a below the smallest
//   value, b above the largest); Gama (k, theta); Snedecorovo (n1, n2); Pareto (Xm, k); Uniform
//   (a, b); Triangular (a, b, c); Exponential (delta, threshold 0); Chi-squared (n); Half-logistic
//   (location, scale); LogNormal_3P (threshold, Mi, Sigma of ln |x - threshold|, on the side of
//   the data's skewness).
// Studentovo has no fit here: the catalogue's density has neither location nor scale, so its
// likelihood for data away from zero says nothing about the data.
#pragma once

#include <array>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "distributions/DistributionTypes.h"

namespace ferrolyt {

struct LikelihoodFit {
    bool defined = false;  // false when the type has no fit for these values
    DistributionType type = DistributionType::Normal;
    std::vector<double> parameters;  // in the order of LikelihoodParameterNames
    int freeParameters = 0;          // k of AIC and BIC
    double logLikelihood = 0.0;
    double aic = 0.0;  // 2k - 2 ln L
    double bic = 0.0;  // k ln n - 2 ln L
    double ks = 0.0;   // sup |F_n(x) - F(x)|
    // The asymptotic Kolmogorov p-value of ks (Stephens' small-sample form). The parameters come
    // from the same values, so it is optimistic: a comparison between types, not a test.
    double ksPValue = 0.0;
    double ad = 0.0;  // Anderson-Darling A²
};

// The names of the fitted parameters of a type.
std::span<const std::string_view> LikelihoodParameterNames(DistributionType type);

// The maximum-likelihood fit of one type to `ascending` (sorted, at least three values).
LikelihoodFit FitByLikelihood(DistributionType type, std::span<const double> ascending);

// Every type of the catalogue, by type index.
using LikelihoodFits = std::array<LikelihoodFit, kDistributionTypeCount>;
LikelihoodFits FitEveryTypeByLikelihood(std::span<const double> ascending);

// The fitted density and distribution function (0 for a fit that is not defined).
double LikelihoodDensity(const LikelihoodFit& fit, double x);
double LikelihoodCdf(const LikelihoodFit& fit, double x);

// The parameters as "name=value, name=value" with six significant digits.
std::string LikelihoodParameterText(const LikelihoodFit& fit);

}  // namespace ferrolyt
