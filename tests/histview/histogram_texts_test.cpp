// What the histogram window shows around its chart, and the graph buttons that open it.
#include <gtest/gtest.h>

#include "histview/GraphButtons.h"
#include "histview/HistogramTexts.h"
#include "model/Project.h"
#include "tessalib/tessalib.hpp"
#include "testing/ScriptedUserPort.h"
#include "texts/MessageTexts.h"

namespace ferrolyt {
namespace {

using testing::ScriptedUserPort;

// Builds three intervals of width 2 with centres 10, 12 and 14. Min and Max are the outer centres
// here, so Max = 10 + (3 - 1) * 2 = 14. The probabilities are stored from index 1 and add up to 1.
Histogram ThreeIntervals() {
    Histogram h;
    h.N = 3;
    h.Min = 10.0;
    h.dx = 2.0;
    h.Max = 14.0;
    h.p[1] = 0.25;
    h.p[2] = 0.5;
    h.p[3] = 0.25;
    return h;
}

TEST(HistogramTexts, EdgeLayoutPutsTheEdgesBetweenTheIntervals) {
    const Language english{false};
    const HistogramDescription description =
        DescribeHistogram(english, ThreeIntervals(), DescriptionLayout::Edge);
    EXPECT_EQ(description.header, (TableRow{"  INT", "        x", "      P(x)"}));
    ASSERT_EQ(description.rows.size(), 2u * 3 + 2);  // and the header: 2N + 3 rows
    const double xs[] = {9, 10, 11, 12, 13, 14, 15};
    // The rows step by half an interval, from 10 - 1 = 9 to 14 + 1 = 15: even row indexes hold
    // edges and odd ones hold centres. That gives 2N + 1 = 7 rows of x, and the sum comes after
    // them.
    for (std::size_t row = 0; row < 7; ++row) {
        EXPECT_EQ(description.rows[row][1], tessalib::StrNaCarku(xs[row])) << row;
    }
    // Row 3 is x = 12, the centre of the second interval, so it carries p[2] = 0.5.
    EXPECT_EQ(description.rows[3][0], tessalib::TCetnost(4, 2));
    EXPECT_EQ(description.rows[3][2], tessalib::StrNaCarku(0.5));
    EXPECT_EQ(description.rows[7], (TableRow{"", TextCis(english, 47), tessalib::StrNaCarku(1.0)}));

    const HistogramDescription compact =
        DescribeHistogram(Language{true}, ThreeIntervals(), DescriptionLayout::Compact);
    // The compact layout has one row per centre and then the sum, so its first x is 10 and not the
    // edge 9.
    ASSERT_EQ(compact.rows.size(), 3u + 1);
    EXPECT_EQ(compact.rows[0][1], tessalib::StrNaCarku(10.0));
    EXPECT_EQ(compact.rows[3][1], TextCis(Language{true}, 47));
}

TEST(HistogramTexts, SummaryAndLabels) {
    const Histogram h = ThreeIntervals();
    // The two figures lie on either side of the change of format: below a million a plain integer
    // after a space, from a million on the StrNaCarku form.
    EXPECT_EQ(SummarizeHistogram(h, 999999.4, SummaryVariant::Input)[4], " 999999");
    EXPECT_EQ(SummarizeHistogram(h, 1000000.0, SummaryVariant::Input)[4],
              tessalib::StrNaCarku(1000000.0));
    EXPECT_EQ(SummarizeHistogram(h, 1.0, SummaryVariant::Input)[0], " 3");
    EXPECT_EQ(SummarizeHistogram(h, 1.0, SummaryVariant::Resistance)[0], "3");
    // Bars are numbered from 1 but their index labels count from 0. The value label of bar 2 is
    // its centre, 10 + 1 * 2 = 12.
    EXPECT_EQ(BarLabel(h, 1, BarLabelMode::Index), "0");
    EXPECT_EQ(BarLabel(h, 2, BarLabelMode::Value), tessalib::StrBottomGraf(12.0));
    EXPECT_EQ(BarAxisTitle(Language{false}, BarLabelMode::Value), "Value   x");
}

TEST(GraphButtons, CaptionsOfTheButtons) {
    ScriptedUserPort port;
    Project project(port);
    project.language.czech = true;
    // A reference into the project's inputs, so the later change of source reaches the next
    // subtitle without being stored back.
    QuantityInputs& yield = project.inputs.Quantity(kMezKluSlot);
    yield.type = 1;
    yield.meanText = "200";
    yield.deviationText = "20";
    const GraphButton& button = GraphButtonOfInputSlot(kMezKluSlot);
    EXPECT_EQ(button.control, "BitBtn3");
    EXPECT_EQ(GraphButtonSubtitle(project, button),
              project.Text(78) + " : LogNormal_2P  F ( x |  Mi=200 , Sigma=20");
    EXPECT_EQ(GraphButtonCaption(project, button, 5), project.Text(67));

    // The raw-data source takes precedence: type and parameter texts are still set, yet the
    // subtitle no longer shows them.
    yield.source = kRawDataSource;
    EXPECT_EQ(GraphButtonSubtitle(project, button), "Histogram prvotních dat");
    project.language.czech = false;
    EXPECT_EQ(GraphButtonSubtitle(project, button), TextCis(project.language, 106));

    project.inputs.materialConstantText = "2.2E-13";
    project.inputs.exponentText = "3";
    EXPECT_EQ(GraphButtonCaption(project, *FindGraphButton("BGV"), 12),
              "C*DeltaS^m*Nn  ( C=2.2E-13, m=3, n=12 )");
    EXPECT_EQ(GraphButtonCaption(project, *FindGraphButton("BjevuFmSn"), 12),
              project.Text(243) + " n=12");
    EXPECT_EQ(GraphButtonCaption(project, *FindGraphButton("BGN"), 7), project.Text(43) + "7");
    EXPECT_EQ(GraphButtonSubtitle(project, *FindGraphButton("BJevU")), "");
    EXPECT_EQ(FindGraphButton("BPocitej"), nullptr);
}

TEST(GraphButtons, EachButtonFollowsTheMarkOfWhatItShows) {
    for (const GraphButton& button : GraphButtons()) {
        SCOPED_TRACE(button.control);
        // Comparing addresses also proves the control names unique, because a second button of the
        // same name would be found as the first.
        EXPECT_EQ(FindGraphButton(button.control), &button);
        // The input range has to be tested first, since its codes also pass the lower bound of the
        // next branch. Buttons below both bounds have only their lookup checked.
        if (button.displayedHistogram >= kShownInputFirst) {
            EXPECT_EQ(button.mark, InputSlotMark(button.slot));
            EXPECT_EQ(button.displayedHistogram, button.slot + 7);
        } else if (button.displayedHistogram >= kShownResistFirst) {
            EXPECT_EQ(button.displayedHistogram, button.slot + 3);
        }
    }
}

}  // namespace
}  // namespace ferrolyt
