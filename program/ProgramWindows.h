#pragma once

#include <QPointer>
#include <filesystem>
#include <memory>

#include "engine/run/CalculationRun.h"
#include "model/Project.h"
#include "settings/SettingsFile.h"
#include "ui/common/GuiUserPort.h"
#include "ui/common/WindowContext.h"

namespace ferrolyt::ui {
class AboutWindow;
class GraphButtonBinding;
class HistogramWindow;
class IntegrationSettingsWindow;
class MainWindow;
class RawDataWindow;
class ResultChartsWindow;
class SettingsListingWindow;
class SplashWindow;
}  // namespace ferrolyt::ui

namespace ferrolyt::program {

class ProjectFileCommands;

// Everything the program holds from its start to its end: the person's side of the messages, the
// one project, the one settings file and the windows. The main window is created first, so that
// the settings and the language exist when the other windows read them; the other windows are
// created after it and wired to its requests here.
class ProgramWindows {
  public:
    explicit ProgramWindows(const std::filesystem::path& executable);
    ~ProgramWindows();
    ProgramWindows(const ProgramWindows&) = delete;
    ProgramWindows& operator=(const ProgramWindows&) = delete;

    // Creates the windows, shows the main window and the splash window over it. The program ends
    // when the main window closes.
    void Start();

    ui::MainWindow& Main() { return *main_; }
    Project& CurrentProject() { return project_; }
    ui::RawDataWindow& RawData() { return *rawData_; }
    // The results file, the workbook and the report's dialog; exists once Start has run.
    ProjectFileCommands& FileCommands() { return *fileCommands_; }

  private:
    // The other windows, in the order the program has always created them.
    void CreateSecondaryWindows();
    // Connects the main window's requests to the windows that answer them.
    void ConnectWindows();
    // The defaults command: every other window back to its designed place and size.
    void PlaceWindowsAtDefaults();
    // The compute and refine buttons: the run on this thread, which lets the person act between
    // its pieces of work; the results charts window follows it year by year. `report` false
    // leaves the U-D-F report to whoever replaces the run's inspections (the plan from the
    // history).
    RunEnd Compute(bool refinement, bool report = true);
    // The save dialog of the U-D-F report.
    std::optional<std::filesystem::path> ChooseReportFile(const std::string& proposedName);
    // The button that plans from the inspection history: a refined run, then the plan given the
    // records, shown in the result tabs and the results charts.
    void PlanFromHistory();
    // The sensitivity button: the table on this thread as a run is, then its page.
    void ComputeSensitivity();

    ui::GuiUserPort port_;
    Project project_{port_};
    SettingsFile settings_;
    ui::WindowContext context_;
    std::unique_ptr<ui::MainWindow> main_;
    std::unique_ptr<ui::HistogramWindow> histogram_;
    std::unique_ptr<ui::RawDataWindow> rawData_;
    std::unique_ptr<ui::AboutWindow> about_;
    std::unique_ptr<ui::ResultChartsWindow> resultCharts_;
    std::unique_ptr<ui::IntegrationSettingsWindow> integration_;
    std::unique_ptr<ui::SettingsListingWindow> listing_;
    std::unique_ptr<ui::GraphButtonBinding> graphButtons_;
    std::unique_ptr<ProjectFileCommands> fileCommands_;
    // The splash deletes itself once it has closed, when the event loop next runs; one still
    // there when the program ends goes with the other windows.
    QPointer<ui::SplashWindow> splash_;
    // A run lets events through; a second press of the compute button then must not start another.
    bool computing_ = false;
};

}  // namespace ferrolyt::program
