// One row of a study: its sources, its run and what the output row says of it.
#include "StudyDetail.h"

#include <cstdio>
#include <sstream>

#include "CommandLine.h"
#include "FullPrecisionText.h"
#include "HistorySource.h"
#include "InputSources.h"
#include "engine/run/CalculationRun.h"
#include "engine/run/HistoryPlanning.h"
#include "model/Project.h"
#include "model/ResultsTable.h"
#include "texts/MessageFormat.h"
#include "texts/MessageTexts.h"

namespace ferrolyt::batch {
namespace {

constexpr int kCellCount = 784;
constexpr int kNoId = 785;
constexpr int kRefinedNotBoolean = 786;
constexpr int kNoResults = 787;
constexpr int kUnclosedQuote = 791;

// The person of a study's row: no one watches, so the boxes are kept for the row's status and
// every question is answered as `run` answers it without --no.
class RecordingUserPort final : public UserPort {
  public:
    // The text of the last error box, else of the last box, else nothing.
    std::optional<std::string> Reason() const {
        if (lastError_) return lastError_;
        return last_;
    }

  protected:
    ModalResult DoShowMessage(const DialogMessage& message) override {
        last_ = message.text;
        if (message.type == DialogType::Error) lastError_ = message.text;
        if (message.buttons == DialogButtons::OK) return ModalResult::OK;
        return Contains(message.buttons, DialogButtons::Yes) ? ModalResult::Yes
                                                             : message.defaultButton;
    }
    void DoReportProgress(int, int) override {}
    void DoProcessPendingEvents() override {}

