// The reliability margins R − Sn and the event probabilities p(U), p(D), p(F) of a year, with the
// steps' refusals, the index error of the margin and its faults.
//
// The fixtures use binary fractions chosen so that the margin grid has the width 1/64 exactly;
// every index and probability is worked out by hand in the comments.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/classic/EventProbabilities.h"
#include "model/Project.h"
#include "testing/Histograms.h"
#include "testing/ScriptedUserPort.h"

namespace ferrolyt {
namespace {

using testing::MakeHistogram;

using testing::ScriptedUserPort;

TEST(ProbabilityNotAboveZero, SharesOfTheIntervalsBelowZero) {
    struct Case {
        const char* name;
        Histogram h;
        double expected;
    };
    const Case cases[] = {
        {"wholly above zero", MakeHistogram(1.0, 1.0, {0.2, 0.3, 0.5}), 0.0},
        {"wholly below zero (no interval reaches zero)", MakeHistogram(-10.0, 1.0, {0.5, 0.5}),
         0.0},
        {"first lower edge at zero", MakeHistogram(0.5, 1.0, {0.5, 0.5}), 0.0},
        // Lower edges −1.5, −0.5, 0.5: zero lies in the middle of interval 2, whose share is
        // half of 0.2, above the whole of interval 1.
        {"zero inside", MakeHistogram(-1.0, 1.0, {0.1, 0.2, 0.3, 0.4}), 0.1 + 0.1},
        // Lower edges −0.5, 0.5: half of interval 1 with nothing below it.
        {"zero inside the first interval", MakeHistogram(0.0, 1.0, {0.5, 0.25, 0.25}), 0.25},
        {"zero in the last interval but one", MakeHistogram(-1.0, 1.0, {0.3, 0.3, 0.4}), 1.0},
    };
    for (const Case& c : cases) {
        EXPECT_DOUBLE_EQ(ProbabilityNotAboveZero(c.h), c.expected) << c.name;
    }
}

// R(ad) and R(aac) of three intervals 1 apart with the probabilities 0.25, 0.5, 0.25; Sn a single
// interval of width 63/64. The margin's edges then lie 255/64 apart, so its width is 1/64.
class EventProbabilitiesTest : public ::testing::Test {
  protected:
    void SetUp() override {
        project.histograms.ResistHist[kResistanceAdSlot] =
            MakeHistogram(10.0, 1.0, {0.25, 0.5, 0.25});
        project.histograms.ResistHist[kResistanceAacSlot] =
            MakeHistogram(10.0, 1.0, {0.25, 0.5, 0.25});
        project.histograms.SnHist = MakeHistogram(3.0, 63.0 / 64, {1.0});
        for (CacheMark mark : {CacheMark::Sn, CacheMark::ResistanceAd, CacheMark::ResistanceAac}) {
            project.SetCacheMark(mark, true);
        }
    }

    std::vector<std::string> MessageTexts() const {
        std::vector<std::string> texts;
        for (const DialogMessage& message : port.Messages()) texts.push_back(message.text);
        return texts;
    }

