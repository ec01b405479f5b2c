// The refined computation: converged at the default interval count, in agreement with a sampling
// of the continuous model, and the accuracy check that every run ends with.
//
// Where the reference numbers come from: tests/reference/refined_sampling.py draws 10^6
// structures per input set from the continuous distributions (no histograms, none of the
// program's interval conventions) and lets each crack grow by the model's law; the p(F) values
// below are its output (standard errors 1e-5 .. 5e-4, far inside the 3 % asked of the refined
// computation). Each set's first year with p(F) ≥ Pd is the reference's; its 95 % interval does
// not straddle Pd in any year.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <utility>
#include <vector>

#include "engine/CalculationRun.h"
#include "engine/InputEdits.h"
#include "engine/RefinedRun.h"
#include "testing/ScriptedUserPort.h"

namespace ferrolyt {
namespace {

using testing::ScriptedUserPort;

struct SampledYear {
    int year;
    double pF;
};

struct InputSet {
    const char* name;
    std::vector<std::pair<const char*, const char*>> keys;  // over the first-start inputs
    int firstYearReachingPd;
    std::vector<SampledYear> sampled;
};

const std::vector<InputSet>& InputSets() {
    static const std::vector<InputSet> sets = {
        {"first start, aac capped at 0.3 h",
         {},
         35,
         {{25, 7.47e-4},
          {30, 5.953e-3},
          {34, 1.9433e-2},
          {35, 2.4769e-2},
          {40, 6.5749e-2},
          {50, 2.22063e-1},
          {60, 4.26192e-1},
          {80, 7.51902e-1}}},
        {"tension, aac about 25 mm",
         {{"CBTypNamahani", "0"},
          {"EdKonstC", "2E-14"},
          {"EdMezKluMi", "100"},
          {"EdMezKluSigma", "5"},
          {"EdZatMi", "75"},
          {"EdZatSigma", "3.75"}},
         41,
         {{35, 3.41e-3},
          {40, 1.8849e-2},
          {41, 2.5015e-2},
          {50, 1.55111e-1},
          {60, 4.43546e-1},
          {80, 8.90386e-1}}},
        {"pure bending, aac about 17 mm",
         {{"CBTypNamahani", "1"},
          {"EdKonstC", "3.5E-15"},
          {"EdMezKluMi", "200"},
          {"EdMezKluSigma", "10"},
          {"EdZatMi", "2.3"},
          {"EdZatSigma", "0.115"}},
         39,
         {{35, 6.182e-3},
          {38, 1.7629e-2},
          {39, 2.39e-2},
          {50, 2.16173e-1},
          {60, 5.37708e-1},
          {80, 9.29009e-1}}},
        {"three-point bending, aac about 15 mm",
         {{"EdKonstC", "3E-14"},
          {"EdMezKluMi", "100"},
          {"EdMezKluSigma", "5"},
          {"EdZatMi", "12"},
          {"EdZatSigma", "0.6"}},
         37,
         {{30, 1.838e-3},
          {36, 1.9015e-2},
          {37, 2.5833e-2},
          {45, 1.52308e-1},
          {60, 6.34814e-1},
          {80, 9.55752e-1}}},
        {"four-point bending, aac about 15 mm",
         {{"CBTypNamahani", "3"},
          {"EdKonstC", "3E-14"},
          {"EdMezKluMi", "100"},
          {"EdMezKluSigma", "5"},
          {"EdZatMi", "9"},
          {"EdZatSigma", "0.45"}},
         29,
         {{25, 3.814e-3},
          {28, 1.6006e-2},
          {29, 2.3764e-2},
          {35, 1.35745e-1},
          {50, 7.24782e-1},
          {80, 9.97396e-1}}},
    };
    return sets;
}

// A project with the first-start inputs changed by `keys`, run once so that its input
// histograms are formed.
class Study {
  public:
    Study(const InputSet& set, const std::string& intervals, bool refined) {
        project_.language.czech = false;
        for (const auto& [key, value] : set.keys) {
            EXPECT_EQ(SetInputByKey(project_, key, value).status, KeyedInputResult::Status::Applied)
                << key;
        }
        EXPECT_EQ(SetInputByKey(project_, "EdPocetIntervalu", intervals).status,
                  KeyedInputResult::Status::Applied);
        project_.integration.refined = refined;
        environment_.captions = DesignedRunCaptions(project_);
        for (int answer = 0; answer < 4; ++answer) port_.Answer(ModalResult::Yes);
        end_ = RunCalculation(project_, environment_);
    }
    RunEnd End() const { return end_; }
    const Project& Model() const { return project_; }
    double Failure(int year) const { return project_.results.At(0, ResultsTable::kF, year); }
    std::optional<int> FirstYearReaching(double pd) const {
        for (int year : project_.run.computedYears) {
            if (Failure(year) >= pd) return year;
        }
        return std::nullopt;
    }

