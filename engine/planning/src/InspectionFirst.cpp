#include <algorithm>
#include <string>

#include "engine/planning/InspectionTable.h"
#include "engine/planning/InspectionPlanning.h"

namespace ferrolyt {
namespace {

using inspection_detail::Probability;

constexpr int kStartYearAbovePd = 232;
constexpr int kBetweenYears = 233;
constexpr int kEndYearBelowPd = 234;

double FailureProbability(const Project& project, int year) {
    return Probability(project.results, 0, ResultsTable::kF, year);
}

// The first year of the range, stepping as the run did, whose p(F) reaches Pd.
std::optional<int> FirstYearReachingPd(const Project& project, const InspectionYears& years,
                                       double pd) {
    for (int year = years.start;; year += years.step) {
        if (FailureProbability(project, year) >= pd) return year;
        if (year >= years.end) return std::nullopt;
    }
}

}  // namespace

bool FindFirstInspection(Project& project, InspectionPlan& plan, const InspectionYears& years,
                         bool refinementRun) {
    // The run comes here only with a step of at least one year; any other step would never
    // leave the search.
    if (years.step < 1) return false;
    const double pd = project.inputs.designProbability;

    RunDisplay display = project.Display();
    display.interruptVisible = false;
    display.progressGaugeVisible = false;

    bool found = false;
    if (FailureProbability(project, years.start) > pd) {
        plan.firstInspectionText = project.Text(kStartYearAbovePd);
    } else if (const std::optional<int> upper = FirstYearReachingPd(project, years, pd)) {
        const YearBracket bracket{*upper - years.step, *upper};
        if (!refinementRun) plan.refinementBracket = bracket;
        InspectionTableRow& row = plan.Row(1);
        row.number = InspectionNumberText(1);
        row.interval = InspectionIntervalText(bracket.lower, bracket.upper);
        plan.firstInspectionText = project.Text(kBetweenYears) + std::to_string(bracket.lower) +
                                   " - " + std::to_string(bracket.upper);
        plan.tablesShown = true;
        found = true;
    } else {
        plan.firstInspectionText = project.Text(kEndYearBelowPd);
    }

    if (!found) {
        // The person learns why from the result text; the run ends without results buttons.
        display.controlsEnabled = true;
        project.StopFlag = true;
    }
    display.firstInspectionVisible = true;
    project.SetDisplay(display);
    return found;
}

std::optional<InspectionYears> RefinementYears(const InspectionPlan& plan) {
    if (!plan.refinementBracket) return std::nullopt;
    const YearBracket& bracket = *plan.refinementBracket;
    return InspectionYears{std::max(bracket.lower, 0), 1, bracket.upper};
}

}  // namespace ferrolyt
