#include "engine/inputs/InputEdits.h"

#include "engine/inputs/InputChecks.h"
#include "engine/inputs/InputFields.h"
#include "model/Project.h"
#include "texts/MessageTexts.h"
#include "texts/WindowCaptions.h"

namespace ferrolyt {
namespace {

constexpr int kPdLineTitle = 73;

// Mean and deviation of the load that suit each load type, as texts for the load row.
struct LoadReset {
    const char* mean;
    const char* deviation;
};
// Indexed by load type, so the row order must follow the type indices: type 0 gives mean 50 and
// deviation 5, type 1 gives 1 and 0.1.
constexpr LoadReset kLoadResets[kLoadTypeCount] = {
    {"50", "5"}, {"1", "0.1"}, {"6", "0.6"}, {"6", "0.6"}};

bool IsLoadType(int loadType) {
    return loadType >= 0 && loadType < kLoadTypeCount;
}

// Takes the results of the years away but keeps the year-independent histograms (stress range,
// ΔS^m, R(ad), R(aac)): a change of the years or of Pd does not touch them, so the next run
// skips their costly integrals.
void HideYearResults(Project& project) {
    // Only these four marks fall; ResistanceAd stays up, so a second edit before the next run
    // passes the callers' guard again.
    for (CacheMark mark : {CacheMark::Nn, CacheMark::Sn, CacheMark::MarginU, CacheMark::MarginF}) {
        project.SetCacheMark(mark, false);
    }
    RunDisplay display = project.Display();
    display.resultsChartVisible = false;
    display.firstInspectionVisible = false;
    display.refinementVisible = false;
    display.resultsChartEnabled = false;
    display.spreadsheetEnabled = false;
    display.projectSaveEnabled = false;
    display.yearGroupVisible = false;
    project.SetDisplay(display);
}

// The no-results view with the input histograms gone as well.
void InvalidateEverything(Project& project) {
    project.InvalidateInputs();
    // The selector text is an input, so callers that notify must copy the inputs before this call
    // for the change to be noticed.
    project.inputs.yearSelectorText = "0";
}

// A control without a table entry counts as one without a reaction.
EditReaction ReactionOf(std::string_view control) {
    const InputField* field = FindInputField(control);
    return field == nullptr ? EditReaction::None : field->reaction;
}

}  // namespace

void OnYearsEdited(Project& project) {
    // The sensitivity table answers for the years it searched, whatever computed them.
    project.sensitivity.reset();
    if (project.IsValid(CacheMark::ResistanceAd)) HideYearResults(project);
}

void OnMaterialOrSectionEdited(Project& project) {
    // Sn (through C) and ΔS^m (through m and the section) are among the derived results.
    project.InvalidateDerivedResults();
}

void OnSpreadEdited(Project& project) {
    // The spread enters no histogram: the classic computation takes C at its mean and B = 1.
    project.InvalidateResults();
}

void OnHistogramGridEdited(Project& project) {
    InvalidateEverything(project);
}

// Gives one point per year at the constant height Pd. If one of the four texts does not parse, the
// line has its title but no points.
DesignProbabilityLine MakeDesignProbabilityLine(const Language& language, const Inputs& inputs) {
    DesignProbabilityLine line;
    line.title = TextCis(language, kPdLineTitle) + inputs.designProbabilityText + " )";
    const auto start = ParseIntegerText(inputs.startYearText);
    const auto step = ParseIntegerText(inputs.yearStepText);
    const auto end = ParseIntegerText(inputs.endYearText);
    const auto pd = ParseRealText(inputs.designProbabilityText);
    if (!start || !step || !end || !pd) return line;
    // Wide arithmetic: the texts are not necessarily checked yet and may hold any 32-bit value.
    for (long long year = *start; year <= kLastYear; year += *step) {
        line.points.push_back({static_cast<int>(year), *pd});
        // The end is tested after the point is added, so the line reaches or passes the end year,
        // up to kLastYear: 2000 / 10 / 2025 gives 2000, 2010, 2020 and 2030. A step of zero or
        // less leaves the start point alone instead of looping on.
        if (year >= *end || *step <= 0) break;
    }
    return line;
}

std::optional<DesignProbabilityLine> OnDesignProbabilityEdited(Project& project) {
    std::optional<DesignProbabilityLine> line;
    if (project.Display().resultsChartEnabled) {
        line = MakeDesignProbabilityLine(project.language, project.inputs);
    }
    // The table's first years are those of the old Pd.
    project.sensitivity.reset();
    if (project.IsValid(CacheMark::ResistanceAd)) HideYearResults(project);
    return line;
}

bool ReactToEdit(Project& project, std::string_view control) {
    switch (ReactionOf(control)) {
        case EditReaction::Years:
            OnYearsEdited(project);
            return true;
        case EditReaction::MaterialOrSection:
            OnMaterialOrSectionEdited(project);
            return true;
        case EditReaction::Spread:
            OnSpreadEdited(project);
            return true;
        case EditReaction::HistogramGrid:
            OnHistogramGridEdited(project);
            return true;
        case EditReaction::DesignProbability:
            OnDesignProbabilityEdited(project);
            return true;
        case EditReaction::LoadType:
            ChangeLoadType(project, project.inputs.loadType);
            return true;
        case EditReaction::None:
        case EditReaction::QuantitySource:
        case EditReaction::QuantityType:
        case EditReaction::MenuChoice:
            break;
    }
    return false;
}

// VypocetDsNt refuses to run while nnFormed or deltaSmFormed is down, so clearing them forces Nn
// or ΔS^m to be formed again first.
void ClearFormedMarkers(std::string_view control, LoadEffectMarkers& markers) {
    if (ReactionOf(control) == EditReaction::Years) markers.nnFormed = false;
    if (control == "EdKonstC") markers.snFormed = false;
    if (control == "EdMocM") markers.deltaSmFormed = false;
}

std::string LoadLabelCaption(const Language& language, int loadType) {
    if (!IsLoadType(loadType)) return {};
    return Caption(CaptionWindow::Main, "Label12", language, CaptionPart::Item, loadType);
}

void ApplyLoadLabelCaption(Project& project) {
    std::string caption = LoadLabelCaption(project.language, project.inputs.loadType);
    // An index without a load type gives an empty caption, and the label then keeps its previous
    // one.
    if (!caption.empty()) project.language.loadLabelCaption = std::move(caption);
}

// An index outside the load types is still stored and still invalidates, but the load row and its
// label stay as they were.
void ChangeLoadType(Project& project, int loadType) {
    const Inputs before = project.inputs;
    project.inputs.loadType = loadType;
    InvalidateEverything(project);
    ApplyLoadLabelCaption(project);
    if (IsLoadType(loadType)) {
        QuantityInputs& load = project.inputs.Quantity(kZatSlot);
        load.meanText = kLoadResets[loadType].mean;
        load.deviationText = kLoadResets[loadType].deviation;
    }
    NotifyChangedInputs(project, before);
}

// With years 2000 / 10 / 2050 and 256 intervals the text after the load type reads "  ( 2000 / 10
// / 2050 )  INT=256".
std::string ComposeResultsHeading(std::string_view heading, std::string_view loadTypeText,
                                  const Inputs& inputs) {
    std::string text(heading);
    text += " : ";
    text += loadTypeText;
    text += "  ( " + inputs.startYearText + " / " + inputs.yearStepText + " / " +
            inputs.endYearText + " )  INT=" + inputs.intervalCountText;
    return text;
}

void TakeOverAcceptedYearTexts(Inputs& inputs) {
    inputs.acceptedStartYearText = inputs.startYearText;
    inputs.acceptedYearStepText = inputs.yearStepText;
    inputs.acceptedEndYearText = inputs.endYearText;
}

Inputs DefaultCommandInputs() {
    Inputs defaults = FirstStartInputs();
    for (QuantityInputs& quantity : defaults.quantities) {
        // The rows get the common interval count in place of whatever count FirstStartInputs gave
        // them.
        quantity.intervalCountText = defaults.intervalCountText;
    }
    return defaults;
}

void ApplyDefaultCommandInputs(Project& project) {
    Inputs defaults = DefaultCommandInputs();
    // The project text survives the defaults and must be fetched before the inputs are replaced.
    defaults.projectText = project.inputs.projectText;
    const Inputs before = project.inputs;
    project.inputs = std::move(defaults);
    // Must follow the replacement: the year selector's "0" would otherwise be overwritten by the
    // defaults.
    InvalidateEverything(project);
    ApplyLoadLabelCaption(project);
    NotifyChangedInputs(project, before);
}

}  // namespace ferrolyt
