/*
 * Carries out the commands that open, save and export files. A command asks for a path through
 * dialogs_, with captions in the project's language, and hands the chosen path to the code that
 * reads or writes the file. A cancel yields no path, and the command ends without effect. Files
 * dropped on the main window skip the dialog and enter at OpenResultsFile.
 */
#include "ProjectFileCommands.h"

#include "engine/run/CalculationRun.h"
#include "engine/report/UdfReport.h"
#include "model/InspectionPlan.h"
#include "projectfile/ProjectFile.h"
#include "spreadsheet/SpreadsheetExport.h"
#include "texts/WindowCaptions.h"
#include "ui/common/QtText.h"

namespace ferrolyt::program {
namespace {

constexpr const char* kResultsExtension = "Vys";
constexpr const char* kWorkbookExtension = "xlsx";

}  // namespace

// dialogs_ and opener_ point at the objects the two owning pointers hold, so the owners must be
// declared ahead of them in the class.
ProjectFileCommands::ProjectFileCommands(Project& project, QWidget& owner)
    : project_(project),
      platformDialogs_(std::make_unique<PlatformFileDialogs>(owner)),
      desktopOpener_(std::make_unique<DesktopOpener>()),
      dialogs_(platformDialogs_.get()),
      opener_(desktopOpener_.get()) {}

ProjectFileCommands::~ProjectFileCommands() = default;

QString ProjectFileCommands::DialogText(const char* name) const {
    return ui::ToQString(
        Caption(CaptionWindow::Main, name, project_.language, CaptionPart::Message));
}

// False covers both a cancel and a file that could not be opened, so the caller refreshes its
// windows on true alone.
bool ProjectFileCommands::OpenResults() {
    const std::optional<std::filesystem::path> path = dialogs_->ChooseFileToOpen(
        {DialogText("OpenResultsDialog"), project_.folders.results, QString(),
         QString::fromLatin1(kResultsExtension), DialogText("ResultsFileFilter")});
    return path && OpenResultsFile(*path);
}

bool ProjectFileCommands::OpenResultsFile(const std::filesystem::path& path) {
    return OpenProject(project_, path).opened;
}

void ProjectFileCommands::SaveResults() {
    const std::optional<std::filesystem::path> path = dialogs_->ChooseFileToSave(
        {DialogText("SaveResultsDialog"), project_.folders.results,
         ui::ToQString(ProposedProjectFileName(project_)), QString::fromLatin1(kResultsExtension),
         DialogText("ResultsFileFilter")});
    if (path) SaveProject(project_, *path);
}

void ProjectFileCommands::ExportToSpreadsheet() {
    // The workbook is named as the results file would be, and goes beside the results files.
    const std::optional<std::filesystem::path> path = dialogs_->ChooseFileToSave(
        {DialogText("SpreadsheetDialog"), project_.folders.results,
         ui::ToQString(ProposedProjectFileName(project_)), QString::fromLatin1(kWorkbookExtension),
         DialogText("SpreadsheetFilter")});
    // Replacing a file asks first, in the words every file of the program asks with.
    if (!path || !ConfirmReportOverwrite(project_, *path)) return;
    const InspectionYears years{project_.run.start, project_.run.step, project_.run.end};
    // The namespace is spelled out because this method has the same name and would otherwise hide
    // the free function.
    ferrolyt::ExportToSpreadsheet(project_, *path, years,
                                  DesignedRunCaptions(project_).loadTypeText, *opener_);
}

// The path is only chosen here; the run calls this through the function that Compute puts in its
// environment.
std::optional<std::filesystem::path> ProjectFileCommands::ChooseReportFile(
    const std::string& proposedName) {
    return dialogs_->ChooseFileToSave(
        {DialogText("ReportDialog"), project_.folders.graphsAndPrints, ui::ToQString(proposedName),
         ui::ToQString(kUdfReportExtension), ui::ToQString(kUdfReportFilter)});
}

}  // namespace ferrolyt::program
