// Planning from an inspection history through the windows: the plan button gives the first
// inspection `ferrolyt-batch run --refined --history` gives for the same records, the result tabs
// and the results charts show the probabilities given them with the records marked on the year
// axis, the classic computation is refused with the offer of the refined one, and a results file
// brings its history into the table and keeps it when saved again.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QChartView>
#include <QComboBox>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QScatterSeries>
#include <QTabWidget>
#include <QTableWidget>
#include <QTest>
#include <deque>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "FileDialogs.h"
#include "ProgramWindows.h"
#include "ProjectFileCommands.h"
#include "engine/inputs/InputEdits.h"
#include "engine/inputs/IntegrationSettingsEdits.h"
#include "engine/report/ResultTexts.h"
#include "engine/run/CalculationRun.h"
#include "engine/run/HistoryPlanning.h"
#include "model/Project.h"
#include "projectfile/ProjectFile.h"
#include "tessalib/test_hooks.h"
#include "testing/QtPrinting.h"
#include "testing/ScriptedUserPort.h"
#include "testing/TemporaryFolder.h"
#include "ui/common/QtText.h"
#include "ui/main/InspectionHistoryView.h"
#include "ui/main/MainWindow.h"
#include "ui/results/ResultChartsWindow.h"

namespace ferrolyt::program {
namespace {

namespace fs = std::filesystem;
using View = ui::InspectionHistoryView;

// Every message box is answered with its default button; the texts are kept.
struct RecordedBoxes {
    RecordedBoxes() { tessalib_set_message_box_hook(&Answer, this); }
    ~RecordedBoxes() { tessalib_set_message_box_hook(nullptr, nullptr); }
    static void Answer(QMessageBox* box, void* self) {
        static_cast<RecordedBoxes*>(self)->texts.push_back(box->text().toStdString());
        if (QPushButton* button = box->defaultButton()) button->click();
    }
    std::vector<std::string> texts;
};

class ScriptedDialogs : public FileDialogs {
  public:
    std::optional<fs::path> ChooseFileToOpen(const FileDialogRequest&) override { return Next(); }
    std::optional<fs::path> ChooseFileToSave(const FileDialogRequest&) override { return Next(); }
    std::deque<fs::path> answers;

  private:
    std::optional<fs::path> Next() {
        if (answers.empty()) return std::nullopt;
        fs::path answer = answers.front();
        answers.pop_front();
        return answer;
    }
};

// No crack in 30, a crack of 3.0 mm measured in 40 with the deviation left empty: the first
// history of the batch tool's tests.
const InspectionHistory kTwoRecords{
    {30, InspectionOutcome::kNoCrack, 0.0, 0.0},
    {40, InspectionOutcome::kCrack, 3.0, kDefaultMeasurementDeviation}};

QString Cell(const QTableWidget& table, int row, int column) {
    const QTableWidgetItem* item = table.item(row, column);
    return item == nullptr ? QString() : item->text();
}

QScatterSeries* Series(const QWidget& window, const char* chart, const char* name) {
    auto* view = window.findChild<QChartView*>(QString::fromLatin1(chart));
    if (view == nullptr) return nullptr;
    for (QAbstractSeries* series : view->chart()->series()) {
        if (series->objectName() == QLatin1String(name))
            return qobject_cast<QScatterSeries*>(series);
    }
    return nullptr;
}

ui::ResultChartsWindow* ChartsWindow() {
    for (QWidget* window : QApplication::topLevelWidgets()) {
        if (auto* charts = qobject_cast<ui::ResultChartsWindow*>(window)) return charts;
    }
    return nullptr;
}

class HistoryInWindow : public ::testing::Test {
  protected:
    void SetUp() override {
        windows.Start();
        Main().show();
        project.folders = WorkingFolders::AtStart(folder.Path(), folder.Path());
        windows.FileCommands().UseDialogs(dialogs);
    }
    void TearDown() override { Main().close(); }

