// The arithmetic-error reports of an engine step: one error box with the fault's message and the
// step's name, the run stopped, and nothing escaping the step.
#include <gtest/gtest.h>

#include <cfenv>
#include <cmath>
#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

#include "model/EngineStep.h"
#include "model/HistogramOperations.h"
#include "model/Project.h"
#include "testing/ScriptedUserPort.h"

namespace ferrolyt {
namespace {

using testing::ScriptedUserPort;

// Kept out of the optimiser's sight so that every fault happens at run time.
volatile double zero = 0.0;
// Large enough that a factor of 10 already leaves the double range: 1e309 is above DBL_MAX, about
// 1.8e308.
volatile double huge = 1e308;
volatile double tiny = 1e-308;

// Puts a project into the state of a run, with valid caches and disabled controls, so that a test
// can see what a faulty step changes.
class EngineStepTest : public ::testing::Test {
  protected:
    void SetUp() override {
        std::feclearexcept(FE_ALL_EXCEPT);
        // Every mark starts out valid; otherwise a mark found invalid after a fault would not show
        // that the fault cleared it.
        for (int mark = 0; mark < static_cast<int>(kCacheMarkCount); ++mark) {
            project.SetCacheMark(static_cast<CacheMark>(mark), true);
        }
        project.EnableControls(false);  // as during a run
    }
    // Some tests leave flags raised on purpose, and the flags outlive the fixture, so they are
    // cleared for whatever runs next in this thread.
    void TearDown() override { std::feclearexcept(FE_ALL_EXCEPT); }

    // Runs a step named like the stress-power step of the run.
    bool Step(const std::function<void()>& body) {
        // Returns true when the body finished without a reported fault. ProcName is set inside the
        // step, before the body, because the error box quotes it.
        return RunEngineStep(project, [&] {
            project.ProcName = "Procedure Vypocet DeltaS^m";
            body();
        });
    }

    const DialogMessage& OnlyMessage() const {
        EXPECT_EQ(port.Messages().size(), 1u);
        return port.Messages().front();
    }

