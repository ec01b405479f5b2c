#pragma once

#include <optional>
#include <string>
#include <vector>

#include "texts/Language.h"

namespace ferrolyt {

// How far the answer of a run is from converged. A classic run is set beside the refined
// computation of the same inputs (which converges and costs a small part of the classic run); a
// refined run beside itself on half as many intervals (every other one) of every input but the
// annual counts: what the answer still moves when the count is halved bounds what it would move
// when the count is doubled.
struct AccuracyCheck {
    enum class Comparison {
        ClassicAgainstRefined,
        RefinedAgainstHalfIntervals,
    };
    Comparison comparison = Comparison::ClassicAgainstRefined;
    int intervals = 0;            // interval count of the run's inputs (the largest of them)
    int comparisonIntervals = 0;  // of the comparison
    double designProbability = 0.0;

    // The upper year of the first-inspection bracket (the first year with p(F) ≥ Pd, stepping as
    // the run did), when the years reach Pd.
    std::optional<int> firstYear;
    std::optional<int> comparisonFirstYear;
    int step = 1;

    // p(F) of the run and of the comparison in the year they are compared at: the run's first
    // inspection year, else the comparison's, else the last year computed.
    int comparedYear = 0;
    double failure = 0.0;
    double comparisonFailure = 0.0;

    // Every computed year: p(F) of the run and of the comparison.
    struct Year {
        int year = 0;
        double failure = 0.0;
        double comparisonFailure = 0.0;
    };
    std::vector<Year> years;

    // Years by which the run's first inspection lies later than the comparison's (negative:
    // earlier); nothing when either found none.
    std::optional<int> FirstInspectionShift() const;
};

// The check as the results tab shows it under the first-inspection result, in the language:
// one line, e.g. «Accuracy check, classic against refined computation: first inspection 37 - 38,
// refined 35 - 36; p(F) in year 38: 2.616E-02, refined 4.420E-02. The classic answer puts the
// first inspection 2 years too late.»
std::string AccuracyCheckText(const AccuracyCheck& check, const Language& language);

// The years as CSV: the header "year,F,F_check" and one line per computed year.
std::string AccuracyCheckCsv(const AccuracyCheck& check);

}  // namespace ferrolyt
