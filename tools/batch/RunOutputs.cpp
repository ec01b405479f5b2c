// The files `ferrolyt-batch run` writes after the calculation: results file, spreadsheet and
// histogram files.
#include "RunOutputs.h"

#include <filesystem>
#include <ostream>
#include <string>
#include <vector>

#include "HistogramFiles.h"
#include "engine/run/CalculationRun.h"
#include "projectfile/ProjectFile.h"
#include "spreadsheet/SpreadsheetExport.h"

namespace ferrolyt::batch {
namespace {

namespace fs = std::filesystem;

// The program hands the workbook to the desktop's spreadsheet application. A script reads the
// file itself, so the batch tool opens nothing and counts the workbook as delivered.
class LeaveClosedOpener final : public DocumentOpener {
  public:
    bool Open(const fs::path&) override { return true; }
};

// Returns false when a requested file was not delivered, which RunCommand turns into a failing
// exit status.
bool SaveProjectOutput(Project& project, const std::string& path, std::ostream& notes) {
    if (!project.Display().projectSaveEnabled) {
        notes << "not written: " << path << " (the run has formed no results to save)\n";
        return false;
    }
    switch (SaveProject(project, path)) {
        case ProjectSaveResult::Saved:
            notes << "written: " << path << '\n';
            return true;
        case ProjectSaveResult::Declined:
            notes << "not written: " << path << " (kept, the overwrite was declined)\n";
            // Declining the overwrite is the user's own answer, so it does not count as a failure.
            return true;
        case ProjectSaveResult::WriteFailed:
            // Leaves the switch for the general message below, which gives no reason.
            break;
        case ProjectSaveResult::NotFormed:
            notes << "not written: " << path << " (its histograms could not be formed)\n";
            return false;
    }
    notes << "not written: " << path << '\n';
    return false;
}

bool SpreadsheetOutput(Project& project, const std::string& path, std::ostream& notes) {
    if (!project.Display().spreadsheetEnabled) {
        notes << "not written: " << path
              << " (the spreadsheet lists the inspections, and the run has found none)\n";
        return false;
    }
    const InspectionYears years{project.run.start, project.run.step, project.run.end};
    LeaveClosedOpener opener;
    // Only NotWritten counts as a failure; the opener's constant true stands in for a desktop
    // application taking the workbook.
    if (ExportToSpreadsheet(project, path, years, DesignedRunCaptions(project).loadTypeText,
                            opener) == SpreadsheetExportEnd::NotWritten) {
        notes << "not written: " << path << '\n';
        return false;
    }
    notes << "written: " << path << '\n';
    return true;
}

}  // namespace

// RunCommand calls this before it reads any source, so a path of the wrong kind is refused before
// time goes into a calculation. Returns the message, or nothing when the paths may be used.
std::optional<std::string> CheckOutputPaths(const RunOptions& options) {
    std::error_code error;
    // The pairs point into `options` and copy no path; an option that was not given is an empty
    // optional and is passed over below.
    const std::pair<const char*, const std::optional<std::string>*> files[] = {
        {"--csv", &options.csvFile},
        {"--report", &options.reportFile},
        {"--save-project", &options.saveProjectFile},
        {"--xlsx", &options.spreadsheetFile},
        {"--accuracy", &options.accuracyFile},
        {"--sensitivity", &options.sensitivityFile}};
    for (const auto& [option, file] : files) {
        // A path that does not exist yet gives false here and is accepted, since the run is to
        // create it.
        if (*file && fs::is_directory(**file, error)) {
            return std::string(option) + " names a folder, not a file: " + **file;
        }
    }
    const std::optional<std::string>& folder = options.histogramFolder;
    // Only something that exists and is not a folder is refused; a folder still to be made passes.
    if (folder && fs::exists(*folder, error) && !fs::is_directory(*folder, error)) {
        return "--dis names a file, not a folder: " + *folder;
    }
    return std::nullopt;
}

// True means there was nothing to note: no report was asked for, or the run ended in another way.
// False makes RunCommand fail even though ExitStatus counts FirstInspectionNotFound as success.
bool NoteReportNotWritten(const Project& project, const RunOptions& options, RunEnd end,
                          std::ostream& notes) {
    if (!options.reportFile || end != RunEnd::FirstInspectionNotFound) return true;
    notes << "not written: " << *options.reportFile
          << " (the report lists the inspections, and the run has found no first inspection: ";
    const std::vector<int>& years = project.run.computedYears;
    const std::string pd = "Pd = " + project.inputs.designProbabilityText;
    // Must come first, because the branches below use front() and back(), which need at least one
    // year.
    if (years.empty()) {
        notes << "no year was computed";
    } else if (project.results.At(0, ResultsTable::kF, years.front()) >=
               project.run.designProbability) {
        // The first computed year tells the two cases apart. With Pd = 0.001 and years 0 to 40, a
        // p(F) of 0.002 in year 0 gives this text, while 0.0005 gives the one below, naming year
        // 40.
        notes << "p(F) is at or above " << pd << " already in year " << years.front();
    } else {
        notes << "p(F) stays below " << pd << " up to year " << years.back();
    }
    notes << ")\n";
    notes.flush();
    return false;
}

// Needs no run end, since RunCommand calls it only for a plan that is due now or does not reach
// Pd; the plan's own first-inspection text serves as the reason.
bool NoteHistoryReportNotWritten(const Project& project, const RunOptions& options,
                                 std::ostream& notes) {
    if (!options.reportFile) return true;
    notes << "not written: " << *options.reportFile
          << " (the report lists the inspections, and the plan after the inspection history has "
             "none: "
          << project.inspections.firstInspectionText << ")\n";
    notes.flush();
    return false;
}

bool WriteRunOutputs(Project& project, const RunOptions& options, std::ostream& notes) {
    bool allWritten = true;
    if (options.saveProjectFile) {
        // `&=` does not short-circuit, so each requested output is still attempted after an
        // earlier one has failed, and a single failure keeps the result false. With no output
        // requested the result stays true.
        allWritten &= SaveProjectOutput(project, *options.saveProjectFile, notes);
    }
    if (options.spreadsheetFile) {
        allWritten &= SpreadsheetOutput(project, *options.spreadsheetFile, notes);
    }
    if (options.histogramFolder) {
        allWritten &= WriteHistogramFiles(project, *options.histogramFolder, notes);
    }
    notes.flush();
    return allWritten;
}

}  // namespace ferrolyt::batch
