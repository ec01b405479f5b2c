#include "engine/report/ProbabilityDepartures.h"

#include <cmath>

#include "model/Project.h"
#include "texts/MessageFormat.h"
#include "texts/WindowCaptions.h"

namespace ferrolyt {
namespace {

// Values formed from probabilities by a few additions and divisions stray from 0..1 by a few units
// of the last place; only a departure beyond that says something about the update itself.
constexpr double kRoundingAllowance = 1E-12;
constexpr int kWarningTitle = 4;

constexpr ResultsTable::Event kEvents[] = {ResultsTable::kU, ResultsTable::kD, ResultsTable::kF};

// This warning has no numbered message; its words are the run's own, in both languages.
constexpr const char* kCzech =
    "Blok %s výsledků (po %s. prohlídce) obsahuje od roku %s hodnoty mimo rozsah 0 .. 1: "
    "přepočet pro další prohlídky zde nedává pravděpodobnosti. Hodnoty jsou ponechány tak, "
    "jak byly spočteny, a v tabulkách jsou vyznačeny.";
constexpr const char* kEnglish =
    "Block %s of the results (after inspection %s) holds values outside 0 .. 1 from year %s on: "
    "the update for the later inspections gives no probabilities there. The values are kept as "
    "computed and are marked in the tables.";

}  // namespace

bool IsOutsideProbabilities(double value) {
    return !(value >= -kRoundingAllowance && value <= 1.0 + kRoundingAllowance);
}

bool IsMarkedResultCell(const ResultsTable& table, int block, ResultsTable::Event event, int year) {
    return block >= 1 && IsOutsideProbabilities(table.At(block, event, year));
}

std::optional<ProbabilityDeparture> FindProbabilityDeparture(const ResultsTable& table,
                                                             std::span<const int> years) {
    for (int block = 1; block <= ResultsTable::kLastBlock; ++block) {
        for (int year : years) {
            for (ResultsTable::Event event : kEvents) {
                if (IsMarkedResultCell(table, block, event, year)) {
                    return ProbabilityDeparture{block, year};
                }
            }
        }
    }
    return std::nullopt;
}

std::string ProbabilityDepartureText(const Language& language,
                                     const ProbabilityDeparture& departure) {
    const std::string block = std::to_string(departure.block);
    return FormatMessage(language.czech ? kCzech : kEnglish,
                         {block, block, std::to_string(departure.year)});
}

bool WarnOfProbabilityDeparture(Project& project) {
    const auto departure = FindProbabilityDeparture(project.results, project.run.computedYears);
    if (!departure) return false;
    const std::string text = ProbabilityDepartureText(project.language, *departure);
    RunState& run = project.run;
    if (!run.refinedPlanOffered || project.integration.refined) {
        project.ShowWarning(text);
        return true;
    }
    // The refined computation gives probabilities in every year: offered with the warning, No
    // by default, so that dismissing the box changes nothing.
    DialogMessage question;
    question.title = project.Text(kWarningTitle);
    question.text = text + "\r\n\r\n" +
                    Caption(CaptionWindow::Main, "DepartureRefinedPlan", project.language,
                            CaptionPart::Message);
    question.type = DialogType::Warning;
    question.buttons = DialogButtons::Yes | DialogButtons::No;
    question.defaultButton = ModalResult::No;
    run.refinedPlanChosen = project.Port().ShowMessage(question) == ModalResult::Yes;
    return true;
}

}  // namespace ferrolyt
