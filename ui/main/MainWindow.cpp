/*
 * Builds the main window around the shared project model and keeps its controls in step with it.
 * Controls are found by object name, so the build steps must run before anything looks one up. The
 * constructor reads the settings into the project, shows them and only then registers as an
 * observer. From there the model's notifications arrive in the override methods, which set texts,
 * checks, enabled states and visibility from what the project holds. Closing the window writes the
 * menu checks and the window place back through the same settings file.
 */
#include "ui/main/MainWindow.h"

#include <QAction>
#include <QChartView>
#include <QCloseEvent>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QMenu>
#include <QProgressBar>
#include <QStatusTipEvent>
#include <QTabWidget>
#include <QTableWidget>
#include <QTime>
#include <QTimer>
#include <QToolBar>
#include <variant>

#include "engine/inputs/InputEdits.h"
#include "engine/inputs/InputFields.h"
#include "model/Project.h"
#include "model/QuantityControls.h"
#include "settings/SettingsFile.h"
#include "tessalib/tessalib.hpp"
#include "texts/WindowCaptions.h"
#include "ui/common/AccessibleLists.h"
#include "ui/common/WindowPlacement.h"
#include "ui/main/InputFieldKeeper.h"
#include "ui/main/InspectionHistoryView.h"
#include "ui/main/InspectionsTabView.h"
#include "ui/main/MainMenuActions.h"
#include "ui/main/ResultsTabView.h"
#include "ui/results/ResultExportActions.h"