  private:
    std::optional<std::string> last_;
    std::optional<std::string> lastError_;
};

// A message on one line: a status is one cell of one row.
std::string OneLine(std::string text) {
    constexpr std::string_view kPrefix = "ferrolyt-batch: ";
    if (text.compare(0, kPrefix.size(), kPrefix) == 0) text.erase(0, kPrefix.size());
    std::string line;
    for (char c : text) {
        if (c == '\r') continue;
        if (c == '\n') {
            if (!line.empty() && line.back() != ' ') line += ' ';
            continue;
        }
        line += c;
    }
    while (!line.empty() && line.back() == ' ') line.pop_back();
    return line;
}

// A row of the inspection table as years, when it holds an inspection.
std::optional<YearBracket> TableBracket(const InspectionTableRow& row) {
    YearBracket bracket;
    char rest = 0;
    if (std::sscanf(row.interval.c_str(), " %d  - %d%c", &bracket.lower, &bracket.upper, &rest) !=
        2) {
        return std::nullopt;
    }
    return bracket;
}

// The row's cells as the options of a run, or the message that refuses them.
std::optional<std::string> RowOptions(const StudyColumns& columns, const CsvRecord& row,
                                      const StudyDefaults& defaults, const Language& language,
                                      RunOptions& options) {
    if (row.unclosedQuote) return TextCis(language, kUnclosedQuote);
    if (row.cells.size() != columns.columns.size()) {
        return FormatMessage(
            TextCis(language, kCellCount),
            {std::to_string(row.cells.size()), std::to_string(columns.columns.size())});
    }
    if (row.cells[columns.idColumn].empty()) return TextCis(language, kNoId);
    options.refined = defaults.refined;
    options.threads = 1;
    const auto file = [&defaults](const std::string& cell) {
        return (defaults.detailsFolder / cell).string();
    };
    for (std::size_t i = 0; i < row.cells.size(); ++i) {
        const std::string& cell = row.cells[i];
        if (cell.empty()) continue;
        const StudyColumns::Column& column = columns.columns[i];
        switch (column.kind) {
            case StudyColumns::Kind::Id:
                break;
            case StudyColumns::Kind::Settings:
                options.settingsFile = file(cell);
                break;
            case StudyColumns::Kind::Project:
                options.projectFile = file(cell);
                break;
            case StudyColumns::Kind::History:
                options.historyFile = file(cell);
                break;
            case StudyColumns::Kind::Refined:
                if (cell != "0" && cell != "1") {
                    return FormatMessage(TextCis(language, kRefinedNotBoolean), {cell});
                }
                options.refined = cell == "1";
                break;
            case StudyColumns::Kind::Input:
                options.settings.emplace_back(column.key, cell);
                break;
        }
    }
    return std::nullopt;
}

}  // namespace

DetailOutcome ComputeDetail(const StudyColumns& columns, const CsvRecord& row,
                            const StudyDefaults& defaults) {
    DetailOutcome outcome;
    RecordingUserPort port;
    Project project(port);
    // A first start without a settings file speaks English, as `run` does.
    project.SetLanguage(false);

    RunOptions options;
    if (std::optional<std::string> refusal =
            RowOptions(columns, row, defaults, project.language, options)) {
        outcome.status = std::move(*refusal);
        return outcome;
    }
    std::ostringstream notes;
    if (ApplyInputSources(project, options, notes)) {
        outcome.status = OneLine(
            !notes.str().empty() ? notes.str() : port.Reason().value_or(project.Text(kNoResults)));
        return outcome;
    }
    if (options.refined) project.integration.refined = true;
    // A history replaces the one a results file of the row brings, as --history does.
    if (options.historyFile) {
        std::optional<InspectionHistory> read =
            ReadHistorySource(project, *options.historyFile, notes);
        if (!read) {
            outcome.status = OneLine(notes.str());
            return outcome;
        }
        project.inspectionHistory = std::move(*read);
    }
    const InspectionHistory history = project.inspectionHistory;
    if (!project.integration.refined && !history.empty()) {
        outcome.status = project.Text(kClassicHasNoHistory);
        return outcome;
    }

    RunEnvironment environment;
    environment.captions = DesignedRunCaptions(project);
    environment.threads = options.threads;
    const RunEnd end = RunCalculation(project, environment);
    if (end != RunEnd::Finished && end != RunEnd::FirstInspectionNotFound) {
        outcome.status = OneLine(port.Reason().value_or(project.Text(kNoResults)));
        return outcome;
    }
    // The inspections after the history, as run --history plans them. A last record that is
    // already due has no year to give: its row says so plainly instead.
    bool dueNow = false;
    if (!history.empty()) {
        const HistoryPlanEnd planned = PlanFromInspectionHistory(project, history, options.threads);
        if (planned == HistoryPlanEnd::Impossible || planned == HistoryPlanEnd::Stopped) {
            outcome.status = OneLine(port.Reason().value_or(project.Text(kNoResults)));
            return outcome;
        }
        dueNow = planned == HistoryPlanEnd::DueNow;
    }

    const InspectionPlan& plan = project.inspections;
    for (int row = 1; row <= InspectionPlan::kTableRows; ++row) {
        const std::optional<YearBracket> bracket = TableBracket(plan.Row(row));
        if (!bracket) break;
        if (row == 1) {
            outcome.firstInspection = bracket;
        } else {
            outcome.laterInspections.push_back(*bracket);
        }
    }
    if (outcome.firstInspection) {
        outcome.failure = FullPrecisionText(
            project.results.At(0, ResultsTable::kF, outcome.firstInspection->upper));
    }
    // The accuracy check compares the years without the history: it says nothing of the brackets
    // after one, so a row with a history leaves its columns empty.
    if (const std::optional<AccuracyCheck>& check = project.run.accuracy;
        check && history.empty()) {
        if (check->comparisonFirstYear) {
            outcome.checkFirstInspection =
                YearBracket{*check->comparisonFirstYear - check->step, *check->comparisonFirstYear};
        }
        outcome.checkShift = check->FirstInspectionShift();
    }
    outcome.status = dueNow ? OneLine(project.inspections.firstInspectionText) : kStatusOk;
    return outcome;
}

}  // namespace ferrolyt::batch
