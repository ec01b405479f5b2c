// The main window's file commands through the real windows: the results file saved and opened
// again, the workbook export, the U-D-F report's dialog and a results file dropped on the window.
// The dialogs answer from a script and the workbook is never handed to a real application.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QMimeData>
#include <QPushButton>
#include <QTabWidget>
#include <QTest>
#include <QUrl>
#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>
#include <deque>
#include <fstream>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "FileDialogs.h"
#include "ProgramWindows.h"
#include "ProjectFileCommands.h"
#include "WorkbookDump.h"
#include "engine/inputs/InputEdits.h"
#include "model/Project.h"
#include "projectfile/ProjectFile.h"
#include "tessalib/test_hooks.h"
#include "testing/QtPrinting.h"
#include "testing/TemporaryFolder.h"
#include "texts/MessageFormat.h"
#include "ui/integration/IntegrationSettingsWindow.h"
#include "ui/main/MainWindow.h"
#include "ui/rawdata/RawDataWindow.h"

namespace ferrolyt::program {
namespace {

namespace fs = std::filesystem;

// The file dialogs answer in the order the script gives; every request is kept.
class ScriptedDialogs : public FileDialogs {
  public:
    // One recorded dialog request. The flag save is true when it came through ChooseFileToSave and
    // false for ChooseFileToOpen, so a test can tell which kind of dialog a command used.
    struct Asked {
        bool save = false;
        FileDialogRequest request;
    };

    std::optional<fs::path> ChooseFileToOpen(const FileDialogRequest& request) override {
        return Next(false, request);
    }
    std::optional<fs::path> ChooseFileToSave(const FileDialogRequest& request) override {
        return Next(true, request);
    }

    // One entry per dialog, put in before the click that opens it. An entry of std::nullopt plays
    // the user pressing Cancel, which is different from an empty queue: that fails the test.
    std::deque<std::optional<fs::path>> answers;
    std::vector<Asked> asked;

