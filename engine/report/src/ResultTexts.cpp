/*
 * Turns years, probabilities and inputs into finished strings, taking most wording from numbered
 * messages and captions in the given language. Rows are built from the two cell formatters, so the
 * layout of a year or probability is decided in one place. Chart titles are assembled from shared
 * line pieces, which keeps the load type and section wording identical across charts. The
 * functions keep no state and change none of their arguments, so they can be called in any order;
 * a text reflects the project as it stands at the call.
 */
#include "engine/report/ResultTexts.h"

#include <charconv>

#include "model/Project.h"
#include "tessalib/tessalib.hpp"
#include "texts/MessageFormat.h"
#include "texts/MessageTexts.h"
#include "texts/WindowCaptions.h"

namespace ferrolyt {
namespace {

constexpr int kYearHeading = 259;
constexpr int kDescriptiveTitle = 238;
constexpr int kEventChartsTitle = 239;
constexpr int kMainChartTitle = 240;
constexpr int kInspectionChartTitle = 53;
constexpr int kHistoryRecords = 842;

constexpr const char* kU = "    p ( U )";
constexpr const char* kD = "    p ( D )";
constexpr const char* kF = "    p ( F )";

// A measured size or deviation in its shortest exact form, as the history's table shows it.
std::string MeasuredText(double value) {
    // The shortest round-trip form of a double takes at most 24 characters, so 32 cannot run out
    // and the error code needs no check. std::to_chars writes no terminating null, hence the
    // string is bounded by the returned pointer.
    char buffer[32];
    const auto written = std::to_chars(buffer, buffer + sizeof buffer, value);
    return std::string(buffer, written.ptr);
}

// Line B of the chart titles: the descriptive title and the load type.
std::string LoadTypeLine(const Project& project) {
    std::string loadType;
    const int index = project.inputs.loadType;
    // An index outside the list leaves the load type empty instead of asking for a caption item
    // that does not exist.
    if (index >= 0 && index < kLoadTypeCount) {
        loadType = Caption(CaptionWindow::Main, "CBTypNamahani", project.language,
                           CaptionPart::Item, index);
    }
    // Leaves the parenthesis open, because SectionLine continues inside it and ends with the
    // closing one.
    return project.Text(kDescriptiveTitle) + " (" + loadType;
}

// Line C, which follows line B: the section and the exponent as typed.
std::string SectionLine(const Inputs& inputs) {
    return " h= " + inputs.heightText + " mm, b= " + inputs.widthText +
           " mm, s= " + inputs.spanText + " mm, m= " + inputs.exponentText + ")";
}

}  // namespace

std::string YearCellText(int year) {
    std::string text = std::to_string(year);
    // The width is never below the digit count, so the unsigned subtraction that follows cannot
    // wrap: 40 gets width 5 and three blanks, 1000 gets width 6 and two.
    const std::size_t width = text.size() < 3 ? 5 : text.size() + 2;
    return std::string(width - text.size(), ' ') + text;
}

std::string ProbabilityCellText(double probability) {
    return tessalib::StrNaCarku1(probability);
}

ResultTableRow YearTableHeader(const Language& language) {
    return {TextCis(language, kYearHeading), kU, kD, kF};
}

ResultTableRow YearTableRow(const ResultsTable& results, int block, int year) {
    return {YearCellText(year), ProbabilityCellText(results.At(block, ResultsTable::kU, year)),
            ProbabilityCellText(results.At(block, ResultsTable::kD, year)),
            ProbabilityCellText(results.At(block, ResultsTable::kF, year))};
}

ResultTableRow LaterInspectionTableHeader(const Language& language, int inspection) {
    return {TextCis(language, kYearHeading), kU, kF, "       F" + std::to_string(inspection)};
}

std::string LaterInspectionHeading(const Language& language, int inspection) {
    return Caption(CaptionWindow::Main, "Label23", language) + std::to_string(inspection) +
           Caption(CaptionWindow::Main, "Label31", language);
}

std::array<std::string, 3> YearSummaryLabels() {
    return {"p ( U )", "p ( D )", "p ( F )"};
}

ResultChartTitles ComposeResultChartTitles(const Project& project) {
    const RunState& run = project.run;
    // A run from 10 to 50 in steps of 5 ends the line with "10, 15,...,50)".
    const std::string years = project.Text(kEventChartsTitle) + std::to_string(run.start) + ", " +
                              std::to_string(run.start + run.step) + ",...," +
                              std::to_string(run.end) + ")";
    const std::string loadType = LoadTypeLine(project);
    const std::string section = loadType + SectionLine(project.inputs);
    ResultChartTitles titles;
    titles.eventCharts = {years, section};
    titles.inspectionChart = {
        project.Text(kInspectionChartTitle) + project.inputs.designProbabilityText + " )", section};
    titles.mainChart = {project.Text(kMainChartTitle), loadType};
    return titles;
}

std::string PlannedHistoryText(const Project& project) {
    std::string records;
    for (const InspectionRecord& record : project.inspectionHistory) {
        if (!records.empty()) records += "; ";
        // Any outcome other than no crack or crack takes the repaired wording, so a new enumerator
        // would need its own case here.
        const char* outcome = record.outcome == InspectionOutcome::kNoCrack ? "HistoryNoCrack"
                              : record.outcome == InspectionOutcome::kCrack ? "HistoryCrack"
                                                                            : "HistoryRepaired";
        records += std::to_string(record.year) + ' ' +
                   Caption(CaptionWindow::Main, outcome, project.language, CaptionPart::Message);
        // Only a crack record shows its measurement: size 2.5 with deviation 0.5 adds " 2.5 ± 0.5
        // mm".
        if (record.outcome == InspectionOutcome::kCrack) {
            records += ' ' + MeasuredText(record.size) + " ± " + MeasuredText(record.deviation) +
                       " mm";
        }
    }
    return FormatMessage(project.Text(kHistoryRecords), {records});
}

}  // namespace ferrolyt
