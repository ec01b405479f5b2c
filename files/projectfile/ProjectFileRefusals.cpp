// The wording of a refused results file: what is wrong, with the value named by its number and by
// the field it belongs to, so that a person can tell what the file was meant to hold there.
#include <limits>
#include <string>

#include "projectfile/ProjectFileProblem.h"
#include "texts/MessageFormat.h"
#include "texts/MessageTexts.h"

namespace ferrolyt {
namespace {

using Kind = ProjectFileProblem::Kind;

constexpr int kHeading = 600;
constexpr int kNothingChanged = 601;
constexpr int kUnreadable = 602;
constexpr int kTooLarge = 603;
constexpr int kValueDesignation = 604;
constexpr int kEndsEarly = 605;
constexpr int kWrongKind = 606;
constexpr int kInvalidReal = 607;
constexpr int kOutOfRange = 608;
constexpr int kBelowLeast = 609;
constexpr int kImpossible = 610;
constexpr int kRefusedEntry = 611;
constexpr int kDataLeftOver = 612;
// Values 1..17 each have a name of their own; 18..42 are five fields of five rows; 43..50 again
// one name each.
constexpr int kFirstSingleName = 613;
constexpr int kFirstRowField = 630;
constexpr int kFirstRowName = 635;
constexpr int kFirstHistogramName = 640;
constexpr int kLastSingleValue = 17;
constexpr int kFirstRowValue = 18;
constexpr int kFirstHistogramValue = 43;
constexpr int kLastValue = 50;
constexpr int kRows = 5;
// Values 51..53 of every block after value 50, and 54, 55 of the block of the spreads.
constexpr int kFirstBlockName = 664;
constexpr int kLastBlockValue = 55;
constexpr int kUnknownVersion = 669;
constexpr int kBlockLength = 670;
constexpr int kBlockTwice = 671;

}  // namespace

std::string ProjectFileFieldName(const Language& language, int valueNumber) {
    if (valueNumber >= 1 && valueNumber <= kLastSingleValue) {
        return TextCis(language, kFirstSingleName + valueNumber - 1);
    }
    if (valueNumber >= kFirstRowValue && valueNumber < kFirstHistogramValue) {
        const int offset = valueNumber - kFirstRowValue;
        return FormatMessage(TextCis(language, kFirstRowField + offset / kRows),
                             {TextCis(language, kFirstRowName + offset % kRows)});
    }
    if (valueNumber >= kFirstHistogramValue && valueNumber <= kLastValue) {
        return TextCis(language, kFirstHistogramName + valueNumber - kFirstHistogramValue);
    }
    if (valueNumber > kLastValue && valueNumber <= kLastBlockValue) {
        return TextCis(language, kFirstBlockName + valueNumber - kLastValue - 1);
    }
    return {};
}

namespace {

// The values of the block of the inspection history, from 54 on (their own names: the same
// numbers name the spreads in theirs).
constexpr std::string_view kHistoryBlock = "Ferrolyt:history";
constexpr int kFirstOwnBlockValue = 54;
constexpr int kFirstHistoryName = 835;
constexpr int kLastHistoryValue = 58;

std::string FieldName(const Language& language, const ProjectFileProblem& problem) {
    if (problem.block == kHistoryBlock && problem.valueNumber >= kFirstOwnBlockValue &&
        problem.valueNumber <= kLastHistoryValue) {
        return TextCis(language, kFirstHistoryName + problem.valueNumber - kFirstOwnBlockValue);
    }
    return ProjectFileFieldName(language, problem.valueNumber);
}

std::string Reason(const Language& language, const ProjectFileProblem& problem) {
    const std::string value =
        FormatMessage(TextCis(language, kValueDesignation),
                      {std::to_string(problem.valueNumber), FieldName(language, problem)});
    const auto about = [&](int message) {
        return FormatMessage(TextCis(language, message), {value});
    };
    switch (problem.kind) {
        case Kind::Unreadable:
            return TextCis(language, kUnreadable);
        case Kind::TooLarge:
            return TextCis(language, kTooLarge);
        case Kind::EndsEarly:
            return about(kEndsEarly);
        case Kind::WrongKind:
            return about(kWrongKind);
        case Kind::InvalidReal:
            return about(kInvalidReal);
        case Kind::OutOfRange: {
            const std::string found = std::to_string(problem.found);
            const std::string least = std::to_string(problem.least);
            // A range open upwards is named by its lower bound alone.
            if (problem.most >= std::numeric_limits<std::int32_t>::max()) {
                return FormatMessage(TextCis(language, kBelowLeast), {value, found, least});
            }
            return FormatMessage(TextCis(language, kOutOfRange),
                                 {value, found, least, std::to_string(problem.most)});
        }
        case Kind::DataLeftOver:
            return TextCis(language, kDataLeftOver);
        case Kind::Impossible:
            return about(kImpossible);
        case Kind::RefusedEntry:
            return FormatMessage(
                TextCis(language, kRefusedEntry),
                {value, language.czech ? problem.czechEntryMessage : problem.englishEntryMessage});
        case Kind::UnknownVersion:
            return FormatMessage(
                TextCis(language, kUnknownVersion),
                {value, std::to_string(problem.found), std::to_string(problem.least)});
        case Kind::BlockLength:
            return about(kBlockLength);
        case Kind::BlockTwice:
            return FormatMessage(TextCis(language, kBlockTwice), {problem.block});
    }
    return {};
}

}  // namespace

// Four parts with blank lines between them: heading, indented path, reason and closing text. The
// closing text says that nothing was changed, so a caller may show this only while the parsed
// contents have not been put into the project.
std::string ProjectFileRefusalText(const Language& language, const std::filesystem::path& path,
                                   const ProjectFileProblem& problem) {
    return TextCis(language, kHeading) + "\r\n\r\n    " + path.string() + "\r\n\r\n" +
           Reason(language, problem) + "\r\n\r\n" + TextCis(language, kNothingChanged);
}

}  // namespace ferrolyt
