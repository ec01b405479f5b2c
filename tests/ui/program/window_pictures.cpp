// Grabs the windows a person reads after a run, for a person to look at: the input tab, the
// results tab, the inspections tab, the results charts window's three charts and the histogram
// window, after a run of the first-start inputs with the main window at its default size, in both
// languages; then the result tabs and the inspection chart after planning from an inspection
// history (no crack in 30, a crack of 3 mm in 40, repaired in 40). Run it again with
// QT_SCALE_FACTOR=2 to see them at twice the scale.
//
//   window_pictures OUTPUT_FOLDER [DESIGN_PROBABILITY]
#include <QAbstractButton>
#include <QApplication>
#include <QCheckBox>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QScreen>
#include <QTabWidget>
#include <QTest>
#include <QToolButton>
#include <cstdio>
#include <filesystem>
#include <string>

#include "ProgramWindows.h"
#include "engine/inputs/IntegrationSettingsEdits.h"
#include "model/Project.h"
#include "tessalib/test_hooks.h"
#include "ui/histogram/HistogramWindow.h"
#include "ui/main/InspectionHistoryView.h"
#include "ui/main/MainWindow.h"
#include "ui/results/ResultChartsWindow.h"

using namespace ferrolyt;

namespace {

void AnswerWithDefault(QMessageBox* box, void*) {
    if (QPushButton* button = box->defaultButton()) button->click();
}

template <typename T>
T* Find(const QString& name) {
    for (QWidget* window : QApplication::topLevelWidgets()) {
        if (auto* found = qobject_cast<T*>(window)) return found;
        if (auto* found = window->findChild<T*>(name); found != nullptr && !name.isEmpty()) {
            return found;
        }
    }
    return nullptr;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 2) {
        std::fprintf(stderr, "usage: %s OUTPUT_FOLDER [DESIGN_PROBABILITY]\n", argv[0]);
        return 2;
    }
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv);
    const std::filesystem::path out = argv[1];
    std::filesystem::create_directories(out / "ferrolyt");
    tessalib_set_message_box_hook(&AnswerWithDefault, nullptr);

    program::ProgramWindows windows(out / "ferrolyt" / "ferrolyt");
    windows.Start();
    ui::MainWindow& main = windows.Main();
    // The default size, or the screen when it is smaller (a large scale).
    main.resize(QSize(800, 534).boundedTo(main.screen()->availableGeometry().size()));
    if (argc > 2) {
        auto* pd = main.findChild<QLineEdit*>(QStringLiteral("EdNavPravd"));
        pd->setText(QString::fromLatin1(argv[2]));
        emit pd->editingFinished();
    }
    const auto save = [&out](QWidget& widget, const std::string& name) {
        QTest::qWait(50);
        widget.grab().save(QString::fromStdString((out / (name + ".png")).string()));
        std::printf("%s %dx%d\n", name.c_str(), widget.width(), widget.height());
    };
    QTest::mouseClick(main.findChild<QPushButton*>(QStringLiteral("BPocitej")), Qt::LeftButton);
    auto* tabs = main.findChild<QTabWidget*>(QStringLiteral("PageControl1"));
    for (const bool czech : {false, true}) {
        main.SwitchLanguage(czech);
        const std::string language = czech ? "cz" : "en";
        for (const int page : {0, 1, 2}) {
            tabs->setCurrentIndex(page);
            save(main, language + "-main-tab" + std::to_string(page));
        }
        // The results chart on its logarithmic probability axis.
        tabs->setCurrentIndex(1);
        if (auto* logarithmic = main.findChild<QCheckBox*>(QStringLiteral("LogOsa"))) {
            logarithmic->setChecked(true);
            save(main, language + "-main-log");
            logarithmic->setChecked(false);
        }
        // The whole input and results pages, also what the window would have to scroll to.
        if (auto* content = main.findChild<QWidget*>(QStringLiteral("TabSheet1Content"))) {
            save(*content, language + "-input-page");
        }
        if (auto* content = main.findChild<QWidget*>(QStringLiteral("TabSheet2Content"))) {
            save(*content, language + "-results-page");
        }
        if (auto* charts = Find<ui::ResultChartsWindow>(QString())) {
            charts->show();
            auto* pages = charts->findChild<QTabWidget*>();
            for (int page = 0; pages != nullptr && page < pages->count(); ++page) {
                pages->setCurrentIndex(page);
                save(*charts, language + "-charts-page" + std::to_string(page + 1));
            }
            charts->hide();
        }
        tabs->setCurrentIndex(1);
        for (const char* button : {"BJevF", "BitBtn3"}) {
            auto* graph = main.findChild<QToolButton*>(QString::fromLatin1(button));
            if (graph == nullptr || !graph->isEnabled()) continue;
            if (std::string(button) == "BitBtn3") tabs->setCurrentIndex(0);
            QTest::mouseClick(graph, Qt::LeftButton);
            if (auto* histogram = Find<ui::HistogramWindow>(QString())) {
                save(*histogram, language + "-histogram-" + button);
                histogram->close();
            }
        }
    }
    // Planned from a history, the records in the table and marked on the charts.
    Project& project = windows.CurrentProject();
    project.inspectionHistory = {{30, InspectionOutcome::kNoCrack, 0.0, 0.0},
                                 {40, InspectionOutcome::kCrack, 3.0, 0.5},
                                 {40, InspectionOutcome::kRepaired, 0.0, 0.0}};
    main.HistoryTable().ShowHistory();
    ChooseRefinedComputation(project);
    QTest::mouseClick(main.findChild<QPushButton*>(QStringLiteral("BHistoryPlan")), Qt::LeftButton);
    for (const bool czech : {false, true}) {
        main.SwitchLanguage(czech);
        const std::string language = czech ? "cz" : "en";
        for (const int page : {1, 2}) {
            tabs->setCurrentIndex(page);
            save(main, language + "-history-tab" + std::to_string(page));
        }
        if (auto* charts = Find<ui::ResultChartsWindow>(QString())) {
            charts->show();
            if (auto* pages = charts->findChild<QTabWidget*>()) pages->setCurrentIndex(2);
            save(*charts, language + "-history-charts-page3");
            charts->hide();
        }
    }
    tessalib_set_message_box_hook(nullptr, nullptr);
    return 0;
}
