// The calculation run: its checks and questions with their exact texts, the years it walks, the
// breakdown rule, the interrupt, the refinement, the recomputation of one year, and the reuse of
// the year-independent histograms by a second run.
//
// Most tests use a fixture whose year-independent histograms are set by hand, so that every
// probability can be worked out on paper:
//   annual stress ranges: one interval at 4 (width 0.001), ΔS^m: one interval at 1, C = 1,
//     so Sn of year n is one value close to 4·n (4 for years 0 and 1, 8, 12, ...);
//   R(ad): one interval at 5, so the U-margin never straddles zero and p(U) = 1 every year;
//   R(aac): 0.6 at 10 and 0.4 at 100, so p(F) = 0 while Sn < 10 and 0.6 once Sn > 10 (year 3).
// Year 3 therefore has p(U) = 1 > 0.999 and p(F) = 0.6 > 0.5: the breakdown rule fires there.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "engine/inputs/InputEdits.h"
#include "engine/run/CalculationRun.h"
#include "testing/Histograms.h"
#include "testing/NoticeRecorder.h"
#include "testing/ScriptedUserPort.h"

namespace ferrolyt {
namespace {

using testing::ScriptedUserPort;

// A histogram of interval values with the count scale 1.
Histogram Points(double min, double dx, const std::vector<double>& p) {
    Histogram h = testing::MakeHistogram(min, dx, p);
    h.Total = 1;
    return h;
}

// What the result windows are told, in order.
struct RecordingObserver : RunObserver {
    void RunStarted(const Project& project) override {
        calls.push_back("started " + std::to_string(project.run.start) + ".." +
                        std::to_string(project.run.end));
    }
    void YearComputed(const Project&, int year) override {
        calls.push_back("year " + std::to_string(year));
    }
    void YearTableCompleted(const Project&) override { calls.push_back("completed"); }
    std::vector<std::string> calls;
};

class CalculationRunTest : public ::testing::Test {
  protected:
    void SetUp() override {
        project.language.czech = false;
        HistogramStore& store = project.histograms;
        store.InputHist[kPocKmitSlot] = Points(4.0, 0.001, {1.0});
        store.DeltaSmHist = Points(1.0, 0.001, {1.0});
        store.ResistHist[kResistanceAdSlot] = Points(5.0, 1.0, {1.0});
        store.ResistHist[kResistanceAacSlot] = Points(10.0, 90.0, {0.6, 0.4});
        project.loadEffects.deltaSmFormed = true;
        project.inputs.materialConstant = 1.0;
        for (CacheMark mark : {CacheMark::PocKmit, CacheMark::MezKlu, CacheMark::Zat,
                               CacheMark::PoNaTr, CacheMark::NejRoz, CacheMark::DeltaSigma,
                               CacheMark::ResistanceAd, CacheMark::ResistanceAac}) {
            project.SetCacheMark(mark, true);
        }
        environment.captions = DesignedRunCaptions(project);
    }

    // The years as the person left the three year edits.
    void Years(const std::string& start, const std::string& step, const std::string& end) {
        for (const auto& [key, value] :
             {std::pair{"EdRokT", start}, {"EdRokKrok", step}, {"EdRokKon", end}}) {
            ASSERT_EQ(SetInputByKey(project, key, value).status, KeyedInputResult::Status::Applied);
        }
    }

    std::vector<std::string> Texts() const {
        std::vector<std::string> texts;
        for (const DialogMessage& message : port.Messages()) texts.push_back(message.text);
        return texts;
    }

    double P(int block, ResultsTable::Event event, int year) const {
        return project.results.At(block, event, year);
    }