    ui::MainWindow& Main() { return windows.Main(); }
    template <typename T>
    T& Control(const char* name) {
        auto* control = Main().findChild<T*>(QString::fromLatin1(name));
        EXPECT_NE(control, nullptr) << name;
        return *control;
    }
    QTableWidget& Table() { return Control<QTableWidget>("StringGridHistory"); }
    QLineEdit& Field(int row, int column) {
        return *qobject_cast<QLineEdit*>(Table().cellWidget(row, column));
    }
    void Click(const char* button) {
        auto& control = Control<QAbstractButton>(button);
        ASSERT_TRUE(control.isEnabled()) << button;
        QTest::mouseClick(&control, Qt::LeftButton);
        QApplication::processEvents();
    }
    void Type(int row, int column, const char* text) {
        QLineEdit& field = Field(row, column);
        field.setFocus(Qt::MouseFocusReason);
        field.selectAll();
        QTest::keyClick(&field, Qt::Key_Backspace);
        QTest::keyClicks(&field, QString::fromLatin1(text));
        QTest::keyClick(&field, Qt::Key_Return);
        QApplication::processEvents();
    }
    // The two records typed as the person types them.
    void TypeTwoRecords() {
        Click("BHistoryAdd");
        Type(0, View::kYearColumn, "30");
        Click("BHistoryAdd");
        Type(1, View::kYearColumn, "40");
        auto* outcome = qobject_cast<QComboBox*>(Table().cellWidget(1, View::kOutcomeColumn));
        outcome->setCurrentIndex(static_cast<int>(InspectionOutcome::kCrack));
        emit outcome->activated(outcome->currentIndex());
        Type(1, View::kSizeColumn, "3.0");
        ASSERT_EQ(project.inspectionHistory, kTwoRecords);
    }
    void ChooseRefined() {
        ChooseRefinedComputation(project);
        ASSERT_TRUE(project.integration.refined);
    }

