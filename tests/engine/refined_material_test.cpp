// The refined computation with an uncertain material constant C and stress-range model factor B:
// in agreement with a sampling of the continuous model, continuous in the spread, and the answer
// the accuracy check of a classic run compares with.
//
// Where the reference numbers come from: tests/reference/refined_sampling.py, its cases 6 and 7,
// draws 10^6 structures, each with its own C (lognormal with the mean C) and B (lognormal with
// mean 1) for its whole life beside its a0, load, yield strength and ad:
//   /usr/bin/python3 tests/reference/refined_sampling.py 1000000 6 7
//   /usr/bin/python3 tests/reference/refined_sampling.py --inspected 1000000 6 7
// Standard errors are 1e-5 .. 6e-4. The inspection years are the program's (from the lower bound
// of each bracket, the default); in each block the reference's first year with p(F) ≥ Pd is the
// year of the next inspection the program finds, and its 95 % interval straddles Pd only in the
// first start's year 23 of block 0, which the program also finds.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

#include "RefinedStudy.h"
#include "engine/inputs/InputEdits.h"
#include "engine/refined/RefinedProjectInputs.h"
#include "engine/run/CalculationRun.h"
#include "engine/run/Sensitivity.h"
#include "testing/ScriptedUserPort.h"

namespace ferrolyt {
namespace {

using testing::ScriptedUserPort;

constexpr double kPd = 0.02277;

struct SampledEvents {
    int block;
    int year;
    double pF;
    double pU;
};

struct SpreadSet {
    const char* name;
    std::vector<std::pair<const char*, const char*>> keys;  // over the first-start inputs
    double constantCoV;
    double modelFactorCoV;
    int firstYearReachingPd;
    std::vector<std::string> rows;  // inspection table rows 1..4
    std::vector<SampledEvents> sampled;
};

const std::vector<SpreadSet>& SpreadSets() {
    static const std::vector<SpreadSet> sets = {
        {"first start, C with CoV 0.35 and B with CoV 0.1",
         {},
         0.35,
         0.1,
         23,
         {"22  -  23", "33  -  34", "47  -  48", "65  -  66"},
         {{0, 15, 2.637e-3, 0.982288},
          {0, 20, 1.2144e-2, 0.944185},
          {0, 22, 1.8847e-2, 0.922553},
          {0, 23, 2.2914e-2, 0.910482},
          {0, 30, 6.5974e-2, 0.809756},
          {0, 50, 2.80847e-1, 0.492521},
          {0, 80, 6.03119e-1, 0.201870},
          {1, 32, 1.028041e-2, 0.842183},
          {1, 33, 1.750975e-2, 0.824418},
          {1, 34, 2.624999e-2, 0.806423},
          {1, 57, 3.113169e-1, 0.436342},
          {2, 47, 2.044221e-2, 0.704748},
          {2, 48, 3.138574e-2, 0.685345},
          {2, 78, 4.554607e-1, 0.282345},
          {3, 62, 3.632097e-3, 0.647278},
          {3, 65, 2.155566e-2, 0.591657},
          {3, 66, 3.211617e-2, 0.574347},
          {3, 77, 2.107493e-1, 0.412826}}},
        {"tension, aac about 25 mm, C with CoV 0.3 and B with CoV 0.15",
         {{"CBTypNamahani", "0"},
          {"EdKonstC", "2E-14"},
          {"EdMezKluMi", "100"},
          {"EdMezKluSigma", "5"},
          {"EdZatMi", "75"},
          {"EdZatSigma", "3.75"}},
         0.3,
         0.15,
         22,
         {"21  -  22", "29  -  30", "39  -  40", "50  -  51"},
         {{0, 15, 4.812e-3, 0.982938},
          {0, 21, 2.227e-2, 0.938933},
          {0, 22, 2.6964e-2, 0.928589},
          {0, 40, 1.87340e-1, 0.672176},
          {0, 80, 6.23690e-1, 0.230682},
          {1, 29, 1.471011e-2, 0.894916},
          {1, 30, 2.313400e-2, 0.879249},
          {1, 41, 1.464354e-1, 0.700187},
          {2, 39, 2.244150e-2, 0.819073},
          {2, 40, 3.412641e-2, 0.800675},
          {2, 49, 1.618713e-1, 0.643018},
          {3, 50, 1.380814e-2, 0.765112},
          {3, 51, 2.408397e-2, 0.745638},
          {3, 79, 4.413099e-1, 0.344987}}},
    };
    return sets;
}

// A project with the first-start inputs changed by the set's keys and the spread of C and B, run
// once on 64 intervals.
class SpreadStudy : public testing::RefinedStudy {
  public:
    SpreadStudy(const SpreadSet& set, bool refined, double constantCoV, double modelFactorCoV)
        : RefinedStudy(KeysOf(set, constantCoV, modelFactorCoV), "64", refined) {}
    SpreadStudy(const SpreadSet& set, bool refined)
        : SpreadStudy(set, refined, set.constantCoV, set.modelFactorCoV) {}

