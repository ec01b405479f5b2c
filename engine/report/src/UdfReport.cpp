#include "engine/report/UdfReport.h"

#include <algorithm>

#include "engine/planning/InspectionTable.h"
#include "engine/report/ResultTexts.h"
#include "model/AtomicFile.h"
#include "texts/MessageFormat.h"

namespace ferrolyt {
namespace {

constexpr int kFileExists = 6;
constexpr int kWriteError = 27;
constexpr int kDescriptiveTitle = 238;
constexpr int kDesignProbability = 276;
constexpr int kMaterialConstantC = 277;
constexpr int kMaterialConstantM = 278;
constexpr int kReportTitle = 280;
constexpr int kSpreads = 663;

constexpr std::string_view kLineEnd = "\r\n";
// Holds a single blank before the line end, so these lines are not empty in the file.
constexpr std::string_view kBlankLine = " \r\n";

using Event = ResultsTable::Event;

struct EventGroup {
    Event event;
    std::string_view firstLabel;  // the first inspection
    std::string_view laterLabel;  // the later ones; the F label is followed by the number again
};
// The order here is the order of the blocks in the file: U, D, then F for every inspection.
constexpr EventGroup kGroups[] = {
    {Event::kU, ".prohlídka p(U)", ".prohlídka p(U)"},
    {Event::kD, ".prohlídka p(D)", ".prohlídka p(D)"},
    {Event::kF, ".prohlídka p(F)", ".prohlídka F"},
};

void AppendLine(std::string& file, std::string_view line) {
    file += line;
    file += kLineEnd;
}

// The years of the run. A single-year run (step 0) has its one year once.
template <class Visit>
void ForEachRunYear(const InspectionYears& years, Visit visit) {
    // Needed before the loop, which would never advance with a step of 0.
    if (years.step < 1) return visit(years.start);
    // The end year is visited only when the steps land on it: start 10, end 100 and step 40 give
    // 10, 50 and 90.
    for (int year = years.start; year <= years.end; year += years.step) visit(year);
}

void AppendGroup(std::string& file, const ResultsTable& table, const InspectionYears& years,
                 int inspection, const EventGroup& group) {
    const std::string number = std::to_string(inspection);
    std::string heading = "************* " + number;
    heading += inspection == 1 ? group.firstLabel : group.laterLabel;
    // Inspection 3 gets "3.prohlídka F3" as its F heading, while the first inspection keeps
    // "1.prohlídka p(F)".
    if (inspection > 1 && group.event == Event::kF) heading += number;
    heading += " *************";
    AppendLine(file, heading);
    file += kBlankLine;
    // The first inspection follows from the run itself; a later one is listed with the block
    // after it, as the inspections tab and the results file list it.
    const int block = inspection == 1 ? 0 : std::min(inspection, ResultsTable::kLastBlock);
    ForEachRunYear(years, [&](int year) {
        AppendLine(file, FormatReportNumber(
                             inspection_detail::Probability(table, block, group.event, year)));
    });
    file += kBlankLine;
}

// The coefficients of variation of C and of the model factor B, as typed.
std::string SpreadsLine(const Project& project) {
    return FormatMessage(project.Text(kSpreads), {project.inputs.materialConstantCoVText,
                                                  project.inputs.modelFactorCoVText});
}

}  // namespace

std::string ProposedUdfReportName(const Inputs& inputs) {
    return inputs.projectText.empty() ? std::string(kUdfReportDefaultName) : inputs.projectText;
}

std::string ComposeUdfReport(const Project& project, const InspectionPlan& plan,
                             const InspectionYears& years, std::string_view loadTypeText) {
    const Inputs& inputs = project.inputs;
    std::string file;
    AppendLine(file, project.Text(kReportTitle) + std::to_string(years.start) + ", " +
                         std::to_string(years.step) + ",...," + std::to_string(years.end) + ")");
    AppendLine(file, project.Text(kDescriptiveTitle) + " (" + std::string(loadTypeText) +
                         " h= " + inputs.heightText + " mm, b= " + inputs.widthText +
                         " mm, s= " + inputs.spanText + " mm, m= " + inputs.exponentText + ")");
    AppendLine(file, project.Text(kDesignProbability) + inputs.designProbabilityText);
    AppendLine(file, project.Text(kMaterialConstantC) + inputs.materialConstantText);
    AppendLine(file, project.Text(kMaterialConstantM) + inputs.exponentText);
    // Only with a spread: a report of exact C and B reads as it always has.
    if (inputs.HasSpread()) AppendLine(file, SpreadsLine(project));
    // The probabilities are those given the records.
    if (project.run.plannedFromHistory) AppendLine(file, PlannedHistoryText(project));
    file += kBlankLine;
    for (int inspection = 1; inspection <= plan.inspectionCount; ++inspection) {
        for (const EventGroup& group : kGroups) {
            AppendGroup(file, project.results, years, inspection, group);
        }
    }
    return file;
}

bool ConfirmReportOverwrite(Project& project, const std::filesystem::path& path) {
    std::error_code error;
    // The overload with an error code does not throw. When the path cannot be examined it returns
    // false, so no question is asked and any trouble shows up in the writing, where WriteUdfReport
    // reports it.
    if (!std::filesystem::exists(path, error)) return true;
    // The line end joins the message before the path is filled in, so it is part of the format
    // text.
    const std::string text = project.Text(kFileExists) + "\r\n";
    return project.AskYesNo(FormatMessage(text, {path.string()}));
}

bool WriteUdfReport(Project& project, const std::filesystem::path& path, const InspectionPlan& plan,
                    const InspectionYears& years, std::string_view loadTypeText) {
    // The text is complete before the file is touched, so nothing in the composing can leave a
    // partly written report.
    const std::string file = ComposeUdfReport(project, plan, years, loadTypeText);
    if (WriteFileAtomically(path, file)) return true;
    // Names the file without its folder, whereas the overwrite question shows the full path.
    project.ShowError(FormatMessage(project.Text(kWriteError), {path.filename().string()}));
    return false;
}

}  // namespace ferrolyt
