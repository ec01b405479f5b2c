// Inspection planning: the first-inspection bracket and its refinement, the later inspections
// with the lower or upper bound, the closing of the inspection table, and what the person sees
// of it (the result text, the table texts, the warning when the end year came too early).
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "engine/classic/ClassicLaterInspections.h"
#include "engine/planning/InspectionPlanning.h"
#include "model/Project.h"
#include "testing/ScriptedUserPort.h"

namespace ferrolyt {
namespace {

using testing::ScriptedUserPort;
using Event = ResultsTable::Event;

// Probabilities computed by a chain of a few divisions: equal to the reference up to rounding.
void ExpectProbability(double actual, double expected, const std::string& where) {
    EXPECT_NEAR(actual, expected, 1e-15 * std::max(1.0, std::fabs(expected))) << where;
}

class InspectionTest : public ::testing::Test {
  protected:
    void SetUp() override {
        RunDisplay running;
        running.controlsEnabled = false;
        running.interruptVisible = true;
        running.progressGaugeVisible = true;
        project.SetDisplay(running);
    }

    void SetFailure(int year, double pf) { project.results.At(0, Event::kF, year) = pf; }

    // Block 0 as the reference script builds it: p(F) grows by 0.01 a year, p(U) falls by 0.011,
    // so p(D) stays small and each inspection buys a few years.
    void FillGrowingCracks(int end) {
        for (int y = 0; y <= end; ++y) {
            const double u = 1 - 0.011 * y;
            const double f = 0.01 * y;
            project.results.At(0, Event::kU, y) = u;
            project.results.At(0, Event::kF, y) = f;
            project.results.At(0, Event::kD, y) = 1 - u - f;
        }
        project.inputs.designProbability = 0.045;
    }

    // The whole planning of a year-by-year run, as the run calls it.
    bool PlanYearByYear(const InspectionYears& years) {
        bool probNotExceeded = true;
        FindFirstInspection(project, plan, years, false);
        PlanLaterInspections(project, plan, years, probNotExceeded);
        CloseInspectionTable(project, plan, years, probNotExceeded);
        return probNotExceeded;
    }

    void SetBound(bool lower) { project.inputs.laterInspectionBound = {lower, !lower}; }

