// The sensitivity table: each row is what two separate refined runs of the moved inputs give, the
// gauge and the interrupt work while it is computed, and it goes with the results.
#include "engine/run/Sensitivity.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <utility>

#include "engine/inputs/InputEdits.h"
#include "engine/run/CalculationRun.h"
#include "engine/run/HistoryPlanning.h"
#include "model/Project.h"
#include "testing/ScriptedUserPort.h"

namespace ferrolyt {
namespace {

using testing::ScriptedUserPort;

RunEnvironment EnvironmentOf(const Project& project) {
    RunEnvironment environment;
    environment.captions = DesignedRunCaptions(project);
    environment.threads = 1;
    return environment;
}

// A whole refined run of a first start with one input set by its key, as
// `ferrolyt-batch run --refined --set KEY=VALUE` makes it.
struct SeparateRun {
    SeparateRun(const std::string& key, const std::string& value) {
        project.SetLanguage(false);
        if (!key.empty()) {
            EXPECT_EQ(SetInputByKey(project, key, value, &project.loadEffects).status,
                      KeyedInputResult::Status::Applied)
                << key << '=' << value;
        }
        project.integration.refined = true;
        const RunEnd end = RunCalculation(project, EnvironmentOf(project));
        EXPECT_TRUE(end == RunEnd::Finished || end == RunEnd::FirstInspectionNotFound);
    }
    std::optional<int> FirstYear() const {
        for (int year : project.run.computedYears) {
            if (project.results.At(0, ResultsTable::kF, year) >= project.run.designProbability) {
                return year;
            }
        }
        return std::nullopt;
    }
    double Failure(int year) const { return project.results.At(0, ResultsTable::kF, year); }

    ScriptedUserPort port;
    Project project{port};
};

const SensitivityRow* RowOf(const SensitivityTable& table, const std::string& input) {
    for (const SensitivityRow& row : table.rows) {
        if (row.input == input) return &row;
    }
    return nullptr;
}

class FirstStartSensitivity : public ::testing::Test {
  protected:
    static void SetUpTestSuite() {
        port_ = new ScriptedUserPort;
        project_ = new Project(*port_);
        project_->SetLanguage(false);
        ASSERT_EQ(ComputeSensitivity(*project_, EnvironmentOf(*project_)),
                  SensitivityEnd::Computed);
    }
    static void TearDownTestSuite() {
        delete project_;
        delete port_;
    }
    static const SensitivityTable& Table() { return *project_->sensitivity; }

