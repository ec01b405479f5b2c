#pragma once

#include <array>
#include <span>
#include <string>
#include <string_view>

#include "texts/Language.h"

namespace ferrolyt {

// The basic statistical characteristics of a histogram whose n classes are spaced evenly from
// the first class value min to the last one max (dx = (max - min)/(n - 1)).
struct HistogramCharacteristics {
    double lowerEdge = 0.0;  // min - dx/2
    double upperEdge = 0.0;  // max + dx/2
    int intervalCount = 0;
    double totalFrequency = 0.0;  // the number of observations the probabilities stand for
    double mean = 0.0;
    double variance = 0.0;
    double standardDeviation = 0.0;
    double meanAbsoluteDeviation = 0.0;
    double variation = 0.0;  // coefficient of variation in percent
    double skewness = 0.0;
    double excessKurtosis = 0.0;  // the coefficient of concentration is this plus 3
    std::string median;           // StrNaCarku text; empty when the probabilities never reach 0.5
    std::string mode;             // StrNaCarku text
};

// Computes the characteristics with the shared library's statistics (the median in the interval
// form). `probabilities` holds class k at position k - 1 and at least n entries. A histogram with
// no variance or no total frequency has no skewness or kurtosis: they come out as NAN or INF and
// the division-by-zero or invalid-operation flag is left raised for the caller.
HistogramCharacteristics ComputeCharacteristics(std::span<const double> probabilities, int n,
                                                double min, double max, double totalFrequency);

// The twelve labels of the summary in the layout's language, each padded with blanks to 30
// characters in Czech and 33 in English.
std::array<std::string, 12> CharacteristicsLabels(const Language& language);

// The summary text of the characteristics for a message box: the title, the twelve labelled
// values, the median and the mode, laid out with tabs and blanks for the box's proportional font.
// A histogram of two classes or fewer gets the explanation of the raw-data parameters (message
// 215) instead, and nothing is computed.
std::string CharacteristicsText(const Language& language, std::string_view title,
                                std::span<const double> probabilities, int n, double min,
                                double max, double totalFrequency);

// The title of the summary in the raw-data window: the non-parametric heading when no fitted type
// is chosen (an empty name), otherwise the parametric heading followed by the type's name.
std::string RawDataCharacteristicsTitle(const Language& language, std::string_view fittedTypeName);

}  // namespace ferrolyt
