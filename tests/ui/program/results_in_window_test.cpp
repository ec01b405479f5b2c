// A run started from the main window fills the results tab, the inspections tab and the results
// charts window year by year, as the batch tool computes the same inputs; the year selector and
// the inspection selector act on what it left, and an interrupt during the resistance step leaves
// no results behind.
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QChartView>
#include <QClipboard>
#include <QComboBox>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QLineSeries>
#include <QMessageBox>
#include <QProgressBar>
#include <QPushButton>
#include <QScatterSeries>
#include <QTabWidget>
#include <QTableWidget>
#include <QTest>
#include <algorithm>
#include <fstream>
#include <optional>
#include <string>
#include <vector>

#include "ProgramWindows.h"
#include "engine/inputs/InputEdits.h"
#include "engine/report/ProbabilityDepartures.h"
#include "model/AccuracyCheck.h"
#include "model/Project.h"
#include "tessalib/test_hooks.h"
#include "testing/QtPrinting.h"
#include "testing/TemporaryFolder.h"
#include "ui/common/QtText.h"
#include "ui/main/InspectionsTabView.h"
#include "ui/main/MainWindow.h"
#include "ui/results/ResultChartsWindow.h"
#include "ui/results/ResultExportActions.h"

namespace ferrolyt::program {
namespace {

// Every message box is answered with its default button (Yes to the range and to the interrupt),
// or with Yes when its text holds `yesTo`; the texts are kept.
struct RecordedAnswers {
    // The hook gets this object's address, so a RecordedAnswers must stay where it was built for
    // as long as the hook is set.
    RecordedAnswers() { tessalib_set_message_box_hook(&Answer, this); }
    // Clears the hook, so that no later message box calls Answer with the address of a destroyed
    // object.
    ~RecordedAnswers() { tessalib_set_message_box_hook(nullptr, nullptr); }
    // Static because the hook takes a plain function and a pointer; `self` brings the object back.
    // The text is stored before any click, so a box counts as shown even when no button gets
    // pressed.
    static void Answer(QMessageBox* box, void* self) {
        auto& answers = *static_cast<RecordedAnswers*>(self);
        answers.texts.push_back(box->text());
        QAbstractButton* yes = box->button(QMessageBox::Yes);
        // The isEmpty test is needed because contains() is true for an empty string: without it,
        // an unset `yesTo` would answer Yes to each box that has such a button.
        if (!answers.yesTo.isEmpty() && box->text().contains(answers.yesTo) && yes != nullptr) {
            yes->click();
        } else if (QPushButton* button = box->defaultButton()) {
            button->click();
        }
    }
    std::vector<QString> texts;
    QString yesTo;
};

// A cell without an item reads as an empty string, the same as a blank cell. Tests that must tell
// the two apart ask table.item() themselves.
QString Cell(const QTableWidget& table, int row, int column) {
    const QTableWidgetItem* item = table.item(row, column);
    return item == nullptr ? QString() : item->text();
}

// Gives -1 when the chart or the series is missing, so that a missing series is not mistaken for
// one with 0 points. Points whose visibility is switched off still count.
qsizetype PointCount(const QWidget& window, const char* chart, const char* series) {
    auto* view = window.findChild<QChartView*>(QString::fromLatin1(chart));
    if (view == nullptr) return -1;
    for (QAbstractSeries* candidate : view->chart()->series()) {
        // The name must belong to a line or scatter series: the static_cast below relies on it and
        // checks nothing.
        if (candidate->objectName() == QLatin1String(series)) {
            return static_cast<QXYSeries*>(candidate)->count();
        }
    }
    return -1;
}

// Starts the program's windows on a temporary folder for each test, with the message boxes
// answered by `answers`. The tests press controls by object name through Control and compare what
// the widgets show with `project`, the model the run writes into.
class ResultsInWindow : public ::testing::Test {
  protected:
    // Showing the window comes last, when the members are built and the message box hook is in
    // place.
    ResultsInWindow() : main(StartedMain(windows)) { main.show(); }
    // Lets the initializer list call Start before it asks for the main window, since `main` is a
    // reference and must be bound there.
    static ui::MainWindow& StartedMain(ProgramWindows& windows) {
        windows.Start();
        return windows.Main();
    }
    // Runs before the members are destroyed, so a message box raised by closing is still answered
    // by `answers`.
    ~ResultsInWindow() override { main.close(); }

