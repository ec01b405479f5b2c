#pragma once

#include <span>
#include <string>
#include <string_view>

#include "model/Histogram.h"
#include "texts/Language.h"

namespace ferrolyt {

// Why a pair of histogram bounds cannot carry N classes.
enum class BoundsProblem {
    None,
    NotIncreasing,  // min >= max: the classes would have no width (or a negative one)
    TooWide         // max - min is beyond the range of a double
};
BoundsProblem CheckHistogramBounds(double min, double max);

// Counts `values` into n equal classes of width w = (max - min)/n between the bounds and stores
// the relative frequencies in `work` (working convention: Min and Max are the bounds, dx = w,
// Total = the number of values, positions above n cleared). A value goes to class
// round((v - min)/w - 0.5) + 1 with ties to even, so a value on an interior class edge goes to the
// even-numbered of its two 0-based neighbours; values beyond the bounds fall into the end classes.
// Needs 1 <= n <= 256 and bounds without a BoundsProblem.
void BinRawValues(std::span<const double> values, int n, double min, double max, Histogram& work);

// Where the classes of a histogram built from data stand. The interval layout puts each value in
// the middle of its class, the first at min + dx/2; the pure discrete layout puts the first and
// last class values on the bounds themselves. The counting is the same for both.
struct ClassLayout {
    bool pureDiscrete = false;
    std::string firstClassText;  // StrNaCarku of the first class value
    std::string lastClassText;
    double firstClassValue = 0.0;  // read back from its text, as every later step uses it
    double lastClassValue = 0.0;

    bool operator==(const ClassLayout&) const = default;
};

// Sets work.dx by the layout ((Max - Min)/N, or (Max - Min)/(N - 1) when pure discrete; Min and
// Max are the bounds) and gives the first and last class values.
ClassLayout ApplyClassLayout(Histogram& work, bool pureDiscrete);

// The interval layout's first and last class values of n classes between min and max, as texts.
ClassLayout IntervalClassLayout(double min, double max, int n);

// Sturges' rule: the fewest classes that `count` values deserve, round(3.3·log10(count) + 1)
// with ties to even.
int SturgesMinimum(int count);

// The two title lines of the chart of a histogram built from the data file `fileName` (without
// folder): the heading, and the name up to its first "." (nothing when it has no ".") with the
// date and time of the build in the person's own formats.
struct ChartTitle {
    std::string line1;
    std::string line2;

    bool operator==(const ChartTitle&) const = default;
};
ChartTitle NonParametricChartTitle(const Language& language, std::string_view fileName,
                                   std::string_view date, std::string_view time);

}  // namespace ferrolyt