    ScriptedUserPort port;
    Project project{port};
    InspectionPlan plan;
};

// ---- first inspection ----

TEST_F(InspectionTest, CoarseBracketIsRefinedYearByYear) {
    // p(F) first reaches Pd in year 23; a run from 0 to 40 in steps of 5 sees it in 25.
    project.inputs.designProbability = 0.02277;
    for (int y = 0; y <= 40; y += 5) SetFailure(y, 0.001 * y);

    ASSERT_TRUE(FindFirstInspection(project, plan, {0, 5, 40}, false));
    EXPECT_EQ(plan.Row(1).number, "         1");
    EXPECT_EQ(plan.Row(1).interval, "          20  -  25");
    EXPECT_EQ(plan.firstInspectionText, "mezi roky : 20 - 25");
    EXPECT_EQ(plan.refinementBracket, (YearBracket{20, 25}));
    EXPECT_TRUE(plan.tablesShown);
    EXPECT_FALSE(project.StopFlag);
    const RunDisplay& shown = project.Display();
    EXPECT_TRUE(shown.firstInspectionVisible);
    EXPECT_FALSE(shown.interruptVisible);
    EXPECT_FALSE(shown.progressGaugeVisible);
    EXPECT_FALSE(shown.controlsEnabled);  // the run enables them when it is done
    EXPECT_TRUE(port.Messages().empty());

    // The refinement computes the bracket's years one by one and searches them the same way.
    const std::optional<InspectionYears> refinement = RefinementYears(plan);
    ASSERT_EQ(refinement, (InspectionYears{20, 1, 25}));
    project.results.Clear();
    plan.StartRun();
    for (int y = 20; y <= 25; ++y) SetFailure(y, 0.001 * y);
    ASSERT_TRUE(FindFirstInspection(project, plan, *refinement, true));
    EXPECT_EQ(plan.Row(1).interval, "          22  -  23");
    EXPECT_EQ(plan.firstInspectionText, "mezi roky : 22 - 23");
    EXPECT_EQ(plan.refinementBracket, (YearBracket{20, 25})) << "a refinement keeps the bracket";
}

TEST_F(InspectionTest, BracketEndsInTheFirstYearReachingPd) {
    struct Case {
        const char* name;
        InspectionYears years;
        int yearAtPd;  // p(F) = Pd exactly here; the years before stay below, later ones above
        YearBracket bracket;
        InspectionYears refinement;
    };
    const Case cases[] = {
        {"Pd reached exactly counts", {0, 5, 40}, 15, {10, 15}, {10, 1, 15}},
        {"range not ending on a step", {0, 5, 12}, 10, {5, 10}, {5, 1, 10}},
        // The lower year lies before the range; the refinement starts with the first year there is.
        {"Pd reached exactly in the start year", {0, 5, 40}, 0, {-5, 0}, {0, 1, 0}},
    };
    const double pd = 0.1;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        project.results.Clear();
        plan = InspectionPlan{};
        project.StopFlag = false;
        project.inputs.designProbability = pd;
        for (int y = c.years.start; y <= c.years.end; y += c.years.step) {
            SetFailure(y, y < c.yearAtPd ? pd / 2 : (y == c.yearAtPd ? pd : 2 * pd));
        }
        ASSERT_TRUE(FindFirstInspection(project, plan, c.years, false));
        EXPECT_EQ(plan.refinementBracket, c.bracket);
        EXPECT_EQ(plan.Row(1).interval, "          " + std::to_string(c.bracket.lower) + "  -  " +
                                            std::to_string(c.bracket.upper));
        EXPECT_EQ(RefinementYears(plan), c.refinement);
        EXPECT_FALSE(project.StopFlag);
    }
}

TEST_F(InspectionTest, NoBracketStopsTheRunWithTheReason) {
    struct Case {
        const char* name;
        bool czech;
        double startFailure;
        double laterFailure;
        const char* text;
    };
    const Case cases[] = {
        {"start above Pd", true, 0.03, 0.04,
         "Odolnost Rad v počátečním roce výpočtu > Návrhová pravděpodobnost pd"},
        {"start above Pd", false, 0.03, 0.04,
         "Probability of the F event in starting year of calculation > design value of the limit "
         "probability pd"},
        {"never reaching Pd", true, 0.0, 0.02,
         "Odolnost Rad v koncovém roce výpočtu < Návrhová pravděpodobnost pd"},
        {"never reaching Pd", false, 0.0, 0.02,
         "Probability of the F event in end year of calculation < design value of the limit "
         "probability pd"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.name) + (c.czech ? " (cs)" : " (en)"));
        SetUp();
        project.StopFlag = false;
        project.language.czech = c.czech;
        project.inputs.designProbability = 0.02277;
        plan = InspectionPlan{};
        plan.refinementBracket = YearBracket{3, 4};  // from an earlier run
        SetFailure(0, c.startFailure);
        for (int y = 5; y <= 40; y += 5) SetFailure(y, c.laterFailure);

        EXPECT_FALSE(FindFirstInspection(project, plan, {0, 5, 40}, false));
        EXPECT_EQ(plan.firstInspectionText, c.text);
        EXPECT_TRUE(project.StopFlag);
        EXPECT_TRUE(plan.Row(1).interval.empty());
        EXPECT_FALSE(plan.tablesShown);
        EXPECT_EQ(plan.refinementBracket, (YearBracket{3, 4}));
        const RunDisplay& shown = project.Display();
        EXPECT_TRUE(shown.controlsEnabled);
        EXPECT_TRUE(shown.firstInspectionVisible);
        EXPECT_FALSE(shown.interruptVisible);
        EXPECT_FALSE(shown.progressGaugeVisible);
        EXPECT_TRUE(port.Messages().empty()) << "the reason is the result text, not a box";
    }
}

