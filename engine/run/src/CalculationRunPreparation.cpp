// The run before its first histogram: checks, headings, cleared results, missing inputs, years.
#include <string>

#include "CalculationRunSteps.h"
#include "distributions/InputQuantities.h"
#include "engine/inputs/InputChecks.h"
#include "engine/inputs/InputEdits.h"
#include "model/ArithmeticFaults.h"
#include "texts/MessageFormat.h"

namespace ferrolyt::run_detail {
namespace {

constexpr int kStepNotOne = 273;
constexpr int kZeroStep = 57;
constexpr int kRangeQuestion = 235;
constexpr int kRangeTo = 29;
constexpr int kRangeStep = 30;
constexpr int kContinueQuestion = 31;
constexpr int kYearOutOfRange = 75;
constexpr int kEndBeforeStart = 244;
constexpr int kEndBeforeStartEnd = 245;
constexpr int kStepNotNumber = 246;
constexpr int kSpreadIgnored = 662;
constexpr std::string_view kSingleYearStep = "0";

// s/h for the calibration function. A section of no height gives no ratio here; the steps that
// divide by the height report it as their own fault, so nothing may leak from this division.
double SpanOverHeight(const Inputs& inputs) {
    FloatingPointFlagScope ownFlags;
    return inputs.span / inputs.height;
}

// The confirmation of the range of years, laid out as the person knows it.
std::string RangeQuestion(const Project& project, int start, int end, int step) {
    const std::string indent(5, ' ');
    return project.Text(kRangeQuestion) + "\r\n\r\n" + indent + std::to_string(start) +
           project.Text(kRangeTo) + std::to_string(end) + project.Text(kRangeStep) +
           std::to_string(step) + std::string(10, ' ') + "\r\n\r\n" + indent +
           project.Text(kContinueQuestion);
}

// A remembered year text that is no integer (a hand-edited settings file can put one there) is
// reported in the words of the platform's conversion error.
std::optional<int> YearOf(Project& project, const std::string& text) {
    const std::optional<std::int32_t> value = ParseIntegerText(text);
    if (!value) project.ShowError(IntegerConversionErrorText(text));
    return value;
}

// The remembered years may come from a file rather than from a checked field. A year below 0
// has no place in the results table and is refused as its field refuses it; a year above the
// last one is met by the run's own year limit (message 251) once the years before it are done.
std::optional<RunEnd> RefuseYearsOutOfRange(Project& project, int start, int end) {
    if (start < 0 || end < 0) {
        project.ShowError(project.Text(kYearOutOfRange) + std::to_string(kLastYear));
        return RunEnd::Refused;
    }
    // A start after the end computes no year at all; it is refused as the end-year field does.
    if (start > end) {
        project.ShowError(project.Text(kEndBeforeStart) + std::to_string(start) +
                          project.Text(kEndBeforeStartEnd) + std::to_string(end) + ")");
        return RunEnd::Refused;
    }
    return std::nullopt;
}

}  // namespace

std::optional<RunEnd> PrepareRun(RunContext& run) {
    Project& project = run.project;
    Inputs& inputs = project.inputs;
    const RunCaptions& captions = run.environment.captions;

    project.EnableControls(false);
    LeaveField(project, "EdPocetIntervalu");
    if (!LeaveField(project, "EdEps").passed) return RunEnd::Refused;
    // The spreads of C and B may come from a file that no field check has seen.
    if (!LeaveField(project, "EdKonstCCoV").passed) return RunEnd::Refused;
    if (!LeaveField(project, "EdModelBCoV").passed) return RunEnd::Refused;
    ChangeDisplay(project, [&](RunDisplay& display) {
        display.projectSaveEnabled = project.IsValid(CacheMark::ResistanceAd);
    });

    RunState& state = project.run;
    state.methodLabel =
        IntegrationMethodLabel(project.integration, captions.methodHeading, project.language);
    state.spanOverHeight = SpanOverHeight(inputs);
    state.resultsHeading =
        ComposeResultsHeading(captions.loadTypeHeading, captions.loadTypeText, inputs);
    state.refinedPlanChosen = false;
    state.plannedFromHistory = false;

    project.results.Clear();
    project.inspections.StartRun();
    state.designProbability = inputs.designProbability;

    ChangeDisplay(project, [](RunDisplay& display) {
        display.progressTableVisible = false;
        display.firstInspectionVisible = false;
        display.resultsChartEnabled = false;
        display.spreadsheetEnabled = false;
    });

    // A refinement computes with the histograms of the run it refines.
    if (run.refinementRun) return std::nullopt;
    for (int slot = kPocKmitSlot; slot <= kNejRozSlot; ++slot) {
        if (project.IsValid(InputSlotMark(slot))) continue;
        if (BindInputQuantity(project, slot) == QuantityBinding::RawDataRequested) {
            if (RunObserver* observer = run.Observer()) observer->RawDataRequested(project, slot);
        }
    }
    return std::nullopt;
}

std::optional<RunEnd> SettleYears(RunContext& run) {
    Project& project = run.project;
    Inputs& inputs = project.inputs;

    const std::optional<int> start = YearOf(project, inputs.acceptedStartYearText);
    if (!start) return RunEnd::Refused;
    const std::optional<int> end = YearOf(project, inputs.acceptedEndYearText);
    if (!end) return RunEnd::Refused;
    if (const auto refused = RefuseYearsOutOfRange(project, *start, *end)) return refused;
    if (*start == *end) {
        // One year only: the step edit shows 0, which is what the run then steps by. (Built as a
        // string first: GCC 12 at -O3 warns falsely about assigning the literal itself.)
        const std::string zeroStep(kSingleYearStep);
        inputs.acceptedYearStepText = zeroStep;
        if (inputs.yearStepText != zeroStep) {
            inputs.yearStepText = zeroStep;
            project.NotifyInputChanged("EdRokKrok");
            ReactToEdit(project, "EdRokKrok");
            ClearFormedMarkers("EdRokKrok", project.loadEffects);
        }
    }
    const std::optional<int> step = YearOf(project, inputs.acceptedYearStepText);
    if (!step) return RunEnd::Refused;
    if (*step < 0 || *step > kLastYear) {
        project.ShowError(project.Text(kStepNotNumber) + inputs.acceptedYearStepText + ")");
        return RunEnd::Refused;
    }

    RunState& state = project.run;
    state.start = *start;
    state.end = *end;
    state.step = *step;

    if (*step != 1) project.ShowWarning(project.Text(kStepNotOne));
    if (*start == *end) return std::nullopt;
    if (*step == 0) {
        project.ShowError(project.Text(kZeroStep));
        return RunEnd::Refused;
    }
    if (run.refinementRun) return std::nullopt;
    if (!project.AskYesNo(RangeQuestion(project, *start, *end, *step))) {
        ChangeDisplay(project, [](RunDisplay& display) {
            display.yearGroupVisible = false;
            display.resultsChartVisible = false;
        });
        return RunEnd::Declined;
    }
    return std::nullopt;
}

void WarnOfIgnoredSpread(RunContext& run) {
    Project& project = run.project;
    const Inputs& inputs = project.inputs;
    // The refinement computes again what the person has just been told about.
    if (run.refinementRun) return;
    if (inputs.materialConstantCoV <= 0.0 && inputs.modelFactorCoV <= 0.0) return;
    project.ShowWarning(FormatMessage(project.Text(kSpreadIgnored),
                                      {inputs.materialConstantCoVText, inputs.modelFactorCoVText}));
}

}  // namespace ferrolyt::run_detail
