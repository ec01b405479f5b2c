// The commands of the menus and tool buttons: the ones the main window carries out itself (the
// menu choices, the defaults, the exit question, the folders box) and the ones it hands on to the
// program as signals (the other windows, the calculation, the files).
#include <QAbstractButton>
#include <QAction>
#include <QGuiApplication>
#include <QMenu>
#include <QScreen>
#include <utility>

#include "engine/inputs/FoldersText.h"
#include "engine/inputs/InputEdits.h"
#include "engine/inputs/IntegrationSettingsEdits.h"
#include "model/Project.h"
#include "ui/main/MainMenuActions.h"
#include "ui/main/MainWindow.h"

namespace ferrolyt::ui {
namespace {

// The message texts the commands ask with.
constexpr int kExitQuestion = 10;
constexpr int kDefaultsQuestion = 50;

// The main window's size after the defaults command (its minimum size still applies).
constexpr QSize kDefaultSize(740, 534);

}  // namespace

void MainWindow::ConnectMenuPair(QAction* item, QAction* partner, bool clickOnCheckedDoesNothing,
                                 const std::function<void()>& chosen) {
    connect(item, &QAction::triggered, this,
            [item, partner, clickOnCheckedDoesNothing, chosen](bool nowChecked) {
                const bool wasChecked = !nowChecked;
                item->setChecked(true);
                if (wasChecked && clickOnCheckedDoesNothing) return;
                partner->setChecked(false);
                if (chosen) chosen();
            });
}

void MainWindow::ConnectCommands() {
    auto& m = *menu_;
    const auto onClick = [this](const char* button, auto handler) {
        if (auto* control = Control<QAbstractButton>(button)) {
            connect(control, &QAbstractButton::clicked, this, handler);
        }
    };
    const auto both = [&](const char* button, QAction* item, auto handler) {
        onClick(button, handler);
        connect(item, &QAction::triggered, this, handler);
    };

    both("BGrafVysl", m.chart3, [this] { emit resultChartsRequested(3); });
    connect(m.chart1, &QAction::triggered, this, [this] { emit resultChartsRequested(1); });
    connect(m.chart2, &QAction::triggered, this, [this] { emit resultChartsRequested(2); });
    both("BCitlivost", m.sensitivity, [this] { emit sensitivityRequested(); });
    both("BExcel", m.spreadsheet, [this] { emit spreadsheetExportRequested(); });
    both("OpenProjekt", m.openResults, [this] { emit openResultsRequested(); });
    both("SaveProjekt", m.saveResults, [this] { emit saveResultsRequested(); });
    both("BNastav", m.integration, [this] { emit integrationSettingsRequested(); });
    both("BDefHodn", m.defaults, [this] { RestoreDefaults(); });
    both("OAdresach", m.folders, [this] { ShowFoldersBox(); });
    both("OVerzi", m.about, [this] { emit aboutRequested(); });
    both("BKonec", m.exit, [this] { AskToExit(); });
    connect(m.settingsListing, &QAction::triggered, this,
            [this] { emit settingsListingRequested(); });
    onClick("BPocitej", [this] { Compute(); });
    onClick("BRefinedPlan", [this] { PlanWithRefinedComputation(); });
    onClick("BnUpresnit", [this] { emit refineRequested(); });
    onClick("BPrerus", [this] { emit interruptRequested(); });

    // The language items: the checked one does nothing (SwitchLanguage decides).
    for (QAction* item : {m.czech, m.english}) {
        connect(item, &QAction::triggered, this, [this, item](bool nowChecked) {
            item->setChecked(!nowChecked);  // SwitchLanguage sets the marks itself
            SwitchLanguage(item == menu_->czech);
        });
    }
    ConnectMenuPair(m.colourOn, m.colourOff, true, {});
    ConnectMenuPair(m.colourOff, m.colourOn, true, {});
    ConnectMenuPair(m.indexLabels, m.valueLabels, true, [this] { emit labelModeChanged(0); });
    ConnectMenuPair(m.valueLabels, m.indexLabels, true, [this] { emit labelModeChanged(1); });
    // The pairs the run reads live in the model: a click there is a click on the model's item.
    const auto modelPair = [this](QAction* item, QAction* partner, const char* key) {
        ConnectMenuPair(item, partner, false,
                        [this, key] { SetInputByKey(context_.project, key, "1"); });
    };
    modelPair(m.controlPrintOn, m.controlPrintOff, "Kont.Tisk Ano");
    modelPair(m.controlPrintOff, m.controlPrintOn, "Kont.Tisk Ne");
    modelPair(m.lowerBound, m.upperBound, "Dolni mez");
    modelPair(m.upperBound, m.lowerBound, "Horni Mez");
    // TcharCom is a plain check item: a click flips it.
}

void MainWindow::RestoreDefaults() {
    Project& project = context_.project;
    if (!project.AskYesNo(project.Text(kDefaultsQuestion))) return;

    // The windows go back to the screen's top-left corner at their designed sizes.
    showNormal();
    const QScreen* place = screen() != nullptr ? screen() : QGuiApplication::primaryScreen();
    if (place != nullptr) move(place->availableGeometry().topLeft());
    resize(kDefaultSize.expandedTo(minimumSize()));
    emit windowDefaultsRequested();

    // The inputs of a first start; the rows become parametric and usable again.
    ApplyDefaultCommandInputs(project);
    ShowAllInputs();
    ShowMenuChecks(MainMenuChecks{
        project.language.czech ? MenuRadioPair{true, false} : MenuRadioPair{false, true},
        {true, false},
        {menu_->indexLabels->isChecked(), menu_->valueLabels->isChecked()}});
    SwitchLanguage(false);
    // The load row's caption in the language now chosen.
    ApplyLoadLabelCaption(project);
    ShowInput("CBTypNamahani");
}

void MainWindow::AskToExit() {
    Project& project = context_.project;
    if (project.AskYesNo(project.Text(kExitQuestion))) close();
}

void MainWindow::ShowFoldersBox() {
    context_.project.ShowInformation(FoldersBoxText(context_.project));
}

void MainWindow::Compute() {
    emit computeRequested();
    // The person chose the refined plan in a box of that run: it follows now that the run is over.
    if (std::exchange(context_.project.run.refinedPlanChosen, false)) PlanWithRefinedComputation();
}

void MainWindow::PlanWithRefinedComputation() {
    if (context_.project.run.running) return;
    if (ChooseRefinedComputation(context_.project)) emit refinedComputationChosen();
    Compute();
}

}  // namespace ferrolyt::ui
