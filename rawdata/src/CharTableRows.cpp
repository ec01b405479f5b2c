#include "rawdata/CharTableRows.h"

#include <algorithm>
#include <cmath>

#include "model/ArithmeticFaults.h"
#include "rawdata/HistogramCharacteristics.h"
#include "rawdata/NumberSyntax.h"
#include "tessalib/tessalib.hpp"

namespace ferrolyt {

bool IsBlankRow(const CharTableRow& row) {
    return std::all_of(row.begin(), row.end(),
                       [](const std::string& cell) { return cell.empty(); });
}

CharTableRow StatisticsRow(std::span<const double> probabilities, int n, double firstClass,
                           double lastClass, double totalFrequency) {
    HistogramCharacteristics c;
    {
        // A histogram in a single class has no skewness or kurtosis; the table shows them as
        // NAN and the fit goes on, so the flags of those divisions stay here.
        FloatingPointFlagScope ownFlags;
        c = ComputeCharacteristics(probabilities, n, firstClass, lastClass, totalFrequency);
    }
    using tessalib::StrNaCarku;
    CharTableRow row;
    row[kMedianColumn] = StrNaCarku(ValueOfShownText(c.median));
    row[kModeColumn] = StrNaCarku(ValueOfShownText(c.mode));
    row[kMeanColumn] = StrNaCarku(c.mean);
    row[kVarianceColumn] = StrNaCarku(c.variance);
    row[kStandardDeviationColumn] = StrNaCarku(c.standardDeviation);
    row[kVariationColumn] = StrNaCarku(c.variation);
    row[kSkewnessColumn] = StrNaCarku(c.skewness);
    row[kKurtosisColumn] = StrNaCarku(c.excessKurtosis);
    return row;
}

CharTableRow RawDataRow(std::span<const double> probabilities, int n, double firstClass,
                        double lastClass, double totalFrequency) {
    CharTableRow row = StatisticsRow(probabilities, n, firstClass, lastClass, totalFrequency);
    row[kTypeNameColumn] = "Prvotní data";
    row[kTightnessColumn] = tessalib::StrNaCarku(1.0);
    row[kDescriptorColumn] = " ----- ";
    return row;
}

bool HasComputableCharacteristics(const CharTableRow& row) {
    // The coefficient of variation is left out: data around zero give it no finite value by
    // nature, and the other columns still describe the type.
    for (int column : {kMeanColumn, kVarianceColumn, kStandardDeviationColumn, kSkewnessColumn,
                       kKurtosisColumn}) {
        // The cell reads as a number only when it shows one: "NAN" and "INF" do not.
        const std::optional<double> value = ParseRealText(row[static_cast<std::size_t>(column)]);
        if (!value || !std::isfinite(*value)) return false;
    }
    return true;
}

double CellValue(const CharTableRow& row, int column) {
    return ValueOfShownText(row[static_cast<std::size_t>(column)]);
}

}  // namespace ferrolyt
