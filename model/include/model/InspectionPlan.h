#pragma once

#include <array>
#include <cassert>
#include <optional>
#include <string>
#include <vector>

#include "texts/Language.h"

namespace ferrolyt {

// The years a calculation run walked: start, start + step, ... up to end (step 0: the start year
// alone).
struct InspectionYears {
    int start = 0;
    int step = 1;
    int end = 0;

    bool operator==(const InspectionYears&) const = default;
};

// A pair of years between which an inspection falls.
struct YearBracket {
    int lower = 0;
    int upper = 0;

    bool operator==(const YearBracket&) const = default;
};

// One row of the inspection table `StringGrid5`: the inspection number and the interval of years,
// as the cells show them. An empty interval means the row has no inspection yet.
struct InspectionTableRow {
    std::string number;
    std::string interval;

    bool operator==(const InspectionTableRow&) const = default;
};

// A point of a later inspection's curve in the charts. A year for which the inspection has no
// probability to show still gets a point, drawn white at 0, so the curve keeps its place on the
// year axis.
struct InspectionChartPoint {
    int year = 0;
    double value = 0.0;
    bool shown = false;  // true: the p(F) of the inspection, strictly between 0 and 1

    bool operator==(const InspectionChartPoint&) const = default;
};

// What the inspection planning found, for the windows to show and for the report and the
// spreadsheet to read. The probabilities after each inspection are in the project's ResultsTable
// (blocks 1..10); this holds the rest.
struct InspectionPlan {
    static constexpr int kTableRows = 10;  // rows 1..10 below the heading
    static constexpr int kFirstCurve = 2;  // curves exist for inspections 2..10
    static constexpr int kLastCurve = 10;

    std::array<InspectionTableRow, kTableRows> rows;

    // `LProhl`: the first-inspection result as the results tab shows it (message 233 with the
    // bracket, or message 232 / 234 when there is none).
    std::string firstInspectionText;
    // The inspections tab shows its tables (`StringGrid3`, `StringGrid5` and their labels).
    bool tablesShown = false;
    // More than one inspection was found: the tab shows the table of the second one.
    bool secondInspectionTableShown = false;
    // The first-inspection bracket of the last ordinary run, which the refinement computes again
    // year by year. A refinement run leaves it as it is.
    std::optional<YearBracket> refinementBracket;
    // The number of inspections found: the filled rows of the table.
    int inspectionCount = 0;
    // Chart curves of the later inspections 2..10, in the order the years were considered.
    std::array<std::vector<InspectionChartPoint>, kLastCurve - kFirstCurve + 1> curves;

    // Row 1..10 of the table.
    InspectionTableRow& Row(int row) {
        assert(row >= 1 && row <= kTableRows);
        return rows[static_cast<std::size_t>(row - 1)];
    }
    const InspectionTableRow& Row(int row) const {
        assert(row >= 1 && row <= kTableRows);
        return rows[static_cast<std::size_t>(row - 1)];
    }
    // The chart curve of inspection 2..10.
    std::vector<InspectionChartPoint>& Curve(int inspection) {
        assert(inspection >= kFirstCurve && inspection <= kLastCurve);
        return curves[static_cast<std::size_t>(inspection - kFirstCurve)];
    }
    const std::vector<InspectionChartPoint>& Curve(int inspection) const {
        assert(inspection >= kFirstCurve && inspection <= kLastCurve);
        return curves[static_cast<std::size_t>(inspection - kFirstCurve)];
    }

    // What a new run starts from: the intervals of the table cleared (the numbers stay until the
    // table is closed again), the tables and the result text gone, no curves. The refinement
    // bracket stays, so that a refinement run still knows its range.
    void StartRun();

    bool operator==(const InspectionPlan&) const = default;
};

// ---- texts of the inspection table ----
// The inspection number right-aligned in ten characters: "         1", "        10".
std::string InspectionNumberText(int inspection);
// Ten blanks, the lower year, "  -  ", the upper year.
std::string InspectionIntervalText(int lowerYear, int upperYear);
// Six blanks and the "not calculated" message (256) in the language.
std::string InspectionNotCalculatedText(const Language& language);

}  // namespace ferrolyt
