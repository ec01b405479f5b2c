// The texts of the result tables and charts: year cells, headings and the chart titles.
#include <gtest/gtest.h>

#include "engine/report/ResultTexts.h"
#include "model/Project.h"
#include "testing/ScriptedUserPort.h"
#include "texts/MessageTexts.h"

namespace ferrolyt {
namespace {

// The year stands flush right in a cell five characters wide: 5 gets four spaces in front, 40
// three and 100 two.
TEST(ResultTexts, YearCellsLineUp) {
    EXPECT_EQ(YearCellText(5), "    5");
    EXPECT_EQ(YearCellText(40), "   40");
    EXPECT_EQ(YearCellText(100), "  100");
}

TEST(ResultTexts, HeadingsOfTheTables) {
    const Language czech{true};
    EXPECT_EQ(YearTableHeader(czech),
              (ResultTableRow{"  Rok", "    p ( U )", "    p ( D )", "    p ( F )"}));
    // Index 3 is the fourth column, whose heading carries the number of the inspection: F3 for
    // inspection 3.
    EXPECT_EQ(LaterInspectionTableHeader(Language{false}, 3)[3], "       F3");
    EXPECT_TRUE(LaterInspectionHeading(czech, 2).ends_with("2.  prohlídky ( p(U)=0 )"));
}

TEST(ResultTexts, ChartTitles) {
    testing::ScriptedUserPort port;
    Project project(port);
    project.language.czech = false;
    project.run.start = 0;
    project.run.step = 5;
    project.run.end = 40;
    project.inputs.loadType = kTension;
    project.inputs.designProbabilityText = "1E-4";
    const ResultChartTitles titles = ComposeResultChartTitles(project);
    const std::string b = project.Text(238) + " (Tension";
    // The test sets none of these sizes, so this text also pins the input texts a new Project
    // starts with.
    const std::string c = " h= 100 mm, b= 10 mm, s= 400 mm, m= 3)";
    EXPECT_EQ(titles.eventCharts[0], project.Text(239) + "0, 5,...,40)");
    EXPECT_EQ(titles.eventCharts[1], b + c);
    EXPECT_EQ(titles.inspectionChart[0], project.Text(53) + "1E-4 )");
    EXPECT_EQ(titles.inspectionChart[1], b + c);
    EXPECT_EQ(titles.mainChart[0], project.Text(240));
    // The main chart's second line ends right after the load type, which is why b is kept apart
    // from c; the other two charts go on with the sizes.
    EXPECT_EQ(titles.mainChart[1], b);
}

}  // namespace
}  // namespace ferrolyt
