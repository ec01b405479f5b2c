#include "spreadsheet/InspectionSheet.h"

#include <algorithm>
#include <string>

#include "engine/report/ResultTexts.h"
#include "tessalib/tessalib.hpp"
#include "texts/MessageFormat.h"

namespace ferrolyt {
namespace {

constexpr int kDescriptiveTitle = 238;
constexpr int kYearHeading = 259;
constexpr int kInspectionTitle = 275;
constexpr int kDesignProbability = 276;
constexpr int kMaterialConstantC = 277;
constexpr int kMaterialConstantM = 278;
constexpr int kRunTitle = 280;
constexpr int kSpreads = 663;

constexpr int kTitleRow = 7;
constexpr int kHeadingRow = 8;
constexpr int kColumnsPerInspection = 4;

using Event = ResultsTable::Event;

// The years of the run's rows: start, start + step, ... while the year does not pass the end.
// A single-year run (step 0) has its one year once; the results table ends at its last year.
template <class Visit>
void ForEachRunYear(const InspectionYears& years, Visit visit) {
    if (years.step < 1) return visit(years.start);
    const int last = std::min(years.end, ResultsTable::kLastYear);
    for (int year = years.start; year <= last; year += years.step) visit(year);
}

// A year the run did not compute reads as the cleared cell it left there.
double Probability(const ResultsTable& table, int block, Event event, int year) {
    return year >= 0 && year <= ResultsTable::kLastYear ? table.At(block, event, year) : 0.0;
}

// The number of characters a text shows (UTF-8 continuation bytes do not count).
int ShownLength(const std::string& text) {
    return static_cast<int>(std::count_if(text.begin(), text.end(), [](char c) {
        return (static_cast<unsigned char>(c) & 0xC0) != 0x80;
    }));
}

class SheetBuilder {
  public:
    explicit SheetBuilder(Worksheet& sheet) : sheet_(sheet) {}
    void Put(int row, int column, std::string text) {
        sheet_.cells.push_back(TextCell(row, column, std::move(text)));
    }
    // Table columns are made wide enough for their texts, so that no probability is cut off by
    // its neighbour; the heading rows may run on over empty cells as they are.
    void PutTableCell(int row, int column, std::string text) {
        PutTableCell(TextCell(row, column, std::move(text)));
    }
    void PutTableCell(SheetCell cell) {
        double& width = sheet_.columnWidths[cell.column];
        width = std::max(width, static_cast<double>(ShownLength(cell.text) + 1));
        sheet_.cells.push_back(std::move(cell));
    }

  private:
    Worksheet& sheet_;
};

void PutHeading(SheetBuilder& sheet, const Project& project, const InspectionYears& years,
                std::string_view loadTypeText) {
    const Inputs& inputs = project.inputs;
    sheet.Put(1, 1,
              project.Text(kRunTitle) + std::to_string(years.start) + ", " +
                  std::to_string(years.start + years.step) + ",...," + std::to_string(years.end) +
                  ")");
    sheet.Put(2, 1,
              project.Text(kDescriptiveTitle) + " (" + std::string(loadTypeText) +
                  " h= " + inputs.heightText + " mm, b= " + inputs.widthText +
                  " mm, s= " + inputs.spanText + " mm, m= " + inputs.exponentText + ")");
    sheet.Put(3, 1, project.Text(kDesignProbability) + inputs.designProbabilityText);
    sheet.Put(4, 1, project.Text(kMaterialConstantC) + inputs.materialConstantText);
    sheet.Put(5, 1, project.Text(kMaterialConstantM) + inputs.exponentText);
    // In the free row above the tables, and only with a spread or after a plan from an
    // inspection history: a sheet of exact C and B and of the run's own plan stays as it was.
    std::string free;
    if (inputs.HasSpread()) {
        free = FormatMessage(project.Text(kSpreads),
                             {inputs.materialConstantCoVText, inputs.modelFactorCoVText});
    }
    if (project.run.plannedFromHistory) {
        free += (free.empty() ? "" : "; ") + PlannedHistoryText(project);
    }
    if (!free.empty()) sheet.Put(6, 1, free);
}

void PutInspectionTable(SheetBuilder& sheet, const Project& project, const InspectionYears& years,
                        int inspection) {
    const int yearColumn = kColumnsPerInspection * inspection - 3;
    const std::string number = std::to_string(inspection);
    sheet.Put(kTitleRow, yearColumn + 2, number + project.Text(kInspectionTitle));

    sheet.PutTableCell(kHeadingRow, yearColumn, "      " + project.Text(kYearHeading));
    // The first table shows all three events of the run; a later one names its failure column
    // after the inspection, although the columns hold p(U), p(D), p(F) of its block.
    const bool first = inspection == 1;
    sheet.PutTableCell(kHeadingRow, yearColumn + 1, first ? "       p(U)" : "       p(D)");
    sheet.PutTableCell(kHeadingRow, yearColumn + 2, first ? "       p(D)" : "       p(F)");
    sheet.PutTableCell(kHeadingRow, yearColumn + 3, first ? "       p(F)" : "       F" + number);

    const int block = first ? 0 : inspection;
    int row = kHeadingRow;
    ForEachRunYear(years, [&](int year) {
        ++row;
        sheet.PutTableCell(IntegerCell(row, yearColumn, year));
        int column = yearColumn;
        for (const Event event : {Event::kU, Event::kD, Event::kF}) {
            const double p = Probability(project.results, block, event, year);
            sheet.PutTableCell(NumberCell(row, ++column,
                                          tessalib::TiskPrv(static_cast<long double>(p)), p,
                                          kEighteenDigitFormat));
        }
    });
}

}  // namespace

Worksheet ComposeInspectionSheet(const Project& project, const InspectionYears& years,
                                 std::string_view loadTypeText) {
    Worksheet sheet;
    sheet.name = kInspectionSheetName;
    SheetBuilder builder(sheet);
    PutHeading(builder, project, years, loadTypeText);
    const int inspections =
        std::clamp(project.inspections.inspectionCount, 0, ResultsTable::kLastBlock);
    for (int inspection = 1; inspection <= inspections; ++inspection) {
        PutInspectionTable(builder, project, years, inspection);
    }
    return sheet;
}

}  // namespace ferrolyt
