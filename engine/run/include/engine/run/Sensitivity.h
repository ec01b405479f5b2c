#pragma once

#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/run/CalculationRun.h"
#include "model/Project.h"
#include "model/SensitivityTable.h"

namespace ferrolyt {

// Which input decides the inspection year. Each input of the table below is moved down and up,
// one move at a time, on a copy of the project: the move is set by the input's settings key
// through SetInputByKey, with its field check, exactly as `ferrolyt-batch run --set KEY=VALUE`
// sets it, and the copy computes block 0 of its years with the refined computation. Each row is
// therefore what two separate refined runs of the moved inputs give; the table only saves the
// person from setting them up.

// How an input is moved.
enum class SensitivityMove {
    BySigma,  // the row's Mi moved by `low` and `high` times its Sigma (the key `sigmaKey`)
    Scaled,   // the value multiplied by `low` and `high`
};

// When an input is left out (and the table says why).
enum class SensitivitySkip {
    Never,
    UnlessParametric,  // its quantity row (input slot `slot`) comes from measured data
    UnlessAboveZero,   // its base value is 0 or below: an input that is switched off
};

// One input of the table: what to set, how to move it and when to leave it out.
struct SensitivityInput {
    std::string_view key;  // the settings key set (as --set takes it)
    SensitivityParameter parameter;
    SensitivityMove move;
    double low;
    double high;
    std::string_view sigmaKey = {};  // BySigma: the Sigma of the row
    SensitivitySkip skip = SensitivitySkip::Never;
    int slot = 0;  // UnlessParametric: the row's input slot
};

// Every input the table moves, in the order it is computed (see SensitivityInputs.cpp).
std::span<const SensitivityInput> SensitivityInputs();

enum class SensitivityEnd {
    Computed,     // project.sensitivity holds the table
    Interrupted,  // the person interrupted it; nothing kept
    Failed,       // the base inputs themselves do not run (the message has been shown)
};

// Computes the table for the project's inputs into project.sensitivity. The project's own
// results, histograms and inputs stay as they are. The progress gauge counts the runs and the
// interrupt button works between the years of every run, as in a calculation run. A move whose
// field check refuses it, or whose run does not finish, is kept as skipped with the reason.
SensitivityEnd ComputeSensitivity(Project& project, const RunEnvironment& environment);

// The parameter's name in the CSV file: "mean", "sigma" or "value".
std::string_view SensitivityParameterName(SensitivityParameter parameter);

// The table as CSV, one line per row in the table's order, under the header
// `input,parameter,base,low,high,first_year_low,first_year_high,pF_low,pF_high,elasticity`.
// Numbers carry their full precision; a skipped move, a year not reached and an elasticity
// that is not defined leave their fields empty.
std::string SensitivityCsv(const SensitivityTable& table);

// The table as the windows and the spreadsheet show it, in the project's language: a heading
// line on the base inputs, the column headings and one line of cells per row (input, parameter,
// base, down, up, the two first years, the two p(F), the elasticity and a note on skipped moves).
// A year not reached reads "not reached"; p(F) is in the program's six-digit layout.
struct SensitivityDisplay {
    std::string heading;
    std::vector<std::string> columns;
    std::vector<std::vector<std::string>> rows;
};
SensitivityDisplay ComposeSensitivityDisplay(const SensitivityTable& table,
                                             const Language& language);
// The columns of the display, by position.
enum SensitivityColumn {
    kSensitivityInput,
    kSensitivityParameter,
    kSensitivityBase,
    kSensitivityLow,
    kSensitivityHigh,
    kSensitivityFirstYearLow,
    kSensitivityFirstYearHigh,
    kSensitivityFailureLow,
    kSensitivityFailureHigh,
    kSensitivityElasticity,
    kSensitivityNote,
    kSensitivityColumns
};

// What the table says of its skipped moves, one line each: the input, the moved text and why (a
// row left out as a whole, before any value was set, in one line without a text).
std::string SensitivitySkippedText(const SensitivityTable& table);

}  // namespace ferrolyt