    ScriptedUserPort port;
    Project project{port};
    RunEnvironment environment;
};

const std::string kStepWarning =
    "For choosing \"step>1\" will be counted only the time 1.inspection !";
const std::string kNoNextInspection =
    "The next inspection time was not found ! ( specified final year < year of inspection)";

std::string RangeQuestion(const std::string& years) {
    return "Calculation will proceed for years\r\n\r\n     " + years +
           "          \r\n\r\n     C o n t i n u e ?";
}

TEST(BreakdownRule, FiresOnAnImpossibleOrAnAlreadyFailedYear) {
    struct Case {
        const char* name;
        double pU, pD, pF;
        bool fires;
    };
    const Case cases[] = {
        {"negative D with F above 0.99", 0.2, -0.01, 0.995, true},
        {"negative D with F at 0.99", 0.2, -0.01, 0.99, false},
        {"D at 0 with F above 0.99", 0.0, 0.0, 1.0, false},
        {"U above 0.999 with F above 0.5", 1.0, -0.6, 0.6, true},
        {"U at 0.999", 0.999, -0.5, 0.501, false},
        {"F at 0.5", 1.0, -0.5, 0.5, false},
        {"an ordinary year", 0.7, 0.2, 0.1, false},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(BreakdownApplies(c.pU, c.pD, c.pF), c.fires) << c.name;
    }
}

TEST_F(CalculationRunTest, BreakdownHoldsFromItsYearToTheEndOfTheRun) {
    Years("0", "1", "30");
    RecordingObserver observer;
    environment.observer = &observer;
    port.Answer(ModalResult::Yes);
    EXPECT_EQ(RunCalculation(project, environment), RunEnd::Finished);

    ASSERT_EQ(project.run.computedYears.size(), 31u);
    std::vector<std::string> calls = {"started 0..30"};
    for (int year = 0; year <= 30; ++year) calls.push_back("year " + std::to_string(year));
    calls.push_back("completed");
    EXPECT_EQ(observer.calls, calls);
    for (int year : {0, 1, 2}) {
        EXPECT_EQ(P(0, ResultsTable::kU, year), 1.0) << year;
        EXPECT_EQ(P(0, ResultsTable::kD, year), 0.0) << year;
        EXPECT_EQ(P(0, ResultsTable::kF, year), 0.0) << year;
    }
    // Sn passes 10 in year 3 and 100 in year 26, after which the F-margin lies wholly below zero
    // and alone would give p(F) = 0: the rule keeps every year from 3 on failed.
    for (int year : {3, 4, 25, 26, 30}) {
        EXPECT_EQ(P(0, ResultsTable::kU, year), 0.0) << year;
        EXPECT_EQ(P(0, ResultsTable::kD, year), 0.0) << year;
        EXPECT_EQ(P(0, ResultsTable::kF, year), 1.0) << year;
    }
    EXPECT_EQ(project.inspections.firstInspectionText, "between years : 2 - 3");
    EXPECT_EQ(project.inspections.Row(1).interval, "          2  -  3");
    EXPECT_EQ(Texts(), (std::vector<std::string>{RangeQuestion("0 to 30 using step 1")}));
    const RunDisplay& display = project.Display();
    EXPECT_TRUE(display.controlsEnabled);
    EXPECT_TRUE(display.resultsChartEnabled);
    EXPECT_FALSE(display.interruptVisible);
    EXPECT_FALSE(display.refinementVisible);
}

TEST_F(CalculationRunTest, RangeQuestionHasItsLayoutInBothLanguages) {
    Years("0", "1", "40");
    project.language.czech = true;
    port.Answer(ModalResult::No);
    EXPECT_EQ(RunCalculation(project, environment), RunEnd::Declined);
    ASSERT_EQ(port.Messages().size(), 1u);
    const DialogMessage& box = port.Messages()[0];
    EXPECT_EQ(box.title, "P o t v r z e n í");
    EXPECT_EQ(box.text,
              "Výpočet proběhne pro roky \r\n\r\n     0 až 40 s krokem 1          \r\n\r\n"
              "     P o k r a č o v a t  ?");
    EXPECT_EQ(box.type, DialogType::Confirmation);
    EXPECT_EQ(box.buttons, DialogButtons::Yes | DialogButtons::No);
    EXPECT_EQ(box.defaultButton, ModalResult::Yes);
    // No: nothing is computed and the person has the window back.
    EXPECT_TRUE(project.run.computedYears.empty());
    EXPECT_TRUE(project.Display().controlsEnabled);
    EXPECT_FALSE(project.Display().yearGroupVisible);
    EXPECT_FALSE(project.Display().resultsChartVisible);
}

TEST_F(CalculationRunTest, ZeroStepOverARangeIsRefusedAfterTheStepWarning) {
    Years("0", "0", "10");
    EXPECT_EQ(RunCalculation(project, environment), RunEnd::Refused);
    ASSERT_EQ(port.Messages().size(), 2u);
    EXPECT_EQ(port.Messages()[0].title, "W a r n i n g");
    EXPECT_EQ(port.Messages()[0].text, kStepWarning);
    EXPECT_EQ(port.Messages()[1].title, "E r r o r");
    EXPECT_EQ(port.Messages()[1].text,
              "Selected time step of calculation equals to yero, calculation is not possible to "
              "proceed");
    EXPECT_TRUE(project.run.computedYears.empty());
    EXPECT_TRUE(project.Display().controlsEnabled);
}

// Years and an epsilon from a file, which no field check has seen: a start after the end computes
// nothing, an epsilon of 0 would let no range walk end, a step past the last year would overflow
// the sums of years. Each is refused before any year, with its field's message.
TEST_F(CalculationRunTest, ValuesNoFieldCheckHasSeenAreRefusedBeforeAnyYear) {
    struct Case {
        const char* start;
        const char* step;
        const char* end;
        const char* epsilon;
        std::string message;
        const char* spreadOfC = "0";
    };
    const Case cases[] = {
        {"90", "1", "80", "1E-7", "end < start ! ! !   (start=90,end=80)"},
        {"0", "2147483647", "80", "1E-7", "Number entry is not correct (Step=2147483647)"},
        {"-1", "1", "80", "1E-7", "Number entry is not correct (Year<1 or Year>300"},
        {"0", "1", "80", "0", "Number entry is not correct (Eps=0)"},
        {"0", "1", "80", "1E-7",
         "The coefficient of variation of the material constant C must be a number from 0 to "
         "less than 2 (CoV C=-1)",
         "-1"},
    };
    for (const Case& c : cases) {
        ScriptedUserPort casePort;
        Project caseProject{casePort};
        caseProject.language.czech = false;
        Inputs& inputs = caseProject.inputs;
        inputs.acceptedStartYearText = c.start;
        inputs.acceptedYearStepText = c.step;
        inputs.acceptedEndYearText = c.end;
        inputs.epsilonText = c.epsilon;
        inputs.materialConstantCoVText = c.spreadOfC;
        EXPECT_EQ(RunCalculation(caseProject, environment), RunEnd::Refused) << c.message;
        ASSERT_FALSE(casePort.Messages().empty()) << c.message;
        EXPECT_EQ(casePort.Messages().back().text, c.message);
        EXPECT_EQ(casePort.UnansweredQuestions(), 0) << c.message;
        EXPECT_TRUE(caseProject.run.computedYears.empty()) << c.message;
    }
}

TEST_F(CalculationRunTest, StartEqualToEndComputesOneYearWithoutAsking) {
    Years("5", "1", "5");
    testing::NoticeRecorder recorder(project);
    EXPECT_EQ(RunCalculation(project, environment), RunEnd::Finished);
    EXPECT_TRUE(recorder.Has("input EdRokKrok"));
    // The step becomes 0, which the warning for a step other than 1 reports; no question.
    EXPECT_EQ(Texts(), (std::vector<std::string>{kStepWarning}));
    EXPECT_EQ(port.UnansweredQuestions(), 0);
    EXPECT_EQ(project.inputs.yearStepText, "0");
    EXPECT_EQ(project.run.step, 0);
    EXPECT_EQ(project.run.computedYears, (std::vector<int>{5}));
    EXPECT_EQ(P(0, ResultsTable::kF, 5), 1.0);  // Sn ≈ 20: broken down at once
    // A single year has no inspections, no results buttons and no chart, but its year can be
    // formed again from the selector.
    EXPECT_TRUE(project.inspections.firstInspectionText.empty());
    EXPECT_FALSE(project.Display().resultsChartEnabled);
    EXPECT_FALSE(project.Display().resultsChartVisible);
    project.inputs.yearSelectorText = "2";
    const auto year = RecomputeSelectedYear(project, environment.captions);
    ASSERT_TRUE(year.has_value());
    EXPECT_EQ(*year, (YearProbabilities{2, 1.0, 0.0, 0.0}));
}

TEST_F(CalculationRunTest, StepOfTwoFindsOnlyTheFirstInspectionAndTheRefinementNarrowsIt) {
    Years("0", "2", "40");
    port.Answer(ModalResult::Yes);
    EXPECT_EQ(RunCalculation(project, environment), RunEnd::Finished);
    EXPECT_EQ(Texts(),
              (std::vector<std::string>{kStepWarning, RangeQuestion("0 to 40 using step 2")}));
    std::vector<int> even;
    for (int year = 0; year <= 40; year += 2) even.push_back(year);
    EXPECT_EQ(project.run.computedYears, even);
    EXPECT_EQ(project.inspections.firstInspectionText, "between years : 2 - 4");
    EXPECT_EQ(project.inspections.inspectionCount, 1);
    EXPECT_EQ(project.inspections.Row(2).interval, "      not calculated");
    EXPECT_TRUE(project.Display().refinementVisible);

    // The refinement computes the bracket year by year, without asking, and gives the person's
    // years back.
    EXPECT_EQ(RunRefinement(project, environment), RunEnd::Finished);
    EXPECT_EQ(port.Messages().size(), 2u);
    EXPECT_EQ(project.run.computedYears, (std::vector<int>{2, 3, 4}));
    EXPECT_EQ(project.inspections.firstInspectionText, "between years : 2 - 3");
    EXPECT_EQ(project.inspections.refinementBracket, (YearBracket{2, 4}));
    EXPECT_EQ(project.inputs.acceptedStartYearText, "0");
    EXPECT_EQ(project.inputs.acceptedYearStepText, "2");
    EXPECT_EQ(project.inputs.acceptedEndYearText, "40");
    EXPECT_FALSE(project.Display().refinementVisible);
}

TEST_F(CalculationRunTest, AClassicRunSaysOnceThatItLeavesTheSpreadsOfCAndBOut) {
    Years("0", "2", "40");
    ASSERT_EQ(SetInputByKey(project, "EdKonstCCoV", "0.35").status,
              KeyedInputResult::Status::Applied);
    ASSERT_EQ(SetInputByKey(project, "EdModelBCoV", "0").status, KeyedInputResult::Status::Applied);
    port.Answer(ModalResult::Yes);
    EXPECT_EQ(RunCalculation(project, environment), RunEnd::Finished);
    const std::string notice =
        "The classic computation takes the material constant C at its mean and the model factor "
        "B = 1: it ignores the spread of C (coefficient of variation 0.35) and of B (coefficient "
        "of variation 0). The refined computation takes it into account (selection of "
        "integration methods).";
    EXPECT_EQ(Texts(), (std::vector<std::string>{kStepWarning,
                                                 RangeQuestion("0 to 40 using step 2"), notice}));
    EXPECT_EQ(port.Messages()[2].type, DialogType::Warning);
    // The numbers are those of exact C and B.
    EXPECT_EQ(project.inspections.firstInspectionText, "between years : 2 - 4");
    // The refinement of the same study does not say it again.
    EXPECT_EQ(RunRefinement(project, environment), RunEnd::Finished);
    EXPECT_EQ(port.Messages().size(), 3u);
}

TEST_F(CalculationRunTest, YearAbove300EndsTheRunWithTheYearsDone) {
    Years("0", "1", "300");
    project.inputs.acceptedEndYearText = "301";  // as a hand-edited settings file can leave it
    port.Answer(ModalResult::Yes);
    EXPECT_EQ(RunCalculation(project, environment), RunEnd::YearLimitReached);
    ASSERT_EQ(port.Messages().size(), 2u);
    EXPECT_EQ(port.Messages()[1].title, "E r r o r");
    EXPECT_EQ(port.Messages()[1].text,
              "Limit for the allowable number of years was exceeded (301>300)");
    ASSERT_EQ(project.run.computedYears.size(), 301u);
    EXPECT_EQ(project.run.computedYears.back(), 300);
    EXPECT_TRUE(project.inspections.firstInspectionText.empty());
    EXPECT_TRUE(project.Display().controlsEnabled);
    EXPECT_FALSE(project.Display().interruptVisible);
    EXPECT_FALSE(project.Display().progressGaugeVisible);
}

TEST_F(CalculationRunTest, InterruptDuringYear17KeepsTheYearsBeforeIt) {
    Years("0", "1", "40");
    port.Answer(ModalResult::Yes);  // the range
    port.Answer(ModalResult::No);   // the first interrupt is thought better of
    port.Answer(ModalResult::Yes);  // the second is meant
    port.OnProcessEvents([&](int) {
        if (project.run.computedYears.size() == 10) {
            EXPECT_FALSE(RequestInterrupt(project));
        }
        if (project.run.computedYears.size() == 17) {
            EXPECT_TRUE(RequestInterrupt(project));
        }
    });
    EXPECT_EQ(RunCalculation(project, environment), RunEnd::Interrupted);

    ASSERT_EQ(port.Messages().size(), 3u);
    for (int i : {1, 2}) {
        EXPECT_EQ(port.Messages()[i].title, "C o n f i r m a t i o n");
        EXPECT_EQ(port.Messages()[i].text, "Do you really want to  b r e a k  ?");
        EXPECT_EQ(port.Messages()[i].buttons, DialogButtons::Yes | DialogButtons::No);
    }
    ASSERT_EQ(project.run.computedYears.size(), 17u);
    EXPECT_EQ(project.run.computedYears.back(), 16);
    EXPECT_EQ(P(0, ResultsTable::kF, 16), 1.0);
    EXPECT_EQ(P(0, ResultsTable::kF, 17), 0.0);
    EXPECT_TRUE(project.inspections.firstInspectionText.empty());
    EXPECT_EQ(project.inspections.Row(1).interval, "");
    const RunDisplay& display = project.Display();
    EXPECT_TRUE(display.controlsEnabled);
    EXPECT_FALSE(display.interruptVisible);
    EXPECT_FALSE(display.resultsChartEnabled);
    EXPECT_FALSE(project.IsValid(CacheMark::Sn));
    // The year-independent histograms survive for the next run.
    EXPECT_TRUE(project.IsValid(CacheMark::ResistanceAac));
}

TEST_F(CalculationRunTest, RecomputedYearIsRefusedOutsideTheTableAndIgnoredWithoutResults) {
    Years("0", "1", "4");
    project.inputs.yearSelectorText = "2";
    EXPECT_FALSE(RecomputeSelectedYear(project, environment.captions).has_value());
    EXPECT_TRUE(port.Messages().empty());

    port.Answer(ModalResult::Yes);
    ASSERT_EQ(RunCalculation(project, environment), RunEnd::Finished);
    project.inputs.yearSelectorText = "301";
    EXPECT_FALSE(RecomputeSelectedYear(project, environment.captions).has_value());
    ASSERT_EQ(port.Messages().size(), 2u);
    EXPECT_EQ(port.Messages()[1].title, "E r r o r");
    EXPECT_EQ(port.Messages()[1].text, "Number of Year is not in range 0 .. 300");

    project.inputs.yearSelectorText = "3";
    const auto year = RecomputeSelectedYear(project, environment.captions);
    ASSERT_TRUE(year.has_value());
    // Formed again without the run's breakdown rule: the margins alone.
    EXPECT_EQ(year->pU, 1.0);
    EXPECT_DOUBLE_EQ(year->pF, 0.6);
    EXPECT_TRUE(project.IsValid(CacheMark::MarginF));
}

TEST_F(CalculationRunTest, ControlPrintWritesTheReportToTheChosenFile) {
    const std::filesystem::path path =
        std::filesystem::path(::testing::TempDir()) / "calculation_run_report.txt";
    std::filesystem::remove(path);
    Years("0", "1", "4");
    project.inputs.controlPrint = {true, false};
    std::string proposed;
    environment.chooseReportFile = [&](const std::string& name) {
        proposed = name;
        return std::optional<std::filesystem::path>(path);
    };
    port.Answer(ModalResult::Yes);
    ASSERT_EQ(RunCalculation(project, environment), RunEnd::Finished);
    EXPECT_EQ(proposed, "Histograms U-D-F");
    std::ifstream file(path, std::ios::binary);
    std::string first;
    std::getline(file, first);
    EXPECT_EQ(first,
              "Probability of Events U, D, F  in calculation of first inspection time (Years : "
              "0, 1,...,4)\r");
    std::filesystem::remove(path);
}

// The real steps on small parametric inputs (4 intervals each): the first run forms the stress
// range, ΔS^m, R(ad) and R(aac), letting the person act once per a0 interval in each resistance
// loop; a second run with the same inputs goes straight to the years.
class RunReuseTest : public ::testing::Test {
  protected:
    void SetUp() override {
        project.language.czech = false;
        for (const auto& [key, value] : {std::pair{"EdPocetIntervalu", "4"}, {"EdRokKon", "10"}}) {
            ASSERT_EQ(SetInputByKey(project, key, value).status, KeyedInputResult::Status::Applied);
        }
        environment.captions = DesignedRunCaptions(project);
        environment.threads = 1;
    }

