// One whole run with the inputs of a first start of the program (three-point bending, years
// 0 / 1 / 80, 64 intervals per input, epsilon 1E-8, Pd = 2.277E-2, Gaussian quadrature), from the
// parametric inputs to the inspection table.
//
// Where the numbers come from: the program's own values are pinned tightly, so any change to the
// chain shows. That they are right was checked independently by tests/reference/monte_carlo_pf.py,
// which samples the same model (and sums it exactly) without any of the program's histogram
// arithmetic. Its exact sums are kept below with the tolerance the comparison showed: the program
// convolves on grids of at most 256 intervals, which moves p(F) by up to 2.6 % (relative) and p(U)
// by up to 0.001; both find the first inspection between years 37 and 38.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "engine/run/CalculationRun.h"
#include "testing/ScriptedUserPort.h"

namespace ferrolyt {
namespace {

using testing::ScriptedUserPort;

struct YearReference {
    int year;
    double programF;  // as the program computes it
    double programU;
    double modelF;  // the exact sum of monte_carlo_pf.py
    double modelU;
};

const YearReference kYears[] = {
    {30, 0.002751298568412932, 0.9344298781206293, 0.002710, 0.934651},
    {38, 0.026162590471428052, 0.7909719560946005, 0.025504, 0.791249},
    {40, 0.038366409388765774, 0.7453487710965934, 0.037944, 0.745765},
    {50, 0.1507464685127985, 0.5094985447848677, 0.151463, 0.509644},
    {60, 0.32555526247818767, 0.31360342998840274, 0.324035, 0.314667},
    {80, 0.6631425378528643, 0.10638383579864552, 0.659563, 0.106029},
};

TEST(EndToEndRun, FirstStartInputsGiveTheirInspectionsAndProbabilities) {
    ScriptedUserPort port;
    Project project(port);
    project.language.czech = false;  // a first start speaks English
    RunEnvironment environment;
    environment.captions = DesignedRunCaptions(project);
    port.Answer(ModalResult::Yes);

    ASSERT_EQ(RunCalculation(project, environment), RunEnd::Finished);

    // The range question, and the warning that a later-inspection block leaves 0 .. 1.
    ASSERT_EQ(port.Messages().size(), 2u);
    EXPECT_EQ(port.Messages()[0].text,
              "Calculation will proceed for years\r\n\r\n     0 to 80 using step 1          "
              "\r\n\r\n     C o n t i n u e ?");
    EXPECT_EQ(port.Messages()[1].type, DialogType::Warning);
    EXPECT_TRUE(port.Messages()[1].text.starts_with("Block ")) << port.Messages()[1].text;
    ASSERT_EQ(project.run.computedYears.size(), 81u);
    EXPECT_EQ(project.histograms.InputHist[kPoNaTrSlot].N, 64);

    const InspectionPlan& plan = project.inspections;
    EXPECT_EQ(plan.firstInspectionText, "between years : 37 - 38");
    const std::vector<std::string> intervals = {
        "          37  -  38", "          47  -  48", "          49  -  50", "          50  -  51",
        "          51  -  52", "          51  -  52", "      not calculated"};
    for (std::size_t row = 0; row < intervals.size(); ++row) {
        EXPECT_EQ(plan.Row(static_cast<int>(row) + 1).interval, intervals[row]) << row + 1;
    }
    EXPECT_EQ(plan.inspectionCount, 6);

    const ResultsTable& table = project.results;
    for (const YearReference& y : kYears) {
        SCOPED_TRACE(y.year);
        const double pU = table.At(0, ResultsTable::kU, y.year);
        const double pD = table.At(0, ResultsTable::kD, y.year);
        const double pF = table.At(0, ResultsTable::kF, y.year);
        EXPECT_NEAR(pF, y.programF, 1e-9 * y.programF);
        EXPECT_NEAR(pU, y.programU, 1e-9);
        EXPECT_NEAR(pF, y.modelF, 0.03 * y.modelF);
        EXPECT_NEAR(pU, y.modelU, 0.0015);
        EXPECT_DOUBLE_EQ(pD, 1 - pU - pF);
    }
    // p(F) grows year by year and the breakdown rule never fires within 80 years.
    for (int year = 1; year <= 80; ++year) {
        EXPECT_GE(table.At(0, ResultsTable::kF, year), table.At(0, ResultsTable::kF, year - 1));
        EXPECT_LT(table.At(0, ResultsTable::kF, year), 1.0);
    }
}

}  // namespace
}  // namespace ferrolyt
