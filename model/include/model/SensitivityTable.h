#pragma once

#include <optional>
#include <string>
#include <vector>

namespace ferrolyt {

// Which input drives the inspection year: each input moved down and up, one at a time, and the
// refined computation run again for each move. The table is computed on request and thrown away
// with the results when an input changes, since it answers for the inputs it was computed from.

// The part of an input a move changes: the mean (Mi) or deviation (Sigma) of a quantity row, or
// the value of a deterministic input.
enum class SensitivityParameter { Mean, Sigma, Value };

// One move of one input: the text it was set to and what the run gave.
struct SensitivityMoveResult {
    double value = 0.0;             // the moved value
    std::string text;               // as it was set (the text a batch run's --set takes)
    std::string skipped;            // why the move was not computed; empty when it was
    std::optional<int> firstYear;   // the first computed year with p(F) >= Pd; empty: none
    std::optional<double> failure;  // p(F) in the base year

    bool Computed() const { return skipped.empty(); }
    bool operator==(const SensitivityMoveResult&) const = default;
};

struct SensitivityRow {
    std::string input;  // the settings key of the field moved
    SensitivityParameter parameter = SensitivityParameter::Value;
    double base = 0.0;
    std::string baseText;
    SensitivityMoveResult low;
    SensitivityMoveResult high;
    // d ln p(F) / d ln x in the base year from the two moves; empty where a logarithm is not
    // defined (a p(F) or a value of 0 or below, or two equal values).
    std::optional<double> elasticity;

    bool operator==(const SensitivityRow&) const = default;
};

struct SensitivityTable {
    double designProbability = 0.0;
    int startYear = 0;  // the first computed year of the runs
    int lastYear = 0;   // the last computed year of the runs
    // The base inputs: their first year with p(F) >= Pd (empty: none in the years computed), and
    // the year whose p(F) every row gives (that first year, or else the last year).
    std::optional<int> baseFirstYear;
    // After a plan from an inspection history: the year of its last record, from which the first
    // years are sought (every run planned from the same records).
    std::optional<int> lastRecord;
    int baseYear = 0;
    double baseFailure = 0.0;
    // Ranked: the largest spread of the first year first, then the largest |elasticity|; rows
    // with a skipped move after those computed in full.
    std::vector<SensitivityRow> rows;

    bool operator==(const SensitivityTable&) const = default;
};

}  // namespace ferrolyt
