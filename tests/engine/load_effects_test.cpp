// The load-effect steps: the stress range from the load, ΔS^m, Nn for n years and
// Sn = C·ΔS^m·Nn, with their refusals, their index errors and their arithmetic faults.
//
// The fixtures use binary fractions only, so every step computes them exactly. Expected values
// come from tests/reference/load_effects.py, which recomputes the steps in rational arithmetic
// with ties rounded to even; the small ones are also worked out in the comments.
#include <gtest/gtest.h>

#include <cfenv>
#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "engine/loads/LoadEffects.h"
#include "model/HistogramOperations.h"
#include "model/Project.h"
#include "testing/Histograms.h"
#include "testing/ScriptedUserPort.h"
#include "testing/Tolerance.h"

namespace ferrolyt {
namespace {

using testing::MakeHistogram;
using testing::MeaningfulOf;

using testing::ScriptedUserPort;

// A histogram in the engine convention: values min, min + dx, ...; Max defaults to the last value.

class LoadEffectsTest : public ::testing::Test {
  protected:
    void SetUp() override {
        std::feclearexcept(FE_ALL_EXCEPT);
        for (int mark = 0; mark < static_cast<int>(kCacheMarkCount); ++mark) {
            project.SetCacheMark(static_cast<CacheMark>(mark), true);
        }
        project.EnableControls(false);  // as during a run
    }
    void TearDown() override { std::feclearexcept(FE_ALL_EXCEPT); }

    Histogram& Slot(int slot) { return project.histograms.InputHist[slot]; }

    // Tension on a 10 mm × 50 mm section: k = 1000/(10·50) = 2 MPa per kN.
    StressPowerRequest TensionRequest(const std::string& m) {
        StressPowerRequest request;
        request.mText = m;
        request.loadType = kTension;
        request.width = 10;
        request.height = 50;
        request.span = 400;
        return request;
    }

    CycleCountRequest YearRequest(const std::string& year) {
        CycleCountRequest request;
        request.yearText = year;
        return request;
    }

    std::vector<std::string> Texts() const {
        std::vector<std::string> texts;
        for (const DialogMessage& message : port.Messages()) texts.push_back(message.text);
        return texts;
    }

