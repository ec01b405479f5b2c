/*
 * Supplies the measures by which fitted types can be ranked besides tightness, their names and
 * their texts for the table, and suggests a number of classes for a histogram. The likelihood
 * measures are better when smaller, and a type without a defined fit counts as infinitely bad,
 * which both puts it last and drops it from the offer. Tightness has no value here: ranking by it
 * leaves the existing order untouched.
 */
#include "rawdata/FitCriteria.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <numeric>
#include <vector>

#include "tessalib/tessalib.hpp"

namespace ferrolyt {
namespace {

// Indexed by the criterion's number in both directions, so the names must keep the order of the
// enumeration.
constexpr std::string_view kNames[kFitCriterionCount] = {"tightness", "aic", "bic", "ks", "ad"};

// The q-quantile by linear interpolation between the order statistics.
double Quantile(std::span<const double> ascending, double q) {
    // For 1, 2, 3, 4 and q = 0.25 the position is 0.75, giving 1 + 0.75 * (2 - 1) = 1.75. The
    // values must not be empty, as the unsigned size less one would wrap round.
    const double position = q * static_cast<double>(ascending.size() - 1);
    const auto below = static_cast<std::size_t>(std::floor(position));
    // At q = 1 there is no next value, so the last one is used twice.
    const std::size_t above = std::min(below + 1, ascending.size() - 1);
    const double share = position - static_cast<double>(below);
    return ascending[below] + share * (ascending[above] - ascending[below]);
}

}  // namespace

std::string_view FitCriterionName(FitCriterion criterion) {
    return kNames[static_cast<std::size_t>(criterion)];
}

std::optional<FitCriterion> FitCriterionFromName(std::string_view name) {
    for (int i = 0; i < kFitCriterionCount; ++i) {
        if (kNames[static_cast<std::size_t>(i)] == name) return static_cast<FitCriterion>(i);
    }
    return std::nullopt;
}

double CriterionValue(const LikelihoodFit& fit, FitCriterion criterion) {
    if (!fit.defined) return std::numeric_limits<double>::infinity();
    switch (criterion) {
        case FitCriterion::Aic:
            return fit.aic;
        case FitCriterion::Bic:
            return fit.bic;
        case FitCriterion::Ks:
            return fit.ks;
        case FitCriterion::Ad:
            return fit.ad;
        case FitCriterion::Tightness:
            break;
    }
    return std::numeric_limits<double>::infinity();
}

// Expects the first keptCount entries to be ranked by tightness. Only these ranked arrays are
// reordered; likelihood fits and names are stored by type and stay put.
void RankByCriterion(FitResults& results, FitCriterion criterion) {
    if (criterion == FitCriterion::Tightness) return;
    const auto kept = static_cast<std::size_t>(results.keptCount);
    std::vector<std::size_t> positions(kept);
    std::iota(positions.begin(), positions.end(), std::size_t{0});
    // The entries are overwritten in place below, so both the sort values and the moved entries
    // are read from a copy.
    const FitResults before = results;
    const auto value = [&](std::size_t position) {
        const auto type = static_cast<std::size_t>(before.order[position]);
        return CriterionValue(before.likelihood[type], criterion);
    };
    // Being stable, the sort leaves types with equal values in their order by tightness.
    std::stable_sort(positions.begin(), positions.end(),
                     [&](std::size_t l, std::size_t r) { return value(l) < value(r); });
    int offered = 0;
    for (std::size_t i = 0; i < kept; ++i) {
        const std::size_t from = positions[i];
        results.tightness[i] = before.tightness[from];
        results.order[i] = before.order[from];
        results.descriptors[i] = before.descriptors[from];
        if (std::isfinite(value(from))) ++offered;
    }
    // Infinite values have sorted to the end, so shortening the count cuts off just those: of 5
    // kept types with 2 undefined fits, 3 remain offered.
    results.keptCount = offered;
}

LikelihoodColumns LikelihoodColumnTexts(const LikelihoodFit& fit) {
    if (!fit.defined) return {};
    return {tessalib::StrNaCarku(fit.logLikelihood), tessalib::StrNaCarku(fit.aic),
            tessalib::StrNaCarku(fit.bic),           tessalib::StrNaCarku(fit.ks),
            tessalib::StrNaCarku(fit.ksPValue),      tessalib::StrNaCarku(fit.ad)};
}

int SuggestedClassCount(std::span<const double> ascending) {
    if (ascending.empty()) return kFewestSuggestedClasses;
    const double n = static_cast<double>(ascending.size());
    const double range = ascending.back() - ascending.front();
    // The Freedman-Diaconis rule. With 1000 values, an interquartile range of 5 and a range of 30,
    // the width is 10 / 10 = 1 and the count 30.
    const double width = 2 * (Quantile(ascending, 0.75) - Quantile(ascending, 0.25)) / std::cbrt(n);
    double count = 0.0;
    if (width > 0 && range > 0) {
        count = std::ceil(range / width);
    } else {
        // When the quartiles coincide the width is 0 and cannot divide the range, so the count
        // follows from the number of values alone: 100 values give 7 + 1 = 8.
        count = std::ceil(std::log2(n)) + 1;
    }
    // Clamped while still a double, since a very large count would not fit an int.
    return static_cast<int>(std::clamp(count, static_cast<double>(kFewestSuggestedClasses),
                                       static_cast<double>(kMostSuggestedClasses)));
}

}  // namespace ferrolyt