// ---- later inspections ----
// Reference values: tests/reference/inspection_planning.py (a literal transcription of the rules
// in Python doubles), run as "upper 40" and "lower 40".

TEST_F(InspectionTest, LaterInspectionsFromTheUpperBound) {
    FillGrowingCracks(40);
    SetBound(false);
    EXPECT_FALSE(PlanYearByYear({0, 1, 40})) << "conditioned p(F) above Pd clears the flag";

    const std::vector<YearBracket> expected = {{4, 5},   {9, 10},  {14, 15}, {19, 20}, {23, 24},
                                               {27, 28}, {31, 32}, {35, 36}, {38, 39}};
    for (int row = 1; row <= 9; ++row) {
        const YearBracket& b = expected[static_cast<std::size_t>(row - 1)];
        EXPECT_EQ(plan.Row(row).number, "         " + std::to_string(row));
        EXPECT_EQ(plan.Row(row).interval,
                  "          " + std::to_string(b.lower) + "  -  " + std::to_string(b.upper))
            << "row " << row;
    }
    EXPECT_EQ(plan.Row(10).number, "        10");
    EXPECT_EQ(plan.Row(10).interval, "      nebyla určena");
    EXPECT_EQ(plan.inspectionCount, 9);
    EXPECT_TRUE(plan.secondInspectionTableShown);

    struct Cell {
        int block, year;
        double u, d, f;
    };
    const Cell cells[] = {
        {1, 4, 0.0, 0.0, 0.0},  // before the first inspection nothing is written
        {1, 5, 1.0, 0.0, 0.0},  // the inspection year: no crack right after it
        {1, 6, 0.833333333333314, 0.16666666666668595, 0.009700176366842938},
        {1, 10, 0.49999999999999445, 0.5000000000000056, 0.05026455026455027},
        {1, 20, 0.24999999999999722, 0.7500000000000028, 0.1547619047619048},
        {2, 10, 1.0, 0.0, 0.0},
        {2, 11, 0.9090909090909077, 0.09090909090909227, 0.010214504596527047},
        {2, 15, 0.6666666666666636, 0.33333333333333637, 0.05243445692883891},
        {9, 40, 0.9750000000000028, 0.024999999999997247, 0.01580560420315257},
    };
    for (const Cell& c : cells) {
        const std::string where =
            "block " + std::to_string(c.block) + " year " + std::to_string(c.year);
        ExpectProbability(project.results.At(c.block, Event::kU, c.year), c.u, where + " U");
        ExpectProbability(project.results.At(c.block, Event::kD, c.year), c.d, where + " D");
        ExpectProbability(project.results.At(c.block, Event::kF, c.year), c.f, where + " F");
    }

    // The curve of the second inspection: white points at 0 up to the inspection year, then
    // the conditioned p(F) of every year.
    const std::vector<InspectionChartPoint>& curve = plan.Curve(2);
    ASSERT_EQ(curve.size(), 41u);
    for (int y = 0; y <= 5; ++y) {
        EXPECT_EQ(curve[static_cast<std::size_t>(y)], (InspectionChartPoint{y, 0.0, false}));
    }
    EXPECT_EQ(curve[6].year, 6);
    EXPECT_TRUE(curve[6].shown);
    ExpectProbability(curve[6].value, 0.009700176366842938, "curve 2 year 6");
    ExpectProbability(curve[7].value, 0.01965230536659108, "curve 2 year 7");
    // The tenth inspection was sought from block 9 but not found before the end year.
    EXPECT_EQ(plan.Curve(10).back().year, 40);
    EXPECT_TRUE(plan.Curve(10).back().shown);
    ASSERT_EQ(port.Messages().size(), 0u);
}

