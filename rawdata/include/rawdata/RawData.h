#pragma once

#include <filesystem>
#include <span>
#include <string>
#include <vector>

namespace ferrolyt {

// A raw-data file holds at most this many values, and a histogram needs at least this many.
inline constexpr int kMaxRawValueCount = 100000;
inline constexpr int kMinRawValueCount = 3;

// The first statistics of the measured values.
struct RawDataStatistics {
    int count = 0;
    double mean = 0.0;
    double standardDeviation = 0.0;  // of the sample: the sum of squares over count - 1
    double skewness = 0.0;
    double minimum = 0.0;
    double maximum = 0.0;

    bool operator==(const RawDataStatistics&) const = default;
};

// The statistics as the window's grid shows them; the fitting later reads the mean and the
// standard deviation back from these texts, i.e. at six significant digits.
struct RawDataStatisticsTexts {
    std::string count;  // five blanks and the decimal count
    std::string mean;
    std::string standardDeviation;
    std::string skewness;

    bool operator==(const RawDataStatisticsTexts&) const = default;
};

// The measured values of one successfully read file.
struct RawData {
    std::filesystem::path file;  // as it was chosen
    std::vector<double> values;  // ascending
    RawDataStatistics statistics;

    // The file's name without its folder, as the window shows it.
    std::string FileName() const { return file.filename().string(); }
};

// Count, mean, sample standard deviation, skewness and the extremes of `values` (any order, at
// least two values). The sums run in extended precision: with 100000 values of similar size the
// sum of squares minus the squared sum loses most of a double's digits.
RawDataStatistics ComputeRawDataStatistics(std::span<const double> values);

RawDataStatisticsTexts StatisticsTexts(const RawDataStatistics& statistics);

}  // namespace ferrolyt