    static ScriptedUserPort* port_;
    static Project* project_;
};
ScriptedUserPort* FirstStartSensitivity::port_ = nullptr;
Project* FirstStartSensitivity::project_ = nullptr;

TEST_F(FirstStartSensitivity, RowsAreTwoSeparateRefinedRunsOfTheMovedInputs) {
    const SeparateRun base("", "");
    ASSERT_TRUE(base.FirstYear().has_value());
    EXPECT_EQ(Table().baseFirstYear, base.FirstYear());
    EXPECT_EQ(Table().baseYear, *base.FirstYear());
    EXPECT_NEAR(Table().baseFailure, base.Failure(Table().baseYear),
                1e-9 * base.Failure(Table().baseYear));

    // A quantity's mean and deviation and a deterministic input.
    for (const char* input : {"EdZatMi", "EdPoNaTrSigma", "EdKonstC"}) {
        const SensitivityRow* row = RowOf(Table(), input);
        ASSERT_NE(row, nullptr) << input;
        for (const SensitivityMoveResult* move : {&row->low, &row->high}) {
            SCOPED_TRACE(std::string(input) + " = " + move->text);
            ASSERT_TRUE(move->Computed()) << move->skipped;
            const SeparateRun separate(input, move->text);
            EXPECT_EQ(move->firstYear, separate.FirstYear());
            ASSERT_TRUE(move->failure.has_value());
            const double expected = separate.Failure(Table().baseYear);
            EXPECT_NEAR(*move->failure, expected, 1e-9 * expected);
        }
    }
}

TEST_F(FirstStartSensitivity, MovesEveryInputAndRanksByTheSpreadOfTheFirstYear) {
    ASSERT_EQ(Table().rows.size(), SensitivityInputs().size());
    const SensitivityRow& load = *RowOf(Table(), "EdZatMi");
    // The load of a first start is 6 with a Sigma of 0.6; C is 10 % down and up.
    EXPECT_EQ(load.baseText, "6");
    EXPECT_EQ(load.low.text, "5.4");
    EXPECT_EQ(load.high.text, "6.6");
    EXPECT_EQ(load.parameter, SensitivityParameter::Mean);
    const SensitivityRow& sigma = *RowOf(Table(), "EdZatSigma");
    EXPECT_EQ(sigma.low.text, "0.3");
    EXPECT_EQ(sigma.high.text, "0.9");
    // More load: more failures and an earlier first year.
    ASSERT_TRUE(load.low.firstYear && load.high.firstYear);
    EXPECT_GT(*load.low.firstYear, *load.high.firstYear);
    ASSERT_TRUE(load.elasticity.has_value());
    EXPECT_GT(*load.elasticity, 0.0);
    const double expected = (std::log(*load.high.failure) - std::log(*load.low.failure)) /
                            (std::log(6.6) - std::log(5.4));
    EXPECT_NEAR(*load.elasticity, expected, 1e-12 * std::abs(expected));

    // m 10 % lower never reaches Pd in years 0..80: it counts as year 81 and ranks first.
    EXPECT_EQ(Table().rows.front().input, "EdMocM");
    EXPECT_FALSE(Table().rows.front().low.firstYear.has_value());
    // Every input of a first start moves (an input that is off there is skipped, and comes last).
    int previous = 1 << 30;
    bool skippedSeen = false;
    for (const SensitivityRow& row : Table().rows) {
        const bool whole = row.low.Computed() && row.high.Computed();
        EXPECT_TRUE(whole || row.input.find("CoV") != std::string::npos) << row.input;
        EXPECT_FALSE(whole && skippedSeen) << row.input;
        skippedSeen = skippedSeen || !whole;
        if (!whole) continue;
        const int spread =
            std::abs(row.high.firstYear.value_or(81) - row.low.firstYear.value_or(81));
        EXPECT_LE(spread, previous) << row.input;
        previous = spread;
    }
    // The project's own results were never touched: it has not run.
    EXPECT_TRUE(project_->run.computedYears.empty());
    EXPECT_TRUE(project_->Display().controlsEnabled);
    EXPECT_FALSE(project_->Display().interruptVisible);
    EXPECT_FALSE(project_->run.running);
}

TEST_F(FirstStartSensitivity, WritesTheTableAsCsv) {
    const std::string csv = SensitivityCsv(Table());
    const std::string header =
        "input,parameter,base,low,high,first_year_low,first_year_high,pF_low,pF_high,"
        "elasticity\n";
    ASSERT_EQ(csv.substr(0, header.size()), header);
    const SensitivityRow& row = Table().rows.front();
    const std::string first =
        csv.substr(header.size(), csv.find('\n', header.size()) - header.size());
    EXPECT_EQ(first.substr(0, row.input.size() + 1), row.input + ",");
    EXPECT_EQ(std::count(csv.begin(), csv.end(), '\n'),
              static_cast<std::ptrdiff_t>(Table().rows.size() + 1));
    // Every line has the header's ten fields.
    std::size_t start = 0;
    while (start < csv.size()) {
        const std::size_t end = csv.find('\n', start);
        EXPECT_EQ(std::count(csv.begin() + static_cast<std::ptrdiff_t>(start),
                             csv.begin() + static_cast<std::ptrdiff_t>(end), ','),
                  9);
        start = end + 1;
    }
}

TEST(Sensitivity, GaugeCountsTheRunsAndTheInterruptStopsItKeepingNothing) {
    ScriptedUserPort port;
    Project project{port};
    project.SetLanguage(false);
    // The person presses the interrupt button a few years into the computation.
    port.OnProcessEvents([&](int call) {
        if (call == 200) {
            port.Answer(ModalResult::Yes);
            RequestInterrupt(project);
        }
    });
    EXPECT_EQ(ComputeSensitivity(project, EnvironmentOf(project)), SensitivityEnd::Interrupted);
    EXPECT_FALSE(project.sensitivity.has_value());
    EXPECT_TRUE(project.Display().controlsEnabled);
    EXPECT_FALSE(project.Display().interruptVisible);
    EXPECT_FALSE(project.Display().progressGaugeVisible);
    EXPECT_FALSE(project.BreakFlag);
    // The gauge moved forward against one maximum, and only the interrupt question was asked.
    ASSERT_FALSE(port.Progress().empty());
    const int maximum = port.Progress().front().maximum;
    EXPECT_EQ(maximum, static_cast<int>(1 + 2 * SensitivityInputs().size()) * 100);
    int last = 0;
    for (const auto& report : port.Progress()) {
        EXPECT_EQ(report.maximum, maximum);
        EXPECT_GE(report.position, last);
        last = report.position;
    }
    EXPECT_GT(last, 0);
    EXPECT_LT(last, maximum);
    EXPECT_EQ(port.Messages().size(), 1u);
}

TEST(Sensitivity, AMoveWhoseRunStopsIsSkippedWithTheRunsReasonAsASeparateRunStops) {
    ScriptedUserPort port;
    Project project{port};
    project.SetLanguage(false);
    // a0 with Mi 0.2 and Sigma 0.3: one Sigma down is a mean below zero, of which no histogram
    // is formed; a batch run given that value stops for want of the histogram.
    ASSERT_EQ(SetInputByKey(project, "EdPoNaTrSigma", "0.3").status,
              KeyedInputResult::Status::Applied);
    ASSERT_EQ(ComputeSensitivity(project, EnvironmentOf(project)), SensitivityEnd::Computed);
    const SensitivityRow& mean = *RowOf(*project.sensitivity, "EdPoNaTrMi");
    EXPECT_EQ(mean.low.text, "-0.1");
    EXPECT_EQ(mean.low.skipped,
              "the run did not finish: The histogram of the initial crack size a0 is missing.");
    EXPECT_FALSE(mean.low.firstYear.has_value());
    EXPECT_TRUE(mean.high.Computed());
    EXPECT_FALSE(mean.elasticity.has_value());

    ScriptedUserPort separatePort;
    Project separate{separatePort};
    separate.SetLanguage(false);
    separate.integration.refined = true;
    SetInputByKey(separate, "EdPoNaTrSigma", "0.3");
    SetInputByKey(separate, "EdPoNaTrMi", "-0.1");
    separatePort.Answer(ModalResult::Yes);
    EXPECT_EQ(RunCalculation(separate, EnvironmentOf(separate)), RunEnd::Stopped);
    ASSERT_FALSE(separatePort.Messages().empty());
    EXPECT_EQ(separatePort.Messages().back().text,
              "The histogram of the initial crack size a0 is missing.");
}

TEST(Sensitivity, SkippedMovesSayWhyAndAChangedInputClearsTheTable) {
    ScriptedUserPort port;
    Project project{port};
    project.SetLanguage(false);
    // A yield strength given by measured data: its row has no Mi and Sigma to move. (The
    // histogram a run bound stays in the store as the data's would.)
    ASSERT_EQ(RunCalculation(project, EnvironmentOf(project)), RunEnd::Finished);
    project.inputs.Quantity(kMezKluSlot).source = 1;
    ASSERT_EQ(ComputeSensitivity(project, EnvironmentOf(project)), SensitivityEnd::Computed);
    const SensitivityTable& table = *project.sensitivity;
    const SensitivityRow& mean = *RowOf(table, "EdMezKluMi");
    EXPECT_FALSE(mean.low.Computed());
    EXPECT_EQ(mean.low.skipped, "the row is given by measured data");
    EXPECT_FALSE(mean.elasticity.has_value());
    // Skipped rows come last, and the CSV leaves their results empty.
    for (const SensitivityRow& row : table.rows) {
        if (row.input.starts_with("EdMezKlu")) continue;
        EXPECT_TRUE(row.low.Computed() || &row > RowOf(table, "EdMezKluSigma")) << row.input;
    }
    EXPECT_NE(SensitivityCsv(table).find("EdMezKluMi,mean,200,,,,,,,\n"), std::string::npos)
        << SensitivityCsv(table);
    // Each skipped row said once; nothing else was skipped but the spreads of C and B, which are
    // 0 (exact) here.
    EXPECT_EQ(SensitivitySkippedText(table),
              "EdMezKluMi: the row is given by measured data\n"
              "EdMezKluSigma: the row is given by measured data\n"
              "EdKonstCCoV: the input is 0 (switched off)\n"
              "EdModelBCoV: the input is 0 (switched off)\n");

    // Every input that moves the first year takes the table away: a quantity, the years, Pd.
    for (const auto& [key, value] : {std::pair{"EdZatMi", "7"}, std::pair{"EdRokKon", "60"},
                                     std::pair{"EdNavPravd", "0.01"}}) {
        ASSERT_EQ(ComputeSensitivity(project, EnvironmentOf(project)), SensitivityEnd::Computed);
        ASSERT_EQ(SetInputByKey(project, key, value).status, KeyedInputResult::Status::Applied);
        EXPECT_FALSE(project.sensitivity.has_value()) << key;
    }
    // A run of the inputs as they stand keeps it (once their histograms are bound: binding one
    // counts as a change of its input).
    ASSERT_EQ(RunCalculation(project, EnvironmentOf(project)), RunEnd::Finished);
    ASSERT_EQ(ComputeSensitivity(project, EnvironmentOf(project)), SensitivityEnd::Computed);
    ASSERT_EQ(RunCalculation(project, EnvironmentOf(project)), RunEnd::Finished);
    EXPECT_TRUE(project.sensitivity.has_value());
}

}  // namespace
}  // namespace ferrolyt

