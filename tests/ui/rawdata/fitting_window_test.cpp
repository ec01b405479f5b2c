// Fitting in the raw-data window and the table of characteristics: the ranking the core computes
// reaches the type list, the table sorts by every key, and a type chosen by its row is what the
// quantity gets when the window closes.
#include <gtest/gtest.h>

#include <QCheckBox>
#include <QGroupBox>
#include <QPushButton>
#include <QTabWidget>

#include "RawDataWindowFixture.h"
#include "model/CacheMarks.h"
#include "rawdata/FitSession.h"
#include "ui/rawdata/CharacteristicsTableWindow.h"
#include "ui/rawdata/HistogramChart.h"
#include "ui/rawdata/QuantileChart.h"

namespace ferrolyt::ui::testing {
namespace {

// Tests what follows a fit, each test starting from a window that has just completed one. SetUp
// writes 2000 lognormal values, opens the window for one quantity, loads the file and clicks the
// fit button, which ranks the types and opens the table over the disabled raw-data window. From
// there the tests follow the ranking into the type list, the table and the chart, and a chosen row
// back into the project. A fatal failure in SetUp keeps the test body from running, so the bodies
// may rely on results being there.
class FittedWindow : public ::testing::Test {
  protected:
    void SetUp() override {
        file = f.Sample("yield.txt", LognormalSample(2000));
        f.window.OpenForQuantity(kMezKluSlot, owner);
        ASSERT_TRUE(f.window.OpenDataFile(file));
        QTest::mouseClick(f.Find<QPushButton>("BuParam"), Qt::LeftButton);
        ASSERT_TRUE(f.window.Fit().HasResults());
    }

    // Row 0 of this grid holds the headings and the ranked types start at row 1, with the name in
    // column 1.
    QTableWidget* Types() { return f.window.Table().findChild<QTableWidget*>("SGChar"); }
    // Reads the displayed text, so comparisons see rounded values; text that is no number counts
    // as 0.
    double TypeCell(int row, int column) { return Types()->item(row, column)->text().toDouble(); }