    ScriptedUserPort port;
    Project project{port};
    MarginRequest request{"Funkce spolehlivosti U ( RF = Rad - Sn )", "Tah"};
};

TEST_F(EventProbabilitiesTest, MarginHistogramByHand) {
    // lo = (10 − 3) − (1 + 63/64)/2 = 6.0078125, hi = (12 − 3) + 127/128 = 9.9921875; Min =
    // lo + 1/128 = 6.015625. The differences 7, 8, 9 lie 63, 127, 191 widths above Min.
    ASSERT_EQ(ResR_m_Sn(project, kMarginUSlot, request), 0);
    const Histogram& margin = project.histograms.ResistHist[kMarginUSlot];
    EXPECT_EQ(margin.N, 129);
    EXPECT_EQ(margin.dx, 1.0 / 64);
    EXPECT_EQ(margin.Min, 7.0);
    EXPECT_EQ(margin.Max, 9.0);
    EXPECT_EQ(margin.p[1], 0.25);
    EXPECT_EQ(margin.p[65], 0.5);
    EXPECT_EQ(margin.p[129], 0.25);
    for (int k : {2, 64, 66, 128}) EXPECT_EQ(margin.p[k], 0.0) << k;
    EXPECT_EQ(margin.Total, 10.0L);
    EXPECT_TRUE(port.Messages().empty());
}

TEST_F(EventProbabilitiesTest, YearsEventsFromBothMargins) {
    struct Case {
        const char* name;
        double snMin;
        double pU, pD, pF;
    };
    const Case cases[] = {
        // Margins 7 .. 9: nothing at or below zero.
        {"margins wholly above zero", 3.0, 1.0, 0.0, 0.0},
        // Margins −1, 0, 1 with 0.25, 0.5, 0.25: zero halves the middle interval.
        {"zero in the middle", 11.0, 0.5, 0.0, 0.5},
        // Margins −3, −2, −1: the U quantile counts nothing below zero (p(U) = 1, which the
        // breakdown rule turns into failure), the F-margin is certain failure (p(F) = 1).
        {"margins wholly below zero", 13.0, 1.0, -1.0, 1.0},
    };
    for (const Case& c : cases) {
        project.histograms.SnHist.Min = project.histograms.SnHist.Max = c.snMin;
        ASSERT_TRUE(EventStepU(project, 7, request)) << c.name;
        ASSERT_TRUE(EventStepF(project, 7, request)) << c.name;
        EXPECT_DOUBLE_EQ(project.results.At(0, ResultsTable::kU, 7), c.pU) << c.name;
        EXPECT_DOUBLE_EQ(project.results.At(0, ResultsTable::kD, 7), c.pD) << c.name;
        EXPECT_DOUBLE_EQ(project.results.At(0, ResultsTable::kF, 7), c.pF) << c.name;
        EXPECT_TRUE(project.IsValid(CacheMark::MarginU)) << c.name;
        EXPECT_TRUE(project.IsValid(CacheMark::MarginF)) << c.name;
    }
    EXPECT_TRUE(port.Messages().empty());
}

TEST_F(EventProbabilitiesTest, MissingHistogramsEndTheStepWithTheirMessage) {
    project.SetCacheMark(CacheMark::Sn, false);
    EXPECT_FALSE(EventStepU(project, 3, request));
    EXPECT_FALSE(EventStepF(project, 3, request));
    project.SetCacheMark(CacheMark::Sn, true);
    project.SetCacheMark(CacheMark::ResistanceAd, false);
    project.SetCacheMark(CacheMark::ResistanceAac, false);
    EXPECT_FALSE(EventStepU(project, 3, request));
    EXPECT_FALSE(EventStepF(project, 3, request));

    EXPECT_EQ(MessageTexts(), (std::vector<std::string>{
                                  "Nebyl spočten histogram Sn (akumulace účinků zatížení)",
                                  "Nebyl spočten histogram Sn (akumulace účinků zatížení)",
                                  "Nebyl spočten histogram Rad", "Nebyl spočten histogram Raac"}));
    EXPECT_FALSE(project.StopFlag);
    EXPECT_FALSE(project.IsValid(CacheMark::MarginU));
    EXPECT_EQ(project.results.At(0, ResultsTable::kU, 3), 0.0);

    project.language.czech = false;
    EXPECT_FALSE(EventStepF(project, 3, request));
    EXPECT_EQ(port.Messages().back().text, "Histogram \"Resistance Raac\" was not specified!");
}

// An Sn whose Max lies below its last value (Max is only a bound) lets a difference fall below
// the grid: R = 0 with width 1, Sn values 0 and 2 with Max = 0. lo = −1.5, hi = 1.5, width 1/85,
// Min = −1.5 + 1/170; the difference −2 lies (−0.5 − 1/170)·85 = −43 widths from Min: k = −42.
TEST_F(EventProbabilitiesTest, DifferenceBelowTheGridStopsTheRun) {
    project.histograms.ResistHist[kResistanceAdSlot] = MakeHistogram(0.0, 1.0, {1.0});
    Histogram sn = MakeHistogram(0.0, 2.0, {0.5, 0.5});
    sn.Max = 0.0;
    project.histograms.SnHist = sn;
    project.BreakFlag = true;
    RunDisplay running = project.Display();
    running.controlsEnabled = false;
    running.interruptVisible = running.progressGaugeVisible = running.progressTableVisible = true;
    project.SetDisplay(running);

    EXPECT_TRUE(EventStepU(project, 5, request));
    EXPECT_EQ(MessageTexts(),
              (std::vector<std::string>{
                  "Funkce spolehlivosti U ( RF = Rad - Sn ) (function ResR_m_Sn : Tah)\r\n\r\n"
                  "Index pole není v rozsahu 1 .. 256 n=-42 ! \r\n\r\n\tVýpočet nelze provést! "}));
    EXPECT_TRUE(project.StopFlag);
    EXPECT_FALSE(project.BreakFlag);
    EXPECT_TRUE(project.Display().controlsEnabled);
    EXPECT_FALSE(project.Display().interruptVisible);
    EXPECT_FALSE(project.Display().progressGaugeVisible);
    EXPECT_FALSE(project.Display().progressTableVisible);
    // The U step goes on regardless: its probability of a stopped step is 0, so p(U) = 1.
    EXPECT_TRUE(project.IsValid(CacheMark::MarginU));
    EXPECT_EQ(project.results.At(0, ResultsTable::kU, 5), 1.0);

    // The F step stops at the refusal and leaves the year alone.
    project.histograms.ResistHist[kResistanceAacSlot] = MakeHistogram(0.0, 1.0, {1.0});
    EXPECT_FALSE(EventStepF(project, 5, request));
    EXPECT_FALSE(project.IsValid(CacheMark::MarginF));
    EXPECT_EQ(project.results.At(0, ResultsTable::kF, 5), 0.0);
}

TEST_F(EventProbabilitiesTest, FaultIsReportedOnceWithTheMarginStep) {
    // Nothing to normalise: the margin's probabilities sum to zero.
    project.histograms.ResistHist[kResistanceAacSlot] = MakeHistogram(10.0, 1.0, {0.0, 0.0});
    EXPECT_NE(ResR_m_Sn(project, kMarginFSlot, request), 0);
    EXPECT_EQ(MessageTexts(),
              (std::vector<std::string>{"D ě l e n í   nulou !\r\n\r\nFunkce spolehlivosti U ( "
                                        "RF = Rad - Sn ) (function ResR_m_Sn : Tah)"}));
    EXPECT_TRUE(project.StopFlag);
    EXPECT_EQ(VypKvantil(project, kMarginFSlot), 0.0);
}

}  // namespace
}  // namespace ferrolyt