    // Finds a control by type and object name at any depth under the main window. Asking for
    // QWidget matches a control of whatever widget class, which is enough for visibility, tooltips
    // and the enabled state.
    template <typename T>
    T& Control(const char* name) {
        auto* control = main.findChild<T*>(QString::fromLatin1(name));
        EXPECT_NE(control, nullptr) << name;
        return *control;
    }
    // Shown unless hidden on purpose: the pages of the tabs in the back count as shown.
    bool Shown(const char* name) { return !Control<QWidget>(name).isHidden(); }

    // The first-start inputs, computed as the compute button does.
    void RunFirstStart() {
        // The click returns after the whole run, so the results can be read on the next line
        // without waiting. Years 0 to 80 in steps of 1 make 81 computed years.
        QTest::mouseClick(&Control<QPushButton>("BPocitej"), Qt::LeftButton);
        ASSERT_EQ(project.run.computedYears.size(), 81u);
    }

    // The order of these members matters. The folder must exist before the windows that use it,
    // and `main` and `project` refer into `windows`. `answers` comes last, so its hook is set
    // after Start and cleared before the windows and the folder go.
    testing::TemporaryFolder folder;
    ProgramWindows windows{folder.Path() / "ferrolyt"};
    ui::MainWindow& main;
    Project& project = windows.CurrentProject();
    RecordedAnswers answers;
};

// Compares the widgets with fixed answers for the first-start inputs and with each other, so a
// change in the computation and a change in the filling of a table both show up here.
TEST_F(ResultsInWindow, AFirstStartRunFillsEveryTableAndChartAsTheBatchToolComputesIt) {
    RunFirstStart();

    // The results tab: the first inspection, its accuracy check, one point a year against Pd.
    EXPECT_TRUE(Shown("LProhl"));
    EXPECT_TRUE(Control<QLabel>("LProhl").text().endsWith(QStringLiteral("37 - 38")))
        << Control<QLabel>("LProhl").text().toStdString();
    EXPECT_TRUE(Shown("LPresnost"));
    EXPECT_TRUE(Control<QLabel>("LPresnost").text().contains(QStringLiteral("refined 34 - 35")))
        << Control<QLabel>("LPresnost").text().toStdString();
    EXPECT_TRUE(Shown("Chart3"));
    EXPECT_EQ(PointCount(main, "Chart3", "LineSeries2"), 81);
    EXPECT_EQ(PointCount(main, "Chart3", "Series11"), 81);
    // The gauge and the interrupt button belong to a run in progress and are hidden again once it
    // has ended.
    EXPECT_FALSE(Shown("Gauge1"));
    EXPECT_FALSE(Shown("BPrerus"));
    auto& years = Control<QComboBox>("CBVyber");
    EXPECT_EQ(years.count(), 81);
    // After a run the selector stands on the last computed year, which is also the year the
    // summary shows.
    EXPECT_EQ(years.currentText(), QStringLiteral("80"));
    auto& summary = Control<QTableWidget>("StringGrid2");
    EXPECT_EQ(Cell(summary, 0, 0), QStringLiteral("p ( U )"));
    EXPECT_FALSE(Cell(summary, 2, 1).isEmpty());

    // The inspections tab: a row a year under the heading, and the inspections the batch tool
    // finds for the same inputs.
    auto& yearTable = Control<QTableWidget>("StringGrid3");
    EXPECT_TRUE(Shown("StringGrid3"));
    // 81 years and the heading row make 82, so year y stands in row y + 1: year 5 in row 6, year
    // 80 in row 81.
    ASSERT_EQ(yearTable.rowCount(), 82);
    EXPECT_EQ(Cell(yearTable, 0, 1), QStringLiteral("    p ( U )"));
    EXPECT_EQ(Cell(yearTable, 6, 0), QStringLiteral("    5"));
    EXPECT_EQ(Cell(yearTable, 81, 0), QStringLiteral("   80"));
    EXPECT_EQ(Cell(yearTable, 81, 3), Cell(summary, 2, 1));
    auto& inspections = Control<QTableWidget>("StringGrid5");
    // Two inspections may fall into the same interval: the fifth and the sixth are both 51 - 52,
    // and each keeps its own row.
    const char* brackets[] = {"37  -  38", "47  -  48", "49  -  50",
                              "50  -  51", "51  -  52", "51  -  52"};
    for (int row = 1; row <= 6; ++row) {
        EXPECT_EQ(Cell(inspections, row, 0), QString::number(row).rightJustified(10));
        EXPECT_EQ(Cell(inspections, row, 1),
                  QStringLiteral("          ") + QString::fromLatin1(brackets[row - 1]));
    }
    // The table has ten inspection rows, and those past the last inspection found say so instead
    // of staying blank.
    for (int row = 7; row <= 10; ++row) {
        EXPECT_EQ(Cell(inspections, row, 1), QStringLiteral("      not calculated"));
    }
    // More than one inspection: the second one's table is shown.
    EXPECT_TRUE(Shown("StringGrid4"));
    EXPECT_EQ(main.InspectionsTab().SelectedInspection(), 2);
    EXPECT_EQ(Cell(Control<QTableWidget>("StringGrid4"), 0, 3), QStringLiteral("       F2"));
    // The expected count is taken from the curve of the second inspection, the one selected, and
    // not from the number of years.
    EXPECT_EQ(PointCount(main, "Chart3", "Series1"),
              static_cast<qsizetype>(project.inspections.Curve(2).size()));

    // The charts window: one point a year on every event line.
    for (QWidget* window : QApplication::topLevelWidgets()) {
        if (auto* chartsWindow = qobject_cast<ui::ResultChartsWindow*>(window)) {
            for (const char* series :
                 {"HistogramSeries1", "HistogramSeries2", "HistogramSeries3"}) {
                EXPECT_EQ(PointCount(*chartsWindow, "Chart1", series), 81) << series;
            }
            // This table has no heading among its rows, so it holds 81 where StringGrid3 holds 82.
            EXPECT_EQ(chartsWindow->Table(1).rowCount(), 81);
            // The titles name the run's years and its Pd.
            ASSERT_EQ(chartsWindow->ChartTitleLines(1).size(), 2);
            EXPECT_TRUE(
                chartsWindow->ChartTitleLines(1)[0].endsWith(QStringLiteral("0, 1,...,80)")))
                << chartsWindow->ChartTitleLines(1)[0].toStdString();
            // The title is compared with the text of the input, not with a number formatted again,
            // which could differ in its digits.
            EXPECT_TRUE(chartsWindow->ChartTitleLines(3)[0].contains(
                ui::ToQString(project.inputs.designProbabilityText)));
        }
    }
    EXPECT_TRUE(Control<QPushButton>("BPocitej").isEnabled());
}

TEST_F(ResultsInWindow, TheYearSelectorShowsAChosenYearAndRefusesOneBeyond300) {
    RunFirstStart();
    auto& years = Control<QComboBox>("CBVyber");
    auto& summary = Control<QTableWidget>("StringGrid2");
    auto& yearTable = Control<QTableWidget>("StringGrid3");

    // Setting the index from code does not emit textActivated, which QComboBox sends for a
    // person's choice, so the test emits it. Index 40 is year 40, because the list starts at year
    // 0 and goes in steps of 1.
    years.setCurrentIndex(40);
    emit years.textActivated(years.currentText());
    // Summary line n is column n + 1 of the year table, and year 40 is its row 41 because of the
    // heading.
    for (int line = 0; line < 3; ++line) {
        EXPECT_EQ(Cell(summary, line, 1), Cell(yearTable, 41, line + 1)) << line;
    }

    // The run has already recorded messages of its own, so the refusal is checked as exactly one
    // more than before.
    const std::size_t before = answers.texts.size();
    // With the old text selected, typing replaces it; otherwise the digits would be added to the
    // 40 that stands there.
    years.lineEdit()->selectAll();
    QTest::keyClicks(years.lineEdit(), QStringLiteral("301"));
    QTest::keyClick(years.lineEdit(), Qt::Key_Return);
    ASSERT_EQ(answers.texts.size(), before + 1);
    EXPECT_EQ(answers.texts.back(), QStringLiteral("Number of Year is not in range 0 .. 300"));
    // An editable QComboBox adds typed text to its list on Return by default, so this count would
    // become 82 if the default were in force.
    EXPECT_EQ(years.count(), 81);  // the typed year is not added to the computed ones
}

TEST_F(ResultsInWindow, ChoosingAnInspectionRowShowsItsTableUnderItsHeading) {
    RunFirstStart();
    main.SwitchLanguage(true);
    auto& inspections = Control<QTableWidget>("StringGrid5");
    auto& table = Control<QTableWidget>("StringGrid4");
    auto& heading = Control<QLabel>("Label32");

    // Rows 1 and 2 both lead to the table of the second inspection; the first inspection has none
    // of its own here.
    for (int row : {1, 2}) {
        inspections.setCurrentCell(row, 0);
        EXPECT_EQ(main.InspectionsTab().SelectedInspection(), 2) << row;
        EXPECT_TRUE(heading.text().endsWith(QStringLiteral("2.  prohlídky ( p(U)=0 )")))
            << heading.text().toStdString();
        EXPECT_EQ(Cell(table, 0, 0), QStringLiteral("  Rok"));
        EXPECT_EQ(Cell(table, 0, 3), QStringLiteral("       F2"));
    }
    // Every row holds a year of the run whose U after the second inspection is not zero.
    ASSERT_GT(table.rowCount(), 1);
    for (int row = 1; row < table.rowCount(); ++row) {
        // The year is read from the row's first cell: years whose U is zero are left out, so the
        // row number does not give the year.
        const int year = Cell(table, row, 0).trimmed().toInt();
        EXPECT_NE(project.results.At(2, ResultsTable::kU, year), 0.0) << year;
    }

    // Another column than before: the row decides which inspection is shown.
    inspections.setCurrentCell(4, 1);
    EXPECT_EQ(main.InspectionsTab().SelectedInspection(), 4);
    EXPECT_EQ(Cell(table, 0, 3), QStringLiteral("       F4"));
    // Row 9 has no inspection: nothing changes.
    inspections.setCurrentCell(9, 0);
    EXPECT_EQ(main.InspectionsTab().SelectedInspection(), 4);

    // The heading follows the language.
    main.SwitchLanguage(false);
    EXPECT_TRUE(heading.text().contains(QStringLiteral("4 th  inspection time")))
        << heading.text().toStdString();
    // Switching the language rewrites the heading but keeps the chosen inspection, so the table is
    // still that of the fourth one.
    EXPECT_EQ(Cell(table, 0, 3), QStringLiteral("       F4"));
}

// The press has to come while the compute click is still running, so it is made from a slot on the
// gauge. What is visible at that moment is kept in local variables and checked after the run has
// ended.
TEST_F(ResultsInWindow, AnInterruptDuringTheResistanceStepLeavesNoResults) {
    // The gauge moves once per a0 interval inside the resistance loops; the person presses the
    // interrupt button at the first move and confirms.
    auto& gauge = Control<QProgressBar>("Gauge1");
    auto& interrupt = Control<QPushButton>("BPrerus");
    bool pressed = false;
    bool interruptShown = false;
    QString progressStep;
    QObject::connect(&gauge, &QProgressBar::valueChanged, &gauge, [&](int value) {
        // Value 1 is the first move; a reset to 0 is passed over. `pressed` limits the test to one
        // interrupt and also lets the second run below go through, as this connection is still in
        // place then.
        if (pressed || value != 1) return;
        pressed = true;
        // Read before the click, because the interrupted run hides these controls again.
        interruptShown = !interrupt.isHidden() && Shown("StringGrid1");
        progressStep = Cell(Control<QTableWidget>("StringGrid1"), 0, 0);
        // The question this raises is answered inside the click by `answers`, with its default
        // button, which confirms the interrupt.
        interrupt.click();
    });
    QTest::mouseClick(&Control<QPushButton>("BPocitej"), Qt::LeftButton);

    // Without a press the run would simply finish, and the checks below would say nothing about an
    // interrupt.
    ASSERT_TRUE(pressed);
    EXPECT_TRUE(interruptShown);
    EXPECT_EQ(progressStep, QStringLiteral("Start : R(ad)"));
    EXPECT_EQ(answers.texts.back(), QStringLiteral("Do you really want to  b r e a k  ?"));
    EXPECT_TRUE(project.run.computedYears.empty());
    EXPECT_FALSE(Shown("BPrerus"));
    EXPECT_FALSE(Shown("Gauge1"));
    EXPECT_FALSE(Shown("LProhl"));
    EXPECT_FALSE(Shown("StringGrid3"));
    // Buttons that open results are disabled when there are none, while the compute button is
    // ready for another run.
    EXPECT_FALSE(Control<QWidget>("BGrafVysl").isEnabled());
    EXPECT_FALSE(Control<QWidget>("BJevU").isEnabled());
    EXPECT_TRUE(Control<QPushButton>("BPocitej").isEnabled());

    // The next run computes every year.
    answers.texts.clear();
    // Checks that the interrupt leaves no state behind that would stop or shorten a later run.
    RunFirstStart();
    EXPECT_TRUE(Shown("StringGrid3"));
}

TEST_F(ResultsInWindow, ANewDesignProbabilityRedrawsItsLineOverTheShownResults) {
    RunFirstStart();
    auto& pd = Control<QLineEdit>("EdNavPravd");
    pd.setText(QStringLiteral("0.05"));
    // setText does not emit textEdited, which QLineEdit keeps for a person's typing, so the signal
    // is emitted by hand.
    emit pd.textEdited(pd.text());
    for (QWidget* window : QApplication::topLevelWidgets()) {
        auto* charts = qobject_cast<ui::ResultChartsWindow*>(window);
        if (charts == nullptr) continue;
        for (QAbstractSeries* series : charts->ChartView(3).chart()->series()) {
            // In the third chart, LineSeries2 is the line of the design probability, with one
            // point for each of the 81 years.
            if (series->objectName() != QLatin1String("LineSeries2")) continue;
            const auto points = static_cast<QXYSeries*>(series)->points();
            ASSERT_EQ(points.size(), 81);
            EXPECT_DOUBLE_EQ(points.front().y(), 0.05);
        }
        EXPECT_TRUE(charts->ChartTitleLines(3).front().contains(QStringLiteral("0.05")));
    }
    // The results no longer belong to the inputs: the main window's chart goes.
    EXPECT_FALSE(Shown("Chart3"));
}

TEST_F(ResultsInWindow, TheResultChartAndTablesAreSavedAndCopiedFromTheirContextMenus) {
    RunFirstStart();
    std::filesystem::path chosen;
    // Stands in for the file dialog. `chosen` is captured by reference, so each step below sets
    // the path first and then triggers the action.
    main.ResultExports().SetSaveFileChooser(
        [&chosen](const QString&, const QString&) -> std::optional<std::filesystem::path> {
            return chosen;
        });
    // Triggers the action found under the control directly, without opening the context menu. A
    // missing action is reported with the names of both.
    const auto trigger = [this](const char* control, const char* action) {
        auto* item = Control<QWidget>(control).findChild<QAction*>(QString::fromLatin1(action));
        ASSERT_NE(item, nullptr) << control << " " << action;
        item->trigger();
    };
    // Read in binary mode so that the image bytes and line ends come through unchanged. A file
    // that was not written gives an empty string, which fails the size checks.
    const auto contents = [](const std::filesystem::path& path) {
        std::ifstream in(path, std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(in), {});
    };

    Control<QTabWidget>("PageControl1").setCurrentIndex(1);
    chosen = folder.Path() / "first-inspection";  // no extension: the format's is added
    trigger("Chart3", "ActionSaveChartPng");
    const std::string png = contents(folder.Path() / "first-inspection.png");
    EXPECT_GT(png.size(), 5000u);
    // The first four bytes of the PNG signature. The hex escape ends before the P, which is not a
    // hex digit.
    EXPECT_EQ(png.substr(0, 4), "\x89PNG");
    chosen = folder.Path() / "first-inspection.svg";
    trigger("Chart3", "ActionSaveChartSvg");
    const std::string svg = contents(chosen);
    EXPECT_GT(svg.size(), 5000u);
    EXPECT_NE(svg.find("<svg"), std::string::npos);

    // A table carries its heading in its first row; the blanks that align it on screen go.
    trigger("StringGrid5", "ActionCopyGrid");
    const QStringList lines = QApplication::clipboard()->text().split(QLatin1Char('\n'));
    ASSERT_GE(lines.size(), 3);
    EXPECT_EQ(lines[0], QStringLiteral("Inspection\tbetween the years"));
    // On screen this cell starts with ten blanks. The copy drops the outer blanks and keeps the
    // double ones around the dash; a tab separates the columns.
    EXPECT_EQ(lines[1], QStringLiteral("1\t37  -  38"));
    chosen = folder.Path() / "years.csv";
    trigger("StringGrid3", "ActionSaveGridCsv");
    const std::string csv = contents(chosen);
    // The heading and 81 years, each ended by a line break, the last one included.
    EXPECT_EQ(std::count(csv.begin(), csv.end(), '\n'), 82);
    EXPECT_EQ(csv.substr(0, 4), "Year");
}

TEST_F(ResultsInWindow, ARunBringsTheResultsTabToTheFrontUnderAHeadingOfItsYearsAndIntervals) {
    auto& tabs = Control<QTabWidget>("PageControl1");
    auto& heading = Control<QLabel>("Label15");
    const QString before = heading.text();
    // The heading gives first year / step / last year and the number of intervals; before a run it
    // shows the first-start inputs.
    EXPECT_TRUE(before.contains(QStringLiteral("( 0 / 1 / 80 )  INT=64"))) << before.toStdString();
    // The first entry spells out std::pair to give the list its element type, and the second
    // follows it in plain braces. Both inputs are set in the model by key, without the edit
    // fields.
    for (const auto& [key, value] : {std::pair{"EdRokKon", "20"}, {"EdPocetIntervalu", "16"}}) {
        ASSERT_EQ(SetInputByKey(project, key, value).status, KeyedInputResult::Status::Applied);
    }
    // Leaves the results tab, so that its return to the front below can only come from the run.
    tabs.setCurrentIndex(0);

    QTest::mouseClick(&Control<QPushButton>("BPocitej"), Qt::LeftButton);
    ASSERT_EQ(project.run.computedYears.size(), 21u);
    // Checked by the page's name, so the order of the tabs may change without breaking this.
    EXPECT_EQ(tabs.currentWidget()->objectName(), QStringLiteral("TabSheet2"));
    EXPECT_EQ(heading.text(),
              QStringLiteral("Type of strains : 3 point bending  ( 0 / 1 / 20 )  INT=16"));

    // The next run comes to the front as well, in the language of the moment.
    main.SwitchLanguage(true);
    tabs.setCurrentIndex(2);
    // Only the last year changes; the 16 intervals set earlier stay, as the heading below shows.
    ASSERT_EQ(SetInputByKey(project, "EdRokKon", "30").status, KeyedInputResult::Status::Applied);
    QTest::mouseClick(&Control<QPushButton>("BPocitej"), Qt::LeftButton);
    EXPECT_EQ(tabs.currentWidget()->objectName(), QStringLiteral("TabSheet2"));
    EXPECT_EQ(heading.text(),
              QStringLiteral("Typ namáhání : Tříbodový ohyb  ( 0 / 1 / 30 )  INT=16"));
}

TEST_F(ResultsInWindow, TheRefinedAnswerStandsBesideTheClassicOneAndIsPlannedWithOnAsking) {
    RunFirstStart();
    auto& classic = Control<QLabel>("LProhl");
    auto& refined = Control<QLabel>("LRefinedInspection");
    auto& sentence = Control<QLabel>("LRefinedPlan");
    auto& plan = Control<QPushButton>("BRefinedPlan");
    EXPECT_TRUE(classic.text().endsWith(QStringLiteral("37 - 38")));
    ASSERT_TRUE(Shown("LRefinedInspection"));
    EXPECT_EQ(refined.text(), QStringLiteral("refined computation : 34 - 35"));
    // Both answers must look alike, in font and in colour, so that neither seems the lesser one.
    EXPECT_EQ(refined.font(), classic.font());
    EXPECT_EQ(refined.palette().color(QPalette::WindowText),
              classic.palette().color(QPalette::WindowText));
    // The 3 years are the distance between the two intervals: 37 - 34.
    EXPECT_EQ(sentence.text(),
              QStringLiteral("The refined computation puts the first inspection 3 years earlier: "
                             "34 - 35 instead of 37 - 38. Unlike the classic computation it "
                             "converges: more intervals no longer move its answer."));
    EXPECT_TRUE(Shown("BRefinedPlan"));
    EXPECT_EQ(plan.text(), QStringLiteral("Plan with the refined computation"));
    // Nobody pressed it: the classic computation stays.
    EXPECT_FALSE(project.integration.refined);

    main.SwitchLanguage(true);
    EXPECT_EQ(refined.text(), QStringLiteral("zpřesněný výpočet : 34 - 35"));
    EXPECT_TRUE(sentence.text().startsWith(QStringLiteral(
        "Zpřesněný výpočet dává první prohlídku o 3 roky dříve: 34 - 35 místo 37 - 38.")))
        << sentence.text().toStdString();
    EXPECT_EQ(plan.text(), QStringLiteral("Naplánovat zpřesněným výpočtem"));
    main.SwitchLanguage(false);

    bool switchShown = false;
    QObject::connect(&main, &ui::MainWindow::refinedComputationChosen, &main,
                     [&switchShown] { switchShown = true; });
    // One click switches the project to the refined computation and runs it, so the results below
    // are already those of the second run.
    QTest::mouseClick(&plan, Qt::LeftButton);
    EXPECT_TRUE(project.integration.refined);
    EXPECT_TRUE(switchShown);
    ASSERT_EQ(project.run.computedYears.size(), 81u);
    // The label that held the classic answer now holds the refined one, 34 - 35 in place of 37 -
    // 38.
    EXPECT_TRUE(classic.text().endsWith(QStringLiteral("34 - 35"))) << classic.text().toStdString();
    ASSERT_TRUE(project.run.accuracy.has_value());
    // With the refined computation planned, the accuracy check compares it with itself at half the
    // intervals, and the offer to switch has nothing left to offer.
    EXPECT_EQ(project.run.accuracy->comparison,
              AccuracyCheck::Comparison::RefinedAgainstHalfIntervals);
    EXPECT_FALSE(Shown("LRefinedInspection"));
    EXPECT_FALSE(Shown("BRefinedPlan"));

    // The intermediate histograms it does not form say so on their buttons.
    const QString notFormed = QStringLiteral(
        "The refined computation does not form this histogram: it computes from the input "
        "histograms directly");
    for (const char* name : {"BJevU", "BJevF", "BGN", "BGV", "BjevuUmSn", "BjevuFmSn"}) {
        auto& button = Control<QWidget>(name);
        EXPECT_FALSE(button.isEnabled()) << name;
        EXPECT_EQ(button.toolTip(), notFormed) << name;
    }
    // A button outside the list must not carry this explanation, which shows that it is not put on
    // all of them.
    EXPECT_TRUE(Control<QWidget>("BitBtn2").toolTip() != notFormed);
}

TEST_F(ResultsInWindow, TheWarningOfValuesOutsideProbabilitiesOffersTheRefinedPlan) {
    // The default answer to this warning keeps the classic computation, as the test before this
    // one relies on, so Yes has to be asked for by a part of the text.
    answers.yesTo = QStringLiteral("outside 0 .. 1");
    QTest::mouseClick(&Control<QPushButton>("BPocitej"), Qt::LeftButton);
    // Searched for among all recorded texts, because the run shows other boxes too and the refined
    // run after it may add more.
    const auto warning = std::find_if(answers.texts.begin(), answers.texts.end(),
                                      [](const QString& text) { return text.contains("outside"); });
    ASSERT_NE(warning, answers.texts.end());
    EXPECT_TRUE(warning->endsWith(QStringLiteral(
        "Plan the inspections with the refined computation, which gives probabilities in every "
        "year, and run again?")))
        << warning->toStdString();
    // Yes: the refined run followed the classic one.
    EXPECT_TRUE(project.integration.refined);
    // The choice made in the box is used up by the refined run; what lasts is the setting in
    // `integration`.
    EXPECT_FALSE(project.run.refinedPlanChosen);
    EXPECT_TRUE(Control<QLabel>("LProhl").text().endsWith(QStringLiteral("34 - 35")));
}

TEST_F(ResultsInWindow, CellsThatHoldNoProbabilityAreMarkedAndTheirPointsNotDrawn) {
    RunFirstStart();
    auto& table = Control<QTableWidget>("StringGrid4");
    // The loops below ask the results for inspection 2, so the table shown must be that one.
    ASSERT_EQ(main.InspectionsTab().SelectedInspection(), 2);
    // In the order of the table's columns: column 1 is U, 2 is D and 3 is F, hence the index
    // column - 1.
    constexpr ResultsTable::Event kEvents[] = {ResultsTable::kU, ResultsTable::kD,
                                               ResultsTable::kF};
    int marked = 0;
    for (int row = 1; row < table.rowCount(); ++row) {
        const int year = Cell(table, row, 0).trimmed().toInt();
        for (int column = 1; column <= 3; ++column) {
            const QTableWidgetItem* item = table.item(row, column);
            ASSERT_NE(item, nullptr);
            // The expected mark comes from the rule itself and is compared both ways: a marked
            // cell needs its tooltip and background, and an ordinary cell must have neither.
            const bool outside = IsMarkedResultCell(project.results, 2, kEvents[column - 1], year);
            EXPECT_EQ(!item->toolTip().isEmpty(), outside) << year << " " << column;
            EXPECT_EQ(item->data(Qt::BackgroundRole).isValid(), outside) << year << " " << column;
            if (outside) ++marked;
        }
    }
    // If no cell were marked, the loops above would pass without having tested a mark.
    EXPECT_GT(marked, 0);
    const QTableWidgetItem* first = nullptr;
    for (int row = 1; row < table.rowCount() && first == nullptr; ++row) {
        for (int column = 1; column <= 3 && first == nullptr; ++column) {
            if (!table.item(row, column)->toolTip().isEmpty()) first = table.item(row, column);
        }
    }
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->toolTip(), QStringLiteral("A value outside 0 .. 1: the update for the later "
                                               "inspections gives no probability here"));