TEST_F(InspectionTest, LowerBoundStartsEachLaterBlockAYearEarlier) {
    FillGrowingCracks(40);
    SetBound(true);
    PlanYearByYear({0, 1, 40});

    // Block 1 restarts in year 4, the year before block 0 reaches Pd (upper bound: year 5).
    EXPECT_EQ(project.results.At(1, Event::kU, 4), 1.0);
    EXPECT_EQ(project.results.At(1, Event::kU, 3), 0.0);
    ExpectProbability(project.results.At(1, Event::kF, 5), 0.009623430962343166, "block 1 F 5");
    EXPECT_EQ(project.results.At(2, Event::kU, 8), 1.0);
    ExpectProbability(project.results.At(2, Event::kF, 9), 0.009990253411306023, "block 2 F 9");

    const char* intervals[] = {"4  -  5",   "8  -  9",   "12  -  13", "16  -  17", "20  -  21",
                               "23  -  24", "26  -  27", "29  -  30", "32  -  33", "35  -  36"};
    for (int row = 1; row <= 10; ++row) {
        EXPECT_EQ(plan.Row(row).interval,
                  std::string(10, ' ') + intervals[static_cast<std::size_t>(row - 1)])
            << "row " << row;
    }
    // An 11th inspection (38 - 39) was found too, but the table has no row for it.
    EXPECT_EQ(plan.inspectionCount, 10);
    const InspectionChartPoint& firstShown = plan.Curve(2)[5];
    EXPECT_EQ(firstShown.year, 5);
    EXPECT_TRUE(firstShown.shown);
    ExpectProbability(firstShown.value, 0.009623430962343166, "curve 2 year 5");
}

TEST_F(InspectionTest, NoCrackLeftAtTheInspectionEndsTheSearch) {
    // Block 0 has no crack at all up to year 9 and jumps above Pd in year 10. From the lower
    // bound the inspection falls in year 9, where the previous block is p(U) = 1: the block after
    // the inspection repeats the previous one and nothing more is sought.
    project.inputs.designProbability = 0.045;
    for (int y = 0; y <= 20; ++y) {
        const double f = y < 10 ? 0.0 : 0.01 * y;
        const double u = y < 10 ? 1.0 : 1 - 0.011 * y;
        project.results.At(0, Event::kU, y) = u;
        project.results.At(0, Event::kF, y) = f;
        project.results.At(0, Event::kD, y) = 1 - u - f;
    }
    SetBound(true);
    PlanYearByYear({0, 1, 20});

    EXPECT_EQ(plan.Row(1).interval, "          9  -  10");
    EXPECT_EQ(plan.Row(2).interval, "      nebyla určena");
    EXPECT_EQ(plan.inspectionCount, 1);
    EXPECT_FALSE(plan.secondInspectionTableShown);
    EXPECT_EQ(project.results.At(1, Event::kU, 9), 1.0);
    for (int y = 10; y <= 20; ++y) {
        for (Event e : {Event::kU, Event::kD, Event::kF}) {
            EXPECT_EQ(project.results.At(1, e, y), project.results.At(0, e, y)) << y;
        }
    }
    for (int block = 2; block <= ResultsTable::kLastBlock; ++block) {
        EXPECT_EQ(project.results.At(block, Event::kU, 15), 0.0) << block;
    }
    EXPECT_EQ(plan.Curve(2).size(), 9u) << "white points for the years 0..8, nothing more";
}

TEST_F(InspectionTest, ArithmeticFaultInTheConditioningStopsTheRun) {
    // p(D) of block 0 so small in year 6 that the share D0 / p(D) overflows.
    FillGrowingCracks(20);
    project.results.At(0, Event::kD, 6) = 1e-320;
    SetBound(false);
    bool probNotExceeded = true;
    PlanLaterInspections(project, plan, {0, 1, 20}, probNotExceeded);

    ASSERT_EQ(port.Messages().size(), 1u);
    EXPECT_EQ(port.Messages()[0].text,
              "P ř e t e č e n í  reálného čísla !\r\n\r\nprocedure LaterInspections");
    EXPECT_EQ(port.Messages()[0].type, DialogType::Error);
    EXPECT_TRUE(project.StopFlag);
}

