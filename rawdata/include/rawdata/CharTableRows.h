// The rows of the table of characteristics: one for the raw data and one for every fitted type,
// each a row of texts the way the table shows them.
#pragma once

#include <array>
#include <span>
#include <string>

namespace ferrolyt {

// The columns of a row. A sort key of the table sorts by the column of the same number
// (1 tightness .. 9 kurtosis).
enum CharTableColumn : int {
    kTypeNameColumn = 0,
    kTightnessColumn = 1,
    kMedianColumn = 2,
    kModeColumn = 3,
    kMeanColumn = 4,
    kVarianceColumn = 5,
    kStandardDeviationColumn = 6,
    kVariationColumn = 7,  // coefficient of variation in percent
    kSkewnessColumn = 8,
    kKurtosisColumn = 9,  // excess kurtosis
    kDescriptorColumn = 10,
    kCharTableColumnCount = 11
};

// A row of texts; a blank row (all texts empty) is a removed or unused one.
using CharTableRow = std::array<std::string, kCharTableColumnCount>;

bool IsBlankRow(const CharTableRow& row);

// The statistics columns 2..9 of a histogram: median, mode, mean, variance, standard deviation,
// coefficient of variation, skewness and excess kurtosis, each as a StrNaCarku text. The n
// classes are spaced evenly from the first class value to the last; `totalFrequency` is the
// number of observations the probabilities stand for. The median and the mode are formatted
// again from their numbers, so a median the probabilities never reach reads as zero. A histogram
// without variance shows its skewness and kurtosis as NAN; the failed divisions raise no fault.
CharTableRow StatisticsRow(std::span<const double> probabilities, int n, double firstClass,
                           double lastClass, double totalFrequency);

// The raw data's row: their statistics with "Prvotní data", the tightness of a histogram with
// itself (1) and " ----- " for the parameters it has none of.
CharTableRow RawDataRow(std::span<const double> probabilities, int n, double firstClass,
                        double lastClass, double totalFrequency);

// The key value of a cell, read back as every sort of the table reads it: 0 for a blank cell.
double CellValue(const CharTableRow& row, int column);

// Whether a type's row has a number in every characteristic that describes the type (mean,
// variance, standard deviation, skewness, kurtosis): a fitted type without them is not offered.
bool HasComputableCharacteristics(const CharTableRow& row);

}  // namespace ferrolyt