    ScriptedUserPort port;
    Project project{port};
    RunEnvironment environment;
};

TEST_F(RunReuseTest, SecondRunWithUnchangedInputsSkipsTheYearIndependentHistograms) {
    port.Answer(ModalResult::Yes);
    ASSERT_EQ(RunCalculation(project, environment), RunEnd::FirstInspectionNotFound);
    const int a0Intervals = project.histograms.InputHist[kPoNaTrSlot].N;
    ASSERT_GT(a0Intervals, 0);
    EXPECT_EQ(port.ProcessEventsCalls(), 11 + 2 * a0Intervals);
    const std::string adLabel = project.run.resistanceAdLabel;
    EXPECT_TRUE(adLabel.starts_with("Resistance Rad  ( ")) << adLabel;
    const ResultsTable first = project.results;

    port.Answer(ModalResult::Yes);
    ASSERT_EQ(RunCalculation(project, environment), RunEnd::FirstInspectionNotFound);
    EXPECT_EQ(port.ProcessEventsCalls(), 11 + 2 * a0Intervals + 11);
    EXPECT_EQ(project.run.resistanceAdLabel, adLabel);  // not formed again
    for (int year = 0; year <= 10; ++year) {
        EXPECT_EQ(project.results.At(0, ResultsTable::kF, year),
                  first.At(0, ResultsTable::kF, year));
    }

    // An input change takes them away; the next run forms them again.
    ASSERT_EQ(SetInputByKey(project, "EdMocM", "3.5").status, KeyedInputResult::Status::Applied);
    port.Answer(ModalResult::Yes);
    RunCalculation(project, environment);
    EXPECT_EQ(port.ProcessEventsCalls(), 11 + 2 * a0Intervals + 11 + 11 + 2 * a0Intervals);
}

TEST_F(RunReuseTest, InterruptInsideTheResistanceLoopStopsBeforeTheYears) {
    port.Answer(ModalResult::Yes);  // the range
    port.Answer(ModalResult::Yes);  // the interrupt
    port.OnProcessEvents([&](int call) {
        if (call == 2) RequestInterrupt(project);
    });
    EXPECT_EQ(RunCalculation(project, environment), RunEnd::Interrupted);
    EXPECT_TRUE(project.run.computedYears.empty());
    EXPECT_FALSE(project.IsValid(CacheMark::ResistanceAd));
    EXPECT_TRUE(project.Display().controlsEnabled);
    EXPECT_EQ(port.Messages().back().text, "Do you really want to  b r e a k  ?");
}

}  // namespace
}  // namespace ferrolyt
