// A change of the year selector: the histograms of one year formed again on demand, so that the
// graph buttons show that year and the year summary its probabilities.
#include <string>

#include "engine/CalculationRun.h"
#include "engine/EventProbabilities.h"
#include "engine/InputChecks.h"
#include "engine/LoadEffects.h"

namespace ferrolyt {
namespace {

constexpr int kYearOutOfRange = 247;

}  // namespace

std::optional<YearProbabilities> RecomputeSelectedYear(Project& project,
                                                       const RunCaptions& captions) {
    // Without results only a single-year run (step text "0") has a year to show.
    if (!project.Display().resultsChartEnabled && project.inputs.yearStepText != "0") {
        return std::nullopt;
    }
    const std::string& text = project.inputs.yearSelectorText;
    const std::optional<std::int32_t> year = ParseIntegerText(text);
    if (!year) {
        project.ShowError(IntegerConversionErrorText(text));
        return std::nullopt;
    }
    if (*year < 0 || *year > ResultsTable::kLastYear) {
        project.ShowError(project.Text(kYearOutOfRange) + std::to_string(ResultsTable::kLastYear));
        return std::nullopt;
    }

    for (CacheMark mark : {CacheMark::Nn, CacheMark::Sn, CacheMark::MarginU, CacheMark::MarginF}) {
        project.SetCacheMark(mark, false);
    }
    // A stop left over from an earlier failure would zero every probability of this year.
    project.StopFlag = false;
    project.run.year = *year;
    const MarginRequest margins{captions.marginHeading, captions.loadTypeText};
    VypocetNroku(project, project.loadEffects);
    if (!project.StopFlag) VypocetDsNt(project, project.loadEffects, *year);
    if (!project.StopFlag) EventStepU(project, *year, margins);
    if (!project.StopFlag) EventStepF(project, *year, margins);
    if (project.StopFlag) return std::nullopt;

    RunDisplay display = project.Display();
    display.yearGroupVisible = true;
    project.SetDisplay(display);
    const ResultsTable& table = project.results;
    return YearProbabilities{*year, table.At(0, ResultsTable::kU, *year),
                             table.At(0, ResultsTable::kD, *year),
                             table.At(0, ResultsTable::kF, *year)};
}

}  // namespace ferrolyt
