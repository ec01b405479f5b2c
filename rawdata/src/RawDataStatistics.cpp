#include <algorithm>
#include <cmath>
#include <string>

#include "rawdata/RawData.h"
#include "tessalib/tessalib.hpp"

namespace ferrolyt {

RawDataStatistics ComputeRawDataStatistics(std::span<const double> values) {
    RawDataStatistics statistics;
    if (values.empty()) return statistics;
    statistics.count = static_cast<int>(values.size());
    const auto n = static_cast<long double>(values.size());

    long double sum = 0.0L;
    long double sumOfSquares = 0.0L;
    for (double v : values) {
        sum += v;
        sumOfSquares += static_cast<long double>(v) * v;
    }
    statistics.mean = static_cast<double>(sum / n);
    // Rounding can leave a hair below zero when all values are (nearly) equal.
    const long double variance = std::max(0.0L, (sumOfSquares - sum * sum / n) / (n - 1));
    statistics.standardDeviation = static_cast<double>(std::sqrt(variance));

    // Cubes in extended precision keep both their sign and their range (a double would
    // overflow for deviations above about 1E102).
    const long double sd = statistics.standardDeviation;
    if (sd > 0.0L) {
        long double sumOfCubes = 0.0L;
        for (double v : values) {
            const long double d = static_cast<long double>(v) - statistics.mean;
            sumOfCubes += d * d * d;
        }
        statistics.skewness = static_cast<double>(sumOfCubes / (sd * sd * sd) / n);
    }

    const auto [minimum, maximum] = std::minmax_element(values.begin(), values.end());
    statistics.minimum = *minimum;
    statistics.maximum = *maximum;
    return statistics;
}

RawDataStatisticsTexts StatisticsTexts(const RawDataStatistics& statistics) {
    return {"     " + std::to_string(statistics.count), tessalib::StrNaCarku(statistics.mean),
            tessalib::StrNaCarku(statistics.standardDeviation),
            tessalib::StrNaCarku(statistics.skewness)};
}

}  // namespace ferrolyt
