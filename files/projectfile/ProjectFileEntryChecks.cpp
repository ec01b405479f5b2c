// The values of a results file that a person could have typed, and the numbers of its histograms,
// held to what the program itself accepts and writes. A file is someone else's bytes: a text the
// field check refuses, a start year after the end year or a negative probability would otherwise
// reach the run as if it had been checked, and end in a result no input could give.
#include <array>
#include <cmath>
#include <string>

#include "engine/inputs/InputChecks.h"
#include "engine/inputs/InputKeys.h"
#include "model/IntegrationSettings.h"
#include "model/QuantityControls.h"
#include "projectfile/ProjectFileChecksDetail.h"

namespace ferrolyt::projectfile_detail {
namespace {

using Contents = ProjectFileContents;
using Kind = ProjectFileProblem::Kind;

constexpr int kFirstDeterministicText = 10;
constexpr int kFirstQuantityText = 18;
constexpr int kEndYearValue = 9;
constexpr int kMethodParameterValue = 46;
constexpr int kSpreadOfCValue = 54;

// The field controls of values 10..17, in the order of the file, with their texts.
struct DeterministicField {
    std::string_view control;
    std::string Contents::*stored;
    std::string Inputs::*edit;
};
constexpr DeterministicField kDeterministicFields[] = {
    {"EdNavPravd", &Contents::designProbabilityText, &Inputs::designProbabilityText},
    {"EdSirkaB", &Contents::widthText, &Inputs::widthText},
    {"EdKonstC", &Contents::materialConstantText, &Inputs::materialConstantText},
    {"EdVyskaH", &Contents::heightText, &Inputs::heightText},
    {"EdRozpetiS", &Contents::spanText, &Inputs::spanText},
    {"EdMocM", &Contents::exponentText, &Inputs::exponentText},
    {"EdEps", &Contents::epsilonText, &Inputs::epsilonText},
    {"EdPocetIntervalu", &Contents::intervalCountText, &Inputs::intervalCountText},
};

// Values 18..32: the Mi texts of the five rows, then their Sigma texts, then their N texts.
struct QuantityField {
    std::string StoredQuantity::*stored;
    std::string QuantityInputs::*edit;
    std::string_view QuantityControls::*control;
};
constexpr QuantityField kQuantityFields[] = {
    {&StoredQuantity::meanText, &QuantityInputs::meanText, &QuantityControls::meanEdit},
    {&StoredQuantity::deviationText, &QuantityInputs::deviationText,
     &QuantityControls::deviationEdit},
    {&StoredQuantity::intervalCountText, &QuantityInputs::intervalCountText,
     &QuantityControls::intervalCountEdit},
};

ProjectFileProblem Refused(int valueNumber, std::string czech, std::string english) {
    ProjectFileProblem problem{Kind::RefusedEntry, valueNumber};
    problem.czechEntryMessage = std::move(czech);
    problem.englishEntryMessage = std::move(english);
    return problem;
}

// The field check of `control` on the inputs, in both languages; nothing when it passes.
template <typename Check>
std::optional<ProjectFileProblem> CheckInBothLanguages(int valueNumber, const Inputs& inputs,
                                                       Check check) {
    Inputs czechInputs = inputs;
    const FieldCheckResult czech = check(Language{true}, czechInputs);
    if (czech.passed) return std::nullopt;
    Inputs englishInputs = inputs;
    return Refused(valueNumber, czech.message, check(Language{false}, englishInputs).message);
}

// `inputs` holds the text under test in the field of `control`.
std::optional<ProjectFileProblem> CheckField(int valueNumber, std::string_view control,
                                             const Inputs& inputs) {
    return CheckInBothLanguages(valueNumber, inputs,
                                [control](const Language& language, Inputs& candidate) {
                                    return *CheckControl(control, language, candidate);
                                });
}

// The end year is checked against the start year as the end-year field does.
std::optional<ProjectFileProblem> CheckYears(const Contents& contents) {
    Inputs inputs = FirstStartInputs();
    inputs.startYearText = std::to_string(contents.startYear);
    inputs.endYearText = std::to_string(contents.endYear);
    return CheckInBothLanguages(kEndYearValue, inputs, CheckEndYear);
}

std::optional<ProjectFileProblem> CheckMethodParameter(const Contents& contents) {
    if (!contents.integrationParameterText) return std::nullopt;
    const auto method = IntegrationMethodFromIndex(contents.integrationMethod);
    if (!method) return std::nullopt;  // refused as out of range before this
    IntegrationSettings settings;
    settings.method = *method;
    settings.subintervalsText = *contents.integrationParameterText;
    settings.rombergLevelsText = *contents.integrationParameterText;
    settings.toleranceText = *contents.integrationParameterText;
    IntegrationSettings english = settings;
    const auto czech =
        CheckSelectedMethodParameter(settings, IntegrationParameterCaptions{}, Language{true});
    if (!czech) return std::nullopt;
    const auto other =
        CheckSelectedMethodParameter(english, IntegrationParameterCaptions{}, Language{false});
    return Refused(kMethodParameterValue, *czech, other.value_or(*czech));
}

// Values 54 and 55, the block of the spreads, when the file has it.
std::optional<ProjectFileProblem> CheckSpreads(const Contents& contents) {
    if (!contents.spreads) return std::nullopt;
    Inputs inputs = FirstStartInputs();
    inputs.materialConstantCoVText = contents.spreads->materialConstantCoVText;
    inputs.modelFactorCoVText = contents.spreads->modelFactorCoVText;
    if (auto problem = CheckField(kSpreadOfCValue, "EdKonstCCoV", inputs)) return problem;
    return CheckField(kSpreadOfCValue + 1, "EdModelBCoV", inputs);
}

// ---- the reals of the histograms ----

bool ProbabilitiesPossible(const StoredHistogram& histogram) {
    for (double p : histogram.p) {
        if (!(p >= 0.0 && p <= 1.0)) return false;  // also refuses NaN
    }
    return true;
}

// Finite edges in order, a width that is positive once there are two intervals, and a count
// scale or range that is not negative.
bool FieldsPossible(const StoredHistogram& histogram) {
    const auto finite = [](double value) { return std::isfinite(value); };
    if (!finite(histogram.Min) || !finite(histogram.Max) || !finite(histogram.dx)) return false;
    if (!finite(histogram.fourth) || histogram.fourth < 0.0) return false;
    if (histogram.Min > histogram.Max || histogram.dx < 0.0) return false;
    return histogram.N < 2 || histogram.dx > 0.0;
}

// A group of slots as the file holds it: all probabilities (one value), then all fields (the next).
template <typename Slots>
std::optional<ProjectFileProblem> ImpossibleIn(const Slots& slots, int probabilitiesValue) {
    for (const StoredHistogram& slot : slots) {
        if (!ProbabilitiesPossible(slot)) {
            return ProjectFileProblem{Kind::Impossible, probabilitiesValue};
        }
    }
    for (const StoredHistogram& slot : slots) {
        if (!FieldsPossible(slot))
            return ProjectFileProblem{Kind::Impossible, probabilitiesValue + 1};
    }
    return std::nullopt;
}

}  // namespace

std::optional<ProjectFileProblem> CheckEntries(const ProjectFileContents& contents) {
    if (auto problem = CheckYears(contents)) return problem;
    int number = kFirstDeterministicText;
    for (const DeterministicField& field : kDeterministicFields) {
        Inputs inputs = FirstStartInputs();
        inputs.*field.edit = contents.*field.stored;
        if (auto problem = CheckField(number++, field.control, inputs)) return problem;
    }
    number = kFirstQuantityText;
    for (const QuantityField& field : kQuantityFields) {
        for (std::size_t row = 0; row < kQuantityControls.size(); ++row) {
            const QuantityControls& controls = kQuantityControls[row];
            const StoredQuantity& stored = contents.quantities[row];
            const int valueNumber = number++;
            // A row that takes its histogram from measured data has its parameter edits disabled,
            // and handing the histogram back empties Mi and Sigma: no check is ever run on them.
            if (stored.source == kRawDataSource && (stored.*field.stored).empty()) continue;
            Inputs inputs = FirstStartInputs();
            inputs.Quantity(controls.slot).*field.edit = stored.*field.stored;
            if (auto problem = CheckField(valueNumber, controls.*field.control, inputs)) {
                return problem;
            }
        }
    }
    if (auto problem = CheckMethodParameter(contents)) return problem;
    return CheckSpreads(contents);
}

std::optional<ProjectFileProblem> CheckHistogramNumbers(const ProjectFileContents& contents) {
    if (auto problem = ImpossibleIn(contents.inputHistograms, 43)) return problem;
    const std::array<StoredHistogram, 1> deltaSm{contents.deltaSm};
    if (auto problem = ImpossibleIn(deltaSm, 47)) return problem;
    return ImpossibleIn(contents.resistances, 49);
}

}  // namespace ferrolyt::projectfile_detail
