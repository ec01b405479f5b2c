// Fitting the catalogue to measured values, end to end through the raw-data session.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <random>
#include <string>
#include <vector>

#include "TestProject.h"
#include "model/Inputs.h"
#include "rawdata/FitSession.h"
#include "rawdata/FitTightness.h"
#include "rawdata/NumberSyntax.h"
#include "tessalib/tessalib.hpp"

namespace ferrolyt {
namespace {

using testing::kFixtures;
using testing::ScratchFolder;
using testing::TestProject;
using testing::WriteBytes;

// Type indices of the catalogue.
constexpr int kNormal = 0;
constexpr int kCauchy = 5;
constexpr int kWeibull = 9;
constexpr int kLevy = 11;
constexpr int kPareto = 17;
constexpr int kUniform = 18;
constexpr int kTriangular = 19;

// The figures of the fixture fit_normal.txt (1000 values drawn from a normal distribution with
// mean 50 and standard deviation 5) at 32 classes and epsilon 1E-7, computed independently with
// numpy and scipy by tests/reference/fit_reference.py.
struct StatisticsFigures {
    // The constants below fill these fields by position, so the order matters. The variation is in
    // percent: for the raw data 100 * 5.01767 / 49.9641 = 10.0425.
    double median, mode, mean, variance, standardDeviation, variation, skewness, kurtosis;
};
constexpr StatisticsFigures kRawDataRow = {49.96,
                                           50.6306,
                                           49.964092954838705,
                                           25.176997799068282,
                                           5.0176685620981667,
                                           10.042549089470135,
                                           0.076422574773192614,
                                           0.3143480244995529};
constexpr StatisticsFigures kNormalRow = {
    49.9664,          49.0764, 49.966399999999993,     25.143767563186607, 5.0143561464246442,
    10.0354561193615, 0.0,     -1.1489996869507024e-05};
// With 32 classes the mean 49.9664 falls on the edge between the two middle ones. Their centres
// lie half a class width, about 0.89, to either side and are equally probable, so rounding decides
// which one is reported as the mode.
constexpr double kNormalOtherMiddleClass = 50.856400000000001;  // the mode's twin class
constexpr double kNormalTightness = 0.97341496247388093;
// The range is symmetric about the mean: (21.48484 + 78.44796) / 2 = 49.9664.
constexpr double kNormalOwnMin = 21.484835200000909;
constexpr double kNormalOwnMax = 78.447964799999099;
constexpr double kNormalTotal = 26517862.920858145;
// Compared exactly, so the digits that fall short of 8.04 are part of the expectation.
constexpr double kWeibullShape = 8.039999999999873;  // the last shape of the scan
constexpr double kWeibullTightness = 0.66997568966388532;

// The table's texts have six significant digits.
void ExpectRowMatches(const CharTableRow& row, const StatisticsFigures& figures,
                      const std::string& name) {
    // Rounding to six significant digits shifts a value by at most 5e-6 of itself, and 6e-6 leaves
    // a little room above that. The tolerance shrinks to nothing for an expected 0, so such a
    // figure can't go through here.
    const auto expectSixDigits = [&](int column, double expected) {
        EXPECT_NEAR(CellValue(row, column), expected, 6e-6 * std::abs(expected))
            << name << " column " << column << ": " << row[static_cast<std::size_t>(column)];
    };
    // The mode isn't compared here, because the Normal may report either of two classes; the
    // callers check it themselves.
    expectSixDigits(kMedianColumn, figures.median);
    expectSixDigits(kMeanColumn, figures.mean);
    expectSixDigits(kVarianceColumn, figures.variance);
    expectSixDigits(kStandardDeviationColumn, figures.standardDeviation);
    expectSixDigits(kVariationColumn, figures.variation);
    // The Normal's skewness is 0, which would make the relative tolerance 0 too, so 1e-12 serves
    // as the floor.
    EXPECT_NEAR(CellValue(row, kSkewnessColumn), figures.skewness,
                std::max(6e-6 * std::abs(figures.skewness), 1e-12))
        << name;
    expectSixDigits(kKurtosisColumn, figures.kurtosis);
}

// Turns a catalogue index into a rank. The tightness and descriptors are stored by rank but the
// names by catalogue index, so mixing the two reads another type's figures. A type that isn't in
// the order gives its size, which is past the last rank.
int PositionOf(const FitResults& results, int type) {
    const auto at = std::find(results.order.begin(), results.order.end(), type);
    return static_cast<int>(at - results.order.begin());
}

// Looks a type up through tableTypes, because a table row is neither a rank nor a catalogue index.
// The search starts at 1, since row 0 describes the data itself.
const CharTableRow& TableRowOf(const FitResults& results, int type) {
    for (int row = 1; row <= results.fitCount; ++row) {
        if (results.tableTypes[static_cast<std::size_t>(row)] == type) {
            return results.table[static_cast<std::size_t>(row)];
        }
    }
    // The function returns a reference, so the fallback row must outlive the call. ADD_FAILURE
    // marks the test as failed but lets it go on, with empty cells to compare.
    static const CharTableRow none;
    ADD_FAILURE() << "no table row for type " << type;
    return none;
}

// Runs a complete fit before each test, so every test starts from the same ranked results and may
// change them freely.
class NormalDataFit : public ::testing::Test {
  protected:
    void SetUp() override {
        // A fatal failure here keeps the test body from running, so no test goes on with a file
        // that wasn't opened.
        ASSERT_TRUE(session.OpenFile(kFixtures / "fit_normal.txt"));
        outcome = fit.Fit([this](int position, int maximum) {
            progress.push_back(position);
            EXPECT_EQ(maximum, kFitProgressMaximum);
        });
    }