  private:
    ScriptedUserPort port_;
    Project project_{port_};
    RunEnvironment environment_;
    RunEnd end_ = RunEnd::Stopped;
};

constexpr double kPd = 0.02277;

TEST(RefinedComputation, AgreesWithSamplingOfTheContinuousModel) {
    for (const InputSet& set : InputSets()) {
        SCOPED_TRACE(set.name);
        const Study study(set, "64", true);
        ASSERT_EQ(study.End(), RunEnd::Finished);
        for (const SampledYear& sampled : set.sampled) {
            SCOPED_TRACE(sampled.year);
            EXPECT_NEAR(study.Failure(sampled.year), sampled.pF, 0.03 * sampled.pF);
        }
        EXPECT_EQ(study.FirstYearReaching(kPd), set.firstYearReachingPd);
    }
}

TEST(RefinedComputation, IsConvergedAtSixtyFourIntervals) {
    for (const InputSet& set : InputSets()) {
        SCOPED_TRACE(set.name);
        const Study at64(set, "64", true);
        const Study at128(set, "128", true);
        ASSERT_EQ(at64.End(), RunEnd::Finished);
        ASSERT_EQ(at128.End(), RunEnd::Finished);
        for (int year = 0; year <= 80; ++year) {
            const double fine = at128.Failure(year);
            if (fine < 1e-3) continue;
            EXPECT_NEAR(at64.Failure(year), fine, 0.01 * fine) << "year " << year;
        }
    }
}

TEST(RefinedComputation, EveryYearIsAProbabilityTriple) {
    const Study study(InputSets()[0], "32", true);
    ASSERT_EQ(study.End(), RunEnd::Finished);
    for (int year : study.Model().run.computedYears) {
        const ResultsTable& table = study.Model().results;
        const double pU = table.At(0, ResultsTable::kU, year);
        const double pD = table.At(0, ResultsTable::kD, year);
        const double pF = table.At(0, ResultsTable::kF, year);
        EXPECT_GE(pU, 0.0);
        EXPECT_GE(pD, 0.0);
        EXPECT_GE(pF, 0.0);
        EXPECT_NEAR(pU + pD + pF, 1.0, 1e-12);
    }
    // No stress range yet in year 0: nothing has failed and every crack is below ad.
    EXPECT_EQ(study.Failure(0), 0.0);
}

// The classic bias the refined computation removes: with 32 intervals the classic first
// inspection of a first start comes years late; the check says so, against the refined answer.
TEST(AccuracyCheck, ClassicRunIsCheckedAgainstTheRefinedComputation) {
    const Study study(InputSets()[0], "32", false);
    ASSERT_EQ(study.End(), RunEnd::Finished);
    const std::optional<AccuracyCheck>& check = study.Model().run.accuracy;
    ASSERT_TRUE(check.has_value());
    EXPECT_EQ(check->comparison, AccuracyCheck::Comparison::ClassicAgainstRefined);
    EXPECT_EQ(check->firstYear, 41);
    ASSERT_TRUE(check->comparisonFirstYear.has_value());
    EXPECT_GT(check->FirstInspectionShift().value_or(0), 3);
    EXPECT_EQ(check->comparedYear, 41);
    EXPECT_EQ(check->failure, study.Failure(41));
    ASSERT_EQ(check->years.size(), 81u);
    const std::string text = AccuracyCheckText(*check, study.Model().language);
    EXPECT_NE(text.find("first inspection 40 - 41, refined"), std::string::npos) << text;
    EXPECT_NE(text.find("later than the refined one."), std::string::npos) << text;
}

TEST(AccuracyCheck, RefinedRunIsCheckedAgainstHalfTheIntervals) {
    const Study study(InputSets()[0], "64", true);
    ASSERT_EQ(study.End(), RunEnd::Finished);
    const std::optional<AccuracyCheck>& check = study.Model().run.accuracy;
    ASSERT_TRUE(check.has_value());
    EXPECT_EQ(check->comparison, AccuracyCheck::Comparison::RefinedAgainstHalfIntervals);
    EXPECT_EQ(check->intervals, 64);
    EXPECT_EQ(check->comparisonIntervals, 32);
    EXPECT_EQ(check->firstYear, 35);
    EXPECT_NEAR(check->comparisonFailure, check->failure, 0.01 * check->failure);
    const std::string csv = AccuracyCheckCsv(*check);
    EXPECT_EQ(csv.substr(0, csv.find('\n')), "year,F,F_check");
    EXPECT_EQ(std::count(csv.begin(), csv.end(), '\n'), 82);
}

TEST(RefinedComputation, CoarserTwinKeepsEveryOtherInterval) {
    const DiscreteQuantity twin =
        EveryOtherInterval({{1.0, 2.0, 3.0, 4.0, 5.0}, {0.1, 0.3, 0.2, 0.2, 0.2}});
    ASSERT_EQ(twin.values, (std::vector<double>{1.0, 3.0, 5.0}));
    EXPECT_DOUBLE_EQ(twin.weights[0], 0.2);
    EXPECT_DOUBLE_EQ(twin.weights[1], 0.4);
    EXPECT_DOUBLE_EQ(twin.weights[2], 0.4);
    // All the probability in the other intervals: no twin, the quantity stays.
    const DiscreteQuantity spikes{{1.0, 2.0}, {0.0, 1.0}};
    EXPECT_EQ(EveryOtherInterval(spikes).values.size(), 2u);
}

TEST(RefinedComputation, RefusesInputsWithoutMeaningAndSaysWhich) {
    RefinedInputs inputs;
    inputs.annualCycles = {{1e6}, {1.0}};
    inputs.yieldStrength = {{200}, {1.0}};
    inputs.load = {{-1.0, 6.0}, {0.5, 0.5}};
    inputs.initialCrack = {{0.2}, {1.0}};
    inputs.detectableCrack = {{2.0}, {1.0}};
    inputs.loadType = kThreePointBending;
    inputs.width = 10;
    inputs.height = 100;
    inputs.span = 400;
    inputs.materialConstant = 2.2e-13;
    RefinedModelError error;
    EXPECT_EQ(RefinedModel::Make(inputs, 80, &error), nullptr);
    EXPECT_NE(error.text.find("the load"), std::string::npos) << error.text;

    inputs.load = {{6.0}, {1.0}};
    EXPECT_NE(RefinedModel::Make(inputs, 80, &error), nullptr);
}

}  // namespace
}  // namespace ferrolyt
