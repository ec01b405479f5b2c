// The refined answer set beside a classic one that it moves: when it is offered and its words.
#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "engine/report/RefinedPlanOffer.h"
#include "model/Project.h"
#include "testing/ScriptedUserPort.h"

namespace ferrolyt {
namespace {

using testing::ScriptedUserPort;

// One accuracy check as input and the offer expected from it. The years go into the check
// unchanged, and the expected texts are written out in full, so wording, number forms and bracket
// arithmetic are all pinned.
struct OfferCase {
    const char* name;
    bool czech;
    std::optional<int> classicYear;  // upper years of the brackets
    std::optional<int> refinedYear;
    // Width of a bracket in years: the lower year is the upper one minus the step, so 40 at step 5
    // reads 35 - 40.
    int step;
    AccuracyCheck::Comparison comparison;
    const char* bracket;  // empty: no offer
    const char* sentence;
};

// The first three rows give an offer and cover both directions, both languages and the Czech forms
// "1 rok" and "5 let". Each of the last four changes a single input of the first row, which alone
// is enough to withhold the offer.
const OfferCase kCases[] = {
    {"first start: the classic answer three years late", false, 38, 35, 1,
     AccuracyCheck::Comparison::ClassicAgainstRefined, "refined computation : 34 - 35",
     "The refined computation puts the first inspection 3 years earlier: 34 - 35 instead of "
     "37 - 38. Unlike the classic computation it converges: more intervals no longer move its "
     "answer."},
    {"one year early, in Czech", true, 30, 31, 1, AccuracyCheck::Comparison::ClassicAgainstRefined,
     "zpřesněný výpočet : 30 - 31",
     "Zpřesněný výpočet dává první prohlídku o 1 rok později: 30 - 31 místo 29 - 30. Na rozdíl "
     "od klasického výpočtu konverguje, další intervaly jeho výsledek už nemění."},
    {"five years at a step of five, in Czech", true, 45, 40, 5,
     AccuracyCheck::Comparison::ClassicAgainstRefined, "zpřesněný výpočet : 35 - 40",
     "Zpřesněný výpočet dává první prohlídku o 5 let dříve: 35 - 40 místo 40 - 45. Na rozdíl od "
     "klasického výpočtu konverguje, další intervaly jeho výsledek už nemění."},
    {"both agree", false, 38, 38, 1, AccuracyCheck::Comparison::ClassicAgainstRefined, "", ""},
    {"the refined one finds none", false, 38, std::nullopt, 1,
     AccuracyCheck::Comparison::ClassicAgainstRefined, "", ""},
    {"a single year", false, 38, 35, 0, AccuracyCheck::Comparison::ClassicAgainstRefined, "", ""},
    {"a refined run", false, 38, 35, 1, AccuracyCheck::Comparison::RefinedAgainstHalfIntervals, "",
     ""},
};

TEST(RefinedPlanOffer, OfferedOnlyWhenTheRefinedAnswerMovesTheFirstInspection) {
    for (const OfferCase& c : kCases) {
        ScriptedUserPort port;
        Project project{port};
        project.language.czech = c.czech;
        AccuracyCheck check;
        check.comparison = c.comparison;
        check.firstYear = c.classicYear;
        check.comparisonFirstYear = c.refinedYear;
        check.step = c.step;
        project.run.accuracy = check;
        const std::optional<RefinedPlanOffer> offer = ComposeRefinedPlanOffer(project);
        // Fatal on a mismatch, so the remaining rows do not run; past this point an offer exists
        // exactly when the row expects texts.
        ASSERT_EQ(offer.has_value(), *c.bracket != '\0') << c.name;
        if (!offer) continue;
        EXPECT_EQ(offer->refinedBracket, c.bracket) << c.name;
        EXPECT_EQ(offer->sentence, c.sentence) << c.name;
    }
    // A project in which no accuracy check was stored must give no offer either.
    ScriptedUserPort port;
    const Project withoutCheck{port};
    EXPECT_FALSE(ComposeRefinedPlanOffer(withoutCheck).has_value());
}

}  // namespace
}  // namespace ferrolyt
