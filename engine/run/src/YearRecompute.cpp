// A change of the year selector: the histograms of one year formed again on demand, so that the
// graph buttons show that year and the year summary its probabilities.
#include <memory>
#include <string>

#include "engine/run/CalculationRun.h"
#include "engine/classic/EventProbabilities.h"
#include "engine/inputs/InputChecks.h"
#include "engine/loads/LoadEffects.h"
#include "engine/refined/RefinedProjectInputs.h"
#include "model/EngineStep.h"

namespace ferrolyt {
namespace {

constexpr int kYearOutOfRange = 247;

// The year by the refined computation, as a refined run computes it; false when it could not be
// formed (the reason shown) or a fault stopped it.
bool RecomputeRefinedYear(Project& project, int year) {
    RefinedModelError error;
    std::unique_ptr<RefinedModel> model;
    RefinedEvents events;
    const bool finished = RunEngineStep(project, [&] {
        project.ProcName = "Refined computation";
        model = RefinedModel::Make(RefinedInputsOf(project), year, &error);
        if (model) events = model->Year(year);
    });
    if (!finished) return false;
    if (!model) {
        project.ShowError(error.text);
        return false;
    }
    ResultsTable& table = project.results;
    table.At(0, ResultsTable::kU, year) = events.pU;
    table.At(0, ResultsTable::kD, year) = events.pD;
    table.At(0, ResultsTable::kF, year) = events.pF;
    return true;
}

// The year group shows the year just formed.
YearProbabilities ShownYear(Project& project, int year) {
    RunDisplay display = project.Display();
    display.yearGroupVisible = true;
    project.SetDisplay(display);
    const ResultsTable& table = project.results;
    return YearProbabilities{year, table.At(0, ResultsTable::kU, year),
                             table.At(0, ResultsTable::kD, year),
                             table.At(0, ResultsTable::kF, year)};
}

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
    if (project.integration.refined) {
        // The refined run forms none of the classic histograms, so neither does its year.
        if (!RecomputeRefinedYear(project, *year)) return std::nullopt;
        return ShownYear(project, *year);
    }
    const MarginRequest margins{captions.marginHeading, captions.loadTypeText};
    VypocetNroku(project, project.loadEffects);
    if (!project.StopFlag) VypocetDsNt(project, project.loadEffects, *year);
    if (!project.StopFlag) EventStepU(project, *year, margins);
    if (!project.StopFlag) EventStepF(project, *year, margins);
    if (project.StopFlag) return std::nullopt;
    return ShownYear(project, *year);
}

}  // namespace ferrolyt