  private:
    static Keys KeysOf(const SpreadSet& set, double constantCoV, double modelFactorCoV) {
        Keys keys(set.keys.begin(), set.keys.end());
        keys.emplace_back("EdKonstCCoV", std::to_string(constantCoV));
        keys.emplace_back("EdModelBCoV", std::to_string(modelFactorCoV));
        return keys;
    }
};

// "Within 3 % wherever p(F) ≥ 1 %" in block 0; after inspections within 5 %, 0.005 absolute where
// small (the sampling's own standard error is up to 1 % of a p(F) near Pd in the third block).
double Tolerance(const SampledEvents& sampled, double reference) {
    if (sampled.block == 0) return std::max(0.03 * reference, 1e-3);
    return std::max(0.05 * reference, 0.005);
}

TEST(RefinedMaterialSpread, AgreesWithSamplingOfStructuresWithTheirOwnCAndB) {
    for (const SpreadSet& set : SpreadSets()) {
        SCOPED_TRACE(set.name);
        const SpreadStudy study(set, true);
        ASSERT_EQ(study.End(), RunEnd::Finished);
        EXPECT_EQ(study.FirstYearReaching(kPd), set.firstYearReachingPd);
        for (std::size_t row = 0; row < set.rows.size(); ++row) {
            const std::string& interval =
                study.Model().inspections.Row(static_cast<int>(row) + 1).interval;
            EXPECT_NE(interval.find(set.rows[row]), std::string::npos) << interval;
        }
        for (const SampledEvents& sampled : set.sampled) {
            SCOPED_TRACE(::testing::Message()
                         << "block " << sampled.block << ", year " << sampled.year);
            EXPECT_NEAR(study.At(sampled.block, ResultsTable::kF, sampled.year), sampled.pF,
                        Tolerance(sampled, sampled.pF));
            EXPECT_NEAR(study.At(sampled.block, ResultsTable::kU, sampled.year), sampled.pU,
                        Tolerance(sampled, sampled.pU));
        }
        // Every block stays a probability triple in every year.
        for (int block = 0; block <= 3; ++block) {
            for (int year = 0; year <= 80; ++year) {
                const double pU = study.At(block, ResultsTable::kU, year);
                const double pD = study.At(block, ResultsTable::kD, year);
                const double pF = study.At(block, ResultsTable::kF, year);
                if (pU + pD + pF == 0) continue;  // a year before the block's inspection
                EXPECT_NEAR(pU + pD + pF, 1.0, 1e-12) << block << " " << year;
                EXPECT_GE(std::min({pU, pD, pF}), -1e-12) << block << " " << year;
            }
        }
    }
}

// A spread that vanishes gives the model of exact C and B: the quadrature's mean is the mean of
// C, and B's mean is 1. Block 0 integrates over C·B^m directly; the blocks after inspections
// follow the structures on the grid of effects, which moves them by up to a few per cent where
// p(F) rises steeply after an inspection (block 2, years 63 and 64: 4.89E-3 and 1.168E-2 against
// 4.53E-3 and 1.135E-2), less than the interval count does there (128 intervals: 5.52E-3 and
// 1.227E-2), and keeps the inspection years.
TEST(RefinedMaterialSpread, ApproachesTheExactModelAsTheSpreadVanishes) {
    const SpreadSet& set = SpreadSets()[0];
    const SpreadStudy exact(set, true, 0.0, 0.0);
    const SpreadStudy slight(set, true, 1e-3, 1e-3);
    ASSERT_EQ(exact.End(), RunEnd::Finished);
    ASSERT_EQ(slight.End(), RunEnd::Finished);
    for (int row = 1; row <= 4; ++row) {
        EXPECT_EQ(slight.Model().inspections.Row(row).interval,
                  exact.Model().inspections.Row(row).interval);
    }
    for (int block = 0; block <= 3; ++block) {
        for (int year = 0; year <= 80; ++year) {
            const double pF = exact.At(block, ResultsTable::kF, year);
            if (pF < 1e-2) continue;
            EXPECT_NEAR(slight.At(block, ResultsTable::kF, year), pF,
                        (block == 0 ? 1e-3 : 0.03) * pF)
                << "block " << block << ", year " << year;
        }
    }
}

// The classic computation takes C at its mean and B = 1; its accuracy check compares it with the
// refined computation with the spread, which puts the first inspection 15 years earlier. The
// refined run's own check, against the coarser twin (every other interval, the quadrature over
// C·B^m at twice its spacing), finds the same first inspection.
TEST(RefinedMaterialSpread, IsWhatTheAccuracyCheckComparesWith) {
    const SpreadSet& set = SpreadSets()[0];
    const SpreadStudy classic(set, false);
    const SpreadStudy classicExact(set, false, 0.0, 0.0);
    ASSERT_EQ(classic.End(), RunEnd::Finished);
    ASSERT_EQ(classicExact.End(), RunEnd::Finished);
    for (int year = 0; year <= 80; ++year) {
        EXPECT_EQ(classic.At(0, ResultsTable::kF, year),
                  classicExact.At(0, ResultsTable::kF, year));
    }
    ASSERT_TRUE(classic.Model().run.accuracy);
    const AccuracyCheck& check = *classic.Model().run.accuracy;
    EXPECT_EQ(check.firstYear, 38);
    EXPECT_EQ(check.comparisonFirstYear, set.firstYearReachingPd);
    EXPECT_EQ(check.FirstInspectionShift(), 38 - set.firstYearReachingPd);

    const SpreadStudy refined(set, true);
    ASSERT_TRUE(refined.Model().run.accuracy);
    const AccuracyCheck& own = *refined.Model().run.accuracy;
    EXPECT_EQ(own.comparison, AccuracyCheck::Comparison::RefinedAgainstHalfIntervals);
    EXPECT_EQ(own.FirstInspectionShift(), 0);
    EXPECT_NEAR(own.comparisonFailure, own.failure, 0.01 * own.failure);
}

// With a spread on, the sensitivity table moves it by half and by half as much again: the more
// spread, the earlier the first inspection.
TEST(RefinedMaterialSpread, IsMovedByTheSensitivityTableWhenOn) {
    ScriptedUserPort port;
    Project project{port};
    project.language.czech = false;
    ASSERT_EQ(SetInputByKey(project, "EdKonstCCoV", "0.35").status,
              KeyedInputResult::Status::Applied);
    RunEnvironment environment;
    environment.captions = DesignedRunCaptions(project);
    ASSERT_EQ(ComputeSensitivity(project, environment), SensitivityEnd::Computed);
    const SensitivityTable& table = *project.sensitivity;
    const auto row =
        std::find_if(table.rows.begin(), table.rows.end(),
                     [](const SensitivityRow& each) { return each.input == "EdKonstCCoV"; });
    ASSERT_NE(row, table.rows.end());
    EXPECT_EQ(row->low.text, "0.175");
    EXPECT_EQ(row->high.text, "0.525");
    ASSERT_TRUE(row->low.firstYear && row->high.firstYear);
    EXPECT_GT(*row->low.firstYear, *row->high.firstYear);
    EXPECT_NE(SensitivitySkippedText(table).find("EdModelBCoV: the input is 0 (switched off)"),
              std::string::npos);
}

}  // namespace
}  // namespace ferrolyt