    RecordedBoxes boxes;
    testing::TemporaryFolder folder;
    ProgramWindows windows{folder.Path() / "ferrolyt"};
    Project& project = windows.CurrentProject();
    ScriptedDialogs dialogs;
};

// What the batch tool computes for the first-start inputs and `history`: a refined run, then
// the plan from the records (RunCommand does no more).
struct BatchReference {
    explicit BatchReference(const InspectionHistory& history) {
        project.SetLanguage(false);
        project.integration.refined = true;
        RunEnvironment environment;
        environment.captions = DesignedRunCaptions(project);
        for (int answer = 0; answer < 4; ++answer) port.Answer(ModalResult::Yes);
        RunCalculation(project, environment);
        planned = PlanFromInspectionHistory(project, history, 0);
    }
    testing::ScriptedUserPort port;
    Project project{port};
    HistoryPlanEnd planned = HistoryPlanEnd::Stopped;
};

TEST_F(HistoryInWindow, PlanningFromTypedRecordsShowsWhatTheBatchToolPlansGivenThem) {
    TypeTwoRecords();
    ChooseRefined();
    Click("BHistoryPlan");
    const BatchReference batch(kTwoRecords);
    ASSERT_EQ(batch.planned, HistoryPlanEnd::Planned);

    // The first inspection after the history, in the batch tool's words and years.
    const QString first = Control<QLabel>("LProhl").text();
    EXPECT_EQ(first.toStdString(), batch.project.inspections.firstInspectionText);
    EXPECT_TRUE(
        first.endsWith(QStringLiteral("after the inspection history between years : 48 - 49")))
        << first.toStdString();
    auto& inspections = Control<QTableWidget>("StringGrid5");
    EXPECT_EQ(ui::ToStdString(Cell(inspections, 1, 1)), batch.project.inspections.Row(1).interval);

    // The year table is block 0 given the records up to each year, as the batch tool's CSV.
    auto& years = Control<QTableWidget>("StringGrid3");
    ASSERT_EQ(years.rowCount(), 82);
    for (const int year : {0, 29, 30, 40, 41, 49, 80}) {
        const ResultTableRow expected = YearTableRow(batch.project.results, 0, year);
        for (int column = 1; column <= 3; ++column) {
            EXPECT_EQ(ui::ToStdString(Cell(years, year + 1, column)),
                      expected[static_cast<std::size_t>(column)])
                << year << " " << column;
        }
    }
    // The crack measured in 40 stands: p(F) of 40 given it is none.
    EXPECT_EQ(project.results.At(0, ResultsTable::kF, 40), 0.0);

    // The results tab's chart and the charts window draw those probabilities, the records
    // marked at their years on the Pd line.
    QScatterSeries* marks = Series(Main(), "Chart3", "HistoryRecords");
    ASSERT_NE(marks, nullptr);
    ASSERT_EQ(marks->count(), 2);
    EXPECT_EQ(marks->at(0).x(), 30.0);
    EXPECT_EQ(marks->at(1).x(), 40.0);
    EXPECT_EQ(marks->at(1).y(), project.run.designProbability);
    ui::ResultChartsWindow* charts = ChartsWindow();
    ASSERT_NE(charts, nullptr);
    QScatterSeries* chartMarks = Series(*charts, "Chart3", "HistoryRecords");
    ASSERT_NE(chartMarks, nullptr);
    EXPECT_EQ(chartMarks->count(), 2);
    // On the chart of U, D and F too, at the records' years on the year axis.
    QScatterSeries* eventMarks = Series(*charts, "Chart1", "HistoryRecords");
    ASSERT_NE(eventMarks, nullptr);
    ASSERT_EQ(eventMarks->count(), 2);
    EXPECT_EQ(eventMarks->at(1).x(), 40.0);
    const QTableWidget& table = charts->Table(1);
    ASSERT_EQ(table.rowCount(), 81);
    EXPECT_EQ(ui::ToStdString(Cell(table, 49, 3)), YearTableRow(batch.project.results, 0, 49)[3]);

    // A changed history throws those results away as a changed input does; a run without the
    // plan button draws no marks.
    ASSERT_FALSE(Control<QWidget>("StringGrid3").isHidden());
    // Saved after the refined plan alone: the save forms the classic histograms the results file
    // holds, leaves the plan on show, and the file reads back with the records.
    ASSERT_TRUE(Control<QWidget>("SaveProjekt").isEnabled());
    const fs::path saved = folder.Path() / "refined plan.Vys";
    dialogs.answers.push_back(saved);
    Click("SaveProjekt");
    ASSERT_TRUE(fs::exists(saved));
    EXPECT_EQ(Control<QLabel>("LProhl").text(), first);
    EXPECT_EQ(ui::ToStdString(Cell(years, 50, 3)), YearTableRow(batch.project.results, 0, 49)[3]);
    EXPECT_TRUE(Control<QWidget>("BPocitej").isEnabled());
    {
        testing::ScriptedUserPort port;
        Project reread(port);
        ASSERT_TRUE(OpenProject(reread, saved).opened);
        EXPECT_EQ(reread.inspectionHistory, kTwoRecords);
        // The histograms formed for the file are those a classic run of the same inputs forms.
        Project classic(port);
        classic.SetLanguage(false);
        RunEnvironment environment;
        environment.captions = DesignedRunCaptions(classic);
        for (int answer = 0; answer < 4; ++answer) port.Answer(ModalResult::Yes);
        RunCalculation(classic, environment);
        for (const int slot : {kResistanceAdSlot, kResistanceAacSlot}) {
            ASSERT_GT(classic.histograms.ResistHist[slot].N, 0);
            EXPECT_EQ(reread.histograms.ResistHist[slot].p, classic.histograms.ResistHist[slot].p);
        }
    }
    Click("BHistoryAdd");
    EXPECT_TRUE(Control<QWidget>("StringGrid3").isHidden());
    EXPECT_FALSE(Control<QWidget>("BGrafVysl").isEnabled());
    Click("BHistoryRemove");
    Click("BPocitej");
    EXPECT_EQ(marks->count(), 0);
    EXPECT_EQ(chartMarks->count(), 0);
    EXPECT_EQ(eventMarks->count(), 0);
}

// With the control print on, the U-D-F report is asked for once, after the plan, and is the
// plan's: the run before it writes none.
TEST_F(HistoryInWindow, TheReportOfAPlanFromTheHistoryIsThePlans) {
    TypeTwoRecords();
    ChooseRefined();
    project.inputs.controlPrint = {true, false};
    const fs::path report = folder.Path() / "plan.txt";
    dialogs.answers.push_back(report);
    Click("BHistoryPlan");
    EXPECT_TRUE(dialogs.answers.empty());
    ASSERT_TRUE(fs::exists(report));
    std::ifstream file(report, std::ios::binary);
    const std::string text((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
    EXPECT_NE(text.find("Inspection history : 30 no crack; 40 crack found 3 ± 0.5 mm\r\n"),
              std::string::npos);
    EXPECT_NE(text.find("************* 2.prohlídka p(U) *************"), std::string::npos);
}

TEST_F(HistoryInWindow, TheClassicComputationIsRefusedWithTheOfferOfTheRefinedOne) {
    TypeTwoRecords();
    ASSERT_FALSE(project.integration.refined);
    Click("BHistoryPlan");
    ASSERT_EQ(boxes.texts.size(), 1u);
    EXPECT_EQ(boxes.texts[0], project.Text(823));
    EXPECT_TRUE(project.run.computedYears.empty());

    // A record after the end year is refused as a history file's is, before any run.
    ChooseRefined();
    ASSERT_EQ(SetInputByKey(project, "EdRokKon", "35").status, KeyedInputResult::Status::Applied);
    Click("BHistoryPlan");
    ASSERT_EQ(boxes.texts.size(), 2u);
    EXPECT_EQ(boxes.texts[1],
              "Record 2 of the inspection history is refused: the year lies after "
              "the end year 35 of the calculation");
    EXPECT_TRUE(project.run.computedYears.empty());
}

TEST_F(HistoryInWindow, AResultsFileBringsItsHistoryIntoTheTableAndSavingKeepsIt) {
    // A classic run makes the project savable; the records typed after it are saved with it
    // once the next run has checked the inputs.
    TypeTwoRecords();
    ASSERT_EQ(SetInputByKey(project, "EdRokKrok", "10").status, KeyedInputResult::Status::Applied);
    ASSERT_EQ(SetInputByKey(project, "EdPocetIntervalu", "16").status,
              KeyedInputResult::Status::Applied);
    Click("BPocitej");
    ASSERT_TRUE(Control<QWidget>("SaveProjekt").isEnabled());
    const fs::path saved = folder.Path() / "with history.Vys";
    dialogs.answers.push_back(saved);
    Click("SaveProjekt");
    ASSERT_TRUE(fs::exists(saved));

    // Records removed in the window; the file brings them back into the table.
    Click("BHistoryRemove");
    Click("BHistoryRemove");
    ASSERT_TRUE(project.inspectionHistory.empty());
    ASSERT_EQ(Table().rowCount(), 0);
    dialogs.answers.push_back(saved);
    Click("OpenProjekt");
    EXPECT_EQ(project.inspectionHistory, kTwoRecords);
    ASSERT_EQ(Table().rowCount(), 2);
    EXPECT_EQ(Field(0, View::kYearColumn).text(), QStringLiteral("30"));
    EXPECT_EQ(Field(1, View::kSizeColumn).text(), QStringLiteral("3"));
    EXPECT_EQ(Field(1, View::kDeviationColumn).text(), QStringLiteral("0.5"));
    EXPECT_EQ(qobject_cast<QComboBox*>(Table().cellWidget(1, View::kOutcomeColumn))->currentIndex(),
              static_cast<int>(InspectionOutcome::kCrack));

    // Saved again as it was opened: the same history in the file.
    const fs::path again = folder.Path() / "again.Vys";
    dialogs.answers.push_back(again);
    Click("SaveProjekt");
    testing::ScriptedUserPort port;
    Project reread(port);
    ASSERT_TRUE(OpenProject(reread, again).opened);
    EXPECT_EQ(reread.inspectionHistory, kTwoRecords);
}

}  // namespace
}  // namespace ferrolyt::program

namespace ferrolyt::program {
namespace {

// With FERROLYT_PICTURES_DIR set, pictures of the tabs and of the charts window after planning
// from two records and saving, in both languages, at the main window's smallest size (run it with
// QT_SCALE_FACTOR=2 too; the names carry the scale).
TEST_F(HistoryInWindow, PicturesOfThePlanFromAHistory) {
    const QString folderName = qEnvironmentVariable("FERROLYT_PICTURES_DIR");
    if (folderName.isEmpty()) GTEST_SKIP() << "FERROLYT_PICTURES_DIR is not set";
    QDir().mkpath(folderName);
    Main().resize(800, 534);
    TypeTwoRecords();
    ChooseRefined();
    Click("BHistoryPlan");
    dialogs.answers.push_back(folder.Path() / "plan.Vys");
    Click("SaveProjekt");
    Click("BCitlivost");
    const QString scale = QStringLiteral("x%1").arg(Main().devicePixelRatio());
    auto& tabs = Control<QTabWidget>("PageControl1");
    for (const bool czech : {false, true}) {
        Main().SwitchLanguage(czech);
        const QString language = czech ? QStringLiteral("czech") : QStringLiteral("english");
        for (int page = 0; page < tabs.count(); ++page) {
            tabs.setCurrentIndex(page);
            QApplication::processEvents();
            Main().grab().save(QStringLiteral("%1/history-%2-tab%3-%4.png")
                                   .arg(folderName, language)
                                   .arg(page)
                                   .arg(scale));
        }
        ui::ResultChartsWindow* charts = ChartsWindow();
        ASSERT_NE(charts, nullptr);
        charts->resize(1000, 520);
        charts->show();
        for (int page = 1; page <= ui::ResultChartsWindow::kPageCount; ++page) {
            charts->ShowPage(page);
            QApplication::processEvents();
            charts->grab().save(QStringLiteral("%1/history-charts-%2-page%3-%4.png")
                                    .arg(folderName, language)
                                    .arg(page)
                                    .arg(scale));
        }
        charts->close();
    }
}

}  // namespace
}  // namespace ferrolyt::program