  private:
    // The request is stored before the queue is looked at, so a dialog the script did not foresee
    // is still kept in asked.
    std::optional<fs::path> Next(bool save, const FileDialogRequest& request) {
        asked.push_back({save, request});
        // front() on an empty deque is undefined, so an unforeseen dialog is reported as a failure
        // and then answered like Cancel, which lets the command finish.
        if (answers.empty()) {
            ADD_FAILURE() << "a dialog nobody expected: " << request.title.toStdString();
            return std::nullopt;
        }
        // Copied out first, because pop_front destroys the element that front() refers to.
        std::optional<fs::path> answer = answers.front();
        answers.pop_front();
        return answer;
    }
};

// Keeps the paths it is given and reports success without starting any application, so a test can
// check both which file was handed over and that none was.
class RecordingOpener : public DocumentOpener {
  public:
    bool Open(const fs::path& file) override {
        opened.push_back(file);
        return true;
    }
    std::vector<fs::path> opened;
};

// Every message box is recorded and answered with its default button, except a question that
// contains `declineContaining`, which is answered No.
struct MessageBoxes {
    // The hook holds a pointer to this object, so the destructor clears it; a box shown later
    // would otherwise be answered through a dangling pointer.
    MessageBoxes() { tessalib_set_message_box_hook(&Answer, this); }
    ~MessageBoxes() { tessalib_set_message_box_hook(nullptr, nullptr); }
    static void Answer(QMessageBox* box, void* self) {
        auto& boxes = *static_cast<MessageBoxes*>(self);
        boxes.texts.push_back(box->text().toStdString());
        // Null when the box has no No button. Such a box falls through to its default button even
        // if its text matches declineContaining.
        QAbstractButton* no = box->button(QMessageBox::No);
        // The check for empty matters: find of an empty string succeeds at position 0 in every
        // text, so without it each question with a No button would be declined.
        if (!boxes.declineContaining.empty() && no != nullptr &&
            boxes.texts.back().find(boxes.declineContaining) != std::string::npos) {
            no->click();
        } else if (QPushButton* button = box->defaultButton()) {
            button->click();
        }
    }
    // Grows through the whole test, including boxes shown by a run. Tests that count boxes either
    // clear it first or compare with a size noted earlier.
    std::vector<std::string> texts;
    std::string declineContaining;
};

using YearResults = std::vector<std::array<double, 3>>;

// Gives one row of U, D and F from block 0 for each computed year, in the order of computedYears.
// The tests compare two such lists with ==, so a repeated run has to reproduce the doubles
// exactly, not just closely.
YearResults ResultsOfTheRun(const Project& project) {
    YearResults rows;
    for (const int year : project.run.computedYears) {
        rows.push_back({project.results.At(0, ResultsTable::kU, year),
                        project.results.At(0, ResultsTable::kD, year),
                        project.results.At(0, ResultsTable::kF, year)});
    }
    return rows;
}

// A run short enough for a test that still finds its first inspection: 16 intervals, ten-year
// steps over the designed 80 years of the first-start study.
class FileCommands : public ::testing::Test {
  protected:
    void SetUp() override {
        windows.Start();
        Project& project = windows.CurrentProject();
        project.folders = WorkingFolders::AtStart(folder.Path(), folder.Path());
        windows.FileCommands().UseDialogs(dialogs);
        windows.FileCommands().UseOpener(opener);
        // The keys are the names of the controls, the same ones Text and Index look up. End year
        // 80 with step 10 from year 0 gives the years 0, 10, ..., 80, the nine that Run expects.
        for (const auto& [key, value] :
             std::initializer_list<std::pair<const char*, const char*>>{{"CBTypNamahani", "2"},
                                                                        {"EdPocetIntervalu", "16"},
                                                                        {"EdRokKon", "80"},
                                                                        {"EdRokKrok", "10"}}) {
            ASSERT_EQ(SetInputByKey(project, key, value).status, KeyedInputResult::Status::Applied)
                << key;
        }
    }
    // Closes the main window while all members of the fixture still exist; their destructors run
    // after TearDown.
    void TearDown() override { Main().close(); }

    ui::MainWindow& Main() { return windows.Main(); }
    Project& CurrentProject() { return windows.CurrentProject(); }

    // A click on a disabled button does nothing in Qt, so the state is asserted first and a
    // missing precondition shows up here instead of as a puzzling result later. A failed ASSERT
    // leaves this helper but not the calling test.
    void Click(const char* button) {
        auto* control = Main().findChild<QAbstractButton*>(button);
        ASSERT_NE(control, nullptr) << button;
        ASSERT_TRUE(control->isEnabled()) << button;
        control->click();
    }
    // Same guard as in Click, for menu items: triggering a disabled action has no effect.
    void Trigger(const char* item) {
        auto* action = Main().findChild<QAction*>(item);
        ASSERT_NE(action, nullptr) << item;
        ASSERT_TRUE(action->isEnabled()) << item;
        action->trigger();
    }
    // A control that is not found gives a text such as "<no EdKonstC>", so the comparison fails
    // with a readable message instead of a null pointer being followed.
    QString Text(const char* edit) {
        auto* control = Main().findChild<QLineEdit*>(edit);
        return control != nullptr ? control->text() : QStringLiteral("<no %1>").arg(edit);
    }
    // A missing control gives -2 because -1 is already taken: a combo box reports -1 when no item
    // is selected, and one test expects exactly that.
    int Index(const char* combo) {
        auto* control = Main().findChild<QComboBox*>(combo);
        return control != nullptr ? control->currentIndex() : -2;
    }
    // Replaces the whole text through key events, so the window handles it as typing and not as a
    // text set by the program.
    void TypeProjectText(const QString& text) {
        auto* edit = Main().findChild<QLineEdit*>("EdProjekt");
        ASSERT_NE(edit, nullptr);
        edit->selectAll();
        QTest::keyClick(edit, Qt::Key_Delete);
        // Typed a character at a time, as a keyboard with Czech letters sends them.
        for (const QChar c : text) {
            // The line edit inserts the text carried by the event, so a letter such as č gets
            // through although no key code is given for it.
            QTest::sendKeyEvent(QTest::Click, edit, Qt::Key_unknown, QString(c), Qt::NoModifier);
        }
    }
    // Nine is (80 - 0) / 10 + 1 for the years set in SetUp. A test that changes the years or the
    // step cannot use this helper as it stands.
    void Run() {
        Click("BPocitej");
        ASSERT_EQ(CurrentProject().run.computedYears.size(), 9u);
    }
    // A control that is not found counts as not enabled.
    bool Enabled(const char* button) {
        auto* control = Main().findChild<QAbstractButton*>(button);
        return control != nullptr && control->isEnabled();
    }

