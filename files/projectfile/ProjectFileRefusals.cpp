// The wording of a refused results file. These texts are this file format's own, so they live here
// in both languages rather than in the numbered message table.
#include <limits>
#include <string>

#include "projectfile/ProjectFileProblem.h"
#include "texts/MessageFormat.h"

namespace ferrolyt {
namespace {

struct Wording {
    const char* czech;
    const char* english;

    std::string In(const Language& language) const { return language.czech ? czech : english; }
};

using Kind = ProjectFileProblem::Kind;

constexpr Wording kHeading{"Soubor výsledků nelze otevřít:", "The results file cannot be opened:"};
constexpr Wording kNothingChanged{"Nic nebylo změněno.", "Nothing has been changed."};

constexpr Wording kUnreadable{"Soubor nelze přečíst.", "The file cannot be read."};
constexpr Wording kTooLarge{"Soubor je na soubor výsledků příliš velký.",
                            "The file is too large to be a results file."};
constexpr Wording kEndsEarly{"Soubor končí předčasně (hodnota č. %s).",
                             "The file ends too early (value no. %s)."};
constexpr Wording kWrongKind{"Hodnota č. %s není toho druhu, který má soubor na tomto místě.",
                             "Value no. %s is not of the kind the file holds at this place."};
constexpr Wording kInvalidReal{"Hodnota č. %s obsahuje neplatné reálné číslo.",
                               "Value no. %s holds an invalid real number."};
constexpr Wording kOutOfRange{"Hodnota č. %s (%s) není v rozsahu %s .. %s.",
                              "Value no. %s (%s) is not in the range %s .. %s."};
constexpr Wording kBelowLeast{"Hodnota č. %s (%s) je menší než %s.",
                              "Value no. %s (%s) is less than %s."};
constexpr Wording kImpossible{
    "Hodnota č. %s obsahuje číslo, které program na toto místo nezapisuje.",
    "Value no. %s holds a number the program never writes there."};
constexpr Wording kRefusedEntry{"Hodnota č. %s neprojde kontrolou svého pole: %s",
                                "Value no. %s fails the check of its field: %s"};
constexpr Wording kDataLeftOver{"Za poslední hodnotou souboru následují další data.",
                                "More data follow the last value of the file."};

std::string Reason(const Language& language, const ProjectFileProblem& problem) {
    const std::string number = std::to_string(problem.valueNumber);
    switch (problem.kind) {
        case Kind::Unreadable:
            return kUnreadable.In(language);
        case Kind::TooLarge:
            return kTooLarge.In(language);
        case Kind::EndsEarly:
            return FormatMessage(kEndsEarly.In(language), {number});
        case Kind::WrongKind:
            return FormatMessage(kWrongKind.In(language), {number});
        case Kind::InvalidReal:
            return FormatMessage(kInvalidReal.In(language), {number});
        case Kind::OutOfRange: {
            const std::string found = std::to_string(problem.found);
            const std::string least = std::to_string(problem.least);
            // A range open upwards is named by its lower bound alone.
            if (problem.most >= std::numeric_limits<std::int32_t>::max()) {
                return FormatMessage(kBelowLeast.In(language), {number, found, least});
            }
            return FormatMessage(kOutOfRange.In(language),
                                 {number, found, least, std::to_string(problem.most)});
        }
        case Kind::DataLeftOver:
            return kDataLeftOver.In(language);
        case Kind::Impossible:
            return FormatMessage(kImpossible.In(language), {number});
        case Kind::RefusedEntry:
            return FormatMessage(
                kRefusedEntry.In(language),
                {number, language.czech ? problem.czechEntryMessage : problem.englishEntryMessage});
    }
    return {};
}

}  // namespace

std::string ProjectFileRefusalText(const Language& language, const std::filesystem::path& path,
                                   const ProjectFileProblem& problem) {
    return kHeading.In(language) + "\r\n\r\n    " + path.string() + "\r\n\r\n" +
           Reason(language, problem) + "\r\n\r\n" + kNothingChanged.In(language);
}

}  // namespace ferrolyt
