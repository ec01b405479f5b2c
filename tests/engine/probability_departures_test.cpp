// Values of the later-inspection blocks that are no probabilities: kept, found, marked and warned
// of once.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <vector>

#include "engine/report/ProbabilityDepartures.h"
#include "model/Project.h"
#include "testing/ScriptedUserPort.h"

namespace ferrolyt {
namespace {

using testing::ScriptedUserPort;

// Blocks are searched before years: block 3 already departs in year 70, yet block 2 with year 80
// is the one named, because the lower block comes first.
TEST(ProbabilityDepartures, FirstBlockAndYearAreNamedAndTheCellsMarked) {
    ResultsTable table;
    // Block 0 may stray (its breakdown rule deals with that): never marked.
    table.At(0, ResultsTable::kD, 3) = -0.5;
    // Rounding noise is no departure.
    table.At(1, ResultsTable::kU, 5) = 1.0 + 1E-15;
    // Together with the U above, this puts noise just outside both bounds, 1 and 0, so the
    // tolerance is tried on either side.
    table.At(1, ResultsTable::kD, 5) = -1E-15;
    // The first-start inputs give U = 1.352, D = -0.352 in block 2 at year 80.
    table.At(2, ResultsTable::kU, 80) = 1.352;
    // U and D still add up to 1 here (1.352 - 0.352), so a check of the sum alone would not notice
    // them.
    table.At(2, ResultsTable::kD, 80) = -0.352;
    table.At(3, ResultsTable::kF, 70) = -0.026;
    const std::vector<int> years = {0, 3, 5, 70, 80};

    const auto departure = FindProbabilityDeparture(table, years);
    // Must hold before the optional is dereferenced below.
    ASSERT_TRUE(departure.has_value());
    EXPECT_EQ(departure->block, 2);
    EXPECT_EQ(departure->year, 80);
    EXPECT_FALSE(IsMarkedResultCell(table, 0, ResultsTable::kD, 3));
    EXPECT_FALSE(IsMarkedResultCell(table, 1, ResultsTable::kU, 5));
    EXPECT_TRUE(IsMarkedResultCell(table, 2, ResultsTable::kU, 80));
    EXPECT_TRUE(IsMarkedResultCell(table, 2, ResultsTable::kD, 80));
    // Marking goes by cell, not by year: F was left untouched and stays unmarked beside the U and
    // D of the same year.
    EXPECT_FALSE(IsMarkedResultCell(table, 2, ResultsTable::kF, 80));
    EXPECT_TRUE(IsMarkedResultCell(table, 3, ResultsTable::kF, 70));
    // NaN compares false with both bounds, so a plain "below 0 or above 1" test would let it
    // through.
    EXPECT_TRUE(IsOutsideProbabilities(std::numeric_limits<double>::quiet_NaN()));
    // The values themselves stay as computed.
    EXPECT_EQ(table.At(2, ResultsTable::kU, 80), 1.352);

    // Only the run's years count.
    EXPECT_FALSE(FindProbabilityDeparture(table, std::vector<int>{0, 3, 5}).has_value());
}

TEST(ProbabilityDepartures, TheRunWarnsOnceWithBlockAndYear) {
    ScriptedUserPort port;
    Project project{port};
    // A new project speaks Czech, and the texts compared below are the English ones.
    project.language.czech = false;
    project.run.computedYears = {10, 11, 12};
    // With no departure the function returns false and opens no box.
    EXPECT_FALSE(WarnOfProbabilityDeparture(project));
    EXPECT_TRUE(port.Messages().empty());

    project.results.At(1, ResultsTable::kF, 11) = 1.5;
    // A second departure in the same block. It must add no message, and the text must name year
    // 11, the first of the two.
    project.results.At(1, ResultsTable::kF, 12) = 1.7;
    EXPECT_TRUE(WarnOfProbabilityDeparture(project));
    ASSERT_EQ(port.Messages().size(), 1u);
    EXPECT_EQ(port.Messages()[0].type, DialogType::Warning);
    EXPECT_EQ(port.Messages()[0].text,
              "Block 1 of the results (after inspection 1) holds values outside 0 .. 1 from year "
              "11 on: the update for the later inspections gives no probabilities there. The "
              "values are kept as computed and are marked in the tables.");
}

// Calls the warning three times on one project: answered Yes, answered No, and after a refined
// run. The port keeps its messages throughout, so the counts and indexes run on from call to call.
TEST(ProbabilityDepartures, WhereTheRefinedPlanIsOfferedTheWarningAsksForIt) {
    ScriptedUserPort port;
    Project project{port};
    project.language.czech = false;
    project.run.computedYears = {10, 11};
    project.results.At(2, ResultsTable::kD, 11) = -0.01;
    project.run.refinedPlanOffered = true;

    // The answer is queued before the call, because the box is answered while
    // WarnOfProbabilityDeparture is still running.
    port.Answer(ModalResult::Yes);
    EXPECT_TRUE(WarnOfProbabilityDeparture(project));
    ASSERT_EQ(port.Messages().size(), 1u);
    const DialogMessage& question = port.Messages()[0];
    EXPECT_EQ(question.buttons, DialogButtons::Yes | DialogButtons::No);
    // Dismissing the box changes nothing.
    EXPECT_EQ(question.defaultButton, ModalResult::No);
    EXPECT_TRUE(question.text.starts_with("Block 2 of the results"));
    EXPECT_TRUE(
        question.text.ends_with("\r\n\r\nPlan the inspections with the refined "
                                "computation, which gives probabilities in every year, "
                                "and run again?"));
    EXPECT_TRUE(project.run.refinedPlanChosen);

    // The flag is still true from the Yes above, so this shows that a No writes it back to false
    // and does not merely leave it alone.
    port.Answer(ModalResult::No);
    WarnOfProbabilityDeparture(project);
    EXPECT_FALSE(project.run.refinedPlanChosen);

    // A refined run has nothing to switch to: the plain warning.
    project.integration.refined = true;
    // No answer is queued for this call, since a box with OK alone asks nothing.
    WarnOfProbabilityDeparture(project);
    // Two questions and this warning make three, so the plain warning is at index 2.
    ASSERT_EQ(port.Messages().size(), 3u);
    EXPECT_EQ(port.Messages()[2].buttons, DialogButtons::OK);
}

}  // namespace
}  // namespace ferrolyt
