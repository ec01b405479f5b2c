// Cache marks, the invalidation, stop and failure routines, what the observers hear, and the
// message boxes of the model as the scripted person sees them.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/Project.h"
#include "engine/testing/ScriptedUserPort.h"
#include "tessalib/tessalib.h"

namespace ferrolyt {
namespace {

using testing::ScriptedUserPort;

// The windows hand these values to the shared library's dialog unchanged.
static_assert(static_cast<int>(DialogType::Warning) == TessalibDlgWarning);
static_assert(static_cast<int>(DialogType::Error) == TessalibDlgError);
static_assert(static_cast<int>(DialogType::Information) == TessalibDlgInformation);
static_assert(static_cast<int>(DialogType::Confirmation) == TessalibDlgConfirmation);
// Buttons are combined with | into one value, so each one has to match the library on its own for
// a combination to match.
static_assert(static_cast<int>(DialogButtons::Yes) == TessalibBtnYes);
static_assert(static_cast<int>(DialogButtons::No) == TessalibBtnNo);
static_assert(static_cast<int>(DialogButtons::OK) == TessalibBtnOK);
static_assert(static_cast<int>(DialogButtons::Cancel) == TessalibBtnCancel);
// ModalResult also names a box's default button, so its numbers have to agree as well as those of
// the types and buttons.
static_assert(static_cast<int>(ModalResult::OK) == TessalibResultOK);
static_assert(static_cast<int>(ModalResult::Cancel) == TessalibResultCancel);
static_assert(static_cast<int>(ModalResult::Yes) == TessalibResultYes);
static_assert(static_cast<int>(ModalResult::No) == TessalibResultNo);

// Marks that each of the invalidation, stop and failure routines clears. DeltaSigma belongs here
// although it is the mark of input slot 1. A mark missing from both lists is neither set up nor
// checked by these tests.
constexpr CacheMark kDerived[] = {
    CacheMark::DeltaSigma, CacheMark::ResistanceAd, CacheMark::ResistanceAac, CacheMark::Nn,
    CacheMark::Sn,         CacheMark::MarginU,      CacheMark::MarginF};
// Marks that survive a stop, a failure and the invalidation of derived results; only
// InvalidateInputs clears them.
constexpr CacheMark kInputs[] = {CacheMark::PocKmit, CacheMark::MezKlu, CacheMark::Zat,
                                 CacheMark::PoNaTr, CacheMark::NejRoz};

// Counts what a window mirroring the model would hear.
struct RecordingObserver : ProjectObserver {
    void CacheMarksChanged(const CacheMarks& marks) override {
        ++marksCalls;
        lastMarks = marks;
    }
    void RunDisplayChanged(const RunDisplay& display) override {
        ++displayCalls;
        lastDisplay = display;
    }
    void DerivedResultsInvalidated() override { ++invalidatedCalls; }
    void InputTabRequested() override { ++inputTabCalls; }

    int marksCalls = 0;
    int displayCalls = 0;
    int invalidatedCalls = 0;
    int inputTabCalls = 0;
    CacheMarks lastMarks;
    RunDisplay lastDisplay;
};

// A project in the middle of a run after a finished one: every mark valid, every result shown.
class EngineStateTest : public ::testing::Test {
  protected:
    void SetUp() override {
        for (CacheMark mark : kDerived) project.SetCacheMark(mark, true);
        for (CacheMark mark : kInputs) project.SetCacheMark(mark, true);
        RunDisplay running;
        // The first four fields describe the run itself, and the routines treat them differently;
        // the remaining seven are the result displays that each routine takes away.
        running.controlsEnabled = false;
        running.interruptVisible = true;
        running.progressGaugeVisible = true;
        running.progressTableVisible = true;
        running.refinementVisible = true;
        running.resultsChartVisible = true;
        running.firstInspectionVisible = true;
        running.yearGroupVisible = true;
        running.resultsChartEnabled = true;
        running.spreadsheetEnabled = true;
        running.projectSaveEnabled = true;
        project.SetDisplay(running);
        // Registered last, so the changes made above are not counted and each test starts with all
        // counters at zero.
        project.AddObserver(observer);
    }

