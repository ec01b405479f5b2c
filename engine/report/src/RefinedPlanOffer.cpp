/*
 * Turns the accuracy check left by the last run into the two texts that set the refined first
 * inspection beside the classic one. ComposeRefinedPlanOffer first rules out the cases with
 * nothing to offer, then forms both brackets and picks the sentence by the sign of the shift. The
 * words come from the main window's captions in the project's language, and nothing in the project
 * is changed.
 */
#include "engine/report/RefinedPlanOffer.h"

#include <cstdlib>

#include "model/Project.h"
#include "texts/MessageFormat.h"
#include "texts/WindowCaptions.h"

namespace ferrolyt {
namespace {

std::string MainText(const Project& project, const char* name) {
    return Caption(CaptionWindow::Main, name, project.language, CaptionPart::Message);
}

// As the first-inspection result shows a bracket: "37 - 38".
std::string BracketText(int upper, int step) {
    return std::to_string(upper - step) + " - " + std::to_string(upper);
}

// A number of years with its word, declined in Czech: "1 rok", "3 roky", "5 let", "3 years".
std::string YearCountText(int years, const Project& project) {
    const int magnitude = std::abs(years);
    // Zero takes the same form as five and more. The sign plays no part in choosing the word.
    const char* word = magnitude == 1                     ? "YearsOne"
                       : magnitude >= 2 && magnitude <= 4 ? "YearsFew"
                                                          : "YearsMany";
    return std::to_string(years) + " " + MainText(project, word);
}

}  // namespace

std::optional<RefinedPlanOffer> ComposeRefinedPlanOffer(const Project& project) {
    const std::optional<AccuracyCheck>& check = project.run.accuracy;
    // A step below 1 would give a bracket without width, so such a check makes no offer.
    if (!check || check->comparison != AccuracyCheck::Comparison::ClassicAgainstRefined ||
        check->step < 1) {
        return std::nullopt;
    }
    const std::optional<int> shift = check->FirstInspectionShift();
    if (!shift || *shift == 0) return std::nullopt;

    // Must follow the shift test: both dereferences count on a shift existing only when both first
    // years do. The year is the bracket's upper end, so 35 with step 1 reads "34 - 35".
    const std::string refined = BracketText(*check->comparisonFirstYear, check->step);
    const std::string classic = BracketText(*check->firstYear, check->step);
    RefinedPlanOffer offer;
    offer.refinedBracket = MainText(project, "RefinedBracket") + refined;
    // A positive shift: the classic answer is the later one.
    offer.sentence =
        FormatMessage(MainText(project, *shift > 0 ? "RefinedEarlier" : "RefinedLater"),
                      {YearCountText(std::abs(*shift), project), refined, classic});
    return offer;
}

}  // namespace ferrolyt