namespace ferrolyt {
namespace {

// After a plan from an inspection history the table concerns the next inspection after it: each
// move is a separate refined run planned from the same records, the first year sought from the
// last record's on. A new run takes the plan, and with it the history, out of the table again.
TEST(Sensitivity, AfterAPlanFromAHistoryEachMoveIsPlannedFromTheSameRecords) {
    const InspectionHistory history{{30, InspectionOutcome::kNoCrack, 0.0, 0.0},
                                    {40, InspectionOutcome::kCrack, 3.0, 0.5}};
    const auto planned = [&](SeparateRun& run) {
        run.project.inspectionHistory = history;
        EXPECT_EQ(PlanFromInspectionHistory(run.project, history, 1), HistoryPlanEnd::Planned);
    };
    SeparateRun base("", "");
    planned(base);
    ASSERT_TRUE(base.project.run.plannedFromHistory);
    ASSERT_EQ(ComputeSensitivity(base.project, EnvironmentOf(base.project)),
              SensitivityEnd::Computed);
    const SensitivityTable& table = *base.project.sensitivity;
    EXPECT_EQ(table.lastRecord, std::optional<int>(40));
    // The next inspection after the records falls in 48 - 49: p(F) reaches Pd in 49.
    EXPECT_EQ(table.baseFirstYear, std::optional<int>(49));
    EXPECT_NE(ComposeSensitivityDisplay(table, base.project.language)
                  .heading.find("after the inspection history (its last record in year 40)"),
              std::string::npos);
    for (const char* input : {"EdZatMi", "EdMocM"}) {
        const SensitivityRow* row = RowOf(table, input);
        ASSERT_NE(row, nullptr) << input;
        for (const SensitivityMoveResult* move : {&row->low, &row->high}) {
            SCOPED_TRACE(std::string(input) + " = " + move->text);
            ASSERT_TRUE(move->Computed()) << move->skipped;
            SeparateRun separate(input, move->text);
            planned(separate);
            std::optional<int> first;
            for (int year = 40; year <= 80 && !first; ++year) {
                if (separate.Failure(year) >= separate.project.run.designProbability) first = year;
            }
            EXPECT_EQ(move->firstYear, first);
            ASSERT_TRUE(move->failure.has_value());
            EXPECT_NEAR(*move->failure, separate.Failure(49), 1e-9 * separate.Failure(49));
        }
    }
    // m 10 % lower: the crack of 3 mm in 40 grows slower, and the next inspection comes later.
    const SensitivityRow& m = *RowOf(table, "EdMocM");
    ASSERT_TRUE(m.low.firstYear && m.high.firstYear);
    EXPECT_GT(*m.low.firstYear, 49);
    EXPECT_LT(*m.high.firstYear, 49);

    ASSERT_EQ(RunCalculation(base.project, EnvironmentOf(base.project)), RunEnd::Finished);
    EXPECT_FALSE(base.project.run.plannedFromHistory);
    ASSERT_EQ(ComputeSensitivity(base.project, EnvironmentOf(base.project)),
              SensitivityEnd::Computed);
    EXPECT_FALSE(base.project.sensitivity->lastRecord.has_value());
    EXPECT_EQ(base.project.sensitivity->baseFirstYear, std::optional<int>(35));
}

}  // namespace
}  // namespace ferrolyt