    ScriptedUserPort port;
    // Declared after port because it is constructed from it; members are destroyed in reverse
    // order, so the project goes first.
    Project project{port};
};

struct FaultCase {
    std::string name;
    std::function<void()> body;
    std::string czech;
    std::string english;
};

TEST_F(EngineStepTest, EachFaultShowsItsMessageAndTheStepName) {
    // The first three bodies throw nothing and merely raise a status flag; the last three throw.
    // std::underflow_error derives from std::runtime_error, so it must be recognised before the
    // general case. The exception's own text, such as "tiny", does not appear in the box.
    const std::vector<FaultCase> cases = {
        {"division by zero", [] { [[maybe_unused]] volatile double r = 1.0 / zero; },
         "D ě l e n í   nulou !", "D i v i s i o n  by zero !"},
        {"overflow", [] { [[maybe_unused]] volatile double r = huge * 10.0; },
         "P ř e t e č e n í  reálného čísla !", "Real number  o v e r f l o w !"},
        {"invalid operation", [] { [[maybe_unused]] volatile double r = std::sqrt(-huge); },
         "N e d e f i n o v a n á  operace v pohyblivé řádové čárce !",
         "N o n  d e f i n e d  operation in floating decimal point !"},
        {"thrown underflow", [] { throw std::underflow_error("tiny"); },
         "P o d t e č e n í  reálného čísla !", "Real number  u n d e r f l o w !"},
        {"thrown domain error", [] { throw std::domain_error("log of -1"); },
         "Nedovolená  m a t e m a t i c k á  operace !",
         "Forbidden  m a t h e m a t i c a l  operation !"},
        {"any other failure", [] { throw std::runtime_error("anything"); },
         "N e d e f i n o v a n á  operace !", "U n d e f i n e d  operation !"},
    };
    for (const FaultCase& c : cases) {
        for (bool czech : {true, false}) {
            // A new port and project for each language and fault keep the count of messages at one
            // and StopFlag unset beforehand.
            ScriptedUserPort casePort;
            Project caseProject(casePort);
            caseProject.language.czech = czech;
            std::feclearexcept(FE_ALL_EXCEPT);
            const bool finished = RunEngineStep(caseProject, [&] {
                caseProject.ProcName = "Procedure Vypocet DeltaS^m";
                c.body();
            });
            EXPECT_FALSE(finished) << c.name;
            ASSERT_EQ(casePort.Messages().size(), 1u) << c.name;
            const DialogMessage& box = casePort.Messages().front();
            EXPECT_EQ(box.title, czech ? "C h y b a" : "E r r o r") << c.name;
            EXPECT_EQ(box.text,
                      (czech ? c.czech : c.english) + "\r\n\r\nProcedure Vypocet DeltaS^m")
                << c.name;
            EXPECT_EQ(box.type, DialogType::Error) << c.name;
            EXPECT_EQ(box.buttons, DialogButtons::OK) << c.name;
            EXPECT_EQ(box.defaultButton, ModalResult::OK) << c.name;
            EXPECT_TRUE(caseProject.StopFlag) << c.name;
        }
    }
}

TEST_F(EngineStepTest, FaultStopsTheRunAndLeavesTheWindowIdle) {
    EXPECT_FALSE(Step([] { [[maybe_unused]] volatile double r = 1.0 / zero; }));
    EXPECT_TRUE(project.StopFlag);
    EXPECT_TRUE(project.Display().controlsEnabled);
    EXPECT_FALSE(project.Display().interruptVisible);
    EXPECT_FALSE(project.Display().progressGaugeVisible);
    // The marks of derived results must be cleared, while the input slots 2 to 6 checked below
    // stay valid: a fault discards what was computed, not what was entered.
    for (CacheMark derived :
         {CacheMark::DeltaSigma, CacheMark::ResistanceAd, CacheMark::ResistanceAac, CacheMark::Nn,
          CacheMark::Sn, CacheMark::MarginU, CacheMark::MarginF}) {
        EXPECT_FALSE(project.IsValid(derived));
    }
    for (int slot = 2; slot <= 6; ++slot) EXPECT_TRUE(project.IsValid(InputSlotMark(slot)));
}

TEST_F(EngineStepTest, FaultsOfTheHistogramOperationsAreReportedByTheStep) {
    Histogram empty;
    empty.N = 3;
    // The same empty histogram fails in two ways: here as a division by zero, in CountScale below
    // as an invalid operation, which is what 0/0 raises.
    EXPECT_FALSE(Step([&] { NormaliseAndCut(empty, 3); }));
    EXPECT_EQ(OnlyMessage().text, "D ě l e n í   nulou !\r\n\r\nProcedure Vypocet DeltaS^m");

    // A second port is needed because OnlyMessage expects exactly one message and the first port
    // already holds one.
    ScriptedUserPort secondPort;
    Project second(secondPort);
    EXPECT_FALSE(RunEngineStep(second, [&] {
        second.ProcName = "Sn";
        second.histograms.WorkHist.Total = CountScale(empty, 3);
    }));
    ASSERT_EQ(secondPort.Messages().size(), 1u);
    EXPECT_EQ(secondPort.Messages().front().text,
              "N e d e f i n o v a n á  operace v pohyblivé řádové čárce !\r\n\r\nSn");
}

TEST_F(EngineStepTest, ReportsOnceAndNamesTheCauseOfLaterFaults) {
    // 1/0 gives an infinity; ∞ - ∞ is then invalid. The division is what the person must see.
    EXPECT_FALSE(Step([] {
        // Both flags are raised when the body ends, and flags do not record their order, so the
        // report has to rank division by zero above invalid operation.
        volatile double infinite = 1.0 / zero;
        [[maybe_unused]] volatile double r = infinite - infinite;
    }));
    EXPECT_EQ(OnlyMessage().text, "D ě l e n í   nulou !\r\n\r\nProcedure Vypocet DeltaS^m");
}

TEST_F(EngineStepTest, CheckPointEndsTheStepBeforeItsOwnMessages) {
    bool reachedTheRest = false;
    EXPECT_FALSE(Step([&] {
        [[maybe_unused]] volatile double r = huge * huge;
        // The overflow only raises a flag and the body runs on, so a step has to ask before it
        // shows a box of its own. Returning early leaves the report to RunEngineStep; without this
        // line ShowError would add a second message.
        if (ArithmeticFaultPending()) return;
        reachedTheRest = true;
        project.ShowError("the step's own message");
    }));
    EXPECT_FALSE(reachedTheRest);
    EXPECT_EQ(OnlyMessage().text,
              "P ř e t e č e n í  reálného čísla !\r\n\r\nProcedure Vypocet DeltaS^m");
}

TEST_F(EngineStepTest, UnderflowAndInexactResultsAreNormalWork) {
    EXPECT_TRUE(Step([] {
        // The product, 1e-616, becomes 0 and raises the underflow flag, and 1/3 raises inexact.
        // Neither stops the step, whereas a thrown std::underflow_error is reported.
        [[maybe_unused]] volatile double r = tiny * tiny;
        [[maybe_unused]] volatile double s = 1.0 / 3.0;
    }));
    EXPECT_TRUE(port.Messages().empty());
    EXPECT_FALSE(project.StopFlag);
}

TEST_F(EngineStepTest, StepSeesOnlyItsOwnFlagsAndLeavesTheCallersAlone) {
    // A fault of the caller that is still pending is neither blamed on the step nor lost.
    std::feraiseexcept(FE_OVERFLOW);
    EXPECT_TRUE(Step([] {}));
    EXPECT_TRUE(port.Messages().empty());
    // The step must put the caller's flag back after running, not just ignore it.
    EXPECT_NE(std::fetestexcept(FE_OVERFLOW), 0);

    // A fault the step has reported does not come back to its caller.
    std::feclearexcept(FE_ALL_EXCEPT);
    EXPECT_FALSE(Step([] { [[maybe_unused]] volatile double r = 1.0 / zero; }));
    EXPECT_EQ(std::fetestexcept(FE_DIVBYZERO), 0);
}

// A person's side that computes nonsense while a box is open, as a GUI may when it lays out text.
class FaultyDialogPort : public UserPort {
  protected:
    // The three overrides raise different flags: 1/0 division by zero, 0/0 an invalid operation,
    // huge·huge an overflow.
    ModalResult DoShowMessage(const DialogMessage&) override {
        [[maybe_unused]] volatile double r = 1.0 / zero;
        return ModalResult::OK;
    }
    void DoReportProgress(int, int) override { [[maybe_unused]] volatile double r = zero / zero; }
    void DoProcessPendingEvents() override { [[maybe_unused]] volatile double r = huge * huge; }
};

TEST_F(EngineStepTest, WhatThePersonsSideComputesIsNoFaultOfTheStep) {
    FaultyDialogPort faulty;
    Project faultyProject(faulty);
    // The body computes nothing itself, so a false result or a set StopFlag could come only from
    // flags that leaked out of the port's calls.
    EXPECT_TRUE(RunEngineStep(faultyProject, [&] {
        faultyProject.ShowWarning("careful");
        faultyProject.Port().ReportProgress(1, 2);
        faultyProject.Port().ProcessPendingEvents();
    }));
    EXPECT_FALSE(faultyProject.StopFlag);
}

}  // namespace
}  // namespace ferrolyt
