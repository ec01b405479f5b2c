#pragma once

#include <filesystem>
#include <memory>
#include <optional>
#include <string>

#include "FileDialogs.h"
#include "model/Project.h"
#include "spreadsheet/DocumentOpener.h"

class QWidget;

namespace ferrolyt::program {

// The main window's file commands: opening and saving the results file (also a results file
// dropped on the window), the export of the results to a spreadsheet workbook and the save dialog
// of the U-D-F report. The dialogs only choose the files; reading, writing, every question and
// every message are the core's.
class ProjectFileCommands {
  public:
    // The platform's dialogs over `owner` and the desktop's opener until a test lends others.
    ProjectFileCommands(Project& project, QWidget& owner);
    ~ProjectFileCommands();
    ProjectFileCommands(const ProjectFileCommands&) = delete;
    ProjectFileCommands& operator=(const ProjectFileCommands&) = delete;

    void UseDialogs(FileDialogs& dialogs) { dialogs_ = &dialogs; }
    void UseOpener(DocumentOpener& opener) { opener_ = &opener; }

    // "Otevřít výsledky": the open dialog in the results folder, then the file. True when a file
    // was opened.
    bool OpenResults();
    // Opens `path` as the open command does after its dialog; false when the file was refused.
    bool OpenResultsFile(const std::filesystem::path& path);
    // "Uložit výsledky": the save dialog proposing the project's name, then the file.
    void SaveResults();
    // The spreadsheet export: the save dialog of the workbook, then the export, which opens
    // the workbook with the desktop's spreadsheet application.
    void ExportToSpreadsheet();
    // The save dialog of the U-D-F report (the run's chooseReportFile): the proposed name in, the
    // chosen file out, nothing on cancel.
    std::optional<std::filesystem::path> ChooseReportFile(const std::string& proposedName);

  private:
    // A title or filter of the dialogs in the current language.
    QString DialogText(const char* name) const;

    Project& project_;
    std::unique_ptr<PlatformFileDialogs> platformDialogs_;
    std::unique_ptr<DesktopOpener> desktopOpener_;
    FileDialogs* dialogs_;
    DocumentOpener* opener_;
};

}  // namespace ferrolyt::program
