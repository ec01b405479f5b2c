// The accuracy check of a run as text and as CSV.
#include "model/AccuracyCheck.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>

#include "tessalib/tessalib.hpp"

namespace ferrolyt {
namespace {

// Drops at most one leading blank, so that the number can follow a colon or a comma and its space
// without a double gap.
std::string Number(double value) {
    std::string text = tessalib::StrNaCarku(value);
    if (!text.empty() && text.front() == ' ') text.erase(0, 1);
    return text;
}

// The interval ends in the given year and begins one step earlier, so a year of 12 with a step of
// 2 gives "10 - 12". An empty year stands for a run that found no inspection.
std::string Bracket(const std::optional<int>& upper, int step, bool czech) {
    if (!upper) return czech ? "nenalezena" : "not found";
    return std::to_string(*upper - step) + " - " + std::to_string(*upper);
}

// Czech needs three forms: 1 rok, 2 to 4 roky, 5 and more let. The callers below pass a positive
// count, with the sign of the shift already removed, because a zero or negative number would take
// the "roky" form.
std::string YearsText(int years, bool czech) {
    if (!czech) return std::to_string(years) + (years == 1 ? " year" : " years");
    return std::to_string(years) + (years == 1 ? " rok" : years < 5 ? " roky" : " let");
}

}  // namespace

// Positive when the checked run inspects later than the comparison: years 12 and 10 give 2. If
// either year is missing there is no shift at all, which callers must keep apart from a shift of
// 0.
std::optional<int> AccuracyCheck::FirstInspectionShift() const {
    if (!firstYear || !comparisonFirstYear) return std::nullopt;
    return *firstYear - *comparisonFirstYear;
}

// Puts the text together from left to right: what is compared, the two first-inspection intervals,
// the two p(F) values of the compared year and a closing verdict. Both languages follow the same
// branches, so a change to one wording usually needs its counterpart.
std::string AccuracyCheckText(const AccuracyCheck& check, const Language& language) {
    const bool czech = language.czech;
    const bool classic = check.comparison == AccuracyCheck::Comparison::ClassicAgainstRefined;
    // A single year (step 0) has no first inspection to compare, only its p(F).
    const bool inspected = check.step >= 1;
    // Names the comparison side; it is set once here and used again before both the second
    // interval and the second p(F).
    std::string other;
    std::string text;
    if (classic) {
        other = czech ? "zpřesněný výpočet" : "refined";
        text = czech ? "Kontrola přesnosti, klasický proti zpřesněnému výpočtu: "
                     : "Accuracy check, classic against refined computation: ";
    } else {
        other = std::to_string(check.comparisonIntervals) + (czech ? " intervalů" : " intervals");
        text = czech ? "Kontrola přesnosti, " + std::to_string(check.intervals) + " proti " +
                           std::to_string(check.comparisonIntervals) + " intervalům: "
                     : "Accuracy check, " + std::to_string(check.intervals) + " against " +
                           std::to_string(check.comparisonIntervals) + " intervals: ";
    }
    if (inspected) {
        text += (czech ? "první prohlídka " : "first inspection ") +
                Bracket(check.firstYear, check.step, czech) + ", " + other + " " +
                Bracket(check.comparisonFirstYear, check.step, czech) + "; ";
    }
    text += std::string("p(F) ") + (czech ? "v roce " : "in year ") +
            std::to_string(check.comparedYear) + ": " + Number(check.failure) + ", " + other + " " +
            Number(check.comparisonFailure) + ".";
    // A single year ends with its two p(F) values, because the verdicts below also speak of the
    // first inspection.
    if (!inspected) return text;

    const std::optional<int> shift = check.FirstInspectionShift();
    if (classic) {
        if (shift && *shift > 0) {
            text += czech ? " Klasický výpočet klade první prohlídku o " + YearsText(*shift, true) +
                                " později než zpřesněný."
                          : " The classic answer puts the first inspection " +
                                YearsText(*shift, false) + " later than the refined one.";
        } else if (shift && *shift < 0) {
            text += czech ? " Klasický výpočet klade první prohlídku o " +
                                YearsText(-*shift, true) + " dříve než zpřesněný."
                          : " The classic answer puts the first inspection " +
                                YearsText(-*shift, false) + " earlier than the refined one.";
        } else if (check.firstYear.has_value() != check.comparisonFirstYear.has_value()) {
            // Just one of the two computations found an inspection year, so there is a difference
            // but no number of years to state.
            text += czech ? " Zpřesněný výpočet určuje první prohlídku jinak."
                          : " The refined computation places the first inspection differently.";
        } else {
            // Reached with a shift of 0 and also when neither computation found an inspection
            // year.
            text += czech ? " První prohlídka se nemění." : " The first inspection is the same.";
        }
    } else if (check.comparisonFailure > 0) {
        // The change is relative to the comparison value: 0.011 against 0.010 gives 10.00 %. The
        // condition above keeps the divisor positive; with a comparison p(F) of 0 the text ends
        // without a verdict.
        const double change =
            100 * std::abs(check.failure - check.comparisonFailure) / check.comparisonFailure;
        char percent[32];
        std::snprintf(percent, sizeof percent, "%.2f", change);
        text += czech ? std::string(" Změna p(F) ") + percent + " %"
                      : std::string(" p(F) changes by ") + percent + " %";
        text +=
            shift && *shift != 0
                ? (czech ? ", první prohlídka se posouvá o " + YearsText(std::abs(*shift), true)
                         : ", the first inspection moves by " + YearsText(std::abs(*shift), false))
                : (czech ? ", první prohlídka se nemění" : ", the first inspection stays");
        text += ".";
    }
    return text;
}

std::string AccuracyCheckCsv(const AccuracyCheck& check) {
    std::string csv = "year,F,F_check\n";
    // The longest row fits: up to 11 characters for the year, 24 for each value and 3 for the
    // commas and line end make 62, plus the terminating null.
    char line[96];
    for (const AccuracyCheck::Year& year : check.years) {
        // Seventeen significant digits are enough to read a double back as exactly the same value.
        std::snprintf(line, sizeof line, "%d,%.17g,%.17g\n", year.year, year.failure,
                      year.comparisonFailure);
        csv += line;
    }
    return csv;
}

}  // namespace ferrolyt
