// The resistance histograms R(ad) and R(aac): the yield factor and the critical crack size, the
// grids from the corners, the histogram loops with their progress display and interrupt, their
// messages and faults, and the same bits from one thread and from several.
//
// Most fixtures integrate the constant 1, so a resistance is simply a2 − a1, and use binary
// fractions so that every value and index below can be checked by hand (worked in the comments).
// The one end-to-end value of the real integral comes from tests/reference/resistance_integrals.py.
#include <gtest/gtest.h>

#include <atomic>
#include <bit>
#include <cfenv>
#include <chrono>
#include <cmath>
#include <cstdint>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

#include "engine/resistance/NumericalIntegration.h"
#include "engine/resistance/ResistanceHistograms.h"
#include "model/Inputs.h"
#include "model/Project.h"
#include "tessalib/tessalib.hpp"
#include "testing/Histograms.h"
#include "testing/ScriptedUserPort.h"

namespace ferrolyt {
namespace {

using testing::MakeHistogram;
using testing::MeaningfulOf;

using testing::ScriptedUserPort;

// ∫ 1 da: the resistance is the length of the growth. `hook` may change the value or raise
// faults for chosen limits.
CrackGrowthIntegralFactory UnitIntegral(
    std::function<void(double, double, CrackGrowthIntegralResult&)> hook = {}) {
    return [hook]() -> CrackGrowthIntegral {
        return [hook](double a1, double a2) {
            CrackGrowthIntegralResult result;
            result.value = a2 - a1;
            if (hook) hook(a1, a2, result);
            return result;
        };
    };
}

struct RecordingProgress : ResistanceProgress {
    void ProgressTableChanged(const ResistanceProgressTable& table) override {
        tables.push_back(table);
    }
    std::vector<ResistanceProgressTable> tables;
};

constexpr std::int64_t kStartOfDay = 45296000;  // 12:34:56
constexpr std::int64_t kTicksPerInterval = 1500;

// a0 lower edges 0.75, 1.25 (edges 0.75 .. 1.75); ad lower edges 2.751953125, 3.248046875 (edges
// 2.751953125 .. 3.744140625). R(ad) = ad − a0 at the corners spans 1.001953125 .. 2.994140625,
// exactly 255/128, so the grid width is 1/128.
class ResistanceTest : public ::testing::Test {
  protected:
    void SetUp() override {
        auto& inputs = project.histograms.InputHist;
        inputs[kPoNaTrSlot] = MakeHistogram(1.0, 0.5, {0.5, 0.5});
        inputs[kNejRozSlot] = MakeHistogram(3.0, 0.49609375, {0.25, 0.75});
        inputs[kMezKluSlot] = MakeHistogram(200.0, 20.0, {0.5, 0.5});
        inputs[kZatSlot] = MakeHistogram(1.0, 0.5, {0.5, 0.5});
        for (CacheMark mark :
             {CacheMark::MezKlu, CacheMark::Zat, CacheMark::PoNaTr, CacheMark::NejRoz}) {
            project.SetCacheMark(mark, true);
        }
    }

    ResistanceRequest Request(CrackGrowthIntegralFactory integral, int threads = 1) {
        ResistanceRequest request;
        request.mText = "3";
        request.wText = "10";
        request.section = {kTension, 10.0, 100.0, 400.0};
        request.loadTypeText = "Tah";
        request.methodHeading = "Metoda integrace";
        request.methodName = "Gaussova pětibodová kvadratura";
        request.integral = std::move(integral);
        request.threads = threads;
        request.progress = &progress;
        request.clock.ticks = [this] { return kTicksPerInterval * tickCalls++; };
        request.clock.timeOfDay = [] { return kStartOfDay; };
        return request;
    }

    std::vector<std::string> MessageTexts() const {
        std::vector<std::string> texts;
        for (const DialogMessage& message : port.Messages()) texts.push_back(message.text);
        return texts;
    }

