// Plans from an inspection history by the refined model: a crack found and measured, a repair,
// and the plan that follows, against a sampling reference of the same physics.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "engine/inputs/InputEdits.h"
#include "engine/refined/RefinedHistoryPlan.h"
#include "engine/refined/RefinedProjectInputs.h"
#include "engine/run/CalculationRun.h"
#include "model/InspectionHistory.h"
#include "testing/ScriptedUserPort.h"
#include "texts/MessageFormat.h"
#include "texts/MessageTexts.h"

namespace ferrolyt {
namespace {

using testing::ScriptedUserPort;

constexpr double kPd = 0.02277;

// The refined inputs of the first-start project with `keys` changed, on its 64 intervals (a run
// forms the input histograms).
RefinedInputs InputsOf(const std::vector<std::pair<const char*, const char*>>& keys) {
    ScriptedUserPort port;
    Project project(port);
    project.language.czech = false;
    for (const auto& [key, value] : keys) {
        EXPECT_EQ(SetInputByKey(project, key, value).status, KeyedInputResult::Status::Applied)
            << key;
    }
    project.integration.refined = true;
    RunEnvironment environment;
    environment.captions = DesignedRunCaptions(project);
    for (int answer = 0; answer < 4; ++answer) port.Answer(ModalResult::Yes);
    RunCalculation(project, environment);
    return RefinedInputsOf(project);
}

const std::vector<std::pair<const char*, const char*>> kTension = {
    {"CBTypNamahani", "0"}, {"EdKonstC", "2E-14"}, {"EdMezKluMi", "100"},
    {"EdMezKluSigma", "5"}, {"EdZatMi", "75"},     {"EdZatSigma", "3.75"}};

InspectionRecord NoCrack(int year) {
    return {year, InspectionOutcome::kNoCrack, 0.0, 0.0};
}
InspectionRecord Crack(int year, double size, double deviation) {
    return {year, InspectionOutcome::kCrack, size, deviation};
}
InspectionRecord Repaired(int year) {
    return {year, InspectionOutcome::kRepaired, 0.0, 0.0};
}

// p(F) after the last record from the sampling reference, written from the physics alone with
// importance weights for the records (the likelihood of each outcome):
//   /usr/bin/python3 tests/reference/refined_history_sampling.py 3000000 0
//   /usr/bin/python3 tests/reference/refined_history_sampling.py 1000000 1 3
//   /usr/bin/python3 tests/reference/refined_history_sampling.py 24000000 2
// with its standard error from the effective sample size. Every pin of p(F) at or above 1 % is
// held within 5 % or two standard errors, whichever is wider; the next inspection is the first year
// from the last record's on whose p(F) reaches Pd in the reference (none of them straddles Pd
// within its 95 % interval). The plan takes the inputs a history asks for: with a crack measured, a0 on
// twice its 64 intervals (without, p(F) of the steep rise just after the crack, tenfold a year,
// lies 12 % above the reference).
struct HistoryPin {
    int year;
    double pF;
    double standardError;
};

struct HistoryCase {
    const char* name;
    std::vector<std::pair<const char*, const char*>> keys;
    InspectionHistory history;
    int nextInspection;
    std::vector<HistoryPin> pins;
};

const std::vector<HistoryCase>& HistoryCases() {
    static const std::vector<HistoryCase> cases = {
        {"first start: no crack 30, crack 3.0 ± 0.5 mm in 40",
         {},
         {NoCrack(30), Crack(40, 3.0, 0.5)},
         49,
         {{48, 1.171975e-02, 1.85e-04},
          {49, 5.330232e-02, 3.86e-04},
          {50, 1.469717e-01, 6.08e-04},
          {55, 8.418363e-01, 6.26e-04},
          {60, 9.911754e-01, 1.61e-04}}},
        {"first start: the same, repaired in 40",
         {},
         {NoCrack(30), Crack(40, 3.0, 0.5), Repaired(40)},
         78,
         {{77, 1.844215e-02, 3.99e-04},
          {78, 2.593626e-02, 4.72e-04},
          {80, 4.748676e-02, 6.31e-04}}},
        {"tension: crack 4.0 ± 0.3 mm in 30, repaired in 30, no crack 50",
         kTension,
         {Crack(30, 4.0, 0.3), Repaired(30), NoCrack(50)},
         64,
         {{63, 1.671590e-02, 5.18e-04},
          {64, 2.481049e-02, 6.29e-04},
          {65, 3.576800e-02, 7.51e-04},
          {70, 1.438485e-01, 1.42e-03},
          {80, 5.552243e-01, 2.01e-03}}},
        {"tension: no crack 30, crack 4.0 ± 0.3 mm in 40",
         kTension,
         {NoCrack(30), Crack(40, 4.0, 0.3)},
         45,
         {{44, 2.047907e-02, 8.24e-04},
          {45, 1.059849e-01, 1.79e-03},
          {50, 9.968805e-01, 3.24e-04}}},
    };
    return cases;
}

TEST(RefinedHistory, AgreesWithSamplingOfTheRecordsLikelihood) {
    for (const HistoryCase& c : HistoryCases()) {
        SCOPED_TRACE(c.name);
        const std::unique_ptr<RefinedModel> model =
            RefinedModel::Make(InputsForHistory(InputsOf(c.keys), c.history), 80);
        ASSERT_NE(model, nullptr);
        const RefinedHistoryPlan plan = PlanFromHistory(*model, c.history, kPd, false, 10, 1);
        ASSERT_FALSE(plan.impossibleRecord);
        ASSERT_FALSE(plan.dueAtLastRecord);
        ASSERT_FALSE(plan.blocks.empty());
        EXPECT_EQ(plan.blocks.front().inspection, c.nextInspection);
        for (const HistoryPin& pin : c.pins) {
            SCOPED_TRACE(::testing::Message() << "year " << pin.year);
            EXPECT_NEAR(plan.given[static_cast<std::size_t>(pin.year)].pF, pin.pF,
                        std::max(0.05 * pin.pF, 2 * pin.standardError));
        }
        // A probability triple in every year, however sharp the measurement.
        for (int year = 0; year <= 80; ++year) {
            const RefinedEvents& events = plan.given[static_cast<std::size_t>(year)];
            for (double p : {events.pU, events.pD, events.pF}) {
                EXPECT_GE(p, 0.0) << year;
                EXPECT_LE(p, 1.0) << year;
            }
            EXPECT_NEAR(events.pU + events.pD + events.pF, 1.0, 1e-12) << year;
        }
    }
}

// A repair starts every structure afresh from an initial crack: after a repair that no record
// before it informs, the probabilities are the first start's, that many years later. A repair
// after a crack found keeps what the crack told of the structure (its load and its yield
// strength), so there they differ.
TEST(RefinedHistory, ARepairRestartsTheStructuresFromTheInitialCracks) {
    const RefinedInputs inputs = InputsOf({});
    const std::unique_ptr<RefinedModel> model = RefinedModel::Make(inputs, 80);
    ASSERT_NE(model, nullptr);
    const RefinedHistoryPlan plan = PlanFromHistory(*model, {Repaired(30)}, kPd, false, 1, 1);
    const RefinedHistoryPlan found =
        PlanFromHistory(*model, {Crack(30, 3.0, 0.5), Repaired(30)}, kPd, false, 1, 1);
    const std::unique_ptr<RefinedModel> fresh = RefinedModel::Make(inputs, 80);
    for (int year = 30; year <= 80; year += 5) {
        SCOPED_TRACE(year);
        const RefinedEvents again = fresh->Year(year - 30);
        const RefinedEvents& repaired = plan.given[static_cast<std::size_t>(year)];
        EXPECT_NEAR(repaired.pF, again.pF, 0.005 * again.pF + 1e-12);
        EXPECT_NEAR(repaired.pU, again.pU, 0.005 * again.pU + 1e-12);
    }
    // A crack of 3 mm in year 30 is found on the fast-growing beams: their new cracks grow fast
    // too.
    EXPECT_GT(found.given[60].pF, 2 * plan.given[60].pF);
}

// The plan says plainly when the last record already asks for a repair or an inspection, and a
// record no structure could give plans nothing.
TEST(RefinedHistory, SaysWhenTheLastRecordIsAlreadyDueOrImpossible) {
    // Under 30 ± 3 kN about a quarter of the beams fail in year 0 with their crack below ad: an
    // inspection before the first load that finds no crack leaves them in.
    const std::unique_ptr<RefinedModel> overloaded =
        RefinedModel::Make(InputsOf({{"EdZatMi", "30"}, {"EdZatSigma", "3"}}), 80);
    ASSERT_NE(overloaded, nullptr);
    const RefinedHistoryPlan late = PlanFromHistory(*overloaded, {NoCrack(0)}, kPd, false, 10, 1);
    EXPECT_TRUE(late.dueAtLastRecord) << late.given[0].pF;
    EXPECT_TRUE(late.blocks.empty());
    const std::unique_ptr<RefinedModel> model = RefinedModel::Make(InputsOf({}), 80);
    ASSERT_NE(model, nullptr);
    // A crack of 50 mm lies beyond the cap of 30 mm: every such structure has failed.
    const RefinedHistoryPlan beyond =
        PlanFromHistory(*model, {Crack(40, 50.0, 0.1)}, kPd, false, 10, 1);
    EXPECT_EQ(beyond.impossibleRecord, std::optional<std::size_t>(0));
    EXPECT_TRUE(beyond.given.empty());
    // An empty history plans as a run: the probabilities of the model itself.
    const RefinedHistoryPlan none = PlanFromHistory(*model, {}, kPd, false, 10, 1);
    ASSERT_FALSE(none.blocks.empty());
    EXPECT_EQ(none.given[35].pF, model->Year(35).pF);
}

// A crack measured sharply (3.0 ± 0.02 mm in 40) and left in is found again by any later
// inspection: the next one is due all the same, and the plan ends with it.
TEST(RefinedHistory, AnInspectionNoStructureCouldPassIsStillDue) {
    const std::unique_ptr<RefinedModel> model = RefinedModel::Make(InputsOf({}), 80);
    ASSERT_NE(model, nullptr);
    const RefinedHistoryPlan plan =
        PlanFromHistory(*model, {NoCrack(30), Crack(40, 3.0, 0.02)}, kPd, true, 10, 1);
    ASSERT_EQ(plan.blocks.size(), 1u);
    const int reach = plan.blocks[0].reachesPd;
    EXPECT_GT(reach, 45);
    EXPECT_GE(plan.given[static_cast<std::size_t>(reach)].pF, kPd);
    EXPECT_LT(plan.given[static_cast<std::size_t>(reach) - 1].pF, kPd);
    EXPECT_EQ(plan.blocks[0].inspection, reach - 1);
    EXPECT_TRUE(plan.blocks[0].years.empty());
    // Sharper still, the measurement is narrower than the states are apart: each weighs what it
    // stands for, so the answer settles instead of jumping with the grid.
    const RefinedHistoryPlan sharper =
        PlanFromHistory(*model, {NoCrack(30), Crack(40, 3.0, 0.002)}, kPd, true, 10, 1);
    for (int year : {reach - 1, reach, reach + 1}) {
        const double pF = plan.given[static_cast<std::size_t>(year)].pF;
        EXPECT_NEAR(sharper.given[static_cast<std::size_t>(year)].pF, pF, 0.05 * pF) << year;
    }
}

}  // namespace
}  // namespace ferrolyt

