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

#include "RefinedStudy.h"
#include "engine/inputs/InputEdits.h"
#include "engine/refined/RefinedProjectInputs.h"
#include "engine/run/CalculationRun.h"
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
class Study : public testing::RefinedStudy {
  public:
    Study(const InputSet& set, const std::string& intervals, bool refined)
        : RefinedStudy(Keys(set.keys.begin(), set.keys.end()), intervals, refined) {}
};

constexpr double kPd = 0.02277;
// p(F) of year 0 under 30 ± 3 kN in the sampling reference (standard error 4.3e-4).
constexpr double kFailedFromTheStart = 0.239794;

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

// A load so high (30 ± 3 kN on the first-start beam) that about a quarter of the beams start with
// their critical size at or below a0: they have failed in year 0 while every crack is still below
// ad. Failure counts first, so U, D and F divide the beams between them in every year, after
// inspections as well. Year 0 from tests/reference/refined_sampling.py, its last case:
//   /usr/bin/python3 tests/reference/refined_sampling.py 1000000 5
TEST(RefinedComputation, FailedStructuresAreNeitherUndetectedNorDetected) {
    const InputSet set{
        "first start under 30 ± 3 kN", {{"EdZatMi", "30"}, {"EdZatSigma", "3"}}, 0, {}};
    const Study study(set, "64", true);
    // p(F) is above Pd from the first year on.
    ASSERT_EQ(study.End(), RunEnd::FirstInspectionNotFound);
    const ResultsTable& table = study.Model().results;
    const auto expectTriple = [](double pU, double pD, double pF) {
        for (double p : {pU, pD, pF}) {
            EXPECT_GE(p, 0.0);
            EXPECT_LE(p, 1.0);
        }
        EXPECT_NEAR(pU + pD + pF, 1.0, 1e-12);
    };
    ASSERT_EQ(study.Model().run.computedYears.size(), 81u);
    for (int year : study.Model().run.computedYears) {
        SCOPED_TRACE(year);
        expectTriple(table.At(0, ResultsTable::kU, year), table.At(0, ResultsTable::kD, year),
                     table.At(0, ResultsTable::kF, year));
    }
    EXPECT_NEAR(table.At(0, ResultsTable::kF, 0), kFailedFromTheStart, 0.03 * kFailedFromTheStart);
    EXPECT_NEAR(table.At(0, ResultsTable::kD, 0), 0.0, 1e-12);
    EXPECT_NEAR(table.At(0, ResultsTable::kU, 0), 1.0 - table.At(0, ResultsTable::kF, 0), 1e-12);

    // The structures followed through inspections that found no crack.
    const std::unique_ptr<RefinedModel> model =
        RefinedModel::Make(RefinedInputsOf(study.Model()), 80);
    ASSERT_TRUE(model);
    std::unique_ptr<RefinedInspections> structures = model->Inspections();
    for (int inspected : {0, 1, 2}) {
        ASSERT_TRUE(structures->Inspect(inspected));
        for (int year = inspected; year <= 80; year += 5) {
            SCOPED_TRACE(::testing::Message() << "inspected " << inspected << ", year " << year);
            const RefinedEvents events = structures->Year(year);
            expectTriple(events.pU, events.pD, events.pF);
        }
    }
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

// After inspections that found no crack. The inspection years are the program's own search (from
// the lower bound of each bracket, the default); the reference values come from the same
// sampling script, run with the same years and every structure followed through them:
//   /usr/bin/python3 tests/reference/refined_sampling.py --inspected 1000000
// (block j: the structures that passed inspections 1..j; F and U by year among them, U counting
// only the structures that have not failed). Standard
// errors are 1e-4 .. 8e-4; each block's first year with p(F) ≥ Pd in the reference is the year of
// the next inspection the program finds (set 2, block 3 and set 3, block 3 straddle Pd one year
// earlier within their 95 % interval).
struct ConditionalPin {
    int block;
    int year;
    double pF;
    double pU;
};

struct InspectedSet {
    std::size_t set;                // in InputSets()
    std::vector<std::string> rows;  // inspection table rows 1..4
    std::vector<ConditionalPin> pins;
};

const std::vector<InspectedSet>& InspectedSets() {
    static const std::vector<InspectedSet> sets = {
        {0,
         {"34  -  35", "48  -  49", "64  -  65", ""},
         {{1, 44, 1.909256e-4, 0.674404},
          {1, 48, 1.758375e-2, 0.552376},
          {1, 49, 3.074646e-2, 0.524066},
          {1, 64, 3.867247e-1, 0.217191},
          {2, 64, 1.260030e-2, 0.393294},
          {2, 65, 2.373498e-2, 0.369720},
          {2, 78, 3.876421e-1, 0.163140},
          {3, 74, 0.0, 0.533202},
          {3, 79, 2.453918e-4, 0.388626}}},
        {1,
         {"40  -  41", "52  -  53", "64  -  65", "77  -  78"},
         {{1, 52, 2.065693e-2, 0.478702},
          {1, 53, 3.984931e-2, 0.440220},
          {1, 70, 6.473994e-1, 0.071897},
          {2, 64, 1.345564e-2, 0.305349},
          {2, 65, 3.196680e-2, 0.272308},
          {2, 77, 6.060021e-1, 0.061636},
          {3, 74, 2.531027e-4, 0.297230},
          {3, 77, 1.488942e-2, 0.202098},
          {3, 78, 3.573985e-2, 0.177399}}},
        {2,
         {"38  -  39", "50  -  51", "63  -  64", "78  -  79"},
         {{1, 50, 1.333301e-2, 0.400960},
          {1, 51, 2.786638e-2, 0.362115},
          {1, 63, 4.957288e-1, 0.084467},
          {2, 63, 1.352257e-2, 0.211532},
          {2, 64, 3.041817e-2, 0.184527},
          {2, 75, 5.842951e-1, 0.037577},
          {3, 68, 0.0, 0.497230},
          {3, 78, 2.223752e-2, 0.113125},
          {3, 79, 4.541962e-2, 0.096475}}},
        {3,
         {"36  -  37", "47  -  48", "59  -  60", "73  -  74"},
         {{1, 47, 1.296158e-2, 0.420929},
          {1, 48, 2.691295e-2, 0.378582},
          {1, 61, 5.454357e-1, 0.071449},
          {2, 59, 1.322117e-2, 0.225865},
          {2, 60, 2.969717e-2, 0.196267},
          {2, 72, 6.358269e-1, 0.031613},
          {3, 64, 0.0, 0.481547},
          {3, 73, 2.241008e-2, 0.120050},
          {3, 74, 4.523148e-2, 0.102179}}},
        {4,
         {"28  -  29", "37  -  38", "46  -  47", "56  -  57"},
         {{1, 37, 1.965984e-2, 0.423505},
          {1, 38, 4.341428e-2, 0.371286},
          {1, 48, 5.517011e-1, 0.074774},
          {2, 46, 9.296638e-3, 0.251750},
          {2, 47, 2.733998e-2, 0.211402},
          {2, 57, 6.548078e-1, 0.031531},
          {3, 56, 8.872021e-3, 0.152081},
          {3, 57, 2.778761e-2, 0.125136},
          {3, 66, 6.501837e-1, 0.019843}}},
    };
    return sets;
}

// "Within 5 % relative, 0.005 absolute where small": the sampling's own standard error is up to
// 2 % of a p(F) near Pd in the third block.
double Tolerance(double reference) {
    return std::max(0.05 * reference, 0.005);
}

TEST(RefinedInspections, AgreeWithSamplingOfStructuresFollowedThroughThem) {
    for (const InspectedSet& inspected : InspectedSets()) {
        const InputSet& set = InputSets()[inspected.set];
        SCOPED_TRACE(set.name);
        Study study(set, "64", true);
        ASSERT_EQ(study.End(), RunEnd::Finished);
        const Project& project = study.Model();
        for (std::size_t row = 0; row < inspected.rows.size(); ++row) {
            const std::string& interval =
                project.inspections.Row(static_cast<int>(row) + 1).interval;
            if (inspected.rows[row].empty()) {
                EXPECT_EQ(interval.find("  -  "), std::string::npos) << interval;
            } else {
                EXPECT_NE(interval.find(inspected.rows[row]), std::string::npos) << interval;
            }
        }
        for (const ConditionalPin& pin : inspected.pins) {
            SCOPED_TRACE(::testing::Message() << "block " << pin.block << ", year " << pin.year);
            const ResultsTable& table = project.results;
            EXPECT_NEAR(table.At(pin.block, ResultsTable::kF, pin.year), pin.pF, Tolerance(pin.pF));
            EXPECT_NEAR(table.At(pin.block, ResultsTable::kU, pin.year), pin.pU, Tolerance(pin.pU));
        }
    }
}

// The classic update leaves [0, 1] in late years (block 2 of a first start has U = 1.352 in year
// 80); the conditional probabilities never do.
TEST(RefinedInspections, EveryBlockIsAProbabilityTripleInEveryYear) {
    Study study(InputSets()[0], "64", true);
    ASSERT_EQ(study.End(), RunEnd::Finished);
    const ResultsTable& table = study.Model().results;
    const int inspected[] = {34, 48, 64};
    for (int block = 1; block <= 3; ++block) {
        for (int year = inspected[block - 1]; year <= 80; ++year) {
            SCOPED_TRACE(::testing::Message() << "block " << block << ", year " << year);
            const double pU = table.At(block, ResultsTable::kU, year);
            const double pD = table.At(block, ResultsTable::kD, year);
            const double pF = table.At(block, ResultsTable::kF, year);
            for (double p : {pU, pD, pF}) {
                EXPECT_GE(p, -1e-12);
                EXPECT_LE(p, 1.0 + 1e-12);
            }
            EXPECT_NEAR(pU + pD + pF, 1.0, 1e-12);
        }
    }
    // Years before an inspection belong to no block after it.
    EXPECT_EQ(table.At(2, ResultsTable::kU, 47), 0.0);
}

// The refined inputs of a first start on 32 intervals, with `ad` in place of the histogram of the
// smallest measurable crack when given.
RefinedInputs FirstStartInputs(std::optional<DiscreteQuantity> ad = std::nullopt) {
    Study study(InputSets()[0], "32", true);
    RefinedInputs inputs = RefinedInputsOf(study.Model());
    if (ad) inputs.detectableCrack = *ad;
    return inputs;
}

TEST(RefinedInspections, StartFromTheModelWithoutInspections) {
    const std::unique_ptr<RefinedModel> model = RefinedModel::Make(FirstStartInputs(), 80);
    ASSERT_TRUE(model);
    std::unique_ptr<RefinedInspections> structures = model->Inspections();
    for (int year : {0, 20, 35, 50, 80}) {
        SCOPED_TRACE(year);
        const RefinedEvents without = model->Year(year);
        const RefinedEvents before = structures->Year(year);
        EXPECT_NEAR(before.pF, without.pF, 1e-3 * without.pF + 1e-12);
        EXPECT_NEAR(before.pU, without.pU, 1e-4);
    }
    // Those that pass an inspection are the structures whose crack is still below ad.
    ASSERT_TRUE(structures->Inspect(35));
    EXPECT_NEAR(structures->Passing(), model->Year(35).pU, 1e-4);
    EXPECT_EQ(structures->LastInspection(), 35);
    // An inspection cannot come before the last one.
    EXPECT_FALSE(structures->Inspect(30));
    EXPECT_EQ(structures->LastInspection(), 35);
}

// A run's coarser twin keeps the sums of the annual counts with the run's model; a model of other
// annual counts forms its own.
TEST(RefinedComputation, SharesTheSumsOfTheSameAnnualCountsOnly) {
    const RefinedInputs inputs = FirstStartInputs();
    const std::unique_ptr<RefinedModel> model = RefinedModel::Make(inputs, 80);
    ASSERT_TRUE(model);
    for (int year = 0; year <= 80; year += 4) model->Year(year);
    RefinedInputs steady = CoarserTwin(inputs);
    steady.annualCycles = {{9e5, 1e6, 1.1e6}, {0.25, 0.5, 0.25}};
    for (const RefinedInputs& twinInputs : {CoarserTwin(inputs), steady}) {
        const std::unique_ptr<RefinedModel> alone = RefinedModel::Make(twinInputs, 80);
        const std::unique_ptr<RefinedModel> sharing =
            RefinedModel::Make(twinInputs, 80, nullptr, model.get());
        ASSERT_TRUE(alone && sharing);
        for (int year : {0, 1, 30, 35, 60, 80}) {
            SCOPED_TRACE(year);
            EXPECT_EQ(sharing->Year(year).pF, alone->Year(year).pF);
            EXPECT_EQ(sharing->Year(year).pU, alone->Year(year).pU);
        }
    }
}

// The loads are shared among threads, each part formed apart and added up in a fixed order: the
// bits of every answer are those of one thread.
TEST(RefinedInspections, GiveTheSameBitsOnOneThreadAndOnSeveral) {
    const std::unique_ptr<RefinedModel> model = RefinedModel::Make(FirstStartInputs(), 80);
    ASSERT_TRUE(model);
    std::unique_ptr<RefinedInspections> alone = model->Inspections(1);
    std::unique_ptr<RefinedInspections> shared = model->Inspections(3);
    for (int inspected : {34, 48, 64}) {
        ASSERT_TRUE(alone->Inspect(inspected));
        ASSERT_TRUE(shared->Inspect(inspected));
        EXPECT_EQ(alone->Passing(), shared->Passing());
        for (int year = inspected; year <= 80; year += 3) {
            SCOPED_TRACE(::testing::Message() << "inspected " << inspected << ", year " << year);
            const RefinedEvents one = alone->Year(year);
            const RefinedEvents several = shared->Year(year);
            EXPECT_EQ(one.pF, several.pF);
            EXPECT_EQ(one.pU, several.pU);
        }
    }
}

// A crack only grows: with one certain ad, whatever passes the later inspection passed the earlier
// one too, so the earlier one changes nothing. This holds the structures carried on the grid from
// one inspection to the next against those placed there at once.
TEST(RefinedInspections, WithOneCertainAdOnlyTheLastInspectionCounts) {
    const RefinedInputs inputs = FirstStartInputs(DiscreteQuantity{{2.0}, {1.0}});
    const std::unique_ptr<RefinedModel> model = RefinedModel::Make(inputs, 80);
    ASSERT_TRUE(model);
    std::unique_ptr<RefinedInspections> both = model->Inspections();
    std::unique_ptr<RefinedInspections> last = model->Inspections();
    ASSERT_TRUE(both->Inspect(30));
    ASSERT_TRUE(both->Inspect(45));
    ASSERT_TRUE(last->Inspect(45));
    EXPECT_NEAR(both->Passing(), last->Passing(), 1e-3 * last->Passing());
    EXPECT_NEAR(both->Passing(), model->Year(45).pU, 1e-3 * last->Passing());
    for (int year : {45, 50, 60, 80}) {
        SCOPED_TRACE(year);
        const RefinedEvents carried = both->Year(year);
        const RefinedEvents placed = last->Year(year);
        EXPECT_NEAR(carried.pF, placed.pF, 2e-3 * placed.pF + 1e-12);
        EXPECT_NEAR(carried.pU, placed.pU, 1e-3);
    }
}

TEST(RefinedInspections, AnInspectionNoStructureCanPassChangesNothing) {
    // Every ad lies below every a0: every crack is found from the start.
    const std::unique_ptr<RefinedModel> model =
        RefinedModel::Make(FirstStartInputs(DiscreteQuantity{{0.001}, {1.0}}), 80);
    ASSERT_TRUE(model);
    std::unique_ptr<RefinedInspections> structures = model->Inspections();
    EXPECT_FALSE(structures->Inspect(10));
    EXPECT_EQ(structures->Passing(), 1.0);
    EXPECT_EQ(structures->LastInspection(), 0);
}

// Annual counts of almost no spread: a lattice step of one stress range would give the states
// millions of nodes; the grid stays bounded and the answer whole.
TEST(RefinedInspections, AnnualCountsOfAlmostNoSpreadKeepTheGridBounded) {
    RefinedInputs inputs = FirstStartInputs();
    inputs.annualCycles = {{1e6 - 1, 1e6, 1e6 + 1}, {0.25, 0.5, 0.25}};
    const std::unique_ptr<RefinedModel> model = RefinedModel::Make(inputs, 80);
    ASSERT_TRUE(model);
    std::unique_ptr<RefinedInspections> structures = model->Inspections();
    ASSERT_TRUE(structures->Inspect(35));
    EXPECT_NEAR(structures->Passing(), model->Year(35).pU, 1e-3);
    ASSERT_TRUE(structures->Inspect(50));
    for (int year : {50, 65, 80}) {
        const RefinedEvents events = structures->Year(year);
        EXPECT_GE(events.pD, 0.0);
        EXPECT_NEAR(events.pU + events.pD + events.pF, 1.0, 1e-12);
    }
}

TEST(RefinedInspections, RecomputingOneYearAfterARefinedRunUsesTheRefinedComputation) {
    Study study(InputSets()[0], "32", true);
    ASSERT_EQ(study.End(), RunEnd::Finished);
    Project& project = study.Model();
    const double pF = study.Failure(40);
    const double pU = project.results.At(0, ResultsTable::kU, 40);
    project.results.At(0, ResultsTable::kF, 40) = 0.0;
    project.inputs.yearSelectorText = "40";
    const std::optional<YearProbabilities> year = RecomputeSelectedYear(project, study.Captions());
    ASSERT_TRUE(year.has_value());
    EXPECT_EQ(year->year, 40);
    EXPECT_NEAR(year->pF, pF, 1e-9 * pF);
    EXPECT_NEAR(year->pU, pU, 1e-9);
    EXPECT_EQ(study.Failure(40), year->pF);
}

}  // namespace
}  // namespace ferrolyt
