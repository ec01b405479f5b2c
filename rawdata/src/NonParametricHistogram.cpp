/*
 * Sorts raw values into equal classes of relative frequency and works out where the first and last
 * class stand on the axis. BinRawValues fills the range, class count and width that
 * ApplyClassLayout builds on; the latter sets the width anew for the chosen layout. Bounds should
 * pass CheckHistogramBounds first, as the binning divides by the width they give.
 */
#include "rawdata/NonParametricHistogram.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "model/Rounding.h"
#include "rawdata/NumberSyntax.h"
#include "tessalib/tessalib.hpp"
#include "texts/MessageTexts.h"

namespace ferrolyt {
namespace {

// The values are read back from the six-digit texts, so later calculations use exactly the numbers
// shown.
ClassLayout LayoutOf(double first, double last, bool pureDiscrete) {
    ClassLayout layout;
    layout.pureDiscrete = pureDiscrete;
    layout.firstClassText = tessalib::StrNaCarku(first);
    layout.lastClassText = tessalib::StrNaCarku(last);
    layout.firstClassValue = ValueOfShownText(layout.firstClassText);
    layout.lastClassValue = ValueOfShownText(layout.lastClassText);
    return layout;
}

}  // namespace

BoundsProblem CheckHistogramBounds(double min, double max) {
    // Written as a negation so that a NaN bound is refused too.
    if (!(min < max)) return BoundsProblem::NotIncreasing;
    // Two finite bounds can still overflow: from -1e308 to 1e308 the difference is infinite.
    if (!std::isfinite(max - min)) return BoundsProblem::TooWide;
    return BoundsProblem::None;
}

// Needs n above 0 and at least one value. Between 0 and 10 with five classes, w is 2 and the value
// 3 has offset 1, hence class 2. Values on a class boundary are ties and go to the even offset: 2
// falls in class 1, 4 in class 3.
void BinRawValues(std::span<const double> values, int n, double min, double max, Histogram& work) {
    const double w = (max - min) / n;
    std::vector<int> counts(static_cast<std::size_t>(n) + 1, 0);
    for (double v : values) {
        // Far beyond the bounds the quotient may be too large for an integer; such a value
        // belongs to an end class whatever it rounds to, so it is placed before rounding.
        const double offset = (v - min) / w - 0.5;
        int cls = 1;
        if (!(offset < n)) {
            cls = n;
        } else if (offset >= 0.0) {
            cls = std::min(static_cast<int>(RoundHalfToEven(offset)) + 1, n);
        }
        ++counts[static_cast<std::size_t>(cls)];
    }

    // Clears classes left over from an earlier histogram with more intervals.
    work.p.fill(0.0);
    const auto total = static_cast<double>(values.size());
    for (int k = 1; k <= n; ++k) work.p[k] = counts[static_cast<std::size_t>(k)] / total;
    work.N = n;
    work.Min = min;
    work.Max = max;
    work.dx = w;
    work.Range = max - min;
    work.Total = static_cast<long double>(values.size());
}

// Pure discrete classes stand on the bounds themselves, so N must exceed 1: from 0 to 10 with N 5,
// dx is 2.5 and the ends are 0 and 10. Otherwise dx is 2 and the end centres are 1 and 9.
ClassLayout ApplyClassLayout(Histogram& work, bool pureDiscrete) {
    if (pureDiscrete) {
        work.dx = (work.Max - work.Min) / (work.N - 1);
        return LayoutOf(work.Min, work.Max, true);
    }
    work.dx = (work.Max - work.Min) / work.N;
    return LayoutOf(work.Min + work.dx / 2, work.Max - work.dx / 2, false);
}

// Gives the same centres as the second case above without needing a histogram.
ClassLayout IntervalClassLayout(double min, double max, int n) {
    const double halfWidth = (max - min) / (2.0 * n);
    return LayoutOf(min + halfWidth, max - halfWidth, false);
}

// For 100 values: 3.3 * 2 + 1 = 7.6, so 8 classes. The count must be positive for the logarithm.
int SturgesMinimum(int count) {
    return static_cast<int>(RoundHalfToEven(3.3 * std::log10(static_cast<double>(count)) + 1));
}

ChartTitle NonParametricChartTitle(const Language& language, std::string_view fileName,
                                   std::string_view date, std::string_view time) {
    const auto point = fileName.find('.');
    const std::string_view stem =
        point == std::string_view::npos ? std::string_view{} : fileName.substr(0, point);
    ChartTitle title;
    title.line1 = TextCis(language, 107);
    title.line2 = TextCis(language, 109);
    title.line2.append(stem).append(" ( ").append(date).append(" , ").append(time).append(" )");
    return title;
}

}  // namespace ferrolyt