// ---- closing ----

TEST_F(InspectionTest, ClosingFillsTheEmptyRowsAndWarnsWhenTheEndCameFirst) {
    struct Case {
        const char* name;
        bool czech;
        InspectionYears years;
        bool probNotExceeded;
        const char* warning;  // nullptr: none
    };
    const Case cases[] = {
        {"year by year, Pd never exceeded",
         true,
         {0, 1, 40},
         true,
         "Nebyla nalezena další prohlídka ! ( zadaný Rok Koncový < Rok prohlídky)"},
        {"year by year, Pd never exceeded",
         false,
         {0, 1, 40},
         true,
         "The next inspection time was not found ! ( specified final year < year of "
         "inspection)"},
        {"Pd exceeded", true, {0, 1, 40}, false, nullptr},
        {"coarse step", true, {0, 5, 40}, true, nullptr},
        {"single year", true, {7, 1, 7}, true, nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.name) + (c.czech ? " (cs)" : " (en)"));
        ScriptedUserPort casePort;
        Project caseProject{casePort};
        caseProject.language.czech = c.czech;
        InspectionPlan casePlan;
        casePlan.Row(1) = {InspectionNumberText(1), InspectionIntervalText(4, 5)};
        casePlan.Row(2) = {InspectionNumberText(2), InspectionIntervalText(9, 10)};

        CloseInspectionTable(caseProject, casePlan, c.years, c.probNotExceeded);

        EXPECT_EQ(casePlan.inspectionCount, 2);
        EXPECT_TRUE(casePlan.secondInspectionTableShown);
        EXPECT_EQ(casePlan.Row(2).interval, "          9  -  10");
        EXPECT_EQ(casePlan.Row(3).number, "         3");
        EXPECT_EQ(casePlan.Row(10).number, "        10");
        EXPECT_EQ(casePlan.Row(10).interval,
                  c.czech ? "      nebyla určena" : "      not calculated");
        if (c.warning == nullptr) {
            EXPECT_TRUE(casePort.Messages().empty());
            continue;
        }
        ASSERT_EQ(casePort.Messages().size(), 1u);
        const DialogMessage& box = casePort.Messages()[0];
        EXPECT_EQ(box.text, c.warning);
        EXPECT_EQ(box.title, c.czech ? "U p o z o r n ě n í" : "W a r n i n g");
        EXPECT_EQ(box.type, DialogType::Warning);
        EXPECT_EQ(box.buttons, DialogButtons::OK);
    }
}

TEST_F(InspectionTest, NewRunClearsTheIntervalsButKeepsTheBracket) {
    FillGrowingCracks(40);
    SetBound(false);
    PlanYearByYear({0, 1, 40});
    plan.StartRun();

    for (const InspectionTableRow& row : plan.rows) EXPECT_TRUE(row.interval.empty());
    EXPECT_EQ(plan.Row(3).number, "         3");
    EXPECT_TRUE(plan.firstInspectionText.empty());
    EXPECT_FALSE(plan.tablesShown);
    EXPECT_FALSE(plan.secondInspectionTableShown);
    EXPECT_TRUE(plan.Curve(2).empty());
    EXPECT_EQ(plan.refinementBracket, (YearBracket{4, 5}));

    // A run that ends without finding anything leaves every row "not calculated".
    CloseInspectionTable(project, plan, {0, 5, 40}, false);
    EXPECT_EQ(plan.inspectionCount, 0);
    EXPECT_EQ(plan.Row(1).interval, "      nebyla určena");
}

}  // namespace
}  // namespace ferrolyt
