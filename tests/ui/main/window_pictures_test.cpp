// The window at its default size shows every caption whole, in both languages. With
// FERROLYT_PICTURES_DIR set, it also leaves pictures of its tabs there to look at.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QDir>
#include <QHeaderView>
#include <QScrollArea>
#include <QScrollBar>
#include <QTabWidget>
#include <QTableWidget>

#include "MainWindowFixture.h"

namespace ferrolyt::ui {
namespace {

void SavePictures(MainWindow& window, const QString& language) {
    const QString folder = qEnvironmentVariable("FERROLYT_PICTURES_DIR");
    if (folder.isEmpty()) return;
    QDir().mkpath(folder);
    auto* tabs = window.findChild<QTabWidget*>("PageControl1");
    for (int page = 0; page < tabs->count(); ++page) {
        tabs->setCurrentIndex(page);
        QApplication::processEvents();
        window.grab().save(QStringLiteral("%1/main-%2-tab%3.png").arg(folder, language).arg(page));
    }
    tabs->setCurrentIndex(0);
}

// Labels and buttons of the input tab and below it that are narrower than their text.
QStringList CutOff(const MainWindow& window) {
    QStringList cut;
    auto* inputs = window.findChild<QWidget*>("TabSheet1");
    for (auto* label : inputs->findChildren<QLabel*>()) {
        if (!label->isVisible()) continue;
        const bool tooNarrow =
            !label->wordWrap() && label->width() < label->minimumSizeHint().width();
        const bool tooLow =
            label->wordWrap() && label->height() < label->heightForWidth(label->width());
        if (tooNarrow || tooLow) cut << label->objectName();
    }
    for (auto* button : window.findChildren<QAbstractButton*>()) {
        if (button->isVisible() && button->width() < button->minimumSizeHint().width()) {
            cut << button->objectName();
        }
    }
    return cut;
}

// The input tab at the default size shows every row whole: the page needs no scrolling.
bool InputPageScrolls(const MainWindow& window) {
    auto* frame = window.findChild<QScrollArea*>("TabSheet1");
    return frame == nullptr || frame->verticalScrollBar()->isVisible() ||
           frame->horizontalScrollBar()->isVisible();
}

TEST(WindowPictures, EveryCaptionFitsInBothLanguages) {
    MainWindowFixture f;
    f.window->resize(800, 534);
    f.ShowActive();
    QApplication::processEvents();
    EXPECT_EQ(CutOff(*f.window).join(", "), QString());
    EXPECT_FALSE(InputPageScrolls(*f.window));
    SavePictures(*f.window, "english");

    f.Item("Cestina")->trigger();
    QApplication::processEvents();
    EXPECT_EQ(CutOff(*f.window).join(", "), QString());
    EXPECT_FALSE(InputPageScrolls(*f.window));
    SavePictures(*f.window, "czech");
}

// The results tab as a run shows it (progress) and as it leaves it (the first inspection and the
// year summary).
TEST(WindowPictures, TheResultControlsFitWhileARunWorksAndAfterwards) {
    RunDisplay running;
    running.controlsEnabled = false;
    running.interruptVisible = true;
    running.progressTableVisible = true;
    running.progressGaugeVisible = true;
    RunDisplay finished;
    finished.resultsChartVisible = true;
    finished.firstInspectionVisible = true;
    finished.yearGroupVisible = true;
    finished.refinementVisible = true;
    finished.resultsChartEnabled = true;
    for (const RunDisplay& display : {running, finished}) {
        MainWindowFixture f;
        f.window->resize(800, 534);
        f.project.SetDisplay(display);
        f.ShowActive();
        f.window->findChild<QTabWidget*>("PageControl1")->setCurrentIndex(1);
        QApplication::processEvents();
        EXPECT_EQ(CutOff(*f.window).join(", "), QString());
        for (auto* grid : f.window->findChildren<QTableWidget*>()) {
            if (grid->isVisible()) {
                EXPECT_GE(grid->height(), grid->verticalHeader()->length())
                    << grid->objectName().toStdString();
            }
        }
        SavePictures(*f.window, display.controlsEnabled ? "finished" : "running");
    }
}

}  // namespace
}  // namespace ferrolyt::ui