    ScriptedUserPort port;
    Project project{port};
    LoadEffectMarkers markers;
};

TEST(StressFactor, ConvertsEachLoadTypeIntoFlangeStress) {
    // w = 10 mm, h = 100 mm, s = 400 mm.
    struct Row {
        int loadType;
        double factor;
    };
    const Row rows[] = {
        {kTension, 1000.0 / 1000.0},                         // 1000/(w·h)
        {kPureBending, 6e6 / 1e5},                           // 6·10^6/(w·h²)
        {kThreePointBending, 3.0 * 400 * 1000 / (2 * 1e5)},  // 3·s·1000/(2·w·h²)
        {kFourPointBending, 2.0 * 400 * 1000 / 1e5},         // 2·s·1000/(w·h²)
    };
    for (const Row& row : rows) {
        EXPECT_DOUBLE_EQ(StressFactor(row.loadType, 10, 100, 400), row.factor)
            << "load type " << row.loadType;
    }
}

// ---------------------------------------------------------------- stress range and ΔS^m

TEST_F(LoadEffectsTest, StressRangeIsTheLoadScaledBetweenItsEdgesAndPowerOneKeepsIt) {
    Slot(kZatSlot) = MakeHistogram(1, 1, {0.25, 0.5, 0.25});  // edges 0.5 .. 3.5 kN

    const LoadEffectOutcome outcome =
        FormStressRangeAndPower(project, markers, TensionRequest("1"));

    EXPECT_EQ(outcome, (LoadEffectOutcome{true, LoadEffectFocus::None}));
    EXPECT_TRUE(port.Messages().empty());
    // k = 2 times the load's edges, read from now on as interval values.
    const Histogram& stress = Slot(kDeltaSigmaSlot);
    EXPECT_EQ(stress.N, 3);
    EXPECT_EQ(stress.Min, 1.0);
    EXPECT_EQ(stress.Max, 7.0);
    EXPECT_EQ(stress.dx, 2.0);
    EXPECT_EQ(MeaningfulOf(stress), (std::vector<double>{0.25, 0.5, 0.25}));
    EXPECT_EQ(project.histograms.WorkHist.Total, 4.0L);  // 1/0.25
    // m = 1: the stress histogram itself, Min and Max moved out to its edges 0 and 8.
    const Histogram& power = project.histograms.DeltaSmHist;
    EXPECT_EQ(power.N, 3);
    EXPECT_EQ(power.Min, 0.0);
    EXPECT_EQ(power.Max, 8.0);
    EXPECT_EQ(power.dx, 2.0);
    EXPECT_EQ(power.Range, 8.0);
    EXPECT_EQ(MeaningfulOf(power), (std::vector<double>{0.25, 0.5, 0.25}));
    EXPECT_EQ(project.histograms.HistCaption, "DeltaS^m ( m= 1.00000E+00 )");
    EXPECT_EQ(project.ProcName, "Procedure Vypocet DeltaS^m");

    EXPECT_TRUE(markers.deltaSmFormed);
    EXPECT_TRUE(project.IsValid(CacheMark::DeltaSigma));
    EXPECT_FALSE(project.IsValid(CacheMark::Sn));
    // The derived results were thrown away first; the input histograms stay.
    EXPECT_FALSE(project.IsValid(CacheMark::ResistanceAd));
    EXPECT_FALSE(project.IsValid(CacheMark::Nn));
    EXPECT_TRUE(project.IsValid(CacheMark::Zat));
    EXPECT_FALSE(project.StopFlag);
}

TEST_F(LoadEffectsTest, RefinementRunKeepsTheDerivedResults) {
    Slot(kZatSlot) = MakeHistogram(1, 1, {0.25, 0.5, 0.25});
    StressPowerRequest request = TensionRequest("3");
    request.refinementRun = true;
    ASSERT_TRUE(FormStressRangeAndPower(project, markers, request).formed);
    EXPECT_TRUE(project.IsValid(CacheMark::ResistanceAd));
    EXPECT_TRUE(project.IsValid(CacheMark::ResistanceAac));
}

TEST_F(LoadEffectsTest, PowerPlacesEachStressIntervalByItsLowerEdge) {
    // Stress values 1.5 .. 4.5, edges 1 .. 5; m = 2 gives the bounds 1 .. 25, a range of 24
    // (8..256), so the grid keeps the 4 intervals: dx = 8, values 5, 13, 21, 29. The lower edges
    // 1, 2, 3, 4 square to offsets -0.5, -0.125, 0.5, 1.375 from interval 1: both ties round to
    // even, so 1, 4 and 9 go to interval 1 and 16 to interval 2.
    Slot(kDeltaSigmaSlot) = MakeHistogram(1.5, 1, {0.125, 0.25, 0.375, 0.25});
    ASSERT_TRUE(VypocetDs(project, markers, 2.0L));

    const Histogram& power = project.histograms.DeltaSmHist;
    EXPECT_EQ(MeaningfulOf(power), (std::vector<double>{0.75, 0.25}));
    EXPECT_EQ(power.Min, 5.0);
    EXPECT_EQ(power.Max, 13.0);
    EXPECT_EQ(power.dx, 8.0);
    EXPECT_EQ(project.histograms.HistCaption, "DeltaS^m ( m= 2.00000E+00 )");
    EXPECT_TRUE(port.Messages().empty());
}

TEST_F(LoadEffectsTest, EvenPowerOfAStressAcrossZeroStartsAtZero) {
    // Edges -1.5 .. 2.5: the squares would bound 2.25 .. 6.25, but the stress passes through 0.
    Slot(kDeltaSigmaSlot) = MakeHistogram(-1, 1, {0.25, 0.25, 0.25, 0.25});
    ASSERT_TRUE(VypocetDs(project, markers, 2.0L));
    const Histogram& power = project.histograms.DeltaSmHist;
    EXPECT_EQ(power.LowerEdge(), 0.0);
    // Range 6.25 is below 8 intervals: N = round(4·2) = 8. (-1.5)² and 1.5² land in interval 3,
    // (-0.5)² and 0.5² in interval 1; the empty tail is trimmed, the empty interval 2 kept.
    EXPECT_DOUBLE_EQ(power.dx, 6.25 / 7);
    EXPECT_EQ(MeaningfulOf(power), (std::vector<double>{0.5, 0.0, 0.5}));
}

TEST_F(LoadEffectsTest, PowerGridCountFollowsTheRangeOfThePowers) {
    struct Row {
        const char* name;
        double stressMin;
        double stressDx;
        int stressN;
        long double m;
        double dx;  // Range/(N - 1) of the grid before trimming
    };
    const Row rows[] = {
        // edges 1 .. 5, m = 2: range 24 lies in 8..256, N stays 4
        {"range within 8..256", 1.5, 1, 4, 2.0L, 24.0 / 3},
        // edges 1 .. 3, m = 2: range 8 is still within, N stays 2
        {"range exactly 8", 1.5, 1, 2, 2.0L, 8.0 / 1},
        // edges 1 .. 2, m = 3: range 7 is below 8, N = round(4·3) = 12
        {"range below 8", 1.125, 0.25, 4, 3.0L, 7.0 / 11},
        // edges 1 .. 17, m = 3: range 4912 is above 256, round(128·3) = 384 is cut to 256
        {"count capped at 256", 1.0625, 0.125, 128, 3.0L, 4912.0 / 255},
        // edges 1 .. 2049, m = 3: a range beyond 2^31 - 1 gets 256 intervals outright
        {"range beyond 32 bits", 129, 256, 8, 3.0L, (2049.0 * 2049.0 * 2049.0 - 1) / 255},
    };
    for (const Row& row : rows) {
        Slot(kDeltaSigmaSlot) = MakeHistogram(row.stressMin, row.stressDx,
                                              std::vector<double>(row.stressN, 1.0 / row.stressN));
        EXPECT_TRUE(VypocetDs(project, markers, row.m)) << row.name;
        EXPECT_DOUBLE_EQ(project.histograms.DeltaSmHist.dx, row.dx) << row.name;
    }
    EXPECT_TRUE(port.Messages().empty());
}

TEST_F(LoadEffectsTest, PowerOfEveryEverydayStressFitsItsGrid) {
    // Stress ranges like those of the default three-point bending (k = 6 on a load around 6 kN),
    // cut at various widths. The lowest edge sits exactly half an interval below the grid's first
    // value; its tie must go to interval 1 whatever the last bits of the bound are.
    int cases = 0;
    for (int n : {16, 32, 64}) {
        for (double c = 2.0; c <= 6.0; c += 0.05) {
            for (long double m : {3.0L, 3.5L}) {
                const double lower = 6 * (6 - c * 0.6);
                const double dx = 6 * (2 * c * 0.6) / n;
                Slot(kDeltaSigmaSlot) =
                    MakeHistogram(lower + dx / 2, dx, std::vector<double>(n, 1.0 / n));
                EXPECT_TRUE(VypocetDs(project, markers, m)) << "N " << n << " c " << c;
                ++cases;
            }
        }
    }
    EXPECT_GT(cases, 400);
    EXPECT_TRUE(port.Messages().empty());
}

TEST_F(LoadEffectsTest, PowerOutsideItsGridIsRefusedWithBothMessages) {
    // A stress of one value (dx = 0): the bounds become 0 .. 2 (not 2^1.5), N = round(8·1.5) = 12,
    // and 2^1.5 = 2.83 lands at interval 16.
    Histogram single = MakeHistogram(2, 0, std::vector<double>(8, 0.125));
    for (bool czech : {true, false}) {
        project.language.czech = czech;
        project.StopFlag = false;
        Slot(kDeltaSigmaSlot) = single;
        EXPECT_FALSE(VypocetDs(project, markers, 1.5L));
    }
    ASSERT_EQ(port.Messages().size(), 2u);
    EXPECT_EQ(port.Messages()[0].title, "C h y b a");
    EXPECT_EQ(port.Messages()[0].type, DialogType::Error);
    EXPECT_EQ(port.Messages()[0].text,
              "Index pole není v rozsahu 1 .. 12 ( i = 16 ! )\r\n\r\n\t"
              "Výpočet (DeltaSigma^m) s využitím procedury VypocetDs  nelze provést!");
    EXPECT_EQ(port.Messages()[1].text,
              "Field index is not in range 1 .. 12 ( i = 16 ! )\r\n\r\n\t"
              "Calculation (DeltaSigma^m) using VypocetDs procedure is not possible to proceed!");
    EXPECT_TRUE(project.StopFlag);
    EXPECT_FALSE(markers.deltaSmFormed);
    EXPECT_TRUE(project.Display().controlsEnabled);  // the stop routine ran
}

TEST_F(LoadEffectsTest, StressStepRefusalsNameTheirInputAndStop) {
    Slot(kZatSlot) = MakeHistogram(1, 1, {0.25, 0.5, 0.25});
    const Histogram stressBefore = Slot(kDeltaSigmaSlot);
    project.language.czech = false;
    project.language.loadLabelCaption = "Load (Tension) n [ kN ]";

    project.inputs.exponentText = "3,5";  // a comma: not a number
    EXPECT_EQ(FormStressRangeAndPower(project, markers),
              (LoadEffectOutcome{false, LoadEffectFocus::MocM}));
    EXPECT_TRUE(project.StopFlag);

    project.StopFlag = false;
    project.inputs.exponentText = "3.5";
    project.inputs.Quantity(kZatSlot).source = -1;  // the combo shows no source
    EXPECT_EQ(FormStressRangeAndPower(project, markers),
              (LoadEffectOutcome{false, LoadEffectFocus::ZatSource}));
    EXPECT_TRUE(project.StopFlag);

    EXPECT_EQ(Texts(), (std::vector<std::string>{
                           "Number entry is not correct (m=3,5)",
                           "Histogram \"Load (Tension) n [ kN ]\" was not specified!"}));
    // Refused before anything was touched.
    EXPECT_EQ(Slot(kDeltaSigmaSlot), stressBefore);
    EXPECT_TRUE(project.IsValid(CacheMark::ResistanceAd));
    EXPECT_FALSE(markers.deltaSmFormed);
}

// ---------------------------------------------------------------- Nn

TEST_F(LoadEffectsTest, CyclesForZeroToThreeYears) {
    // Annual values 1, 2 with 1/4, 3/4 (edges 0.5 .. 2.5). Year 2 sums lower edges onto a grid
    // where every sum is a tie and goes to the even offset, leaving the middle interval empty.
    struct Row {
        int year;
        double min;
        double max;
        double dx;
        std::vector<double> p;
        long double total;  // reciprocal sum
    };
    const std::vector<Row> rows = {
        {0, 0.5, 2.5, 1, {0.25, 0.75}, 16.0L / 3},
        {1, 0.5, 2.5, 1, {0.25, 0.75}, 16.0L / 3},
        {2, 0.5, 2.5, 1, {0.0625, 0.0, 0.9375}, 256.0L / 15},
        {3, 1.0, 4.0, 1, {1.0 / 64, 3.0 / 64, 15.0 / 64, 45.0 / 64}, 4096.0L / 45},
    };
    Slot(kPocKmitSlot) = MakeHistogram(1, 1, {0.25, 0.75});
    for (const Row& row : rows) {
        project.SetCacheMark(CacheMark::Sn, true);
        const LoadEffectOutcome outcome =
            VypocetNroku(project, markers, YearRequest(std::to_string(row.year)));
        EXPECT_TRUE(outcome.formed) << "year " << row.year;
        const Histogram& nn = project.histograms.NnHist;
        EXPECT_EQ(MeaningfulOf(nn), row.p) << "year " << row.year;
        EXPECT_EQ(nn.Min, row.min) << "year " << row.year;
        EXPECT_EQ(nn.Max, row.max) << "year " << row.year;
        EXPECT_EQ(nn.dx, row.dx) << "year " << row.year;
        EXPECT_TRUE(testing::AlmostEqual(nn.Total, row.total, 1e-17L))
            << "year " << row.year << ": " << static_cast<double>(nn.Total);
        EXPECT_EQ(project.histograms.HistCaption,
                  "Počet rozkmitů Nn pro n=" + std::to_string(row.year));
        EXPECT_TRUE(markers.nnFormed);
        EXPECT_TRUE(project.IsValid(CacheMark::Nn));
        EXPECT_FALSE(project.IsValid(CacheMark::Sn)) << "year " << row.year;
    }
    EXPECT_EQ(project.ProcName, "Celkový počet rozkmitů Nn za n roků (procedure VypocetNroku)");
    EXPECT_TRUE(port.Messages().empty());
}

// The sum of n years goes on from the years formed before; it must not move a bit against a sum
// formed from year 1, whichever years come in whichever order and when the annual histogram
// changes in between.
TEST_F(LoadEffectsTest, CyclesGoOnFromTheYearsBeforeWithTheSameBits) {
    std::vector<double> p;
    for (int i = 0; i < 40; ++i) p.push_back((1.0 + 0.3 * i * (39 - i)) / 3.7);
    const Histogram first = MakeHistogram(0.8e6, 0.013e6, p);
    p[7] *= 1.5;
    const Histogram second = MakeHistogram(0.8e6, 0.013e6, p);

    struct Ask {
        int year;
        const Histogram* annual;
    };
    const Ask asks[] = {{3, &first},   {4, &first},   {9, &first},  {2, &first},
                        {9, &first},   {12, &first},  {12, &first}, {13, &second},
                        {40, &second}, {41, &second}, {1, &second}, {5, &second}};
    for (const Ask& ask : asks) {
        Slot(kPocKmitSlot) = *ask.annual;
        ASSERT_TRUE(VypocetNroku(project, markers, YearRequest(std::to_string(ask.year))).formed);

        ScriptedUserPort freshPort;
        Project fresh(freshPort);
        fresh.histograms.InputHist[kPocKmitSlot] = *ask.annual;
        LoadEffectMarkers freshMarkers;
        ASSERT_TRUE(
            VypocetNroku(fresh, freshMarkers, YearRequest(std::to_string(ask.year))).formed);
        EXPECT_EQ(project.histograms.NnHist, fresh.histograms.NnHist) << "year " << ask.year;
    }
    EXPECT_TRUE(port.Messages().empty());
}

TEST_F(LoadEffectsTest, CyclesRefusals) {
    Slot(kPocKmitSlot) = MakeHistogram(1, 1, {0.25, 0.75});
    project.language.czech = false;

    // A year that is no integer, or a negative one, shares the message of a badly written number
    // and does not stop the run.
    for (const char* year : {"x", "-1", ""}) {
        EXPECT_EQ(VypocetNroku(project, markers, YearRequest(year)),
                  (LoadEffectOutcome{false, LoadEffectFocus::RokT}))
            << year;
    }
    EXPECT_FALSE(project.StopFlag);

    CycleCountRequest noSource = YearRequest("2");
    noSource.annualSourceSelected = false;
    EXPECT_EQ(VypocetNroku(project, markers, noSource),
              (LoadEffectOutcome{false, LoadEffectFocus::CelKmitSource}));
    EXPECT_TRUE(project.StopFlag);

    EXPECT_EQ(Texts(), (std::vector<std::string>{
                           "Number entry is not correct (m=x)",
                           "Number entry is not correct (m=-1)", "Number entry is not correct (m=)",
                           "Histogram \"Total number of oscillation of stress peaks per year\" "
                           "was not specified!"}));
    EXPECT_FALSE(markers.nnFormed);
}

TEST_F(LoadEffectsTest, CyclesWithoutStartYearOnlyClearTheHistogram) {
    Slot(kPocKmitSlot) = MakeHistogram(1, 1, {0.25, 0.75});
    project.histograms.NnHist = MakeHistogram(0, 1, {0.5, 0.5});
    CycleCountRequest request = YearRequest("2");
    request.startYearEmpty = true;

    EXPECT_FALSE(VypocetNroku(project, markers, request).formed);
    EXPECT_EQ(project.histograms.NnHist.p[1], 0.0);
    EXPECT_EQ(project.histograms.NnHist.p[2], 0.0);
    EXPECT_FALSE(markers.nnFormed);
    EXPECT_TRUE(port.Messages().empty());
    EXPECT_FALSE(project.StopFlag);
}

TEST_F(LoadEffectsTest, CycleSumOutsideItsGridStopsTheRun) {
    // Values 0, 1, 2, 3 but Max = 0: the edges -0.5 .. 0.5 give a grid of 5 intervals for two
    // years, and the sum of the lower edges 1.5 and 2.5 (t = 4) lands at interval 7.
    Histogram annual = MakeHistogram(0, 1, {0.25, 0.25, 0.25, 0.25});
    annual.Max = 0;
    Slot(kPocKmitSlot) = annual;
    for (bool czech : {true, false}) {
        project.language.czech = czech;
        EXPECT_FALSE(VypocetNroku(project, markers, YearRequest("2")).formed);
    }
    EXPECT_EQ(Texts(), (std::vector<std::string>{
                           "Index pole (7) není v rozsahu 1 .. 256 n=2 ! \r\n\r\n\t"
                           "Výpočet (procedure VýpocetNt) nelze provést! ",
                           "Field index (7) is not in range 1 .. 256 n=2 ! \r\n\r\n\t"
                           "Calculation using VypocetNt procedure is not possible to proceed!"}));
    EXPECT_TRUE(project.StopFlag);
    EXPECT_FALSE(markers.nnFormed);
}

// ---------------------------------------------------------------- Sn

class AccumulationTest : public LoadEffectsTest {
  protected:
    void SetUp() override {
        LoadEffectsTest::SetUp();
        // ΔS^m values 1, 2 (edges 0.5 .. 2.5); Nn values 10, 12 (edges 9 .. 13).
        project.histograms.DeltaSmHist = MakeHistogram(1, 1, {0.5, 0.5});
        project.histograms.NnHist = MakeHistogram(10, 2, {0.25, 0.75});
        markers.deltaSmFormed = true;
        markers.nnFormed = true;
        project.SetCacheMark(CacheMark::Sn, false);
    }

