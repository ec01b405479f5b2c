#pragma once

#include <array>
#include <string>
#include <vector>

#include "model/Histogram.h"
#include "texts/Language.h"

namespace ferrolyt {

// The texts of the histogram window around its chart: the two title lines, the axis title, the
// bar labels, the description table and the summary table. Composed here so that no number layout
// ends up in a widget; the window only puts the strings into its controls.

// How the bars of the chart are labelled (the main window's menu "Labels on Bottom axis").
enum class BarLabelMode { Index, Value };

// Title line 1: "Histogram :  " + the caption of what is shown.
std::string HistogramTitle(const std::string& caption);
// Title line 2 when the caller sets none: " ( " + date + " , " + time + " )".
std::string HistogramDrawnAtSubtitle(const std::string& date, const std::string& time);
// The bottom axis title: "Index    f (z)", or message 261 in value mode.
std::string BarAxisTitle(const Language& language, BarLabelMode mode);
// The label of interval i (1-based): i - 1 in index mode, the interval's value in the bottom-axis
// layout in value mode.
std::string BarLabel(const Histogram& histogram, int i, BarLabelMode mode);

// The description table: a header row and the rows below it, each of three cells (interval
// number, value x, probability P(x)). The histogram window uses the edge layout (the edges
// between the intervals on rows of their own), the raw-data window the compact one.
enum class DescriptionLayout { Edge, Compact };
using TableRow = std::array<std::string, 3>;
struct HistogramDescription {
    TableRow header;
    std::vector<TableRow> rows;  // rows 1.. of the table
};
HistogramDescription DescribeHistogram(const Language& language, const Histogram& histogram,
                                       DescriptionLayout layout);

// The summary table's value column, rows 0..4: " " + N (N alone for a resistance), Min, Max, the
// sum of the probabilities and the count scale `total` (in the scientific layout from 1000000 on,
// otherwise " " + the whole number).
enum class SummaryVariant { Input, Resistance };
std::array<std::string, 5> SummarizeHistogram(const Histogram& histogram, double total,
                                              SummaryVariant variant);

}  // namespace ferrolyt