    // The order of declaration matters: the session is built on the project and the fit on both,
    // and they are destroyed in reverse.
    TestProject t;
    RawDataSession session{t.project};
    FitSession fit{t.project, session};
    FitOutcome outcome = FitOutcome::NoData;
    std::vector<int> progress;
};

TEST_F(NormalDataFit, RanksTheNormalFamilyNearTheTopWithIndependentFigures) {
    ASSERT_EQ(outcome, FitOutcome::Ranked);
    EXPECT_TRUE(t.Messages().empty());
    const FitResults& results = fit.Results();

    // The tightness compares how concentrated the histograms are, so families of the same mean
    // and deviation (LogNormal_2P, Gama, LogNormal_3P) can edge past the Normal on a sample.
    const int normal = PositionOf(results, kNormal);
    // Ranks count from 0, so this allows the three families named above to come before the Normal.
    EXPECT_LE(normal, 3);
    EXPECT_NEAR(results.tightness[static_cast<std::size_t>(normal)], kNormalTightness, 1e-12);
    EXPECT_EQ(results.descriptors[static_cast<std::size_t>(normal)], "Mi=49.96640,Sigma=5.01436");

    const CharTableRow& normalRow = TableRowOf(results, kNormal);
    EXPECT_EQ(normalRow[kTypeNameColumn], "Normal");
    EXPECT_EQ(normalRow[kTightnessColumn], tessalib::StrNaCarku(kNormalTightness));
    EXPECT_EQ(normalRow[kDescriptorColumn], "Mi=49.96640,Sigma=5.01436");
    ExpectRowMatches(normalRow, kNormalRow, "Normal");
    // The cell text holds six digits, so it reads back as exactly one of the two centres and can
    // be compared without a tolerance.
    const double mode = CellValue(normalRow, kModeColumn);
    EXPECT_TRUE(mode == kNormalRow.mode || mode == kNormalOtherMiddleClass) << mode;

    // Row 0 is the data measured against itself, hence a tightness of 1 and dashes in place of
    // parameters.
    EXPECT_EQ(results.table[0][kTypeNameColumn], "Prvotní data");
    EXPECT_EQ(results.table[0][kTightnessColumn], " 1.00000E+00");
    EXPECT_EQ(results.table[0][kDescriptorColumn], " ----- ");
    ExpectRowMatches(results.table[0], kRawDataRow, "raw data");
    EXPECT_EQ(CellValue(results.table[0], kModeColumn), kRawDataRow.mode);

    // The scan of Weibull shapes keeps the shape of the largest tightness.
    EXPECT_EQ(results.weibullShape, kWeibullShape);
    const int weibull = PositionOf(results, kWeibull);
    EXPECT_NEAR(results.tightness[static_cast<std::size_t>(weibull)], kWeibullTightness, 1e-12);
    // Lambda follows from the shape and the mean of the values: 53.04455 * Gamma(1 + 1/8.04) is
    // about 49.9664.
    EXPECT_EQ(TableRowOf(results, kWeibull)[kDescriptorColumn], "k=8.04000, Lambda=53.04455");
}

TEST_F(NormalDataFit, OffersTheAcceptedTypesBestFirstAndShowsTheBest) {
    ASSERT_EQ(outcome, FitOutcome::Ranked);
    const FitResults& results = fit.Results();
    // With no accepted type the loop below would pass without checking anything.
    ASSERT_GT(results.fitCount, 0);
    // Straight after a fit nothing has been removed yet; removing types in the table of
    // characteristics lowers keptCount.
    EXPECT_EQ(results.keptCount, results.fitCount);
    // Read backwards the tightness must not fall, which means descending order with ties allowed.
    // The refused types follow at the end with 0.
    EXPECT_TRUE(std::is_sorted(results.tightness.rbegin(), results.tightness.rend()));
    const std::vector<std::string> list = fit.TypeList();
    ASSERT_EQ(static_cast<int>(list.size()), results.fitCount);
    for (int i = 0; i < results.fitCount; ++i) {
        const int type = results.order[static_cast<std::size_t>(i)];
        EXPECT_EQ(list[static_cast<std::size_t>(i)], results.names[static_cast<std::size_t>(type)]);
        EXPECT_GT(results.tightness[static_cast<std::size_t>(i)], 0.0001);
        EXPECT_EQ(TableRowOf(results, type)[kTightnessColumn],
                  tessalib::StrNaCarku(results.tightness[static_cast<std::size_t>(i)]));
    }
    // Uniform and Triangular are never tried; Cauchy, Lévy and Pareto cannot be fitted.
    for (int type : {kUniform, kTriangular, kCauchy, kLevy, kPareto}) {
        // Types without a fit keep their place in the order with tightness 0, but have no position
        // in the offered list.
        EXPECT_EQ(results.tightness[static_cast<std::size_t>(PositionOf(results, type))], 0.0)
            << type;
        EXPECT_EQ(KeptPositionOfType(results, type), -1) << type;
    }
    // One step per type tried; the Weibull scan repeats its step at every shape.
    std::vector<int> steps = progress;
    // Only neighbouring repeats are merged, so a step that came back later would still spoil the
    // comparison. The expected steps run from 2 to 23 without a gap.
    steps.erase(std::unique(steps.begin(), steps.end()), steps.end());
    std::vector<int> expectedSteps(22);
    for (int i = 0; i < 22; ++i) expectedSteps[static_cast<std::size_t>(i)] = i + 2;
    EXPECT_EQ(steps, expectedSteps);
    // Weibull has index 9 and so reports step 9 + 2 = 11: once as a type like the others, and once
    // for each of the 655 shapes scanned.
    EXPECT_EQ(std::count(progress.begin(), progress.end(), 11), 1 + 655);

    // The best type is chosen and shown in WorkHist, over its own range.
    EXPECT_EQ(fit.ChosenPosition(), 0);
    EXPECT_TRUE(fit.FittedHistogramShown());
    EXPECT_EQ(fit.TightnessText(), tessalib::StrNaCarku(results.tightness[0]));
    // This is the caption that Fit leaves behind; after ChooseType it takes the form F ( x | ...).
    EXPECT_EQ(fit.ChartCaption(), "  Parameters of input : " + results.descriptors[0] + "  ");
    const Histogram& work = t.project.histograms.WorkHist;
    EXPECT_EQ(work.N, 32);
    // The two bounds are the ends of the data's own histogram: 32 classes between them are 1.10898
    // wide, and the 17th centre is 50.6306, the raw data's mode. The fitted histogram must reach
    // beyond both.
    EXPECT_LT(work.Min, 32.3324);
    EXPECT_GT(work.Max, 67.8198);
    EXPECT_TRUE(session.HistogramShown());
}

TEST_F(NormalDataFit, AChosenTypeIsShownAndHandedBack) {
    ASSERT_EQ(outcome, FitOutcome::Ranked);
    // ChooseType expects a position in the offered list, so the catalogue index has to be
    // translated first.
    const int normal = KeptPositionOfType(fit.Results(), kNormal);
    ASSERT_TRUE(fit.ChooseType(normal));
    EXPECT_EQ(fit.ChosenType(), kNormal);
    // A chosen type shows its tightness with five decimals, while Fit itself leaves the StrNaCarku
    // form.
    EXPECT_EQ(fit.TightnessText(), "0.97341");
    EXPECT_EQ(fit.ChartCaption(), "Parameters of input : F ( x | Mi=49.96640,Sigma=5.01436");

    const Histogram& work = t.project.histograms.WorkHist;
    EXPECT_EQ(work.N, 32);
    EXPECT_NEAR(work.Min, kNormalOwnMin, 1e-9);
    EXPECT_NEAR(work.Max, kNormalOwnMax, 1e-9);
    // The total is about 2.65e7, so the tolerance is relative and comes to about 0.027.
    EXPECT_NEAR(static_cast<double>(work.Total), kNormalTotal, 1e-9 * kNormalTotal);
    // Min and Max are outer edges here, so the first centre lies half a class inside: 1/64 of the
    // range for 32 classes, 21.48484 + 0.89005 = 22.37489.
    EXPECT_EQ(session.Shown().layout.firstClassText,
              tessalib::StrNaCarku(kNormalOwnMin + (kNormalOwnMax - kNormalOwnMin) / 64));

    // Closing the window hands the chosen type's histogram to the quantity.
    t.project.CurrentQuantity = kMezKluSlot;
    session.HandBack();
    const Histogram& input = t.project.histograms.InputHist[kMezKluSlot];
    EXPECT_EQ(input.N, 32);
    EXPECT_NEAR(input.Total, kNormalTotal, 1e-9 * kNormalTotal);
    EXPECT_EQ(input.p, work.p);

    // Positions outside the list choose nothing.
    EXPECT_FALSE(fit.ChooseType(fit.Results().keptCount));
    EXPECT_FALSE(fit.ChooseType(-1));
    EXPECT_EQ(fit.ChosenType(), kNormal);
}

TEST(FitSession, DataWithEveryClassEquallyFullSuitNoType) {
    TestProject t;
    ScratchFolder folder;
    std::string text;
    // The values 1 to 32 put one value into each of the 32 classes. No class then deviates from
    // the mean probability, which makes the tightness 0 for every type, below the limit of
    // acceptance.
    for (int v = 1; v <= 32; ++v) text += std::to_string(v) + "\r\n";
    WriteBytes(folder / "flat.txt", text);
    RawDataSession session(t.project);
    FitSession fit(t.project, session);
    ASSERT_TRUE(session.OpenFile(folder / "flat.txt"));

    EXPECT_EQ(fit.Fit(), FitOutcome::NoTypeSuits);
    // Exactly one message: the refusal is reported once for the whole fit, not for each type.
    ASSERT_EQ(t.Messages().size(), 1u);
    EXPECT_EQ(t.Messages()[0].text, t.project.Text(110));
    EXPECT_EQ(t.Messages()[0].title, t.project.Text(3));
    EXPECT_EQ(t.Messages()[0].type, DialogType::Error);
    EXPECT_FALSE(fit.HasResults());
    EXPECT_TRUE(fit.TypeList().empty());
    EXPECT_FALSE(fit.FittedHistogramShown());
    // The data's own histogram is shown again.
    EXPECT_TRUE(session.HistogramShown());
    EXPECT_EQ(t.project.histograms.WorkHist.p, session.DataHist());
    EXPECT_DOUBLE_EQ(session.DataHist()[1], 1.0 / 32);
}

// Data drawn from a Weibull distribution of shape 2.5: the shape scan must settle on a shape
// whose fit is accepted, not run on to the narrowest shape, whose histogram is more concentrated
// than the data and so is refused.
TEST(FitSession, WeibullDataFitAWeibullShapeInsideTheScan) {
    TestProject t;
    ScratchFolder folder;
    // The seed is fixed, but the standard leaves the algorithm of weibull_distribution to the
    // library, so the sample can differ between platforms. The checks below therefore use bounds
    // instead of exact figures.
    std::mt19937 generator(20261216);
    std::weibull_distribution<double> weibull(2.5, 10.0);
    std::string text;
    for (int i = 0; i < 2000; ++i) text += std::to_string(weibull(generator)) + "\r\n";
    WriteBytes(folder / "weibull.txt", text);
    RawDataSession session(t.project);
    FitSession fit(t.project, session);
    ASSERT_TRUE(session.OpenFile(folder / "weibull.txt"));

    ASSERT_EQ(fit.Fit(), FitOutcome::Ranked);
    const FitResults& results = fit.Results();
    EXPECT_GT(results.weibullShape, 1.5);
    // The bound lies just under 8.04, the last shape of the scan, so a scan that ran to its end
    // would fail here.
    EXPECT_LT(results.weibullShape, 8.0);
    const int weibullPosition = PositionOf(results, kWeibull);
    EXPECT_TRUE(IsAcceptedTightness(results.tightness[static_cast<std::size_t>(weibullPosition)]));
}

TEST(FitSession, WithoutDataFitsAndChoosesNothing) {
    TestProject t;
    RawDataSession session(t.project);
    FitSession fit(t.project, session);
    // Missing data is reported through the outcome alone, without a message, unlike data that suit
    // no type.
    EXPECT_EQ(fit.Fit(), FitOutcome::NoData);
    EXPECT_FALSE(fit.ChooseType(0));
    EXPECT_FALSE(fit.HasResults());
    EXPECT_TRUE(t.Messages().empty());
}

TEST(FitSession, ChecksTheEpsilonOnlyAfterAnEdit) {
    struct Case {
        std::string text;
        std::string mainWindowEpsilon;
        FieldCheck check;
        std::string message;  // empty: no message
        std::string fieldText;
        double epsilon;
    };
    // The main window's epsilon is the lower limit and 1 the upper, and both are themselves
    // accepted. A refusal always puts the fallback text 1E-5 back. The value in force stays 1E-7
    // when the text is no number or isn't positive, but becomes 1E-5 when it is out of range.
    const Case cases[] = {
        {"1E-6", "1E-8", FieldCheck::Accepted, "", "1E-6", 1e-6},
        {"1", "1E-8", FieldCheck::Accepted, "", "1", 1.0},
        {"1E-8", "1E-8", FieldCheck::Accepted, "", "1E-8", 1e-8},
        {"abc", "1E-8", FieldCheck::Refused, "Invalid number input !  Eps : abc", "1E-5", 1e-7},
        {"0", "1E-8", FieldCheck::Refused, "Minimal probability Min_f(x) is not > 0 !", "1E-5",
         1e-7},
        {"-1E-3", "1E-8", FieldCheck::Refused, "Minimal probability Min_f(x) is not > 0 !", "1E-5",
         1e-7},
        {"1E-9", "1E-8", FieldCheck::Refused,
         "Program allowes:\r\n\r\n\tEps for Min f(x) in range: ( 1E-8 , 1 ) !", "1E-5", 1e-5},
        {"1.5", "1E-8", FieldCheck::Refused,
         "Program allowes:\r\n\r\n\tEps for Min f(x) in range: ( 1E-8 , 1 ) !", "1E-5", 1e-5},
    };
    for (const Case& c : cases) {
        TestProject t;
        t.project.inputs.epsilonText = c.mainWindowEpsilon;
        RawDataSession session(t.project);
        FitSession fit(t.project, session);
        ASSERT_TRUE(session.OpenFile(kFixtures / "three_values.txt"));
        // The first text becomes the fallback and the second the current value. They must differ,
        // and the fallback must be remembered between them, or the cases couldn't tell a restored
        // value from a kept one.
        fit.TakeOverEpsilonText("1E-5");
        fit.RememberEpsilonFallback();
        fit.TakeOverEpsilonText("1E-7");

        // Without an edit even a text such as abc passes unexamined. A message given here would
        // show up in the counts below.
        EXPECT_EQ(fit.CheckEpsilon(c.text), FieldCheck::NotEdited) << c.text;
        // The edit mark belongs to the session, and the fit reads it from there.
        session.NoteFieldEdited();
        EXPECT_EQ(fit.CheckEpsilon(c.text), c.check) << c.text;
        EXPECT_EQ(fit.EpsilonText(), c.fieldText) << c.text;
        EXPECT_EQ(fit.Epsilon(), c.epsilon) << c.text;
        if (c.message.empty()) {
            EXPECT_TRUE(t.Messages().empty()) << c.text;
            // The data's histogram is built again.
            EXPECT_FALSE(session.FieldsEdited()) << c.text;
            EXPECT_TRUE(session.HistogramShown()) << c.text;
        } else {
            // Stops the case before the first message is read if there is none.
            ASSERT_EQ(t.Messages().size(), 1u) << c.text;
            EXPECT_EQ(t.Messages()[0].text, c.message);
            EXPECT_EQ(t.Messages()[0].type, DialogType::Error);
        }
    }
}

}  // namespace
}  // namespace ferrolyt