    AccumulationRequest Request(double c) {
        AccumulationRequest request;
        request.C = c;
        request.cText = "2.2E-13";
        request.mText = "3";
        request.year = 7;
        return request;
    }
};

TEST_F(AccumulationTest, ProductScaledByCAndTurnedRoundForANegativeC) {
    // Corners of the edges 4.5 .. 32.5: range 28, N = 28/(1·2) + 1 = 15, dx = 2, values from 5.5.
    // The products 10, 12, 20, 24 land in intervals 3, 4, 8, 10; trimming leaves 9.5 .. 23.5.
    struct Row {
        double c;
        double min;
        double max;
        double dx;
        std::vector<double> p;
    };
    const Row rows[] = {
        {2.0, 19, 47, 4, {0.125, 0.375, 0, 0, 0, 0.125, 0, 0.375}},
        {-0.5, -11.75, -4.75, 1, {0.375, 0, 0.125, 0, 0, 0, 0.375, 0.125}},
    };
    for (const Row& row : rows) {
        EXPECT_TRUE(VypocetDsNt(project, markers, Request(row.c))) << "C " << row.c;
        const Histogram& sn = project.histograms.SnHist;
        EXPECT_EQ(MeaningfulOf(sn), row.p) << "C " << row.c;
        EXPECT_EQ(sn.Min, row.min) << "C " << row.c;
        EXPECT_EQ(sn.Max, row.max) << "C " << row.c;
        EXPECT_EQ(sn.dx, row.dx) << "C " << row.c;
        EXPECT_EQ(sn.Total, 8.0L) << "C " << row.c;  // 1/0.125
        EXPECT_EQ(project.histograms.WorkHist, sn) << "C " << row.c;
    }
    EXPECT_EQ(project.histograms.HistCaption, "C*DeltaS^m*Nn  ( C=2.2E-13, m=3, n=7 )");
    EXPECT_EQ(project.ProcName,
              "Akumulace účinků zatížení Sn = C * ( DeltaS^m ) * Nn( procedure VypocetDsNt )");
    EXPECT_TRUE(markers.snFormed);
    EXPECT_TRUE(project.IsValid(CacheMark::Sn));
    EXPECT_TRUE(port.Messages().empty());
}

TEST_F(AccumulationTest, RefusesWithoutItsOperands) {
    project.language.czech = false;
    markers.deltaSmFormed = false;
    markers.nnFormed = false;
    EXPECT_FALSE(VypocetDsNt(project, markers, Request(2)));  // Nn is asked for first
    markers.nnFormed = true;
    EXPECT_FALSE(VypocetDsNt(project, markers, Request(2)));
    EXPECT_EQ(Texts(), (std::vector<std::string>{"Histogram Nn was not calculated!",
                                                 "Histogram DeltaS was not calculated!"}));
    EXPECT_EQ(port.Messages()[0].title, "E r r o r");
    EXPECT_FALSE(project.StopFlag);
    EXPECT_FALSE(markers.snFormed);
    EXPECT_FALSE(project.IsValid(CacheMark::Sn));
}

TEST_F(AccumulationTest, ProductOutsideItsGridStopsTheRun) {
    // ΔS^m values 1, 2, 3 with Max = 1 (edges 0.5 .. 1.5) and one Nn value 10 (edges 9 .. 11):
    // the grid from 4.5 to 16.5 has 7 intervals of 2, and 3·10 lands at interval 13.
    Histogram power = MakeHistogram(1, 1, {0.25, 0.5, 0.25});
    power.Max = 1;
    project.histograms.DeltaSmHist = power;
    project.histograms.NnHist = MakeHistogram(10, 2, {1.0});
    const Histogram snBefore = project.histograms.SnHist;
    for (bool czech : {true, false}) {
        project.language.czech = czech;
        EXPECT_FALSE(VypocetDsNt(project, markers, Request(2)));
    }
    EXPECT_EQ(Texts(),
              (std::vector<std::string>{
                  "Index pole (8) není v rozsahu 1 .. 7 ! Výpočet (procedure VypocetDsNt) nelze "
                  "provést!",
                  "Field index (8) is not in range 1 .. 7! Calculation using VypocetDsNt "
                  "procedure is not possible to proceed!"}));
    EXPECT_TRUE(project.StopFlag);
    EXPECT_FALSE(markers.snFormed);
    EXPECT_EQ(project.histograms.SnHist, snBefore);
}

// ---------------------------------------------------------------- arithmetic faults

TEST_F(LoadEffectsTest, ArithmeticFaultIsReportedOnceWithTheStepName) {
    struct Case {
        const char* name;
        std::function<void()> run;
        std::string text;                 // English
        bool LoadEffectMarkers::*formed;  // the marker the step did not set
    };
    const Case cases[] = {
        {"section of zero width",
         [this] {
             Slot(kZatSlot) = MakeHistogram(1, 1, {0.25, 0.5, 0.25});
             StressPowerRequest request = TensionRequest("3");
             request.width = 0;
             FormStressRangeAndPower(project, markers, request);
         },
         "D i v i s i o n  by zero !\r\n\r\nProcedure Vypocet DeltaS^m",
         &LoadEffectMarkers::deltaSmFormed},
        {"power grid of one interval",
         [this] {
             // Edges 0.5 .. 1.5, m = 0.1: a range of 0.11, N = round(1·0.1) = 0.
             Slot(kDeltaSigmaSlot) = MakeHistogram(1, 1, {1.0});
             VypocetDs(project, markers, 0.1L);
         },
         "D i v i s i o n  by zero !\r\n\r\nProcedure Vypocet DeltaS^m",
         &LoadEffectMarkers::deltaSmFormed},
        {"annual histogram without probability",
         [this] {
             Slot(kPocKmitSlot) = MakeHistogram(1, 1, {0.0, 0.0});
             VypocetNroku(project, markers, YearRequest("1"));
         },
         "D i v i s i o n  by zero !\r\n\r\nTotal number of oscillation of stress peaks Nn per "
         "n years (procedure VypocetNroku)",
         &LoadEffectMarkers::nnFormed},
        {"C beyond the double range",
         [this] {
             project.histograms.DeltaSmHist = MakeHistogram(1, 1, {0.5, 0.5});
             project.histograms.NnHist = MakeHistogram(10, 2, {0.25, 0.75});
             markers.deltaSmFormed = markers.nnFormed = true;
             AccumulationRequest request;
             request.C = 1e308;
             VypocetDsNt(project, markers, request);
         },
         "Real number  o v e r f l o w !\r\n\r\nCumulated effect of Loads Sn = C * ( DeltaS^m ) "
         "* Nn( procedure VypocetDsNt )",
         &LoadEffectMarkers::snFormed},
    };
    project.language.czech = false;
    for (const Case& c : cases) {
        project.StopFlag = false;
        markers = {};
        const std::size_t before = port.Messages().size();
        c.run();
        ASSERT_EQ(port.Messages().size(), before + 1) << c.name;
        const DialogMessage& message = port.Messages().back();
        EXPECT_EQ(message.text, c.text) << c.name;
        EXPECT_EQ(message.title, "E r r o r") << c.name;
        EXPECT_TRUE(project.StopFlag) << c.name;
        EXPECT_FALSE(markers.*c.formed) << c.name;
        EXPECT_EQ(std::fetestexcept(FE_DIVBYZERO | FE_OVERFLOW | FE_INVALID), 0) << c.name;
    }
}

// ---------------------------------------------------------------- from the main window's inputs

TEST_F(LoadEffectsTest, StepsReadTheMainWindowInputs) {
    Inputs& inputs = project.inputs;
    inputs.loadType = kTension;
    inputs.width = 10;
    inputs.height = 50;
    inputs.exponentText = "1";
    inputs.yearSelectorText = "1";
    inputs.materialConstant = 2;
    inputs.materialConstantText = "2.0";
    Slot(kZatSlot) = MakeHistogram(1, 1, {0.25, 0.5, 0.25});
    Slot(kPocKmitSlot) = MakeHistogram(10, 2, {0.25, 0.75});

    EXPECT_TRUE(FormStressRangeAndPower(project, markers).formed);
    EXPECT_TRUE(VypocetNroku(project, markers).formed);
    EXPECT_TRUE(VypocetDsNt(project, markers, 1));

    // ΔS^1 is the stress 2·load on edges 0 .. 8 (Min 0, dx 2); Nn of one year keeps the annual
    // edges 9 .. 13 in Min and Max.
    EXPECT_EQ(project.histograms.DeltaSmHist.Min, 0.0);
    EXPECT_EQ(project.histograms.NnHist.Min, 9.0);
    EXPECT_EQ(project.histograms.NnHist.Max, 13.0);
    EXPECT_EQ(project.histograms.HistCaption, "C*DeltaS^m*Nn  ( C=2.0, m=1, n=1 )");
    EXPECT_TRUE(markers.snFormed);
    EXPECT_TRUE(project.IsValid(CacheMark::Sn));
    EXPECT_TRUE(port.Messages().empty());
}

}  // namespace
}  // namespace ferrolyt