    // The order of these members matters. The message box hook is in place before the windows are
    // built and is removed after they are destroyed, and the folder must exist before windows
    // because its path is passed to the constructor.
    MessageBoxes boxes;
    testing::TemporaryFolder folder;
    ProgramWindows windows{folder.Path() / "ferrolyt"};
    ScriptedDialogs dialogs;
    RecordingOpener opener;
};

// A round trip: type and run, save, change every kind of thing the file should bring back, open
// the file, then run again. Comparing the second run with the first also covers inputs that are
// not checked one by one.
TEST_F(FileCommands,
       ASavedResultsFileOpenedAgainRestoresTheInputsAndTheNextRunGivesTheSameNumbers) {
    Project& project = CurrentProject();
    TypeProjectText(QStringLiteral("Most č. 5"));
    ASSERT_EQ(SetInputByKey(project, "EdKonstCCoV", "0.35").status,
              KeyedInputResult::Status::Applied);
    Run();
    // The classic run said once, in a box, that it leaves the spread of C out.
    const std::string notice = FormatMessage(project.Text(662), {"0.35", "0"});
    // Only boxes equal to the notice are counted, so other boxes of the run do not disturb the
    // check.
    EXPECT_EQ(std::count(boxes.texts.begin(), boxes.texts.end(), notice), 1);
    const YearResults before = ResultsOfTheRun(project);
    // Reads the label anew on each call, so the same lambda serves before the save and after the
    // file is opened.
    const auto label = [this](const char* name) {
        return Main().findChild<QLabel*>(QString::fromLatin1(name))->text();
    };
    // The heading gives start year, step and end year, then the number of intervals, as set in
    // SetUp.
    EXPECT_TRUE(label("Label15").endsWith(QStringLiteral("( 0 / 10 / 80 )  INT=16")))
        << label("Label15").toStdString();

    // The name holds a space, a letter outside ASCII and a dot that does not begin the suffix. The
    // proposed name below must keep all of "Most č. 5" and not stop at the dot.
    const fs::path file = folder / "Most č. 5.Vys";
    dialogs.answers.push_back(file);
    Click("SaveProjekt");
    ASSERT_EQ(dialogs.asked.size(), 1u);
    // A reference into dialogs.asked. The next dialog appends to that vector and may move its
    // elements, so it is not used past that point.
    const FileDialogRequest& save = dialogs.asked[0].request;
    EXPECT_TRUE(dialogs.asked[0].save);
    EXPECT_EQ(save.folder, project.folders.results);
    EXPECT_EQ(save.proposedName, QStringLiteral("Most č. 5"));
    EXPECT_EQ(save.defaultSuffix, QStringLiteral("Vys"));
    EXPECT_EQ(save.filter, QStringLiteral("Distributions Files (*.Vys)|*.Vys|All files (*.*)|*.*"));
    ASSERT_TRUE(fs::exists(file));
    EXPECT_EQ(project.folders.data, folder.Path());
    EXPECT_EQ(project.folders.currentProjectFileName, "Most č. 5.Vys");

    // Other inputs, another language and another integration method before the file comes back.
    TypeProjectText(QStringLiteral("jiný"));
    // Each value set from here on differs from the saved one (3E-13 against 2.2E-13, 0 against
    // 0.35, 0 against 2), so a value that merely stayed in the window cannot pass for a restored
    // one.
    ASSERT_EQ(SetInputByKey(project, "EdKonstC", "3E-13").status,
              KeyedInputResult::Status::Applied);
    ASSERT_EQ(SetInputByKey(project, "EdKonstCCoV", "0").status, KeyedInputResult::Status::Applied);
    ASSERT_EQ(SetInputByKey(project, "CBTypNamahani", "0").status,
              KeyedInputResult::Status::Applied);
    const bool czech = project.language.czech;
    // Switches to whichever language is not in use, so the test does not depend on the language
    // the program starts in.
    Trigger(czech ? "Anglictina" : "Cestina");
    emit Main().integrationSettingsRequested();
    ui::IntegrationSettingsWindow* integration = nullptr;
    for (QWidget* widget : QApplication::topLevelWidgets()) {
        if (auto* window = qobject_cast<ui::IntegrationSettingsWindow*>(widget))
            integration = window;
    }
    ASSERT_NE(integration, nullptr);
    auto* method = integration->findChild<QComboBox*>("CBMetoda");
    ASSERT_NE(method, nullptr);
    const int savedMethod = method->currentIndex();
    // Index 0 becomes 1 and any other index becomes 0, so the method always differs from the saved
    // one.
    method->setCurrentIndex(savedMethod == 0 ? 1 : 0);
    // The combo box found above is read again after the file is opened, so closing this window
    // must hide it and not delete it.
    integration->close();
    // Confirms that the changes have reached the controls; without this the checks after opening
    // could pass with nothing restored.
    ASSERT_EQ(Text("EdKonstC"), QStringLiteral("3E-13"));
    ASSERT_EQ(Index("CBTypNamahani"), 0);

    dialogs.answers.push_back(file);
    // Opens through the menu item, while other tests press the OpenProjekt button.
    Trigger("Otevrit1");
    ASSERT_EQ(dialogs.asked.size(), 2u);
    const FileDialogRequest& open = dialogs.asked[1].request;
    EXPECT_FALSE(dialogs.asked[1].save);
    EXPECT_EQ(open.folder, project.folders.results);
    EXPECT_TRUE(open.proposedName.isEmpty());
    EXPECT_EQ(open.defaultSuffix, QStringLiteral("Vys"));

    EXPECT_EQ(Text("EdProjekt"), QStringLiteral("Most č. 5"));
    // The test never typed this value; it is the one the control held before 3E-13 was entered.
    EXPECT_EQ(Text("EdKonstC"), QStringLiteral("2.2E-13"));
    EXPECT_EQ(Text("EdKonstCCoV"), QStringLiteral("0.35"));
    EXPECT_EQ(Text("EdModelBCoV"), QStringLiteral("0"));
    EXPECT_EQ(Text("EdRokKon"), QStringLiteral("80"));
    EXPECT_EQ(Text("EdRokKrok"), QStringLiteral("10"));
    EXPECT_EQ(Text("EdPocetIntervalu"), QStringLiteral("16"));
    EXPECT_EQ(Index("CBTypNamahani"), 2);
    EXPECT_EQ(project.language.czech, czech);
    EXPECT_EQ(Main().findChild<QAction*>("Cestina")->isChecked(), czech);
    // The integration window was closed before the file was opened, yet its combo box has to
    // follow the restored method.
    EXPECT_EQ(method->currentIndex(), savedMethod);
    EXPECT_EQ(Main().findChild<QTabWidget*>()->currentWidget()->objectName(),
              QStringLiteral("TabSheet1"));
    // The heading names the load type of the file; the years come with the next run.
    EXPECT_EQ(label("Label15"), label("Label39") + QStringLiteral(" : ") +
                                    Main().findChild<QComboBox*>("CBTypNamahani")->currentText());
    // The restored resistances are there to be looked at and saved again, the year results not.
    EXPECT_TRUE(Enabled("BJevU"));
    EXPECT_TRUE(Enabled("SaveProjekt"));
    EXPECT_FALSE(Enabled("BExcel"));
    EXPECT_EQ(project.folders.data, folder.Path());

    Run();
    // Holds only if the file brought back every input that affects the numbers, at full precision
    // and with the same integration method.
    EXPECT_EQ(ResultsOfTheRun(project), before);
}

TEST_F(FileCommands, CancelInEveryDialogChangesNothing) {
    Project& project = CurrentProject();
    TypeProjectText(QStringLiteral("Most"));
    Run();
    // A copy taken after the run and before the dialogs, so a folder or file name changed by a
    // cancelled command would show in the comparison.
    const WorkingFolders folders = project.folders;
    const std::size_t boxesBefore = boxes.texts.size();

    // One Cancel for each of the three commands below. The count of 3 further down shows that each
    // asked once and did not ask again after the refusal.
    dialogs.answers = {std::nullopt, std::nullopt, std::nullopt};
    Click("OpenProjekt");
    Click("SaveProjekt");
    Click("BExcel");
    EXPECT_EQ(dialogs.asked.size(), 3u);
    EXPECT_EQ(Text("EdProjekt"), QStringLiteral("Most"));
    EXPECT_EQ(project.run.computedYears.size(), 9u);
    EXPECT_TRUE(Enabled("BExcel"));
    EXPECT_EQ(project.folders, folders);
    EXPECT_EQ(boxes.texts.size(), boxesBefore);
    EXPECT_TRUE(opener.opened.empty());
    // Neither the run nor a cancelled command may leave a file behind, not even an empty one.
    EXPECT_TRUE(fs::is_empty(folder.Path()));
}

TEST_F(FileCommands, AMalformedResultsFileIsRefusedWithTheCoresMessageAndTheInputsStay) {
    Project& project = CurrentProject();
    TypeProjectText(QStringLiteral("Most"));
    const fs::path file = folder / "broken.Vys";
    testing::WriteBytes(file, std::string("\x06\x04Most\x09\x08", 8));
    ProjectFileContents contents;
    // The reader is called directly first to learn the problem it finds. The box is then compared
    // with the text built from that problem, so the test needs no wording of its own.
    const std::optional<ProjectFileProblem> problem = ReadProjectFile(file, contents);
    ASSERT_TRUE(problem.has_value());
    const QString endYear = Text("EdRokKon");

    dialogs.answers.push_back(file);
    Click("OpenProjekt");
    ASSERT_EQ(boxes.texts.size(), 1u);
    EXPECT_EQ(boxes.texts[0], ProjectFileRefusalText(project.language, file, *problem));
    EXPECT_EQ(Text("EdProjekt"), QStringLiteral("Most"));
    // The window and the project are both checked, since a half-read file could change one and
    // leave the other as it was.
    EXPECT_EQ(project.inputs.projectText, "Most");
    EXPECT_EQ(Text("EdRokKon"), endYear);
    EXPECT_EQ(Index("CBTypNamahani"), 2);
}

TEST_F(FileCommands, AnExistingFileIsReplacedOnlyAfterTheCoresQuestion) {
    Run();
    const fs::path file = folder / "Results.Vys";
    testing::WriteBytes(file, "old");
    // Drops the boxes of the run, so the counts below start from zero: 1 after the declined save,
    // 2 after the accepted one.
    boxes.texts.clear();

    // The question is recognised by the full path in its text, so an unrelated box would still get
    // its default button.
    boxes.declineContaining = file.string();
    dialogs.answers.push_back(file);
    Click("SaveProjekt");
    // No project text was typed in this test, and the proposed name is then Results.
    EXPECT_EQ(dialogs.asked.at(0).request.proposedName, QStringLiteral("Results"));
    ASSERT_EQ(boxes.texts.size(), 1u);
    EXPECT_NE(boxes.texts[0].find(file.string()), std::string::npos);
    EXPECT_EQ(testing::ReadBytes(file), "old");

    // With nothing to decline, the question gets its default button, which has to be the
    // consenting one for the file to be replaced.
    boxes.declineContaining.clear();
    dialogs.answers.push_back(file);
    Click("SaveProjekt");
    EXPECT_EQ(boxes.texts.size(), 2u);
    ProjectFileContents contents;
    // std::nullopt means the reader found no problem, so the old bytes are gone and a whole
    // results file is in their place.
    EXPECT_EQ(ReadProjectFile(file, contents), std::nullopt);
}

TEST_F(FileCommands, TheExportedWorkbookIsWrittenWhereChosenAndHandedToTheOpener) {
    Project& project = CurrentProject();
    Run();
    // The run may show boxes of its own, so the two questions are counted from here.
    const std::size_t boxesOfTheRun = boxes.texts.size();
    const fs::path file = folder / "inspections.xlsx";
    testing::WriteBytes(file, "old");

    // A workbook already there is replaced only after the question.
    boxes.declineContaining = file.string();
    dialogs.answers.push_back(file);
    Click("BExcel");
    ASSERT_EQ(dialogs.asked.size(), 1u);
    EXPECT_EQ(dialogs.asked[0].request.folder, project.folders.results);
    EXPECT_EQ(dialogs.asked[0].request.proposedName, QStringLiteral("Results"));
    EXPECT_EQ(dialogs.asked[0].request.defaultSuffix, QStringLiteral("xlsx"));
    EXPECT_EQ(boxes.texts.size(), boxesOfTheRun + 1);
    EXPECT_EQ(testing::ReadBytes(file), "old");
    EXPECT_TRUE(opener.opened.empty());

    boxes.declineContaining.clear();
    dialogs.answers.push_back(file);
    Click("BExcel");
    // One entry after two exports: the declined one handed nothing over.
    ASSERT_EQ(opener.opened, std::vector<fs::path>{file});
    EXPECT_EQ(boxes.texts.size(), boxesOfTheRun + 2);

    const testing::WorkbookDump workbook = testing::ReadWorkbook(file);
    ASSERT_EQ(workbook.exitStatus, 0);
    ASSERT_FALSE(workbook.sheets.empty());
    EXPECT_EQ(workbook.sheets[0], "Prohlídky");
    EXPECT_TRUE(workbook.cells.at({1, 1}).text.starts_with(project.Text(280)));
    EXPECT_TRUE(workbook.cells.at({1, 1}).text.ends_with("0, 10,...,80)"));
    // Row 8 holds the column headings, so this cell is text. The nine years follow in rows 9 to
    // 17.
    EXPECT_FALSE(workbook.cells.at({8, 4}).number);
    // Years are whole numbers and probabilities numbers, p(F) of the run as the results table
    // holds it.
    for (int row = 0; row < 9; ++row) {
        // Cells are addressed by row and column counted from 1. For row = 3 this is cell (12, 1),
        // which must read "30".
        const testing::WorkbookCell& year = workbook.cells.at({9 + row, 1});
        EXPECT_TRUE(year.IsInteger()) << year.text;
        EXPECT_EQ(year.value, std::to_string(10 * row));
        const testing::WorkbookCell& failure = workbook.cells.at({9 + row, 4});
        EXPECT_TRUE(failure.number) << failure.text;
        // The tolerance is relative, a few units in the last place of a double, which leaves room
        // for the conversion to decimal text and back. For a probability of 0 it is 0, so the two
        // must be equal.
        EXPECT_NEAR(failure.Value(), project.results.At(0, ResultsTable::kF, 10 * row),
                    1e-15 * std::abs(failure.Value()));
    }
    // The row after the last year, 9 + 9 = 18, must have no cell in the first column.
    EXPECT_EQ(workbook.cells.count({18, 1}), 0u);
    // The run's accuracy check has a sheet of its own, with numbers as well.
    ASSERT_EQ(workbook.sheets.size(), 2u);
    EXPECT_NE(workbook.output.find("number\t4\t1\tGeneral\t0\n"), std::string::npos);

    // The same run written again reads back the same.
    const fs::path again = folder / "again.xlsx";
    dialogs.answers.push_back(again);
    Click("BExcel");
    const testing::WorkbookDump second = testing::ReadWorkbook(again);
    ASSERT_EQ(second.exitStatus, 0);
    // The contents as read back are compared, not the bytes of the two files.
    EXPECT_EQ(second.output, workbook.output);
    // Nothing of the project changes.
    EXPECT_EQ(project.folders.data, folder.Path());
    EXPECT_TRUE(Enabled("BExcel"));
}

TEST_F(FileCommands, ADroppedResultsFileOpensAndOtherFilesAreNotTaken) {
    Project& project = CurrentProject();
    TypeProjectText(QStringLiteral("Most"));
    Run();
    // The suffix is in capitals, so the drop must be accepted whatever its case.
    const fs::path file = folder / "Most.VYS";
    dialogs.answers.push_back(file);
    Click("SaveProjekt");
    TypeProjectText(QStringLiteral("jiný"));
    const fs::path text = folder / "notes.txt";
    testing::WriteBytes(text, "x");

    // The caller owns the returned object. Drag and drop events only point to it, so it has to
    // outlive them; the unique_ptr variables below see to that.
    const auto dragOf = [](const fs::path& path) {
        auto* data = new QMimeData;
        data->setUrls({QUrl::fromLocalFile(QString::fromStdString(path.string()))});
        return data;
    };
    // sendEvent returns after the window has handled the event, so the answer can be read at once.
    // A drag event starts out as not accepted, so true means that the window took it.
    const auto acceptsDrag = [this](const QMimeData* data) {
        QDragEnterEvent enter(QPoint(10, 10), Qt::CopyAction, data, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(&Main(), &enter);
        return enter.isAccepted();
    };
    std::unique_ptr<QMimeData> textDrag(dragOf(text));
    EXPECT_FALSE(acceptsDrag(textDrag.get()));

    std::unique_ptr<QMimeData> resultsDrag(dragOf(file));
    ASSERT_TRUE(acceptsDrag(resultsDrag.get()));
    QDropEvent drop(QPointF(10, 10), Qt::CopyAction, resultsDrag.get(), Qt::LeftButton,
                    Qt::NoModifier);
    QApplication::sendEvent(&Main(), &drop);
    // Runs whatever was posted to the event queue during the drop before the results are checked.
    QCoreApplication::processEvents();
    EXPECT_EQ(Text("EdProjekt"), QStringLiteral("Most"));
    EXPECT_EQ(project.inputs.projectText, "Most");
    EXPECT_TRUE(Enabled("BJevU"));
    // The export was possible after the run above, so this shows that opening a file discards the
    // year results of the earlier run.
    EXPECT_FALSE(Enabled("BExcel"));
}

TEST_F(FileCommands, WithTheControlPrintOnTheRunAsksWhereTheReportGoes) {
    Project& project = CurrentProject();
    Trigger("Ano2");
    ASSERT_TRUE(project.inputs.ControlPrintOn());

    // Cancel refuses the report and not the calculation: Run still asserts that all nine years
    // were computed.
    dialogs.answers.push_back(std::nullopt);
    Run();
    ASSERT_EQ(dialogs.asked.size(), 1u);
    const FileDialogRequest& request = dialogs.asked[0].request;
    EXPECT_TRUE(dialogs.asked[0].save);
    EXPECT_EQ(request.folder, project.folders.graphsAndPrints);
    EXPECT_EQ(request.proposedName, QStringLiteral("Histograms U-D-F"));
    EXPECT_EQ(request.defaultSuffix, QStringLiteral("txt"));
    EXPECT_TRUE(fs::is_empty(folder.Path()));

    const fs::path report = folder / "report.txt";
    dialogs.answers.push_back(report);
    // The question comes again with each run; the earlier Cancel is not remembered.
    Run();
    ASSERT_TRUE(fs::exists(report));
    EXPECT_TRUE(testing::ReadBytes(report).starts_with(project.Text(280)));
    // The report's name goes into the same field that holds the name of a saved results file.
    EXPECT_EQ(project.folders.currentProjectFileName, "report.txt");
}

}  // namespace
}  // namespace ferrolyt::program

namespace ferrolyt::program {
namespace {

// The user's path with measured data: "RawData" for the yield strength, a file of 200 values,
// the fit, the window closed, a run, the results saved. The yield row's type list shows no item
// then; the file keeps that, opens again through the open command without a message, shows the
// row as it was, and the next run gives the same numbers.
TEST_F(FileCommands, AResultsFileWithMeasuredYieldStrengthsOpensAgain) {
    Project& project = CurrentProject();
    const fs::path values = folder / "yield.txt";
    {
        // Binary mode keeps the "\r\n" as written on every platform. The enclosing block closes
        // the file, and so flushes it, before the window opens it.
        std::ofstream out(values, std::ios::binary);
        // Gives 160,5, then 197,5, 234,5, 191,5 and so on, with a decimal comma. As 37 and 80 have
        // no common factor, each run of 80 lines holds every whole part from 160 to 239 once, in
        // mixed order.
        for (int i = 0; i < 200; ++i) out << 160 + (i * 37) % 80 << ",5\r\n";
    }
    auto* source = Main().findChild<QComboBox*>("CBMezKluZad");
    ASSERT_NE(source, nullptr);
    source->setCurrentIndex(kRawDataSource);
    // setCurrentIndex does not send activated, which Qt keeps for a choice made by the user, so
    // the signal is sent by hand.
    emit source->activated(kRawDataSource);
    ui::RawDataWindow& rawData = windows.RawData();
    ASSERT_TRUE(rawData.OpenDataFile(values));
    auto* fit = rawData.findChild<QAbstractButton*>("BuParam");
    ASSERT_NE(fit, nullptr);
    fit->click();
    // The fit opens the table of characteristics over the raw-data window; both are closed.
    for (QWidget* widget : QApplication::topLevelWidgets()) {
        // Passes over the main window and the raw-data window; the latter is closed separately
        // after the loop.
        if (widget != &Main() && widget != &rawData && widget->isVisible()) widget->close();
    }
    rawData.close();
    // Controls of a disabled window count as disabled, so the main window must be usable again
    // before Run can click its button.
    ASSERT_TRUE(Main().isEnabled());
    ASSERT_EQ(Index("CBTypMezKlu"), -1);
    Run();
    const YearResults before = ResultsOfTheRun(project);

    const fs::path file = folder / "measured.Vys";
    dialogs.answers.push_back(file);
    Click("SaveProjekt");
    ASSERT_TRUE(fs::exists(file));
    const std::size_t boxesBefore = boxes.texts.size();
    // Moves the source away from measured data, so that the index checked below can only have come
    // from the file.
    ASSERT_EQ(SetInputByKey(project, "CBMezKluZad", "0").status, KeyedInputResult::Status::Applied);

    dialogs.answers.push_back(file);
    Trigger("Otevrit1");
    EXPECT_EQ(boxes.texts.size(), boxesBefore);
    EXPECT_EQ(Index("CBMezKluZad"), kRawDataSource);
    EXPECT_EQ(Index("CBTypMezKlu"), -1);
    // The empty selection in the list must match the project's own value for a quantity without a
    // type, not just the look of the row.
    EXPECT_EQ(project.inputs.Quantity(kMezKluSlot).type, kNoQuantityType);
    Run();
    EXPECT_EQ(ResultsOfTheRun(project), before);
}

}  // namespace
}  // namespace ferrolyt::program
