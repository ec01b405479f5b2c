// The criteria by which the fitted types can be ranked: the tightness of the fitted histogram
// against the data histogram (the default), or a measure of the maximum-likelihood fit to the
// values themselves (AIC, BIC, the Kolmogorov-Smirnov statistic, the Anderson-Darling
// statistic); and the class count the values themselves suggest.
#pragma once

#include <array>
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "rawdata/FitResults.h"
#include "rawdata/MaximumLikelihood.h"

namespace ferrolyt {

enum class FitCriterion : int { Tightness = 0, Aic = 1, Bic = 2, Ks = 3, Ad = 4 };
inline constexpr int kFitCriterionCount = 5;

// "tightness", "aic", "bic", "ks", "ad": the names the batch tool takes.
std::string_view FitCriterionName(FitCriterion criterion);
std::optional<FitCriterion> FitCriterionFromName(std::string_view name);

// The value of a likelihood measure, smaller better; +infinity for a fit that is not defined
// and for the tightness, which is no likelihood measure.
double CriterionValue(const LikelihoodFit& fit, FitCriterion criterion);

// Ranks the offered types (the first keptCount positions, ranked by tightness) by `criterion`:
// the tightness leaves them as they are; a likelihood measure sorts them by it, smallest first,
// equal values in their tightness order, and a type without a likelihood fit is no longer
// offered (it moves behind the offered positions).
void RankByCriterion(FitResults& results, FitCriterion criterion);

// The likelihood columns of a type in the table and the batch tool: log-likelihood, AIC, BIC,
// KS, its p-value and AD, each a StrNaCarku text; empty texts for a fit that is not defined.
inline constexpr int kLikelihoodColumnCount = 6;
using LikelihoodColumns = std::array<std::string, kLikelihoodColumnCount>;
LikelihoodColumns LikelihoodColumnTexts(const LikelihoodFit& fit);

// The class count by the Freedman-Diaconis rule (class width 2·IQR·n^(-1/3) over the range of
// the values), bounded to 3..256. Values without an interquartile range, or all equal, get
// Sturges' count instead (1 + log2 n, rounded up).
inline constexpr int kFewestSuggestedClasses = 3;
inline constexpr int kMostSuggestedClasses = 256;
int SuggestedClassCount(std::span<const double> ascending);

}  // namespace ferrolyt
