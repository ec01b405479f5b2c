#pragma once

#include <array>
#include <string>

#include "model/ResultsTable.h"
#include "texts/Language.h"

namespace ferrolyt {

class Project;

// What the result tables and charts show, composed from the run's results so that the windows
// only place strings: the cells of the year tables, their headings and the chart titles.

// A year cell: the year right-aligned after at least two blanks ("    5", "   40", "  100").
std::string YearCellText(int year);
// A probability cell, in the layout of every result table.
std::string ProbabilityCellText(double probability);

using ResultTableRow = std::array<std::string, 4>;

// The header row of the tables with one row per year and the columns U, D and F: the inspections
// tab's `StringGrid3` and the "Graf 1" and "Graf 2" grids of the results charts window.
ResultTableRow YearTableHeader(const Language& language);
// The row of `year` in those tables, from block `block` of the results table.
ResultTableRow YearTableRow(const ResultsTable& results, int block, int year);
// The header row of the table of later inspection `inspection` (`StringGrid4`): year, U, F and
// "       F" + the inspection number.
ResultTableRow LaterInspectionTableHeader(const Language& language, int inspection);
// The heading over that table (`Label32`): the captions of `Label23` and `Label31` around the
// inspection number.
std::string LaterInspectionHeading(const Language& language, int inspection);
// The row labels of the year summary `StringGrid2` on the results tab.
std::array<std::string, 3> YearSummaryLabels();
// The header cell of the Pd column of the "Graf 3" grid.
inline constexpr const char* kDesignProbabilityColumnHeading = "    Pd";

// The two-line titles of the charts, in the language of the moment they are written.
struct ResultChartTitles {
    std::array<std::string, 2> eventCharts;      // "Graf 1" and "Graf 2" of the charts window
    std::array<std::string, 2> inspectionChart;  // "Graf 3" of the charts window
    std::array<std::string, 2> mainChart;        // `Chart3` of the results tab
};
// From the years of project.run and the inputs as typed (load type, h, w, s, m, Pd).
ResultChartTitles ComposeResultChartTitles(const Project& project);

// The records of the project's inspection history, in their order and with the outcomes the
// history's table names (message 842), as the U-D-F report and the workbook name the records a
// plan from them was given.
std::string PlannedHistoryText(const Project& project);

}  // namespace ferrolyt
