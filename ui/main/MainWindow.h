#pragma once

#include <QMainWindow>
#include <QString>
#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "engine/inputs/InputEdits.h"
#include "model/ProjectObserver.h"
#include "settings/MainWindowSettings.h"
#include "ui/common/QtText.h"
#include "ui/common/WindowContext.h"

class QAction;
class QComboBox;
class QLabel;
class QLayout;
class QLineEdit;
class QTimer;
class QWidget;

namespace ferrolyt {
struct QuantityControls;
}

namespace ferrolyt::ui {

class InputFieldKeeper;
class InspectionHistoryView;
class InspectionsTabView;
class ResultExportActions;
class ResultsTabView;
struct MainMenuActions;

// The program's main window: the inputs of the calculation, the menus and tool buttons that open
// the other windows, and the result tabs. It shows the core's model and calls the core; every
// check, reaction and text is the core's.
class MainWindow : public QMainWindow, public ProjectObserver {
    Q_OBJECT

  public:
    explicit MainWindow(WindowContext& context, QWidget* parent = nullptr);
    ~MainWindow() override;

    // The menu choices other windows read.
    bool ColourHighlighting() const;  // "Ano" of the colour highlighting pair
    bool IndexLabels() const;         // "index  f (z)" of the bottom-axis pair
    bool ChartToolBarVisible() const;
    bool ControlPrint() const;  // "Ano" of the control print pair

    // The language commands ("Čeština", "Angličtina"); the checked one does nothing.
    void SwitchLanguage(bool czech);
    // The defaults command: asks first, then inputs, window places, menus and English.
    void RestoreDefaults();
    // The exit command: asks first, then closes the window.
    void AskToExit();
    // The folders box.
    void ShowFoldersBox();

    // The result tabs, which the run fills as it goes.
    ResultsTabView& ResultsTab() { return *resultsTab_; }
    InspectionsTabView& InspectionsTab() { return *inspectionsTab_; }
    // The inspection history's table on the inspections tab.
    InspectionHistoryView& HistoryTable() { return *history_; }
    // Copying and saving the chart and the tables of the result tabs.
    ResultExportActions& ResultExports() { return *resultExports_; }

    void CacheMarksChanged(const CacheMarks& marks) override;
    void RunDisplayChanged(const RunDisplay& display) override;
    void DerivedResultsInvalidated() override;
    void InputTabRequested() override;
    void InputChanged(std::string_view control) override;
    void LanguageChanged(const Language& language) override;

  signals:
    void aboutRequested();
    void settingsListingRequested();
    void integrationSettingsRequested();
    void resultChartsRequested(int page);
    void windowDefaultsRequested();
    void labelModeChanged(int mode);  // 0: index labels, 1: value labels
    void rawDataRequested(int slot);
    void computeRequested();
    // "Plan with the refined computation" switched the integration settings: the integration
    // settings window shows them.
    void refinedComputationChosen();
    void refineRequested();
    // The button that plans from the inspection history (the refined computation).
    void historyPlanRequested();
    // The sensitivity button or menu item: which input decides the inspection year.
    void sensitivityRequested();
    void interruptRequested();
    void openResultsRequested();
    void saveResultsRequested();
    void spreadsheetExportRequested();
    // Pd was edited while results are shown: the results charts draw their Pd line again.
    void designProbabilityLineChanged(const ferrolyt::DesignProbabilityLine& line);
    // The window has closed and written its settings: the program ends.
    void closed();
    // A results file was dropped on the window: open it as the open command would.
    void projectFileDropped(const QString& path);

  protected:
    void closeEvent(QCloseEvent* event) override;
    bool event(QEvent* event) override;
    // Only a results file is taken, and only while the open command is usable (MainWindowDrop.cpp).
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dropEvent(QDropEvent* event) override;

  private:
    // ---- building (MainWindowBuild.cpp) ----
    void BuildMenu();
    void BuildToolPanel();
    QWidget* BuildInputTab();
    QWidget* BuildResultsTab();
    QWidget* BuildInspectionsTab();
    QLayout* BuildHistoryRow();
    QWidget* BuildBottomRow();
    void BuildStatusBar();
    void BuildCentralArea();

    // ---- mirroring the model ----
    void ShowAllInputs();
    void ShowInput(std::string_view control);
    void ShowQuantityEnabledStates();
    void ShowMenuChecks(const MainMenuChecks& checks);
    MainMenuChecks CurrentMenuChecks() const;
    void ShowNoResultsState();

    // ---- the person's edits (MainWindowInputs.cpp) ----
    void ConnectInputs();
    void OnTextEdited(const QString& control, const QString& text);
    void OnComboActivated(const QString& control, int index);
    void BindQuantity(int slot);

    // ---- captions (MainWindowLanguage.cpp) ----
    void ApplyCaptions();
    void ArrangeCaptions();
    // The names a screen reader gives the controls, in the language of the moment.
    void NameControls();
    void NameQuantityRow(const QuantityControls& row);
    void RebuildResultsHeading();

    // ---- menus (MainWindowCommands.cpp) ----
    void ConnectCommands();
    // The compute button, and the refined plan if the person chose it in a box of the run.
    void Compute();
    // "Plan with the refined computation": the settings take it and the run starts again.
    void PlanWithRefinedComputation();
    void ConnectMenuPair(QAction* item, QAction* partner, bool clickOnCheckedDoesNothing,
                         const std::function<void()>& chosen);

    template <typename T>
    T* Control(std::string_view name) const {
        return findChild<T*>(ToQString(name));
    }

    WindowContext& context_;
    std::unique_ptr<MainMenuActions> menu_;
    InputFieldKeeper* fields_ = nullptr;
    QTimer* clock_ = nullptr;
    QLabel* clockPanel_ = nullptr;
    QLabel* hintPanel_ = nullptr;
    ResultsTabView* resultsTab_ = nullptr;
    InspectionsTabView* inspectionsTab_ = nullptr;
    InspectionHistoryView* history_ = nullptr;
    ResultExportActions* resultExports_ = nullptr;
    // The results heading as this window last composed it or saw the core compose it; a
    // different one in the model is the core's news.
    std::string knownResultsHeading_;
};

}  // namespace ferrolyt::ui