    ScriptedUserPort port;
    Project project{port};
    RecordingProgress progress;
    std::int64_t tickCalls = 0;
    std::string labelAd = "Odolnost Rad";
    std::string labelAac = "Odolnost Raac";
};

TEST(YieldFactorAndCriticalSize, FollowTheLoadType) {
    const ResistanceSection tension{kTension, 10.0, 100.0, 400.0};
    const ResistanceSection pure{kPureBending, 10.0, 100.0, 400.0};
    const ResistanceSection three{kThreePointBending, 10.0, 100.0, 400.0};
    const ResistanceSection four{kFourPointBending, 10.0, 100.0, 400.0};
    EXPECT_DOUBLE_EQ(YieldFactor(tension, 200), 1.0 / 2000);
    EXPECT_DOUBLE_EQ(YieldFactor(pure, 200), 6.0 / 2000);
    EXPECT_DOUBLE_EQ(YieldFactor(three, 200), 1200.0 / 4000000);
    EXPECT_DOUBLE_EQ(YieldFactor(four, 200), 800.0 / 2000000);

    struct Case {
        const char* name;
        ResistanceSection section;
        double q, a0, load, aac;
    };
    const Case cases[] = {
        {"tension: h − 1000·load·q", tension, 0.001, 0.5, 80.0, 20.0},
        {"bending: h − 1000·√(load·q)", pure, 0.0016, 0.5, 4.0, 20.0},
        {"just below 0.3·h stays", tension, 0.001, 0.5, 71.0, 29.0},
        {"above 0.3·h is capped", pure, 0.0004, 0.5, 4.0, 30.0},
        {"no load: a0", tension, 0.001, 0.5, 0.0, 0.5},
        {"negative load: a0", pure, 0.001, 0.5, -1.0, 0.5},
        {"aac below a0: a0", tension, 0.001, 0.5, 99.8, 0.5},
        {"the cap applies last, even below a0", tension, 0.001, 40.0, 0.0, 30.0},
    };
    for (const Case& c : cases) {
        EXPECT_DOUBLE_EQ(CriticalCrackSize(c.section, c.q, c.a0, c.load), c.aac) << c.name;
    }
}

TEST_F(ResistanceTest, ResistanceAdHistogramByHand) {
    const ResistanceRequest request = Request(UnitIntegral());
    const auto grid = ZjistiMezeRad(project, request, labelAd);
    ASSERT_TRUE(grid.has_value());
    EXPECT_EQ(*grid, (ResistanceGrid{256, 1.001953125, 2.994140625, 1.0 / 128}));

    // (R − Min)·128 for the four pairs (a0, ad) of lower edges:
    //   (0.75, 2.751953125): 128 → 129     (0.75, 3.248046875): 191.5 → 192 → 193
    //   (1.25, 2.751953125):  64 → 65      (1.25, 3.248046875): 127.5 → 128 → 129
    // with the probabilities 0.125, 0.375, 0.125, 0.375 (ties go to the even offset).
    ASSERT_TRUE(ResVypRad(project, request, *grid, labelAd));
    const Histogram& r = project.histograms.ResistHist[kResistanceAdSlot];
    // Min one width in from the corner minimum, then 64 leading zeros trimmed.
    EXPECT_EQ(r.N, 129);
    EXPECT_EQ(r.dx, 1.0 / 128);
    EXPECT_EQ(r.Min, 1.001953125 + 1.0 / 128 + 64.0 / 128);
    EXPECT_EQ(r.Max, r.Min + 1.0);
    std::vector<double> expected(129, 0.0);
    expected[0] = 0.125;
    expected[64] = 0.5;
    expected[128] = 0.375;
    EXPECT_EQ(MeaningfulOf(r), expected);
    EXPECT_EQ(r.Total, 8.0L + 2.0L + 1.0L / 0.375L);
    EXPECT_TRUE(port.Messages().empty());
}

TEST_F(ResistanceTest, AdBelowA0GivesNegativeResistances) {
    // ad edges 0.25 .. 0.75 against a0 edges 0.75 .. 1.75: every resistance is ≤ 0.
    project.histograms.InputHist[kNejRozSlot] = MakeHistogram(0.5, 0.0, {1.0});
    project.histograms.InputHist[kNejRozSlot].dx = 0.5;
    ASSERT_TRUE(FormResistanceAd(project, Request(UnitIntegral()), labelAd).formed);
    const Histogram& r = project.histograms.ResistHist[kResistanceAdSlot];
    // Corners −1.5 .. 0 (width 1.5/255); the lower edges give −0.5 and −1.0 at offsets 170 and 85.
    EXPECT_EQ(r.N, 86);
    // (Trimming adds the width once per dropped interval, so Min is near, not at, the product.)
    EXPECT_NEAR(r.Min, -1.5 + 86 * (1.5 / 255), 1e-14);
    EXPECT_EQ(r.p[1], 0.5);
    EXPECT_EQ(r.p[86], 0.5);
}

// Tension with w = 10 and loads near 1 against Fy near 200 give aac ≈ 99.5, far above 0.3·h:
// R(aac) = 30 − a0 whatever Fy and the load. a0's edges 0.7509765625 .. 1.7470703125 span 255/256.
TEST_F(ResistanceTest, ResistanceAacIsCappedAtThirtyPercentOfTheHeight) {
    project.histograms.InputHist[kPoNaTrSlot] = MakeHistogram(1.0, 0.498046875, {0.25, 0.75});
    const ResistanceOutcome outcome = FormResistanceAac(project, Request(UnitIntegral()), labelAac);
    EXPECT_EQ(outcome, (ResistanceOutcome{true, ResistanceFocus::None}));
    EXPECT_TRUE(project.IsValid(CacheMark::ResistanceAac));

    // Grid 28.2529296875 + k/256. a0 = 0.7509765625 gives offset 255 (k = 256), a0 = 1.2490234375
    // offset 127.5 → 128 (k = 129); trimming drops 128 leading zeros.
    const Histogram& r = project.histograms.ResistHist[kResistanceAacSlot];
    EXPECT_EQ(r.N, 128);
    EXPECT_EQ(r.Min, 28.2529296875 + 1.0 / 256 + 128.0 / 256);
    EXPECT_EQ(r.p[1], 0.75);
    EXPECT_EQ(r.p[128], 0.25);
    EXPECT_EQ(r.Total, 1.0L / 0.75L + 4.0L);
}

TEST_F(ResistanceTest, ProgressGaugeAndTimeEstimates) {
    project.histograms.InputHist[kPoNaTrSlot] = MakeHistogram(1.0, 0.25, {0.25, 0.25, 0.25, 0.25});
    ASSERT_TRUE(FormResistanceAd(project, Request(UnitIntegral()), labelAd).formed);

    // One pause for the person and one gauge step per a0 interval, then the gauge is reset.
    EXPECT_EQ(port.ProcessEventsCalls(), 4);
    using Report = ScriptedUserPort::ProgressReport;
    EXPECT_EQ(port.Progress(),
              (std::vector<Report>{{0, 4}, {1, 4}, {2, 4}, {3, 4}, {4, 4}, {0, 4}}));

    // Every interval took 1.5 s: total 6 s throughout, remaining down to the text of 0.
    const std::string start = tessalib::DobaTime(kStartOfDay);
    const std::string total = tessalib::DobaTime(6000);
    ASSERT_EQ(progress.tables.size(), 5u);
    EXPECT_EQ(progress.tables[0],
              (ResistanceProgressTable{"Start : R(ad)", start, "? START ?", "? START ?"}));
    EXPECT_EQ(progress.tables[1].remainingTime, tessalib::DobaTime(4500));
    EXPECT_EQ(progress.tables[4],
              (ResistanceProgressTable{"Start : R(ad)", start, total, tessalib::DobaTime(0)}));
    EXPECT_EQ(labelAd, "Odolnost Rad  ( " + total + " )");
    EXPECT_FALSE(project.Display().progressTableVisible);
    EXPECT_FALSE(project.Display().progressGaugeVisible);

    ASSERT_TRUE(FormResistanceAac(project, Request(UnitIntegral()), labelAac).formed);
    EXPECT_EQ(progress.tables.back().step, "Start : R(aac)");
    EXPECT_EQ(labelAac, "Odolnost Raac ( " + tessalib::DobaTime(6000) + " )");
}

TEST_F(ResistanceTest, InterruptIsSeenAfterThePlacementThatFollowsIt) {
    project.histograms.InputHist[kPoNaTrSlot] = MakeHistogram(1.0, 0.25, {0.25, 0.25, 0.25, 0.25});
    std::atomic<int> integrals{0};
    port.OnProcessEvents([&](int call) {
        if (call == 3) project.BreakFlag = true;
    });
    const ResistanceOutcome outcome = FormResistanceAd(
        project,
        Request(UnitIntegral([&](double, double, CrackGrowthIntegralResult&) { ++integrals; }), 2),
        labelAd);

    EXPECT_FALSE(outcome.formed);
    EXPECT_EQ(port.ProcessEventsCalls(), 3);
    EXPECT_EQ(integrals.load(), 4 + 2 + 2 + 1);  // corners, a0 intervals 1 and 2, one of 3
    EXPECT_TRUE(project.StopFlag);
    EXPECT_FALSE(project.BreakFlag);
    EXPECT_FALSE(project.IsValid(CacheMark::ResistanceAd));
    EXPECT_FALSE(project.Display().progressTableVisible);
    EXPECT_TRUE(port.Messages().empty());  // the interrupt asked its own question
    EXPECT_EQ(labelAd, "Odolnost Rad");
}

TEST_F(ResistanceTest, PreconditionsRefuseWithTheirMessage) {
    struct Case {
        const char* name;
        std::string mText, wText;
        CacheMark missing;
        bool aac;
        std::string message;
        ResistanceFocus focus;
    };
    const Case cases[] = {
        {"m no number", "3,5", "10", CacheMark::Nn, false, "Chybný zápis čísla (m=3,5)",
         ResistanceFocus::MocM},
        {"m zero", "0", "10", CacheMark::Nn, true, "Chybný zápis čísla (m=0)",
         ResistanceFocus::MocM},
        {"w zero", "3", "0.0", CacheMark::Nn, false, "Chybný zápis čísla (b=0.0)",
         ResistanceFocus::SirkaB},
        {"no Fy", "3", "10", CacheMark::MezKlu, true,
         "Nebyl zadán histogram Mez kluzu materiálu fy [MPa]", ResistanceFocus::MezKluSource},
        {"no load", "3", "10", CacheMark::Zat, false,
         "Nebyl zadán histogram zatížení (n, M, F3PB, F4PB)", ResistanceFocus::ZatSource},
        {"no a0", "3", "10", CacheMark::PoNaTr, true,
         "Nebyl zadán histogram Počáteční velikost trhliny a0 [mm]", ResistanceFocus::PoNaTrSource},
        {"no ad", "3", "10", CacheMark::NejRoz, false,
         "Nebyl zadán histogram Nejmenší měřitelný rozměr trhliny ad ",
         ResistanceFocus::NejRozSource},
    };
    for (const Case& c : cases) {
        ScriptedUserPort casePort;
        Project caseProject(casePort);
        caseProject.histograms = project.histograms;
        for (CacheMark mark :
             {CacheMark::MezKlu, CacheMark::Zat, CacheMark::PoNaTr, CacheMark::NejRoz}) {
            caseProject.SetCacheMark(mark, mark != c.missing);
        }
        ResistanceRequest request = Request(UnitIntegral());
        request.mText = c.mText;
        request.wText = c.wText;
        const ResistanceOutcome outcome = c.aac ? FormResistanceAac(caseProject, request, labelAac)
                                                : FormResistanceAd(caseProject, request, labelAd);
        EXPECT_EQ(outcome, (ResistanceOutcome{false, c.focus})) << c.name;
        EXPECT_TRUE(caseProject.StopFlag) << c.name;
        ASSERT_EQ(casePort.Messages().size(), 1u) << c.name;
        EXPECT_EQ(casePort.Messages()[0].text, c.message) << c.name;
        EXPECT_EQ(casePort.Messages()[0].type, DialogType::Error) << c.name;
    }
    // R(aac) does not need ad.
    project.SetCacheMark(CacheMark::NejRoz, false);
    EXPECT_TRUE(FormResistanceAac(project, Request(UnitIntegral()), labelAac).formed);
}

TEST_F(ResistanceTest, AllCornersZeroStopWithMessages271And272) {
    // a0 and ad of width 0 at the same size: every corner is ∫ from 2 to 2.
    project.histograms.InputHist[kPoNaTrSlot] = MakeHistogram(2.0, 0.0, {1.0});
    project.histograms.InputHist[kNejRozSlot] = MakeHistogram(2.0, 0.0, {1.0});
    EXPECT_FALSE(FormResistanceAd(project, Request(UnitIntegral()), labelAd).formed);
    // No load: aac = a0 everywhere.
    project.histograms.InputHist[kZatSlot] = MakeHistogram(0.0, 0.0, {1.0});
    project.StopFlag = false;
    EXPECT_FALSE(FormResistanceAac(project, Request(UnitIntegral()), labelAac).formed);

    EXPECT_EQ(MessageTexts(),
              (std::vector<std::string>{
                  "Výpočet (procedure ZjistiMezeRad) nelze provést!\r\n\u051E\tMinRad=0 and "
                  "MaxRad=0",
                  "Výpočet (procedure ZjistiMezeRaac) nelze provést!\r\n\u051E\tMinRaac=0 and "
                  "MaxRaac=0"}));
    EXPECT_TRUE(project.StopFlag);
    EXPECT_FALSE(project.Display().progressTableVisible);
}

TEST_F(ResistanceTest, ResistanceBelowTheGridShows218And219) {
    // The pair (1.25, 3.248046875) is made to fall below the grid; the fault of a later pair in
    // the same a0 interval must not be reported. With four ad intervals the corners span
    // 1.001953125 .. 3.986328125, and −1 lies 2.001953125·255/2.984375 = 171.06 widths below.
    project.histograms.InputHist[kNejRozSlot] =
        MakeHistogram(3.0, 0.49609375, {0.25, 0.25, 0.25, 0.25});
    auto hook = [](double a1, double a2, CrackGrowthIntegralResult& result) {
        if (a1 == 1.25 && a2 == 3.248046875) result.value = -1.0;
        if (a1 == 1.25 && a2 > 3.5) std::feraiseexcept(FE_DIVBYZERO);
    };
    const ResistanceRequest request = Request(UnitIntegral(hook), 4);
    const auto grid = ZjistiMezeRad(project, request, labelAd);
    ASSERT_TRUE(grid.has_value());
    EXPECT_FALSE(ResVypRad(project, request, *grid, labelAd));

    const auto n = [](double x) { return tessalib::StrNaCarku(x); };
    ASSERT_EQ(port.Messages().size(), 1u);
    EXPECT_EQ(port.Messages()[0].text,
              "Index pole není v rozsahu 1 .. 256 pro n=-170 ! \r\n\r\n\tVýpočet (procedure "
              "ResVypRad) nelze provést! \r\n\r\nMetoda integrace : Gaussova pětibodová "
              "kvadratura\r\n(  a0=" +
                  n(1.25) + " [mm],  ad=" + n(3.248046875) + " [mm]( Min=" + n(grid->Min) +
                  ",Max=" + n(grid->Max) + ",dx=" + n(grid->dx) +
                  "\r\nfce (Odolnost_Rad (a0, ad)) = " + n(-1.0));
    EXPECT_TRUE(project.StopFlag);
    EXPECT_FALSE(project.IsValid(CacheMark::ResistanceAd));
}

TEST_F(ResistanceTest, ResistanceAacIndexErrorText) {
    auto hook = [](double a1, double, CrackGrowthIntegralResult& result) {
        if (a1 == 1.25) result.value = -100.0;
    };
    const ResistanceRequest request = Request(UnitIntegral(hook));
    const auto grid = ZjistiMezeRaac(project, request, labelAac);
    ASSERT_TRUE(grid.has_value());
    EXPECT_FALSE(ResVypRaac(project, request, *grid, labelAac));

    // Grid from 30 − 1.75 to 30 − 0.75 in 255 steps; −100 lies 128.25·255 = 32703.75 widths below.
    const auto n = [](double x) { return tessalib::StrNaCarku(x); };
    ASSERT_EQ(port.Messages().size(), 1u);
    EXPECT_EQ(port.Messages()[0].text,
              "Index pole není v rozsahu 1 .. 256    ( n=-32703 ) ! \r\n\r\n\tVýpočet (procedure "
              "ResVypRaac) nelze provést! \r\n\r\nMetoda integrace : Gaussova pětibodová "
              "kvadratura\r\n(  a0=" +
                  n(1.25) + " [mm],  fy=" + n(190.0) + " [Pa],  Sila=" + n(0.75) +
                  " [N]  )\r\n\r\n( Min=" + n(28.25) + ",Max=" + n(29.25) + ",dx=" + n(1.0 / 255) +
                  ")\r\nfce (Odolnost_Raac (a0, fy, Sila)) = " + n(-100.0));
}

TEST_F(ResistanceTest, FaultsAreReportedOnceWithTheRoutineTheyAroseIn) {
    struct Case {
        const char* name;
        std::function<void(double, double, CrackGrowthIntegralResult&)> hook;
        int threads;
        std::string message;
    };
    const Case cases[] = {
        {"every loop integral divides by zero, on four threads",
         [](double a1, double, CrackGrowthIntegralResult&) {
             if (a1 == 1.25) std::feraiseexcept(FE_DIVBYZERO);
         },
         4, "D ě l e n í   nulou !\r\n\r\nOdolnost Rad (Function Resistance_Rad : Tah)"},
        {"a fault in the integrand names it",
         [](double, double, CrackGrowthIntegralResult& result) {
             std::feraiseexcept(FE_INVALID);
             result.faultRoutine = "function Vypocet Fx";
         },
         1,
         "N e d e f i n o v a n á  operace v pohyblivé řádové čárce !\r\n\r\nfunction "
         "Vypocet Fx"},
    };
    for (const Case& c : cases) {
        ScriptedUserPort casePort;
        Project caseProject(casePort);
        caseProject.histograms = project.histograms;
        for (CacheMark mark :
             {CacheMark::MezKlu, CacheMark::Zat, CacheMark::PoNaTr, CacheMark::NejRoz}) {
            caseProject.SetCacheMark(mark, true);
        }
        std::feclearexcept(FE_ALL_EXCEPT);
        EXPECT_FALSE(
            FormResistanceAd(caseProject, Request(UnitIntegral(c.hook), c.threads), labelAd).formed)
            << c.name;
        ASSERT_EQ(casePort.Messages().size(), 1u) << c.name;
        EXPECT_EQ(casePort.Messages()[0].text, c.message) << c.name;
        EXPECT_TRUE(caseProject.StopFlag) << c.name;
        EXPECT_EQ(std::fetestexcept(FE_ALL_EXCEPT & ~FE_INEXACT), 0) << c.name;
    }
}

// A fault in the middle of a loop, after clean integrals on every thread, is met where one thread
// evaluating in order would have met it: the message names the routine it arose in, once.
TEST_F(ResistanceTest, OverflowInTheMiddleOfALoopNamesItsRoutine) {
    auto& inputs = project.histograms.InputHist;
    inputs[kPoNaTrSlot] = MakeHistogram(1.0, 0.25, {0.25, 0.25, 0.25, 0.25});
    // a0 lower edges 0.875, 1.125, 1.375, 1.625; the third interval overflows.
    constexpr double kFaultyA0 = 1.375;
    const std::string overflow = "P ř e t e č e n í  reálného čísla !\r\n\r\n";
    struct Case {
        const char* name;
        bool aac;
        double a2;  // the upper bound that overflows with kFaultyA0; 0: any
        std::string_view routine;
        std::string procName;
    };
    const Case cases[] = {
        {"R(ad), in the integrand", false, 3.248046875, kIntegrandProcName, "function Vypocet Fx"},
        {"R(ad), in the method",
         false,
         3.248046875,
         {},
         "Odolnost Rad (Function Resistance_Rad : Tah)"},
        {"R(aac), an integral to the capped size", true, 30.0, kCalibrationProcName,
         "Calibration function Fa "},
        {"R(aac), any integral", true, 0.0, {}, "Odolnost Raac (Function Resistance_Raac  : Tah)"},
    };
    for (const Case& c : cases) {
        for (int threads : {1, 3}) {
            ScriptedUserPort casePort;
            Project caseProject(casePort);
            caseProject.histograms = project.histograms;
            for (CacheMark mark :
                 {CacheMark::MezKlu, CacheMark::Zat, CacheMark::PoNaTr, CacheMark::NejRoz}) {
                caseProject.SetCacheMark(mark, true);
            }
            std::atomic<int> afterTheFault{0};
            const auto hook = [&](double a1, double a2, CrackGrowthIntegralResult& result) {
                if (a1 != kFaultyA0 || (c.a2 != 0.0 && a2 != c.a2)) return;
                ++afterTheFault;
                std::feraiseexcept(FE_OVERFLOW);
                result.faultRoutine = c.routine;
            };
            ResistanceRequest request = Request(UnitIntegral(hook), threads);
            std::string label = c.aac ? labelAac : labelAd;
            const ResistanceOutcome outcome = c.aac ? FormResistanceAac(caseProject, request, label)
                                                    : FormResistanceAd(caseProject, request, label);
            EXPECT_FALSE(outcome.formed) << c.name << ", threads " << threads;
            ASSERT_EQ(casePort.Messages().size(), 1u) << c.name << ", threads " << threads;
            EXPECT_EQ(casePort.Messages()[0].text, overflow + c.procName)
                << c.name << ", threads " << threads;
            EXPECT_GT(afterTheFault.load(), 0);
            EXPECT_TRUE(caseProject.StopFlag);
            EXPECT_FALSE(
                caseProject.IsValid(c.aac ? CacheMark::ResistanceAac : CacheMark::ResistanceAd));
            EXPECT_EQ(casePort.ProcessEventsCalls(), 3) << c.name << ", threads " << threads;
            EXPECT_EQ(std::fetestexcept(FE_ALL_EXCEPT & ~FE_INEXACT), 0) << c.name;
        }
    }
}

// An a0 interval that takes long is broken into stretches, with a look at the interrupt between
// them, so that the person is answered in time even when a single interval takes minutes.
TEST_F(ResistanceTest, LongIntervalLooksForTheInterruptBetweenItsStretches) {
    project.histograms.InputHist[kPoNaTrSlot] = MakeHistogram(1.0, 0.5, {1.0});
    project.histograms.InputHist[kNejRozSlot] =
        MakeHistogram(3.0, 0.25, {0.125, 0.125, 0.25, 0.25, 0.25});
    std::atomic<int> integrals{0};
    const auto slow = [&](double, double, CrackGrowthIntegralResult&) {
        ++integrals;
        std::this_thread::sleep_for(std::chrono::milliseconds(120));
    };
    port.OnProcessEvents([&](int call) {
        if (call == 3) project.BreakFlag = true;
    });
    ResistanceRequest request = Request(UnitIntegral(slow), 1);
    request.evaluationsPerIntegral = std::int64_t{1} << 30;  // every integral a stretch of its own
    EXPECT_FALSE(FormResistanceAd(project, request, labelAd).formed);

    // Corners 4; the first look before integral 1, then one after each: after integral 2 the
    // interrupt is set, integral 3 is placed and the loop ends.
    EXPECT_EQ(port.ProcessEventsCalls(), 3);
    EXPECT_EQ(integrals.load(), 4 + 3);
    EXPECT_TRUE(project.StopFlag);
    EXPECT_FALSE(project.BreakFlag);
}

TEST_F(ResistanceTest, PlacementFaultNamesTheStep) {
    // Every corner is 1: the grid has no width and placing divides 0 by 0.
    project.histograms.InputHist[kPoNaTrSlot] = MakeHistogram(1.0, 0.0, {1.0});
    project.histograms.InputHist[kNejRozSlot] = MakeHistogram(2.0, 0.0, {1.0});
    EXPECT_FALSE(FormResistanceAd(project, Request(UnitIntegral()), labelAd).formed);
    EXPECT_EQ(MessageTexts(),
              (std::vector<std::string>{"N e d e f i n o v a n á  operace v pohyblivé řádové čárce "
                                        "!\r\n\r\nOdolnost Rad (procedure ResVypRad : Tah)"}));
}

TEST_F(ResistanceTest, MethodThatGivesUpStopsTheRun) {
    auto hook = [](double, double, CrackGrowthIntegralResult& result) {
        result.stopped = true;
        result.stopText = "Adaptivní integrace n>1000";
    };
    EXPECT_FALSE(FormResistanceAac(project, Request(UnitIntegral(hook), 2), labelAac).formed);
    EXPECT_EQ(MessageTexts(),
              (std::vector<std::string>{"Odolnost Raac (Function Resistance_Raac  : "
                                        "Tah)\r\n\r\nAdaptivní integrace n>1000"}));
    EXPECT_TRUE(project.StopFlag);
}

// Inputs of a realistic size for the real integral (Gaussian method, three-point bending), where
// the critical size is capped for small loads, free in between and a0 for the largest.
void SetRealisticInputs(Project& project, int n) {
    auto shape = [n](double peak) {
        std::vector<double> p;
        for (int i = 0; i < n; ++i) p.push_back(1.0 + peak * i * (n - 1 - i));
        return p;
    };
    auto& inputs = project.histograms.InputHist;
    inputs[kPoNaTrSlot] = MakeHistogram(0.1, 0.2 / n, shape(0.3));
    inputs[kNejRozSlot] = MakeHistogram(1.5, 1.0 / n, shape(0.7));
    inputs[kMezKluSlot] = MakeHistogram(180.0, 40.0 / n, shape(0.5));
    inputs[kZatSlot] = MakeHistogram(10.0, 20.0 / n, shape(0.9));
}

bool SameBits(const Histogram& a, const Histogram& b) {
    for (int i = 1; i <= kHistogramCapacity; ++i) {
        if (std::bit_cast<std::uint64_t>(a.p[i]) != std::bit_cast<std::uint64_t>(b.p[i])) {
            return false;
        }
    }
    return a.N == b.N &&
           std::bit_cast<std::uint64_t>(a.Min) == std::bit_cast<std::uint64_t>(b.Min) &&
           std::bit_cast<std::uint64_t>(a.Max) == std::bit_cast<std::uint64_t>(b.Max) &&
           std::bit_cast<std::uint64_t>(a.dx) == std::bit_cast<std::uint64_t>(b.dx) &&
           a.Total == b.Total;
}

TEST(ResistanceThreads, SameBitsFromOneThreadAndFromMany) {
    Histogram single[2];
    Histogram many[2];
    for (int threads : {1, 5}) {
        ScriptedUserPort port;
        Project project(port);
        project.inputs.loadType = kThreePointBending;
        SetRealisticInputs(project, 12);
        for (CacheMark mark :
             {CacheMark::MezKlu, CacheMark::Zat, CacheMark::PoNaTr, CacheMark::NejRoz}) {
            project.SetCacheMark(mark, true);
        }
        ResistanceRequest request =
            MakeResistanceRequest(project, "Tříbodový ohyb", "Metoda integrace");
        request.threads = threads;
        std::string labelAd = "Odolnost Rad";
        std::string labelAac = "Odolnost Raac";
        ASSERT_TRUE(FormResistanceAd(project, request, labelAd).formed);
        ASSERT_TRUE(FormResistanceAac(project, request, labelAac).formed);
        Histogram* out = threads == 1 ? single : many;
        out[0] = project.histograms.ResistHist[kResistanceAdSlot];
        out[1] = project.histograms.ResistHist[kResistanceAacSlot];
    }
    EXPECT_TRUE(SameBits(single[0], many[0]));
    EXPECT_TRUE(SameBits(single[1], many[1]));
    EXPECT_GT(single[1].N, 100);  // a spread histogram, not a single spike
}

// The grid of R(ad) from the real integral: the corners computed by
// tests/reference/resistance_integrals.py (tension, h = 100, m = 3, the Gaussian five-point rule on
// three pieces, in 50 digits). The smallest resistance is R(1.25, 1.5), the largest R(0.25, 3.5).
TEST(ResistanceIntegral, CornerGridMatchesTheReference) {
    ScriptedUserPort port;
    Project project(port);
    project.inputs.loadType = kTension;
    project.histograms.InputHist[kPoNaTrSlot] = MakeHistogram(0.5, 0.5, {0.5, 0.5});
    project.histograms.InputHist[kNejRozSlot] = MakeHistogram(2.0, 1.0, {0.5, 0.5});
    const ResistanceRequest request = MakeResistanceRequest(project, "Tah", "Metoda integrace");
    const auto grid = ZjistiMezeRad(project, request, "Odolnost Rad");
    ASSERT_TRUE(grid.has_value());
    EXPECT_NEAR(grid->Min, 0.020031342846323032, 1e-15);
    EXPECT_NEAR(grid->Max, 0.37967503684710024, 1e-15);
    EXPECT_TRUE(port.Messages().empty());
}

}  // namespace
}  // namespace ferrolyt
