/*
 * Turns a histogram into the strings of its display: titles, bar labels, a table of rows and a
 * five-part summary. Interval positions are computed from Min and dx, and Max appears only as a
 * figure in the summary. The table's closing row and the summary take their probability sum from
 * the same helper, so the two agree. Nothing is kept between calls.
 */
#include "histview/HistogramTexts.h"

#include <cmath>
#include <cstdio>

#include "tessalib/tessalib.hpp"
#include "texts/MessageTexts.h"

namespace ferrolyt {
namespace {

constexpr int kValueAxisTitle = 261;
constexpr int kTotalRow = 47;
constexpr double kScientificTotalFrom = 1000000.0;

// Adds the stored p[1..N] without normalising, so the result shows any probability lost by
// cutting; with N = 0 it is 0.
double SumOfProbabilities(const Histogram& histogram) {
    double sum = 0.0;
    for (int i = 1; i <= histogram.N; ++i) sum += histogram.p[i];
    return sum;
}

TableRow TotalRow(const Language& language, const Histogram& histogram) {
    return {"", TextCis(language, kTotalRow), tessalib::StrNaCarku(SumOfProbabilities(histogram))};
}

}  // namespace

std::string HistogramTitle(const std::string& caption) {
    return "Histogram :  " + caption;
}

std::string HistogramDrawnAtSubtitle(const std::string& date, const std::string& time) {
    return " ( " + date + " , " + time + " )";
}

std::string BarAxisTitle(const Language& language, BarLabelMode mode) {
    return mode == BarLabelMode::Index ? "Index    f (z)" : TextCis(language, kValueAxisTitle);
}

std::string BarLabel(const Histogram& histogram, int i, BarLabelMode mode) {
    // Bars are numbered from 0 here, while the table of DescribeHistogram numbers the same
    // intervals from 1.
    if (mode == BarLabelMode::Index) return std::to_string(i - 1);
    return tessalib::StrBottomGraf(histogram.Value(i));
}

HistogramDescription DescribeHistogram(const Language& language, const Histogram& histogram,
                                       DescriptionLayout layout) {
    HistogramDescription description;
    description.header = {"  INT", "        x", "      P(x)"};
    const double dx = histogram.dx;
    if (layout == DescriptionLayout::Edge) {
        // The lower edge of the first interval; each interval then adds its own row and its upper
        // edge. With Min = 10 and dx = 2 the edge rows read 9, 11, 13 and so on.
        description.rows.push_back({"", tessalib::StrNaCarku(histogram.Min - dx / 2), ""});
    }
    for (int i = 1; i <= histogram.N; ++i) {
        description.rows.push_back({tessalib::TCetnost(4, i),
                                    tessalib::StrNaCarku(histogram.Value(i)),
                                    tessalib::StrNaCarku(histogram.p[i])});
        if (layout == DescriptionLayout::Edge) {
            // Computed from Min each time instead of adding dx repeatedly, so rounding errors
            // don't build up along the table.
            const double upperEdge = histogram.Min + (static_cast<double>(i) - 0.5) * dx;
            description.rows.push_back({"", tessalib::StrNaCarku(upperEdge), ""});
        }
    }
    description.rows.push_back(TotalRow(language, histogram));
    return description;
}

std::array<std::string, 5> SummarizeHistogram(const Histogram& histogram, double total,
                                              SummaryVariant variant) {
    const std::string count = std::to_string(histogram.N);
    std::string totalText;
    // Smaller totals are printed as whole numbers after a space. Rounding comes after this test,
    // so 999999.6 still takes the fixed form and prints as 1000000.
    if (total >= kScientificTotalFrom) {
        totalText = tessalib::StrNaCarku(total);
    } else {
        char fixed[64];
        std::snprintf(fixed, sizeof fixed, "%.0f", total);
        totalText = std::string(" ") + fixed;
    }
    return {variant == SummaryVariant::Resistance ? count : " " + count,
            tessalib::StrNaCarku(histogram.Min), tessalib::StrNaCarku(histogram.Max),
            tessalib::StrNaCarku(SumOfProbabilities(histogram)), totalText};
}

}  // namespace ferrolyt
