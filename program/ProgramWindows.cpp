/*
 * Builds the program's windows, wires them to one another by Qt signals and carries out the main
 * window's commands. Start makes the main window, then the secondary ones, and connects them
 * before showing anything. The commands for a run, a plan from inspection records and a
 * sensitivity study work on the one project_ and share computing_, which turns a further command
 * away while one is going on. Each blocks until the engine returns; meanwhile the port's progress
 * sink, and for a run its observer too, keep the windows up to date.
 */
#include "ProgramWindows.h"

#include <QAction>
#include <QCoreApplication>
#include <QDir>
#include <QLabel>
#include <QStandardPaths>

#include "ProjectFileCommands.h"
#include "engine/run/CalculationRun.h"
#include "engine/run/HistoryPlanning.h"
#include "engine/run/Sensitivity.h"
#include "settings/SettingsLocation.h"
#include "settings/WindowKeys.h"
#include "tessalib/tessalib.hpp"
#include "texts/MessageFormat.h"
#include "texts/NumberText.h"
#include "ui/common/QtText.h"
#include "ui/common/WindowPlacement.h"
#include "ui/dialogs/AboutWindow.h"
#include "ui/dialogs/SettingsListingWindow.h"
#include "ui/histogram/GraphButtonBinding.h"
#include "ui/histogram/HistogramWindow.h"
#include "ui/integration/IntegrationSettingsWindow.h"
#include "ui/main/InspectionsTabView.h"
#include "ui/main/MainWindow.h"
#include "ui/main/ResultsTabView.h"
#include "ui/main/SplashWindow.h"
#include "ui/rawdata/CharacteristicsTableWindow.h"
#include "ui/rawdata/RawDataWindow.h"
#include "ui/results/ResultChartsWindow.h"

namespace ferrolyt::program {
namespace {

// The windows that follow a run as it goes.
class WindowsRunObserver : public RunObserver {
  public:
    // Keeps references only, so the windows must outlive the observer; Compute makes a new one for
    // each run.
    WindowsRunObserver(ui::MainWindow& main, ui::ResultChartsWindow& charts,
                       ui::RawDataWindow& rawData)
        : main_(main), charts_(charts), rawData_(rawData) {}

    void RunStarted(const Project& /*project*/) override {
        main_.ResultsTab().StartRun();
        main_.InspectionsTab().StartRun();
        charts_.StartRun();
    }
    // The two tabs and the charts get each year as it is computed, so they grow during the run
    // instead of being filled at its end.
    void YearComputed(const Project& /*project*/, int year) override {
        main_.ResultsTab().AddYear(year);
        main_.InspectionsTab().AddYear(year);
        charts_.AddYear(year);
    }
    void YearTableCompleted(const Project& /*project*/) override { charts_.CompleteYearTable(); }
    // The engine's request opens the same window, in the same way, as the main window's
    // rawDataRequested signal.
    void RawDataRequested(const Project& /*project*/, int slot) override {
        rawData_.OpenForQuantity(slot, main_);
    }