namespace ferrolyt::ui {
namespace {

// Control() returns null when no child has that name and type; such a control is skipped here, so
// callers can pass the lookup straight in.
void ShowOrHide(QWidget* control, bool visible) {
    if (control != nullptr) control->setVisible(visible);
}

void Enable(QWidget* control, bool enabled) {
    if (control != nullptr) control->setEnabled(enabled);
}

}  // namespace

// The order matters: the tab views, the exports and the field keeper are given this window once
// its named controls exist, and the settings are read before the inputs and captions that show
// them.
MainWindow::MainWindow(WindowContext& context, QWidget* parent)
    : QMainWindow(parent), context_(context), menu_(std::make_unique<MainMenuActions>()) {
    setObjectName("Form1");
    NameListsForScreenReaders();
    BuildMenu();
    BuildToolPanel();
    BuildCentralArea();
    BuildStatusBar();
    setMinimumSize(800, 534);
    setAcceptDrops(true);

    Project& project = context_.project;
    resultsTab_ = new ResultsTabView(*this, project);
    inspectionsTab_ = new InspectionsTabView(*this, project);
    history_ = new InspectionHistoryView(*this, project);
    connect(history_, &InspectionHistoryView::planRequested, this,
            [this] { emit historyPlanRequested(); });
    resultExports_ = new ResultExportActions(project, *this);
    if (auto* chart = Control<QChartView>("Chart3")) resultExports_->AddToChart(*chart);
    for (const char* grid : {"StringGrid2", "StringGrid3", "StringGrid4", "StringGrid5"}) {
        if (auto* table = Control<QTableWidget>(grid)) resultExports_->AddToTable(*table);
    }
    // A slot of 0 means that the edit calls for no quantity to be bound again; another value is
    // handed on to BindQuantity.
    fields_ = new InputFieldKeeper(*this, project, [this](std::string_view, int rebindSlot) {
        if (rebindSlot != 0) BindQuantity(rebindSlot);
    });
    fields_->WatchInputs();
    ConnectInputs();
    ConnectCommands();

    // This fills the project's inputs as well as returning the view, so it has to come before
    // ShowAllInputs and ApplyCaptions, which read the project.
    const MainWindowView view = ReadMainWindowSettings(context_.settings, project);
    TakeOverAcceptedYearTexts(project.inputs);
    // Nothing has been formed from these inputs yet.
    project.loadEffects = {};
    PlaceWindow(*this, view.geometry);
    ShowMenuChecks(view.menu);
    ShowAllInputs();
    tessalib::DodejDoMessage(project.language.czech);
    ApplyCaptions();
    ShowNoResultsState();
    // Registered only after the first display has been set up by direct calls, so this window is
    // not notified about the changes made above. The destructor undoes this and the flag below.
    project.AddObserver(*this);
    // The warning about values outside 0 .. 1 may offer the refined plan: this window carries it
    // out (Compute).
    project.run.refinedPlanOffered = true;

    clock_ = new QTimer(this);
    clock_->setInterval(1000);
    connect(clock_, &QTimer::timeout, this, [this] {
        clockPanel_->setText(
            QLocale::system().toString(QTime::currentTime(), QLocale::ShortFormat));
    });
    clock_->start();

    // Asked last, so that the warning appears in the language just read from the settings and over
    // a window that is already filled.
    if (const auto& problem = context_.settings.ReadProblem()) {
        project.ShowWarning(
            SettingsNotSavedText(project.language, context_.settings.Path(), *problem));
    }
}

// The destructor body runs before the members are destroyed, so the project stops notifying this
// window while menu_ and the controls still exist.
MainWindow::~MainWindow() {
    context_.project.run.refinedPlanOffered = false;
    context_.project.RemoveObserver(*this);
}

bool MainWindow::ColourHighlighting() const {
    return menu_->colourOn->isChecked();
}

bool MainWindow::IndexLabels() const {
    return menu_->indexLabels->isChecked();
}

bool MainWindow::ChartToolBarVisible() const {
    return menu_->chartToolBar->isChecked();
}

bool MainWindow::ControlPrint() const {
    // Read from the inputs, not from the menu item as in the three getters above: control print is
    // part of the model.
    return context_.project.inputs.ControlPrintOn();
}

// ---- mirroring the model ----

void MainWindow::ShowAllInputs() {
    for (const InputField& field : InputFields()) ShowInput(field.control);
    ShowInput("CBVyber");
}

// Copies one value from the model to the control of the same name. The type held by the field
// picks the control: a string goes to a line edit, an int to a combo box index and the remaining
// case to a checkable action. An unknown name is ignored.
void MainWindow::ShowInput(std::string_view control) {
    Project& project = context_.project;
    if (control == "CBVyber") {
        if (auto* selector = Control<QComboBox>("CBVyber")) {
            // Sets only the edit text, so a year that is not in the list can be shown without
            // being added to it.
            selector->setEditText(ToQString(project.inputs.yearSelectorText));
        }
        return;
    }
    const InputField* field = FindInputField(control);
    if (field == nullptr) return;
    // Setting a text or an index from here emits no edit of the person's (textEdited,
    // activated), so the model's change reactions do not run a second time.
    std::visit(
        [&](auto* value) {
            using Value = std::remove_pointer_t<decltype(value)>;
            if constexpr (std::is_same_v<Value, std::string>) {
                auto* edit = Control<QLineEdit>(control);
                const QString text = ToQString(*value);
                // Setting a text moves the cursor to the end and clears the undo history, so an
                // edit that already shows the value is left alone.
                if (edit != nullptr && edit->text() != text) edit->setText(text);
            } else if constexpr (std::is_same_v<Value, int>) {
                // With four items in the list, 0 to 3 are selected as they are, while 4 or -2
                // becomes -1.
                if (auto* combo = Control<QComboBox>(control)) {
                    // An index outside the list (a hand-edited file) shows no item.
                    combo->setCurrentIndex(*value >= 0 && *value < combo->count() ? *value : -1);
                }
            } else {
                // setChecked emits toggled but not triggered, so handlers of triggered do not take
                // this for a click.
                if (auto* item = Control<QAction>(control)) item->setChecked(*value);
            }
        },
        field->value(project.inputs));

    // The load type also decides the caption of one quantity row and the results heading, so both
    // are renewed along with the names for screen readers.
    if (control == "CBTypNamahani") {
        if (auto* label = Control<QLabel>("Label12")) {
            label->setText(ToQString(project.language.loadLabelCaption));
            NameQuantityRow(kQuantityControls[2]);
        }
        RebuildResultsHeading();
    }
    // Slot 0 marks a field that belongs to no random quantity. For the others the enabled states
    // of the whole block are set again.
    if (field->slot != 0) ShowQuantityEnabledStates();
}

void MainWindow::ShowQuantityEnabledStates() {
    for (const QuantityControls& row : kQuantityControls) {
        // The source combo is not in the list below, so a row with disabled parameters can still
        // be given another source.
        const bool enabled = context_.project.inputs.Quantity(row.slot).parametersEnabled;
        for (std::string_view name :
             {row.typeCombo, row.meanEdit, row.deviationEdit, row.intervalCountEdit}) {
            Enable(Control<QWidget>(name), enabled);
        }
    }
}

// Each item is set on its own and not derived from its partner, so a pair with both or neither
// checked survives being read, shown by this method and collected again by CurrentMenuChecks.
void MainWindow::ShowMenuChecks(const MainMenuChecks& checks) {
    menu_->czech->setChecked(checks.language.firstChecked);
    menu_->english->setChecked(checks.language.secondChecked);
    menu_->colourOn->setChecked(checks.colourHighlighting.firstChecked);
    menu_->colourOff->setChecked(checks.colourHighlighting.secondChecked);
    menu_->indexLabels->setChecked(checks.axisLabels.firstChecked);
    menu_->valueLabels->setChecked(checks.axisLabels.secondChecked);
}

MainMenuChecks MainWindow::CurrentMenuChecks() const {
    MainMenuChecks checks;
    checks.language = {menu_->czech->isChecked(), menu_->english->isChecked()};
    checks.colourHighlighting = {menu_->colourOn->isChecked(), menu_->colourOff->isChecked()};
    checks.axisLabels = {menu_->indexLabels->isChecked(), menu_->valueLabels->isChecked()};
    return checks;
}

// Calls the observer reactions directly, because the window is not yet registered when the
// constructor needs this state.
void MainWindow::ShowNoResultsState() {
    CacheMarksChanged(context_.project.Marks());
    RunDisplayChanged(context_.project.Display());
    // The tables of the inspections stay hidden until a run fills them.
    inspectionsTab_->HideTables();
    if (auto* tabs = Control<QTabWidget>("PageControl1")) tabs->setCurrentIndex(0);
}

void MainWindow::CacheMarksChanged(const CacheMarks& marks) {
    struct Button {
        const char* name;
        CacheMark mark;
    };
    constexpr Button kButtons[] = {{"BitBtn2", CacheMark::PocKmit},
                                   {"BitBtn3", CacheMark::MezKlu},
                                   {"BitBtn4", CacheMark::Zat},
                                   {"BitBtn5", CacheMark::PoNaTr},
                                   {"BitBtn6", CacheMark::NejRoz},
                                   {"BDeltaSigma", CacheMark::DeltaSigma},
                                   {"BJevU", CacheMark::ResistanceAd},
                                   {"BJevF", CacheMark::ResistanceAac},
                                   {"BGN", CacheMark::Nn},
                                   {"BGV", CacheMark::Sn},
                                   {"BjevuUmSn", CacheMark::MarginU},
                                   {"BjevuFmSn", CacheMark::MarginF}};
    // A button is usable exactly when its result is marked, so a mark that is withdrawn disables
    // its button again.
    for (const Button& button : kButtons) Enable(Control<QWidget>(button.name), marks[button.mark]);
}

void MainWindow::RunDisplayChanged(const RunDisplay& display) {
    // While a run works only the interrupt is reachable.
    for (const char* name :
         {"Panel1", "Panel3", "TabSheet1", "EdProjekt", "BPocitej", "BCitlivost"}) {
        // Disabling a container also disables the controls inside it. BPrerus lies in the bottom
        // row, outside these containers, and so stays reachable.
        Enable(Control<QWidget>(name), display.controlsEnabled);
    }
    for (QMenu* menu : {menu_->functions, menu_->settings, menu_->help}) {
        menu->menuAction()->setEnabled(display.controlsEnabled);
    }
    // The history follows the model: an opened results file or the defaults bring their own.
    history_->ShowHistory();
    history_->SetUsable(display.controlsEnabled);
    ShowOrHide(Control<QWidget>("BPrerus"), display.interruptVisible);
    ShowOrHide(Control<QWidget>("Gauge1"), display.progressGaugeVisible);
    ShowOrHide(Control<QWidget>("StringGrid1"), display.progressTableVisible);
    ShowOrHide(Control<QWidget>("BnUpresnit"), display.refinementVisible);
    ShowOrHide(Control<QWidget>("Chart3"), display.resultsChartVisible);
    ShowOrHide(Control<QWidget>("Panel3"), display.resultsChartVisible);
    ShowOrHide(Control<QWidget>("LVysledek"), display.firstInspectionVisible);
    ShowOrHide(Control<QWidget>("LProhl"), display.firstInspectionVisible);
    ShowOrHide(Control<QWidget>("GroupBox3"), display.yearGroupVisible);

    // The heading over the results as the run or the opened results file composed it. Outside a
    // run only an opened file composes it: the person goes on from the input tab then.
    const RunState& run = context_.project.run;
    // Comparing with the last known heading makes the jump to the input tab happen once per new
    // heading. A second call with the same heading does not pull the person back from another tab.
    if (run.resultsHeading != knownResultsHeading_) {
        knownResultsHeading_ = run.resultsHeading;
        if (auto* heading = Control<QLabel>("Label15")) {
            heading->setText(ToQString(run.resultsHeading));
        }
        if (!run.running) InputTabRequested();
    }

    // BGrafVysl, BExcel and SaveProjekt sit in Panel1. While that panel is disabled, Qt keeps them
    // unusable whatever is set here, and their own state takes effect when the panel is enabled
    // again.
    Enable(Control<QWidget>("BGrafVysl"), display.resultsChartEnabled);
    menu_->resultCharts->menuAction()->setEnabled(display.resultsChartEnabled);
    menu_->resultCharts->setEnabled(display.resultsChartEnabled);
    Enable(Control<QWidget>("BExcel"), display.spreadsheetEnabled);
    menu_->spreadsheet->setEnabled(display.spreadsheetEnabled);
    Enable(Control<QWidget>("SaveProjekt"), display.projectSaveEnabled);
    menu_->saveResults->setEnabled(display.projectSaveEnabled);
}

void MainWindow::DerivedResultsInvalidated() {
    // The results of the last run no longer belong to the inputs shown.
    resultsTab_->Clear();
    // During a run these tables stay visible, since the run fills them as it goes.
    if (!context_.project.run.running) inspectionsTab_->HideTables();
    auto* summary = Control<QTableWidget>("StringGrid2");
    if (summary == nullptr) return;
    for (int row = 0; row < summary->rowCount(); ++row) {
        const std::string heading = Caption(CaptionWindow::Main, "StringGrid2",
                                            context_.project.language, CaptionPart::Cell, 0, row);
        // The table takes ownership of the new item and deletes the one it replaces. Column 0 gets
        // its caption back in the current language and column 1 is emptied.
        summary->setItem(row, 0, new QTableWidgetItem(ToQString(heading)));
        summary->setItem(row, 1, new QTableWidgetItem(QString()));
    }
}

void MainWindow::InputTabRequested() {
    // Index 0 is the input tab because BuildCentralArea adds it first.
    if (auto* tabs = Control<QTabWidget>("PageControl1")) tabs->setCurrentIndex(0);
}

void MainWindow::InputChanged(std::string_view control) {
    ShowInput(control);
}

// ---- settings and closing ----

void MainWindow::closeEvent(QCloseEvent* event) {
    const MainWindowView view{PlaceOf(*this), CurrentMenuChecks()};
    // A failed write is reported but does not keep the window open: the event is accepted either
    // way.
    if (!WriteMainWindowSettings(context_.project, view, context_.settings)) {
        context_.project.ShowError(SettingsWriteErrorText(context_.settings.Path()));
    }
    clock_->stop();
    event->accept();
    // Emitted last, when the settings have been written or the failure reported, because listeners
    // take it as the end of the program.
    emit closed();
}

bool MainWindow::event(QEvent* event) {
    // The long part of a hint goes to the status bar's second panel; the first keeps the clock.
    if (event->type() == QEvent::StatusTip) {
        // The base class would show the tip as a temporary status bar message, which hides the
        // widgets added with addWidget, the clock among them. Returning true keeps the event from
        // it. An empty tip clears the panel.
        hintPanel_->setText(static_cast<QStatusTipEvent*>(event)->tip());
        return true;
    }
    return QMainWindow::event(event);
}

}  // namespace ferrolyt::ui