    // Covers the seven result fields only. Controls, interrupt button, gauge and progress table
    // are left to the tests, since their expected state depends on the routine.
    void ExpectResultDisplaysGone() const {
        const RunDisplay& d = project.Display();
        EXPECT_FALSE(d.resultsChartVisible);
        EXPECT_FALSE(d.firstInspectionVisible);
        EXPECT_FALSE(d.refinementVisible);
        EXPECT_FALSE(d.yearGroupVisible);
        EXPECT_FALSE(d.resultsChartEnabled);
        EXPECT_FALSE(d.spreadsheetEnabled);
        EXPECT_FALSE(d.projectSaveEnabled);
    }

    ScriptedUserPort port;
    // Has to stay below port: members are built in the order of declaration, and the project is
    // given the port when it is built.
    Project project{port};
    RecordingObserver observer;
};

TEST_F(EngineStateTest, InvalidatingDerivedResultsKeepsTheInputHistograms) {
    project.InvalidateDerivedResults();
    for (CacheMark mark : kDerived) EXPECT_FALSE(project.IsValid(mark));
    for (CacheMark mark : kInputs) EXPECT_TRUE(project.IsValid(mark));
    ExpectResultDisplaysGone();
    // A run's own state is not touched: the run may still be going.
    EXPECT_FALSE(project.Display().controlsEnabled);
    EXPECT_TRUE(project.Display().interruptVisible);
    EXPECT_FALSE(project.StopFlag);

    // Seven marks and seven display fields change, yet observers hear one call for each group.
    // Notifying per mark or per field would break this count.
    EXPECT_EQ(observer.marksCalls, 1);
    EXPECT_EQ(observer.displayCalls, 1);
    EXPECT_EQ(observer.invalidatedCalls, 1);
    EXPECT_EQ(observer.inputTabCalls, 0);
    EXPECT_EQ(observer.lastMarks, project.Marks());
    EXPECT_EQ(observer.lastDisplay, project.Display());
}

TEST_F(EngineStateTest, InvalidatingInputsClearsEveryMark) {
    project.InvalidateInputs();
    for (CacheMark mark : kDerived) EXPECT_FALSE(project.IsValid(mark));
    for (CacheMark mark : kInputs) EXPECT_FALSE(project.IsValid(mark));
    ExpectResultDisplaysGone();
    // Clearing both groups of marks is still a single change for the observers, not one for the
    // derived marks and another for the inputs.
    EXPECT_EQ(observer.marksCalls, 1);
    EXPECT_EQ(observer.invalidatedCalls, 1);
}

TEST_F(EngineStateTest, StopRoutineReturnsToIdleWithTheProgressTableLeftAlone) {
    project.StopRoutine();
    EXPECT_TRUE(project.StopFlag);
    for (CacheMark mark : kDerived) EXPECT_FALSE(project.IsValid(mark));
    for (CacheMark mark : kInputs) EXPECT_TRUE(project.IsValid(mark));
    ExpectResultDisplaysGone();
    const RunDisplay& d = project.Display();
    EXPECT_TRUE(d.controlsEnabled);
    EXPECT_FALSE(d.interruptVisible);
    EXPECT_FALSE(d.progressGaugeVisible);
    // The progress table is the one run display that a stop keeps; the failure routine is where it
    // disappears.
    EXPECT_TRUE(d.progressTableVisible);
    // Result displays and run displays both change here, but they must reach the observers as one
    // new state, without a half-updated one in between.
    EXPECT_EQ(observer.displayCalls, 1);
    EXPECT_EQ(observer.inputTabCalls, 0);
}

TEST_F(EngineStateTest, FailureRoutineAlsoHidesTheProgressTableAndShowsTheInputs) {
    project.FailureRoutine();
    EXPECT_TRUE(project.StopFlag);
    for (CacheMark mark : kDerived) EXPECT_FALSE(project.IsValid(mark));
    for (CacheMark mark : kInputs) EXPECT_TRUE(project.IsValid(mark));
    ExpectResultDisplaysGone();
    const RunDisplay& d = project.Display();
    EXPECT_TRUE(d.controlsEnabled);
    EXPECT_FALSE(d.interruptVisible);
    EXPECT_FALSE(d.progressGaugeVisible);
    EXPECT_FALSE(d.progressTableVisible);
    EXPECT_EQ(observer.marksCalls, 1);
    EXPECT_EQ(observer.displayCalls, 1);
    // Asking for the input tab is what only a failure does; a stop leaves this counter at zero.
    EXPECT_EQ(observer.inputTabCalls, 1);
}

TEST_F(EngineStateTest, ObserversHearOnlyRealChanges) {
    // Setting a value that already holds must stay silent, so a window that mirrors the model is
    // not refreshed for nothing.
    project.SetCacheMark(CacheMark::Nn, true);  // already valid
    project.EnableControls(false);              // already disabled
    EXPECT_EQ(observer.marksCalls, 0);
    EXPECT_EQ(observer.displayCalls, 0);

    project.SetCacheMark(CacheMark::Nn, false);
    project.EnableControls(true);
    EXPECT_EQ(observer.marksCalls, 1);
    EXPECT_FALSE(observer.lastMarks[CacheMark::Nn]);
    EXPECT_EQ(observer.displayCalls, 1);
    EXPECT_TRUE(observer.lastDisplay.controlsEnabled);

    project.RemoveObserver(observer);
    // Most marks are still valid at this point, so this is a real change that a registered
    // observer would hear; the count staying at 1 shows that the removal worked.
    project.InvalidateInputs();
    EXPECT_EQ(observer.marksCalls, 1);
}

TEST(CacheMarks, InputSlotsMapToTheirGraphButtons) {
    // Slot 1 is the exception among the inputs: its mark DeltaSigma is cleared together with the
    // derived results, while those of slots 2 to 6 are kept.
    EXPECT_EQ(InputSlotMark(1), CacheMark::DeltaSigma);
    EXPECT_EQ(InputSlotMark(2), CacheMark::PocKmit);
    EXPECT_EQ(InputSlotMark(3), CacheMark::MezKlu);
    EXPECT_EQ(InputSlotMark(4), CacheMark::Zat);
    EXPECT_EQ(InputSlotMark(5), CacheMark::PoNaTr);
    EXPECT_EQ(InputSlotMark(6), CacheMark::NejRoz);
}

TEST(ProjectMessages, BoxesCarryTheTitleOfTheirKind) {
    ScriptedUserPort port;
    Project project(port);
    project.ShowError("e");
    project.ShowWarning("w");
    project.ShowInformation("i");
    // The language is looked up when a box is shown, so the switch affects the next title without
    // a new project. Until then the titles are Czech, the language a new project starts with.
    project.language.czech = false;
    project.ShowError("e");
    const std::vector<DialogMessage> expected = {
        {"C h y b a", "e", DialogType::Error, DialogButtons::OK, ModalResult::OK},
        {"U p o z o r n ě n í", "w", DialogType::Warning, DialogButtons::OK, ModalResult::OK},
        {"I n f o r m a c e", "i", DialogType::Information, DialogButtons::OK, ModalResult::OK},
        {"E r r o r", "e", DialogType::Error, DialogButtons::OK, ModalResult::OK},
    };
    // Comparing the whole list also checks the order of the boxes and that no additional one
    // appeared.
    EXPECT_EQ(port.Messages(), expected);
}

TEST(ProjectMessages, QuestionsTakeTheScriptedAnswersInOrder) {
    ScriptedUserPort port;
    Project project(port);
    // Answers are queued before the questions and used up first in, first out: No goes to the
    // first question, Yes to the second.
    port.Answer(ModalResult::No);
    port.Answer(ModalResult::Yes);
    EXPECT_FALSE(project.AskYesNo("first?"));
    EXPECT_TRUE(project.AskYesNo("second?"));
    EXPECT_EQ(port.UnansweredQuestions(), 0);

    // An unexpected question is answered with its default button and counted.
    EXPECT_TRUE(project.AskYesNo("third?"));
    // The count is what reveals a question the test did not foresee, because the default answer
    // Yes alone looks like a scripted one.
    EXPECT_EQ(port.UnansweredQuestions(), 1);

    // Must end the test on failure, as front() on an empty list is undefined. The unexpected
    // question is recorded as well, hence three boxes.
    ASSERT_EQ(port.Messages().size(), 3u);
    const DialogMessage& box = port.Messages().front();
    EXPECT_EQ(box.title, "P o t v r z e n í");
    EXPECT_EQ(box.text, "first?");
    EXPECT_EQ(box.type, DialogType::Confirmation);
    EXPECT_EQ(box.buttons, DialogButtons::Yes | DialogButtons::No);
    EXPECT_EQ(box.defaultButton, ModalResult::Yes);
}

}  // namespace
}  // namespace ferrolyt
