// Putting a checked results file into the project, in the order in which opening a file has
// always done it, with the same end state: inputs and histograms restored, no year results, the
// year-independent histograms valid for the next run.
#include <string>
#include <string_view>

#include "engine/inputs/InputChecks.h"
#include "engine/inputs/InputEdits.h"
#include "engine/inputs/InputFields.h"
#include "engine/run/CalculationRun.h"
#include "projectfile/ProjectFile.h"

namespace ferrolyt {
namespace {

// What opening a file makes valid: the graph buttons of the five inputs, the stress range and the
// two resistances (R(ad) stands for ΔS^m and every year-independent histogram).
constexpr CacheMark kRestoredMarks[] = {
    CacheMark::PocKmit, CacheMark::MezKlu,     CacheMark::Zat,          CacheMark::PoNaTr,
    CacheMark::NejRoz,  CacheMark::DeltaSigma, CacheMark::ResistanceAd, CacheMark::ResistanceAac};

void Restore(const StoredHistogram& stored, Histogram& histogram) {
    histogram.p = stored.p;
    histogram.Min = stored.Min;
    histogram.Max = stored.Max;
    histogram.dx = stored.dx;
    histogram.N = stored.N;
}

void RestoreWithTotal(const StoredHistogram& stored, Histogram& histogram) {
    Restore(stored, histogram);
    histogram.Total = stored.fourth;
}

void RestoreInputs(Inputs& inputs, const ProjectFileContents& file) {
    inputs.projectText = file.projectText;
    inputs.controlPrint = {file.controlPrintYes, file.controlPrintNo};
    inputs.loadType = file.loadType;

    inputs.startYear = file.startYear;
    inputs.yearStep = file.yearStep;
    inputs.endYear = file.endYear;
    inputs.startYearText = inputs.acceptedStartYearText = std::to_string(file.startYear);
    inputs.yearStepText = inputs.acceptedYearStepText = std::to_string(file.yearStep);
    inputs.endYearText = inputs.acceptedEndYearText = std::to_string(file.endYear);

    inputs.designProbabilityText = file.designProbabilityText;
    inputs.widthText = file.widthText;
    inputs.materialConstantText = file.materialConstantText;
    inputs.heightText = file.heightText;
    inputs.spanText = file.spanText;
    inputs.exponentText = file.exponentText;
    inputs.epsilonText = file.epsilonText;
    inputs.intervalCountText = file.intervalCountText;
    // A file without the block of the spreads is one of exact C and B.
    inputs.materialConstantCoVText = file.spreads ? file.spreads->materialConstantCoVText : "0";
    inputs.modelFactorCoVText = file.spreads ? file.spreads->modelFactorCoVText : "0";

    for (int slot = kPocKmitSlot; slot <= kNejRozSlot; ++slot) {
        const StoredQuantity& stored =
            file.quantities[static_cast<std::size_t>(slot - kPocKmitSlot)];
        QuantityInputs& row = inputs.Quantity(slot);
        row.meanText = stored.meanText;
        row.deviationText = stored.deviationText;
        row.intervalCountText = stored.intervalCountText;
        row.source = stored.source;
        row.type = stored.type;
        // A row that takes its histogram from raw data has no parameters to edit.
        row.parametersEnabled = stored.source == kParametricSource;
    }
}

// The run reads C, m, Pd, the section and the spreads from the values the field checks keep, not
// from the texts; take them now, as leaving each restored field would. A text its check refuses
// keeps the old value until the person corrects it, as when it was typed.
void TakeCheckedValues(const Language& language, Inputs& inputs) {
    CheckMaterialConstant(language, inputs);
    CheckExponent(language, inputs);
    CheckDesignProbability(language, inputs);
    CheckSpan(language, inputs);
    CheckHeight(language, inputs);
    CheckWidth(language, inputs);
    CheckMaterialConstantCoV(language, inputs);
    CheckModelFactorCoV(language, inputs);
}

// Setting a text runs the edit's change reaction. Against the no-results view only their effect
// on the load-effect markers remains, and only for a text that really changed.
void ReactToChangedTexts(const Inputs& before, const Inputs& after, LoadEffectMarkers& markers) {
    const std::pair<std::string_view, std::string Inputs::*> edits[] = {
        {"EdRokT", &Inputs::startYearText}, {"EdRokKrok", &Inputs::yearStepText},
        {"EdRokKon", &Inputs::endYearText}, {"EdKonstC", &Inputs::materialConstantText},
        {"EdMocM", &Inputs::exponentText},
    };
    for (const auto& [control, text] : edits) {
        if (before.*text != after.*text) ClearFormedMarkers(control, markers);
    }
}

// The parameter edit of `method`; null for the Gaussian quadrature, which has none.
std::string* ParameterText(IntegrationSettings& settings, IntegrationMethod method) {
    switch (method) {
        case IntegrationMethod::Trapezoid:
        case IntegrationMethod::Simpson:
            return &settings.subintervalsText;
        case IntegrationMethod::Romberg:
            return &settings.rombergLevelsText;
        case IntegrationMethod::Adaptive:
            return &settings.toleranceText;
        case IntegrationMethod::GaussFivePoint:
            break;
    }
    return nullptr;
}

}  // namespace

void ApplyProjectFile(Project& project, const ProjectFileContents& file) {
    const Inputs shownBefore = project.inputs;
    // The no-results view. (The method change below would invalidate the same once more.)
    project.InvalidateInputs();
    project.inputs.yearSelectorText = "0";
    project.inspections.tablesShown = false;
    project.inspections.secondInspectionTableShown = false;

    const Inputs before = project.inputs;
    RestoreInputs(project.inputs, file);
    TakeCheckedValues(project.language, project.inputs);
    ReactToChangedTexts(before, project.inputs, project.loadEffects);

    HistogramStore& histograms = project.histograms;
    for (int slot = 1; slot <= 6; ++slot) {
        RestoreWithTotal(file.inputHistograms[slot], histograms.InputHist[slot]);
    }
    Restore(file.deltaSm, histograms.DeltaSmHist);
    histograms.DeltaSmHist.Range = file.deltaSm.fourth;
    project.loadEffects.deltaSmFormed = true;
    for (int slot = 1; slot <= 4; ++slot) {
        RestoreWithTotal(file.resistances[slot], histograms.ResistHist[slot]);
    }

    // A file without the block of the history is one of a structure planned as if every
    // inspection will find no crack.
    project.inspectionHistory = file.history.value_or(InspectionHistory{});
    project.run.start = file.startYear;
    project.run.step = file.yearStep;
    project.run.end = file.endYear;

    // Switched as the menu items do, which leaves the two check marks opposite.
    project.language.englishChecked.reset();
    project.SetLanguage(!file.english);
    ApplyLoadLabelCaption(project);

    // A damaged file is refused before this point, so the method is one of the list.
    const IntegrationMethod method = IntegrationMethodFromIndex(file.integrationMethod)
                                         .value_or(IntegrationMethod::GaussFivePoint);
    if (std::string* text = ParameterText(project.integration, method)) {
        *text = file.integrationParameterText.value_or(std::string());
    }
    const std::optional<std::string> conversionError =
        SelectIntegrationMethod(project.integration, method);

    // The headings of the results tab: the method, and the load type without the years (those
    // come with the next run).
    const RunCaptions captions = DesignedRunCaptions(project);
    project.run.methodLabel =
        IntegrationMethodLabel(project.integration, captions.methodHeading, project.language);
    project.run.resultsHeading = captions.loadTypeHeading + " : " + captions.loadTypeText;

    for (CacheMark mark : kRestoredMarks) project.SetCacheMark(mark, true);
    NotifyChangedInputs(project, shownBefore);
    for (int slot = 1; slot <= 6; ++slot) project.NotifyHistogramStored(slot);
    RunDisplay display = project.Display();
    display.projectSaveEnabled = true;
    project.SetDisplay(display);

    if (conversionError) project.ShowError(*conversionError);
}

}  // namespace ferrolyt
