// `ferrolyt-batch run`: the calculation from its input sources to its output files.
#include "RunCommand.h"

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <iostream>
#include <sstream>

#include "FullPrecisionText.h"
#include "HistorySource.h"
#include "InputSources.h"
#include "RunOutputs.h"
#include "TerminalUserPort.h"
#include "engine/run/CalculationRun.h"
#include "engine/run/HistoryPlanning.h"
#include "engine/run/Sensitivity.h"
#include "model/AccuracyCheck.h"
#include "model/AtomicFile.h"
#include "model/ResultsTable.h"
#include "texts/MessageFormat.h"
#include "texts/NumberText.h"
#include "texts/WindowCaptions.h"

namespace ferrolyt::batch {
namespace {

// The probabilities as CSV: every block of the results table for every computed year.
std::string ResultsCsv(const Project& project) {
    // The header and the rows below must loop over the same blocks and events in the same order,
    // because only position ties a value to its column: "year,U0,D0,F0,U1,D1,F1" and so on. When
    // no year was computed, the header line is all that is returned.
    std::string csv = "year";
    for (int block = 0; block <= ResultsTable::kLastBlock; ++block) {
        const std::string n = std::to_string(block);
        csv += ",U" + n + ",D" + n + ",F" + n;
    }
    csv += '\n';
    for (int year : project.run.computedYears) {
        csv += std::to_string(year);
        for (int block = 0; block <= ResultsTable::kLastBlock; ++block) {
            for (ResultsTable::Event event :
                 {ResultsTable::kU, ResultsTable::kD, ResultsTable::kF}) {
                csv += ',' + FullPrecisionText(project.results.At(block, event, year));
            }
        }
        csv += '\n';
    }
    return csv;
}

// The first-inspection result and the inspection table, as the results tabs show them.
void PrintInspections(const Project& project, std::ostream& out) {
    const InspectionPlan& plan = project.inspections;
    const Language& language = project.language;
    if (!plan.firstInspectionText.empty()) {
        out << Caption(CaptionWindow::Main, "LVysledek", language) << ' '
            << plan.firstInspectionText << '\n';
    }
    // The heading waits for the first row that has text, so an empty table prints nothing at all.
    bool header = false;
    for (int row = 1; row <= InspectionPlan::kTableRows; ++row) {
        const InspectionTableRow& cells = plan.Row(row);
        // A row is skipped only when both cells are empty; one filled cell is enough to print it.
        if (cells.number.empty() && cells.interval.empty()) continue;
        if (!header) {
            out << Caption(CaptionWindow::Main, "StringGrid5", language, CaptionPart::Cell, 0, 0)
                << Caption(CaptionWindow::Main, "StringGrid5", language, CaptionPart::Cell, 1, 0)
                << '\n';
            header = true;
        }
        out << cells.number << cells.interval << '\n';
    }
    out.flush();
}

// The accuracy check: its line on `notes`, and its years in --accuracy's file. After a plan from
// an inspection history (`planned`) there is none: it concerns the run's own first inspection.
bool WriteAccuracyCheck(const Project& project, const RunOptions& options, bool planned,
                        std::ostream& notes) {
    const std::optional<AccuracyCheck>& check = project.run.accuracy;
    if (check) notes << AccuracyCheckText(*check, project.language) << '\n';
    if (!options.accuracyFile) return true;
    if (!check) {
        notes << "not written: " << *options.accuracyFile
              << (planned ? " (the check concerns the run, not the plan after the history)\n"
                          : " (the run computed no year)\n");
        return false;
    }
    if (const FileWriteResult written =
            WriteFileAtomically(*options.accuracyFile, AccuracyCheckCsv(*check));
        !written) {
        notes << "ferrolyt-batch: cannot write " << *options.accuracyFile << ": " << written.error
              << '\n';
        return false;
    }
    return true;
}

// --sensitivity: the table after a run that ended normally, its skipped moves on `notes`. The
// exit status the table adds to the run's: 0, or that of an interrupt or a table not written.
int WriteSensitivity(Project& project, const RunEnvironment& environment, const RunOptions& options,
                     bool runFinished, std::ostream& notes) {
    if (!options.sensitivityFile) return kExitSuccess;
    const std::string& path = *options.sensitivityFile;
    if (!runFinished) {
        notes << "not written: " << path << " (the run did not end normally)\n";
        return kExitFailed;
    }
    switch (ComputeSensitivity(project, environment)) {
        case SensitivityEnd::Computed:
            break;
        case SensitivityEnd::Interrupted:
            notes << "not written: " << path << " (interrupted)\n";
            return kExitInterrupted;
        case SensitivityEnd::Failed:
            notes << "not written: " << path << '\n';
            return kExitFailed;
    }
    notes << SensitivitySkippedText(*project.sensitivity);
    if (const FileWriteResult written =
            WriteFileAtomically(path, SensitivityCsv(*project.sensitivity));
        !written) {
        notes << "ferrolyt-batch: cannot write " << path << ": " << written.error << '\n';
        return kExitFailed;
    }
    return kExitSuccess;
}

// Finding no first inspection is a valid result of a study, hence success. Ends not listed,
// including values added to RunEnd later, count as failed.
int ExitStatus(RunEnd end) {
    switch (end) {
        case RunEnd::Finished:
        case RunEnd::FirstInspectionNotFound:
            return kExitSuccess;
        case RunEnd::Interrupted:
            return kExitInterrupted;
        default:
            return kExitFailed;
    }
}

}  // namespace

int RunCommand(const RunOptions& options) {
    if (const std::optional<std::string> refusal = CheckOutputPaths(options)) {
        std::cerr << "ferrolyt-batch: " << *refusal << '\n';
        return kExitUsage;
    }
    TerminalUserPort port(std::cerr, {options.answerYes, isatty(STDERR_FILENO) != 0});
    Project project(port);
    // A first start without a settings file speaks English.
    project.SetLanguage(false);
    port.OnInterrupt([&project] { RequestInterrupt(project); });

    // A refused source ends the tool before anything is run or written.
    if (const std::optional<int> refused = ApplyInputSources(project, options, std::cerr))
        return *refused;
    if (options.reportFile) project.inputs.controlPrint = {true, false};
    if (options.refined) project.integration.refined = true;
    // The history of --history replaces the one a results file of --project brings.
    if (options.historyFile) {
        std::optional<InspectionHistory> read =
            ReadHistorySource(project, *options.historyFile, std::cerr);
        if (!read) return kExitUsage;
        project.inspectionHistory = std::move(*read);
    }
    const InspectionHistory history = project.inspectionHistory;
    if (!project.integration.refined && !history.empty()) {
        std::cerr << "ferrolyt-batch: " << project.Text(kClassicHasNoHistory) << " (--refined)\n";
        return kExitUsage;
    }

    RunEnvironment environment;
    environment.captions = DesignedRunCaptions(project);
    environment.threads = options.threads;
    environment.progress = &port;
    environment.chooseReportFile = [&](const std::string&) -> std::optional<std::filesystem::path> {
        if (!options.reportFile) return std::nullopt;
        return std::filesystem::path(*options.reportFile);
    };

    InstallInterruptSignal();
    // With a history the plan replaces the run's inspections: the report follows the plan.
    RunEnvironment runEnvironment = environment;
    if (!history.empty()) runEnvironment.chooseReportFile = nullptr;
    const RunEnd end = RunCalculation(project, runEnvironment);
    const bool planFromHistory =
        !history.empty() && (end == RunEnd::Finished || end == RunEnd::FirstInspectionNotFound);
    bool reportNoted = true;
    if (planFromHistory) {
        switch (PlanFromInspectionHistory(project, history, options.threads)) {
            case HistoryPlanEnd::Impossible:
                return kExitUsage;
            case HistoryPlanEnd::Stopped:
                return kExitFailed;
            case HistoryPlanEnd::Planned:
                reportNoted = WriteResultsReport(project, environment);
                break;
            case HistoryPlanEnd::DueNow:
            case HistoryPlanEnd::NotReachingPd:
                reportNoted = NoteHistoryReportNotWritten(project, options, std::cerr);
                break;
        }
    } else {
        reportNoted = NoteReportNotWritten(project, options, end, std::cerr);
    }
    // After the plan, whose next inspection it then concerns, and before the other outputs, so
    // that the workbook has the table's sheet.
    const int sensitivityStatus =
        WriteSensitivity(project, environment, options, ExitStatus(end) == kExitSuccess, std::cerr);
    const bool outputsWritten = WriteRunOutputs(project, options, std::cerr) && reportNoted;

    const std::string csv = ResultsCsv(project);
    PrintInspections(project, options.csvFile ? std::cout : std::cerr);
    const bool accuracyWritten = WriteAccuracyCheck(project, options, planFromHistory, std::cerr);
    if (!options.csvFile) {
        std::cout << csv;
        std::cout.flush();
    } else if (const FileWriteResult written = WriteFileAtomically(*options.csvFile, csv);
               !written) {
        std::cerr << "ferrolyt-batch: cannot write " << *options.csvFile << ": " << written.error
                  << '\n';
        return kExitFailed;
    }
    const int status = ExitStatus(end) != kExitSuccess ? ExitStatus(end) : sensitivityStatus;
    return status == kExitSuccess && !(outputsWritten && accuracyWritten) ? kExitFailed : status;
}

}  // namespace ferrolyt::batch