    // The curves of the later inspections draw no point outside 0 .. 1.
    auto* chart = main.findChild<QChartView*>(QStringLiteral("Chart3"));
    for (QAbstractSeries* series : chart->chart()->series()) {
        // The curves are scatter series; the other series of the chart, such as lines, give null
        // here and are passed over.
        auto* curve = qobject_cast<QScatterSeries*>(series);
        if (curve == nullptr) continue;
        const QList<QPointF> points = curve->points();
        for (int index = 0; index < points.size(); ++index) {
            const auto configuration = curve->pointConfiguration(index);
            // A point outside the range stays in the series with its visibility switched off. A
            // point without such a setting counts as visible, hence the default of true.
            const bool hidden =
                configuration.value(QXYSeries::PointConfiguration::Visibility, true) == false;
            if (!hidden) {
                EXPECT_GE(points[index].y(), 0.0);
                EXPECT_LE(points[index].y(), 1.0);
            }
        }
    }
}

// With FERROLYT_PICTURES_DIR set, pictures of the result tabs and of the charts window after a
// first-start run are left there to look at, in both languages, at the main window's smallest
// size (run it with QT_SCALE_FACTOR=2 too; the names carry the scale).
TEST_F(ResultsInWindow, PicturesOfTheResultsAfterAFirstStartRun) {
    const QString folder = qEnvironmentVariable("FERROLYT_PICTURES_DIR");
    // A variable set to an empty text skips the test just as an unset one does.
    if (folder.isEmpty()) GTEST_SKIP() << "FERROLYT_PICTURES_DIR is not set";
    QDir().mkpath(folder);
    main.resize(800, 534);
    RunFirstStart();
    const QString scale = QStringLiteral("x%1").arg(main.devicePixelRatio());
    auto& tabs = Control<QTabWidget>("PageControl1");
    for (const bool czech : {false, true}) {
        main.SwitchLanguage(czech);
        const QString language = czech ? QStringLiteral("czech") : QStringLiteral("english");
        // The inspection's table shows its first marked cell.
        auto& inspection = Control<QTableWidget>("StringGrid4");
        // Goes from the last row up, so the final scroll is to the topmost marked row: with marks
        // in rows 12 and 30 it scrolls to 30, then to 12, and stays there.
        for (int row = inspection.rowCount() - 1; row > 0; --row) {
            if (!inspection.item(row, 3)->toolTip().isEmpty())
                inspection.scrollToItem(inspection.item(row, 3));
        }
        for (int page = 1; page <= 2; ++page) {
            tabs.setCurrentIndex(page);
            // Lets the pending layout and paint events of the new page run before the picture is
            // taken.
            QApplication::processEvents();
            // Each arg call fills the lowest markers still open, so the order is folder and
            // language, then page, then scale, as in results-english-tab1-x1.png.
            main.grab().save(QStringLiteral("%1/results-%2-tab%3-%4.png")
                                 .arg(folder, language)
                                 .arg(page)
                                 .arg(scale));
        }
        for (QWidget* window : QApplication::topLevelWidgets()) {
            auto* charts = qobject_cast<ui::ResultChartsWindow*>(window);
            if (charts == nullptr) continue;
            charts->resize(1000, 520);
            charts->show();
            // ShowPage counts its pages from 1, unlike the index of a QTabWidget.
            for (int page = 1; page <= ui::ResultChartsWindow::kPageCount; ++page) {
                charts->ShowPage(page);
                QApplication::processEvents();
                charts->grab().save(QStringLiteral("%1/charts-%2-page%3-%4.png")
                                        .arg(folder, language)
                                        .arg(page)
                                        .arg(scale));
            }
            charts->close();
        }
    }
}

}  // namespace
}  // namespace ferrolyt::program