namespace ferrolyt {
namespace {

// The checks of one record every reader of a history shares (the history file, the window's
// table), and the first fault of a whole history with the end year of the run.
TEST(InspectionRecordChecks, RefuseWhatNoInspectionCouldRecord) {
    Language english;
    english.czech = false;
    const InspectionRecord previous{30, InspectionOutcome::kNoCrack, 0.0, 0.0};
    struct Case {
        InspectionRecord record;
        std::optional<int> message;  // nothing: accepted
    };
    const Case cases[] = {
        {{30, InspectionOutcome::kRepaired, 0.0, 0.0}, std::nullopt},  // the same year
        {{300, InspectionOutcome::kCrack, 3.0, 0.5}, std::nullopt},
        {{29, InspectionOutcome::kNoCrack, 0.0, 0.0}, 828},
        {{301, InspectionOutcome::kNoCrack, 0.0, 0.0}, 827},
        {{-1, InspectionOutcome::kNoCrack, 0.0, 0.0}, 827},
        {{40, InspectionOutcome::kCrack, 0.0, 0.5}, 830},
        {{40, InspectionOutcome::kCrack, 1e301, 0.5}, 830},
        {{40, InspectionOutcome::kCrack, 3.0, 0.0}, 831},
        {{40, InspectionOutcome::kCrack, 3.0, -0.5}, 831},
        {{40, InspectionOutcome::kNoCrack, 3.0, 0.0}, 832},
        {{40, InspectionOutcome::kRepaired, 0.0, 0.5}, 832},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.record.year);
        const std::optional<std::string> fault =
            InspectionRecordFault(c.record, &previous, english);
        if (!c.message) {
            EXPECT_EQ(fault, std::nullopt) << *fault;
        } else if (*c.message == 828) {
            EXPECT_EQ(fault, FormatMessage(TextCis(english, 828), {"30"}));
        } else {
            EXPECT_EQ(fault, TextCis(english, *c.message));
        }
    }
    // The first record has nothing before it.
    EXPECT_EQ(InspectionRecordFault({0, InspectionOutcome::kNoCrack, 0.0, 0.0}, nullptr, english),
              std::nullopt);

    const InspectionHistory history{previous, {40, InspectionOutcome::kCrack, 3.0, 0.5}};
    EXPECT_EQ(FindInspectionHistoryFault(history, 80, english), std::nullopt);
    const std::optional<InspectionHistoryFault> late =
        FindInspectionHistoryFault(history, 35, english);
    ASSERT_TRUE(late.has_value());
    EXPECT_EQ(late->record, 1u);
    EXPECT_EQ(late->why, FormatMessage(TextCis(english, 834), {"35"}));
    const InspectionHistory unordered{{40, InspectionOutcome::kNoCrack, 0.0, 0.0}, previous};
    const std::optional<InspectionHistoryFault> early =
        FindInspectionHistoryFault(unordered, std::nullopt, english);
    ASSERT_TRUE(early.has_value());
    EXPECT_EQ(early->record, 1u);
}

}  // namespace
}  // namespace ferrolyt
