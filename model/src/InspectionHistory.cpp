// The checks every record of an inspection history passes, wherever it was read or typed.
#include "model/InspectionHistory.h"

#include "texts/MessageFormat.h"
#include "texts/MessageTexts.h"

namespace ferrolyt {
namespace {

constexpr int kYear = 827;
constexpr int kYearBefore = 828;
constexpr int kSize = 830;
constexpr int kDeviation = 831;
constexpr int kOnlyCrackMeasured = 832;
constexpr int kAfterEndYear = 834;

// Beyond this a measurement is no number a person measured.
constexpr double kLargestMeasurement = 1e300;

// NaN fails the comparisons and infinity exceeds the limit, so neither counts as measured; zero
// and negative values fail as well.
bool Measured(double value) {
    return value > 0.0 && value <= kLargestMeasurement;
}

}  // namespace

// Returns the text of the first fault met, or nothing for a good record. A null previous marks the
// first record, which has no earlier year to respect.
std::optional<std::string> InspectionRecordFault(const InspectionRecord& record,
                                                 const InspectionRecord* previous,
                                                 const Language& language) {
    if (record.year < 0 || record.year > kLastRecordYear) return TextCis(language, kYear);
    // Equal years pass: 2010 after 2010 is accepted, 2009 after 2010 is not.
    if (previous != nullptr && record.year < previous->year) {
        return FormatMessage(TextCis(language, kYearBefore), {std::to_string(previous->year)});
    }
    if (record.outcome == InspectionOutcome::kCrack) {
        if (!Measured(record.size)) return TextCis(language, kSize);
        if (!Measured(record.deviation)) return TextCis(language, kDeviation);
    } else if (record.size != 0.0 || record.deviation != 0.0) {
        // Any other outcome must carry exact zeros in both fields; NaN differs from zero and is
        // refused too.
        return TextCis(language, kOnlyCrackMeasured);
    }
    return std::nullopt;
}

// Walks the records in order and stops at the first fault, giving its zero-based index. The end
// year counts only when one is given, and a record in that very year passes.
std::optional<InspectionHistoryFault> FindInspectionHistoryFault(const InspectionHistory& history,
                                                                 std::optional<int> endYear,
                                                                 const Language& language) {
    for (std::size_t r = 0; r < history.size(); ++r) {
        const InspectionRecord* previous = r == 0 ? nullptr : &history[r - 1];
        if (std::optional<std::string> why = InspectionRecordFault(history[r], previous, language))
            return InspectionHistoryFault{r, std::move(*why)};
        if (endYear && history[r].year > *endYear) {
            return InspectionHistoryFault{
                r, FormatMessage(TextCis(language, kAfterEndYear), {std::to_string(*endYear)})};
        }
    }
    return std::nullopt;
}

}  // namespace ferrolyt