  private:
    ui::MainWindow& main_;
    ui::ResultChartsWindow& charts_;
    ui::RawDataWindow& rawData_;
};

// Qt gives an empty string when it can determine no documents folder, and the result is then an
// empty path.
std::filesystem::path DocumentsFolder() {
    const QString documents = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    return std::filesystem::path(documents.toStdString());
}

}  // namespace

ProgramWindows::ProgramWindows(const std::filesystem::path& executable)
    : settings_(SettingsFilePath(executable)),
      context_{project_, settings_, tessalib::Verze(executable.string())} {
    // The current directory is read once, here; a later change of directory does not alter the
    // folders chosen at the start.
    project_.folders = WorkingFolders::AtStart(DocumentsFolder(), std::filesystem::current_path());
}

ProgramWindows::~ProgramWindows() {
    // The splash is created with a plain new and no unique_ptr owns it, so it is deleted by hand.
    // Deleting a null pointer does nothing.
    delete splash_.data();
}

void ProgramWindows::Start() {
    // The splash comes first and goes by itself; nothing waits for it.
    splash_ = new ui::SplashWindow;
    // The main window has to exist first: CreateSecondaryWindows binds the graph buttons to it and
    // reads its menu choices, and ConnectWindows then needs all the windows in place.
    main_ = std::make_unique<ui::MainWindow>(context_);
    CreateSecondaryWindows();
    ConnectWindows();
    main_->show();
    // Shown after the main window and raised, so that the splash lies on top of it.
    splash_->show();
    splash_->raise();
}

void ProgramWindows::CreateSecondaryWindows() {
    histogram_ = std::make_unique<ui::HistogramWindow>(context_);
    rawData_ = std::make_unique<ui::RawDataWindow>(context_);
    about_ = std::make_unique<ui::AboutWindow>(context_);
    resultCharts_ = std::make_unique<ui::ResultChartsWindow>(context_);
    integration_ = std::make_unique<ui::IntegrationSettingsWindow>(context_);
    listing_ = std::make_unique<ui::SettingsListingWindow>(context_);
    // The binding takes the main window, the project and the histogram window by reference, so it
    // is made after them.
    graphButtons_ = std::make_unique<ui::GraphButtonBinding>(*main_, project_, *histogram_);

    // The menu choices the windows read, as the settings file left them.
    histogram_->SetLabelMode(main_->IndexLabels() ? 0 : 1);
    // Label mode 0 stands for indices and 1 for values; the raw data window takes the same choice
    // as an enum.
    histogram_->SetColouring(main_->ColourHighlighting());
    rawData_->SetBarLabelMode(main_->IndexLabels() ? BarLabelMode::Index : BarLabelMode::Value);
    rawData_->SetColourHighlighting(main_->ColourHighlighting());
}

// Moves the secondary windows and the characteristics table to their default places; the main
// window is not in the list. It runs on request from the main window, not at the start.
void ProgramWindows::PlaceWindowsAtDefaults() {
    const std::pair<QWidget*, const WindowPositionKeys*> windows[] = {
        {histogram_.get(), &kHistogramWindowPosition},
        {rawData_.get(), &kRawDataWindowPosition},
        {&rawData_->Table(), &kCharacteristicsWindowPosition},
        {about_.get(), &kAboutWindowPosition},
        {resultCharts_.get(), &kResultsChartsWindowPosition},
        {integration_.get(), &kIntegrationWindowPosition},
        {listing_.get(), &kSettingsListingWindowPosition},
    };
    for (const auto& [window, keys] : windows) {
        // Clears a maximised, minimised or full-screen state first, so that the default placement
        // applies to a normal window.
        window->setWindowState(Qt::WindowNoState);
        ui::PlaceWindowAtDefaults(*window, *keys);
    }
    integration_->RestoreDefaults();
}

// Makes the signal connections and the file commands, and brings dependent windows into step with
// the main window. It must run once, after all the windows exist: a second call would connect the
// lambdas again and carry out each command twice. The third argument of a connection is its
// context object, so Qt drops the connection when that window is destroyed.
void ProgramWindows::ConnectWindows() {
    // Closing the main window ends the program, whatever other window is still open.
    QObject::connect(main_.get(), &ui::MainWindow::closed, QCoreApplication::instance(),
                     &QCoreApplication::quit, Qt::QueuedConnection);
    ui::MainWindow* main = main_.get();
    QObject::connect(main, &ui::MainWindow::aboutRequested, about_.get(),
                     [this] { about_->ShowFrom(*main_); });
    QObject::connect(main, &ui::MainWindow::settingsListingRequested, listing_.get(),
                     [this] { listing_->OpenFrom(*main_); });
    QObject::connect(main, &ui::MainWindow::integrationSettingsRequested, integration_.get(),
                     [this] { integration_->ShowFrom(*main_); });
    // The switch of the results tab to the refined computation: the settings window shows it.
    QObject::connect(main, &ui::MainWindow::refinedComputationChosen, integration_.get(),
                     [this] { integration_->ShowSettingsInForce(); });
    QObject::connect(main, &ui::MainWindow::resultChartsRequested, resultCharts_.get(),
                     [this](int page) {
                         resultCharts_->ShowPage(page);
                         resultCharts_->ShowFrom(*main_);
                     });
    QObject::connect(main, &ui::MainWindow::designProbabilityLineChanged, resultCharts_.get(),
                     [this](const DesignProbabilityLine& line) {
                         resultCharts_->RedrawDesignProbabilityLine(line);
                     });
    QObject::connect(main, &ui::MainWindow::rawDataRequested, rawData_.get(),
                     [this](int slot) { rawData_->OpenForQuantity(slot, *main_); });
    QObject::connect(main, &ui::MainWindow::windowDefaultsRequested, main,
                     [this] { PlaceWindowsAtDefaults(); });
    // One menu choice drives both windows: mode 0 gives index labels in each, any other mode gives
    // value labels.
    QObject::connect(main, &ui::MainWindow::labelModeChanged, histogram_.get(), [this](int mode) {
        histogram_->SetLabelMode(mode);
        rawData_->SetBarLabelMode(mode == 0 ? BarLabelMode::Index : BarLabelMode::Value);
    });
    // The method label of the main window follows the integration settings.
    auto showMethodLabel = [main](const QString& label) {
        // The label is looked up by its object name at each change, so renaming it in the main
        // window would stop the updates without an error.
        if (auto* methodLabel = main->findChild<QLabel*>(QStringLiteral("Label24"))) {
            methodLabel->setText(label);
        }
    };
    QObject::connect(integration_.get(), &ui::IntegrationSettingsWindow::MethodLabelChanged, main,
                     showMethodLabel);
    // Called once directly, because a signal sent before the connection was made would have been
    // missed.
    showMethodLabel(integration_->MethodLabel());
    QObject::connect(rawData_.get(), &ui::RawDataWindow::barLabelModeChanged, main,
                     [main](BarLabelMode mode) {
                         const char* item = mode == BarLabelMode::Index ? "index1" : "NonIndex";
                         // As a click on the menu item, so that its partner is unchecked.
                         auto* action = main->findChild<QAction*>(QString::fromLatin1(item));
                         // An item that is already checked is left alone. This also ends the round
                         // trip when the change in the raw data window came from the menu itself.
                         if (action != nullptr && !action->isChecked()) action->trigger();
                     });
    // Sets the starting state; the connection below only passes on later toggles.
    resultCharts_->SetChartToolBarVisible(main->ChartToolBarVisible());
    if (auto* chartToolBar = main->findChild<QAction*>(QStringLiteral("TcharCom"))) {
        QObject::connect(chartToolBar, &QAction::toggled, resultCharts_.get(),
                         [this](bool visible) { resultCharts_->SetChartToolBarVisible(visible); });
    }
    // A mode picked in the histogram window moves the main window's menu pair along.
    QObject::connect(histogram_.get(), &ui::HistogramWindow::LabelModeChanged, main,
                     [main](int mode) {
                         const char* item = mode == 0 ? "index1" : "NonIndex";
                         // As a click on the menu item, so that its partner is unchecked.
                         auto* action = main->findChild<QAction*>(QString::fromLatin1(item));
                         // With index1 checked, mode 0 does nothing here, while mode 1 triggers
                         // NonIndex.
                         if (action != nullptr && !action->isChecked()) action->trigger();
                     });
    // The colour highlighting pair is read by the histogram views whenever it changes.
    for (const char* item : {"Ano1", "Ne1"}) {
        if (auto* action = main->findChild<QAction*>(QString::fromLatin1(item))) {
            // The handler reads the current choice from the main window instead of using the
            // signal's argument. When one item goes off and its partner on, both signals may
            // arrive, and repeating the update does no harm.
            QObject::connect(action, &QAction::toggled, histogram_.get(), [this] {
                histogram_->SetColouring(main_->ColourHighlighting());
                rawData_->SetColourHighlighting(main_->ColourHighlighting());
            });
        }
    }
    QObject::connect(main, &ui::MainWindow::computeRequested, main, [this] { Compute(false); });
    QObject::connect(main, &ui::MainWindow::refineRequested, main, [this] { Compute(true); });
    QObject::connect(main, &ui::MainWindow::historyPlanRequested, main,
                     [this] { PlanFromHistory(); });
    QObject::connect(main, &ui::MainWindow::sensitivityRequested, main,
                     [this] { ComputeSensitivity(); });
    // Unlike the computing commands, this does not test computing_: it has to get through while a
    // run is still going on.
    QObject::connect(main, &ui::MainWindow::interruptRequested, main,
                     [this] { RequestInterrupt(project_); });
    // ChooseReportFile and the file signals below use this object, so none of them may be reached
    // before it is made.
    fileCommands_ = std::make_unique<ProjectFileCommands>(project_, *main_);
    // An opened file brings its own integration settings, which that window then shows.
    QObject::connect(main, &ui::MainWindow::openResultsRequested, main, [this] {
        // The settings window is refreshed only after a successful opening; a cancelled or failed
        // one leaves it as it was.
        if (fileCommands_->OpenResults()) integration_->ShowSettingsInForce();
    });
    QObject::connect(main, &ui::MainWindow::saveResultsRequested, main,
                     [this] { fileCommands_->SaveResults(); });
    QObject::connect(main, &ui::MainWindow::spreadsheetExportRequested, main,
                     [this] { fileCommands_->ExportToSpreadsheet(); });
    // Opened once the drop is over, so that the drag's source is not held by our message boxes.
    QObject::connect(
        main, &ui::MainWindow::projectFileDropped, main,
        [this](const QString& path) {
            // Tested when the queued call is delivered, not at the drop itself. A file that
            // arrives during a run is ignored and not kept for later.
            if (project_.run.running) return;
            if (fileCommands_->OpenResultsFile(std::filesystem::path(ui::ToStdString(path)))) {
                integration_->ShowSettingsInForce();
            }
        },
        Qt::QueuedConnection);
}

std::optional<std::filesystem::path> ProgramWindows::ChooseReportFile(
    const std::string& proposedName) {
    return fileCommands_->ChooseReportFile(proposedName);
}

// Runs the calculation or its refinement to the end and then shows the outcome. The port can
// process pending events in the middle of a run, so another command may arrive here before the
// first has returned; computing_ then makes it end as Refused without touching the windows.
RunEnd ProgramWindows::Compute(bool refinement, bool report) {
    if (computing_) return RunEnd::Refused;
    computing_ = true;
    // The environment holds only a pointer to this local observer, so it must live until the run
    // has returned.
    WindowsRunObserver observer(*main_, *resultCharts_, *rawData_);
    RunEnvironment environment;
    environment.captions = DesignedRunCaptions(project_);
    environment.observer = &observer;
    environment.progress = &main_->ResultsTab();
    port_.SetProgressSink(
        [this](int position, int maximum) { main_->ResultsTab().ShowProgress(position, maximum); });
    // Without a report, chooseReportFile stays unset. PlanFromHistory uses this to hold the report
    // back until its own plan is ready.
    if (report) {
        environment.chooseReportFile = [this](const std::string& name) {
            return ChooseReportFile(name);
        };
    }
    const RunEnd end =
        refinement ? RunRefinement(project_, environment) : RunCalculation(project_, environment);
    // The sink is taken away as soon as the run returns, so later progress reports do not reach
    // the results tab from here.
    port_.SetProgressSink({});
    // What the run found after its last year: the first inspection, the later ones and the
    // accuracy check. A run that ended early leaves the tables hidden.
    main_->ResultsTab().ShowRunOutcome();
    main_->InspectionsTab().ShowInspections();
    // A report that could not be written does not hold back the curves; any other early or
    // incomplete end does.
    if (end == RunEnd::Finished || end == RunEnd::ReportNotWritten) {
        resultCharts_->ShowInspectionCurves();
    }
    // Cleared last, so that a command arriving while the results are being shown is still refused.
    computing_ = false;
    return end;
}

// Checks the records, makes a full run without a report, and then plans the inspections from the
// records on top of that run. Each check that fails returns before the run starts, so the earlier
// results stay on show.
void ProgramWindows::PlanFromHistory() {
    constexpr int kClassicHasNoHistory = 823;
    constexpr int kRecordRefused = 840;
    if (computing_ || project_.run.running) return;
    // A copy, so that the records checked here are the very ones planned from later, even if the
    // project's history changes during the run.
    const InspectionHistory history = project_.inspectionHistory;
    if (history.empty()) return;
    if (!project_.integration.refined) {
        project_.ShowError(project_.Text(kClassicHasNoHistory));
        return;
    }
    // A record after the end year is refused as a history file's is.
    if (const std::optional<InspectionHistoryFault> fault = FindInspectionHistoryFault(
            history, ParseIntegerText(project_.inputs.endYearText), project_.language)) {
        // The fault's index counts from zero and the message counts from one: index 2 is reported
        // as record 3.
        project_.ShowError(FormatMessage(project_.Text(kRecordRefused),
                                         {std::to_string(fault->record + 1), fault->why}));
        return;
    }
    // The plan replaces the run's inspections, and the report follows the plan.
    const RunEnd end = Compute(false, false);
    // A run that found no first inspection can still be planned from; after any other end the
    // method stops here, with computing_ already released by Compute.
    if (end != RunEnd::Finished && end != RunEnd::FirstInspectionNotFound) return;
    // Compute cleared the flag when it returned, so it is set again to guard the planning as well.
    computing_ = true;
    const HistoryPlanEnd planned = PlanFromInspectionHistory(project_, history, 0);
    // Ends other than these two have a plan to show, even when no report follows. After a stop or
    // an impossible plan the results are withdrawn, but the cache marks stay valid.
    if (planned != HistoryPlanEnd::Stopped && planned != HistoryPlanEnd::Impossible) {
        main_->ResultsTab().ShowHistoryPlan();
        main_->InspectionsTab().ShowYears();
        main_->InspectionsTab().ShowInspections();
        resultCharts_->ShowHistoryPlan();
        // Only a complete plan is reported. This environment carries just the captions and the
        // file choice, as no run is left to follow.
        if (planned == HistoryPlanEnd::Planned) {
            RunEnvironment environment;
            environment.captions = DesignedRunCaptions(project_);
            environment.chooseReportFile = [this](const std::string& name) {
                return ChooseReportFile(name);
            };
            WriteResultsReport(project_, environment);
        }
    } else {
        // The run's plan, which takes no account of the records, is not shown as theirs.
        project_.InvalidateResults();
    }
    computing_ = false;
}

// Uses the same guard and progress sink as Compute but sets no run observer, so the views that
// follow a run year by year are not fed from here.
void ProgramWindows::ComputeSensitivity() {
    if (computing_ || project_.run.running) return;
    computing_ = true;
    RunEnvironment environment;
    environment.captions = DesignedRunCaptions(project_);
    port_.SetProgressSink(
        [this](int position, int maximum) { main_->ResultsTab().ShowProgress(position, maximum); });
    // Brings up the results tab first, because the progress is shown there.
    main_->ResultsTab().ShowTab();
    // The namespace must be written out: inside this method the bare name finds the member
    // function, which takes no arguments.
    const SensitivityEnd end = ferrolyt::ComputeSensitivity(project_, environment);
    port_.SetProgressSink({});
    // The chart is refreshed however the study ended, but its window is opened on the sensitivity
    // page only after a completed one.
    resultCharts_->ShowSensitivity();
    if (end == SensitivityEnd::Computed) {
        resultCharts_->ShowPage(ui::ResultChartsWindow::kSensitivityPage);
        resultCharts_->ShowFrom(*main_);
    }
    computing_ = false;
}

}  // namespace ferrolyt::program
