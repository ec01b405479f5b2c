// The inspection history a batch run plans from, read from its CSV file.
#include "HistoryFile.h"

#include <vector>

#include "texts/MessageTexts.h"
#include "texts/NumberText.h"

namespace ferrolyt::batch {
namespace {

// Message numbers for TextCis. This first one is the frame that takes the number of the refused
// line and a reason; the others below are reasons put into it.
constexpr int kCannotRead = 824;
constexpr int kHeader = 825;
constexpr int kFourFields = 826;
constexpr int kYear = 827;
constexpr int kOutcome = 829;
constexpr int kSize = 830;
constexpr int kDeviation = 831;
constexpr int kOnlyCrackMeasured = 832;

// Splits at each comma and keeps empty fields, so "30,none,," gives the four fields "30", "none",
// "" and "". Quotes have no special meaning and spaces stay in the field. After the last comma
// find returns npos, and substr cuts the resulting huge length down to the rest of the line. The
// views point into the caller's text and hold only as long as it does.
std::vector<std::string_view> Fields(std::string_view line) {
    std::vector<std::string_view> fields;
    std::size_t start = 0;
    for (;;) {
        const std::size_t comma = line.find(',', start);
        fields.push_back(line.substr(start, comma - start));
        if (comma == std::string_view::npos) return fields;
        start = comma + 1;
    }
}

}  // namespace

// Goes through the text once, line by line, and stops at the first line it refuses. Records gather
// in a local history that reaches the result only at the end, so a refused file gives an error and
// no part of its history. The caller supplies the deviation used for a measured crack whose last
// field is empty.
HistoryReading ReadInspectionHistory(std::string_view text, double defaultDeviation,
                                     const Language& language) {
    HistoryReading reading;
    InspectionHistory history;
    int lineNumber = 0;
    bool headerSeen = false;
    // Captures by reference, so the message names the line being read at the moment of the call.
    // It returns a copy of the reading, which lets each check leave the function in one statement.
    const auto refuse = [&](const std::string& why) {
        reading.error =
            FormatMessage(TextCis(language, kCannotRead), {std::to_string(lineNumber), why});
        return reading;
    };
    std::size_t start = 0;
    // A last line without a line break is read too: its end becomes the text's size and start
    // moves one past it, which ends the loop. A final line break adds no extra empty line.
    while (start < text.size()) {
        std::size_t end = text.find('\n', start);
        if (end == std::string_view::npos) end = text.size();
        std::string_view line = text.substr(start, end - start);
        start = end + 1;
        // Counted before blank lines are skipped, so that the number in a message is the one an
        // editor shows.
        ++lineNumber;
        // Files with CRLF line ends keep a '\r' here. Left in place, it would make the header
        // comparison fail and would count as content of the last field.
        if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
        if (line.find_first_not_of(" \t") == std::string_view::npos) continue;
        if (!headerSeen) {
            // The comparison is exact: other capitals, an added space or another column order is
            // refused. Blank lines may come before the header.
            if (line != "year,outcome,size_mm,sd_mm") return refuse(TextCis(language, kHeader));
            headerSeen = true;
            continue;
        }
        const std::vector<std::string_view> fields = Fields(line);
        // Trailing commas are required, as "30,none" has only two fields. A decimal comma is
        // caught here as well: "30,crack,1,5,0.5" has five.
        if (fields.size() != 4) return refuse(TextCis(language, kFourFields));
        InspectionRecord record;
        const std::optional<std::int32_t> year = ParseIntegerText(fields[0]);
        if (!year) return refuse(TextCis(language, kYear));
        record.year = *year;
        // A year out of its range or order is told before what else the line gets wrong.
        const InspectionRecord* previous = history.empty() ? nullptr : &history.back();
        // Only the year is filled in so far; the other members still have their defaults, which
        // this check has to accept or no line would get past it. The previous record is null for
        // the first one, and the pointer is taken anew for each line because push_back may move
        // the records.
        if (std::optional<std::string> why = InspectionRecordFault(record, previous, language)) {
            reading.lines.clear();
            return refuse(*why);
        }
        // Outcomes are matched exactly, so "None" or " none" is refused.
        if (fields[1] == "none") {
            record.outcome = InspectionOutcome::kNoCrack;
        } else if (fields[1] == "crack") {
            record.outcome = InspectionOutcome::kCrack;
        } else if (fields[1] == "repaired") {
            record.outcome = InspectionOutcome::kRepaired;
        } else {
            return refuse(TextCis(language, kOutcome));
        }
        // Only a found crack carries a measurement. Its size has to be readable as a number, while
        // the deviation may be left out.
        if (record.outcome == InspectionOutcome::kCrack) {
            const std::optional<double> size = ParseRealText(fields[2]);
            if (!size) return refuse(TextCis(language, kSize));
            record.size = *size;
            // Set first and replaced only when the fourth field has text: "30,crack,2.5," keeps
            // the default, "30,crack,2.5,0.3" takes 0.3. Text that is no number is refused and
            // does not fall back to the default.
            record.deviation = defaultDeviation;
            if (!fields[3].empty()) {
                const std::optional<double> deviation = ParseRealText(fields[3]);
                if (!deviation) return refuse(TextCis(language, kDeviation));
                record.deviation = *deviation;
            }
        } else if (!fields[2].empty() || !fields[3].empty()) {
            // For "none" and "repaired" both fields must be empty, not merely zero: "30,none,,"
            // passes and "30,none,0," is refused.
            return refuse(TextCis(language, kOnlyCrackMeasured));
        }
        // The second check sees the complete record. The parsing above only establishes that size
        // and deviation are numbers, so limits on their values have to come from here.
        if (std::optional<std::string> why = InspectionRecordFault(record, previous, language))
            return refuse(*why);
        history.push_back(record);
        reading.lines.push_back(lineNumber);
    }
    if (!headerSeen) {
        lineNumber = 1;
        return refuse(TextCis(language, kHeader));
    }
    reading.history = std::move(history);
    return reading;
}

}  // namespace ferrolyt::batch
