#pragma once

#include <optional>
#include <span>
#include <string>

#include "CommandLine.h"
#include "rawdata/FitCriteria.h"

namespace ferrolyt::batch {

// `fit FILE [--n N] [--eps E] [--min X] [--max X] [--discrete] [--characteristics]
// [--criterion C]`. The field values stay texts: the raw-data window's own checks judge them,
// with its messages.
struct FitOptions {
    std::string file;
    std::optional<std::string> intervalCount;
    std::optional<std::string> epsilon;
    std::optional<std::string> min;
    std::optional<std::string> max;
    bool pureDiscrete = false;
    bool characteristics = false;  // print the summary of the data histogram too
    FitCriterion criterion = FitCriterion::Tightness;
};

Parsed<FitOptions> ParseFitOptions(std::span<const std::string> arguments);

// Reads the data file, builds its histogram by the options, fits the catalogue to it and prints
// the statistics, the histogram and the ranking; returns the exit status.
int FitCommand(const FitOptions& options);

// The usage line and the section of `fit` for --help.
std::string FitHelpText();

}  // namespace ferrolyt::batch