    WindowFixture f;
    QWidget owner;
    std::filesystem::path file;
};

TEST_F(FittedWindow, ParamRanksTheTypesAsTheHeadlessFitDoesAndOpensTheTable) {
    // The same file through the core alone, as the batch runner's fit goes.
    ScriptedUserPort port;
    // A separate project and port keep this run from touching the state of the window under test.
    Project project(port);
    project.SetLanguage(false);
    RawDataSession session(project);
    FitSession fit(project, session);
    // Both runs need the same interval count and epsilon, and the count has to be set before the
    // file is opened, because opening already builds the classes.
    session.TakeOverIntervalCount(f.project.inputs.intervalCountText);
    fit.TakeOverEpsilonText(f.project.inputs.epsilonText);
    ASSERT_TRUE(session.OpenFile(file));
    ASSERT_EQ(fit.Fit(), FitOutcome::Ranked);

    auto* types = f.Find<QComboBox>("CBTypPara");
    const std::vector<std::string> expected = fit.TypeList();
    // Fatal on a mismatch, since the loop indexes the expected list by the combo box's count.
    ASSERT_EQ(types->count(), static_cast<int>(expected.size()));
    for (int i = 0; i < types->count(); ++i) {
        EXPECT_EQ(types->itemText(i), ToQString(expected[static_cast<std::size_t>(i)])) << i;
    }
    EXPECT_EQ(types->currentIndex(), 0);
    // Asked relative to the window, because the window itself is disabled while the table is open
    // and isEnabled() would be false for its children.
    EXPECT_TRUE(types->isEnabledTo(&f.window));
    EXPECT_EQ(f.Cell("StringGrid4", 0, 1), ToQString(fit.TightnessText()));
    EXPECT_EQ(f.Find<QGroupBox>("GroupBox4")->title(), ToQString(fit.ChartCaption()));

    // The bar moved through the types while the window kept processing events.
    EXPECT_GE(f.port.ProcessEventsCalls(), 22);
    EXPECT_TRUE(f.window.Table().isVisible());
    EXPECT_FALSE(f.window.isEnabled());
    EXPECT_EQ(Types()->item(1, 1)->text(), ToQString(expected[0]));

    // The quantile plot holds the measured values against the chosen type.
    auto* pages = f.window.findChild<QTabWidget*>("ChartPages");
    EXPECT_TRUE(pages->isTabEnabled(1));
    // The plot holds 400 points for the 2000 values of the sample.
    EXPECT_EQ(f.window.findChild<QuantileChart*>("QuantilePlot")->PointCount(), 400);
}

TEST_F(FittedWindow, TheTableSortsByEveryKey) {
    auto* sortKey = f.window.Table().findChild<QComboBox*>("CBTypVyberu");
    const int rows = f.window.Fit().Results().fitCount;
    ASSERT_GE(rows, 3);
    // Reads a reference statistic of the data from row 1 of a second grid; the distance keys below
    // measure from it.
    const auto statistic = [&](int column) {
        return f.window.Table()
            .findChild<QTableWidget*>("SGCharPDZ")
            ->item(1, column)
            ->text()
            .toDouble();
    };
    for (int key = 1; key <= 9; ++key) {
        sortKey->setCurrentIndex(key);
        // Qt emits activated only for a person's choice, not for setCurrentIndex, so the test
        // emits it itself.
        emit sortKey->activated(key);
        const int column = key + 1;  // the grid's column 0 numbers the rows
        // Keys 4, 6 and 8 sort by closeness to the data's own statistic, taken from columns 0, 1
        // and 2 of the second grid. Key 6, for example, reads column 7 and compares it with
        // statistic(1).
        const bool byDistance = key == 4 || key == 6 || key == 8;
        const double reference = key == 4 ? statistic(0) : key == 6 ? statistic(1) : statistic(2);
        for (int row = 2; row <= rows; ++row) {
            const double above = TypeCell(row - 1, column);
            const double here = TypeCell(row, column);
            if (byDistance) {
                // The nearest value comes first, and equal distances may stand in either order.
                EXPECT_LE(std::abs(above - reference), std::abs(here - reference))
                    << "key " << key << " row " << row;
            } else {
                // The other keys sort from the largest value down.
                EXPECT_GE(above, here) << "key " << key << " row " << row;
            }
        }
        EXPECT_EQ(f.window.Table().findChild<QComboBox*>("CBVyber")->isVisible(), byDistance)
            << key;
    }
}

TEST_F(FittedWindow, AChosenRowBecomesTheInputOfTheQuantity) {
    QTableWidget* types = Types();
    const QString name = types->item(3, 1)->text();
    const QRect cell = types->visualItemRect(types->item(3, 1));
    // The click goes to the viewport, because visualItemRect gives the cell in viewport
    // coordinates.
    QTest::mouseClick(types->viewport(), Qt::LeftButton, {}, cell.center());

    auto* list = f.Find<QComboBox>("CBTypPara");
    EXPECT_EQ(list->currentText(), name);
    // The row, the list entry and the fit's chosen position must agree, or the window would hand
    // over another type than the one shown.
    EXPECT_EQ(list->currentIndex(), f.window.Fit().ChosenPosition());
    EXPECT_EQ(f.Find<QGroupBox>("GroupBox4")->title(), ToQString(f.window.Fit().ChartCaption()));
    EXPECT_TRUE(f.window.Table().findChild<HistogramChart*>("Chart2")->isVisible());
    EXPECT_EQ(f.window.Table().findChild<QComboBox*>("CBVyber")->currentText(), name);

    // Closing the table gives the raw-data window back; closing that hands the type over.
    f.window.Table().close();
    EXPECT_TRUE(f.window.isEnabled());
    // A copy taken before closing, so the comparison does not depend on what closing does to the
    // working histogram.
    const Histogram shown = f.project.histograms.WorkHist;
    f.window.close();
    EXPECT_TRUE(owner.isEnabled());
    EXPECT_TRUE(f.project.IsValid(InputSlotMark(kMezKluSlot)));
    const Histogram& stored = f.project.histograms.InputHist[kMezKluSlot];
    ASSERT_EQ(stored.N, shown.N);
    // The classes are counted from 1 to N, not from 0.
    for (int i = 1; i <= stored.N; ++i) EXPECT_EQ(stored.p[i], shown.p[i]) << i;
    EXPECT_NE(stored.Total, 2000.0);  // the generator's count scale, not the data's
}

TEST_F(FittedWindow, MarkedRowsAreRemovedFromTheTableAndTheList) {
    auto* removal = f.window.Table().findChild<QCheckBox*>("ChBVymazRadkuTab");
    if (!removal->isVisibleTo(&f.window.Table())) GTEST_SKIP() << "the sample marks no row";
    // Counts the unmarked rows at the top: with the first coloured row at 6, kept ends at 5. An
    // untouched background equals a default QBrush, and the limit of 23 ends the search when no
    // row is coloured.
    int kept = 0;
    while (kept < 23 && Types()->item(kept + 1, 1)->background() == QBrush()) ++kept;
    removal->click();
    EXPECT_EQ(f.Find<QComboBox>("CBTypPara")->count(), kept);
    EXPECT_TRUE(Types()->item(kept + 1, 2)->text().isEmpty());
    EXPECT_FALSE(removal->isVisibleTo(&f.window.Table()));
}

TEST_F(FittedWindow, TheTableFollowsTheLanguage) {
    QTableWidget* raw = f.window.Table().findChild<QTableWidget*>("SGCharPD");
    EXPECT_EQ(Types()->item(0, 1)->text(), " Type");
    // Only the project is told; the open table has to pick up the change by itself.
    f.project.SetLanguage(true);
    EXPECT_EQ(Types()->item(0, 1)->text(), " Typ");
    EXPECT_EQ(raw->item(0, 2)->text(), QString::fromUtf8(" Těsnost"));
    EXPECT_EQ(
        f.window.Table().windowTitle(),
        QString::fromUtf8("  Ferrolyt : Tabulka vhodných histogramů s parametrickým rozdělením "
                          "pravděpodobnosti"));
}

TEST_F(FittedWindow, EditingAFieldTakesTheFittedResultsAway) {
    // The raw-data window stays disabled until the table is closed.
    f.window.Table().close();
    auto* count = f.Find<QLineEdit>("EdPocetIntervalu");
    count->setFocus();
    // One keystroke is enough: the results go as soon as the text changes, without Return or
    // leaving the field.
    QTest::keyClick(count, Qt::Key_Backspace);
    EXPECT_EQ(f.Find<QComboBox>("CBTypPara")->count(), 0);
    EXPECT_FALSE(f.Find<QPushButton>("BTabChar")->isEnabled());
    EXPECT_TRUE(f.Find<HistogramChart>("Chart1L")->isHidden());
}

}  // namespace
}  // namespace ferrolyt::ui::testing
