// The interrupt and the refinement: the two buttons that act on a run besides the compute button.
#include "CalculationRunSteps.h"
#include "engine/planning/InspectionPlanning.h"

namespace ferrolyt {
namespace {

constexpr int kInterruptQuestion = 216;

RememberedYearTexts RememberedTexts(const Inputs& inputs) {
    return {inputs.acceptedStartYearText, inputs.acceptedYearStepText, inputs.acceptedEndYearText};
}

void SetRememberedTexts(Inputs& inputs, const RememberedYearTexts& texts) {
    inputs.acceptedStartYearText = texts.start;
    inputs.acceptedYearStepText = texts.step;
    inputs.acceptedEndYearText = texts.end;
}

// Puts the person's year texts back after a refinement, once.
void RestoreSavedYearTexts(Project& project) {
    if (!project.run.savedYearTexts) return;
    SetRememberedTexts(project.inputs, *project.run.savedYearTexts);
    project.run.savedYearTexts.reset();
}

}  // namespace

bool RequestInterrupt(Project& project) {
    if (!project.AskYesNo(project.Text(kInterruptQuestion))) return false;
    project.BreakFlag = true;
    project.run.interruptRequested = true;
    const bool refining = project.Display().refinementVisible;
    if (refining) RestoreSavedYearTexts(project);
    run_detail::ChangeDisplay(project, [&](RunDisplay& display) {
        if (refining) display.refinementVisible = false;
        display.controlsEnabled = true;
    });
    // The year's histograms are left half-formed; their graphs are not to be shown.
    for (CacheMark mark : {CacheMark::Nn, CacheMark::Sn, CacheMark::MarginU, CacheMark::MarginF}) {
        project.SetCacheMark(mark, false);
    }
    return true;
}

RunEnd RunRefinement(Project& project, const RunEnvironment& environment) {
    const std::optional<InspectionYears> bracket = RefinementYears(project.inspections);
    if (!bracket) return RunEnd::Refused;

    run_detail::ChangeDisplay(project, [](RunDisplay& display) {
        display.firstInspectionVisible = false;
        // The button that started this is shown; it is what makes the run a refinement.
        display.refinementVisible = true;
    });
    project.run.savedYearTexts = RememberedTexts(project.inputs);
    SetRememberedTexts(project.inputs,
                       {std::to_string(bracket->start), std::to_string(bracket->step),
                        std::to_string(bracket->end)});

    const RunEnd end = RunCalculation(project, environment);

    RestoreSavedYearTexts(project);
    run_detail::ChangeDisplay(project,
                              [](RunDisplay& display) { display.refinementVisible = false; });
    return end;
}

}  // namespace ferrolyt
