// The output file of a study: its header, its rows, and what an earlier one holds.
#include "StudyOutput.h"

#include <fstream>
#include <sstream>
#include <vector>

#include "CsvRecords.h"
#include "texts/MessageFormat.h"
#include "texts/MessageTexts.h"

namespace ferrolyt::batch {
namespace {

constexpr int kFileNotRead = 788;
constexpr int kNotStudyOutput = 789;

// StudyOutputRow must give its cells in this order and number. ReadStudyOutput compares the header
// exactly, so any change here makes it refuse outputs written before.
const std::vector<std::string>& HeaderCells() {
    static const std::vector<std::string> cells = {"position",    "id",    "first_from", "first_to",
                                                   "pF",          "later", "check_from", "check_to",
                                                   "check_shift", "status"};
    return cells;
}

std::string YearsCell(const std::optional<YearBracket>& bracket, bool upper) {
    if (!bracket) return {};
    return std::to_string(upper ? bracket->upper : bracket->lower);
}

}  // namespace

// Keeps a record on one line, as ReadStudyOutput splits the file at line ends. A resumed study
// must look ids up in this form: "a\nb" is stored as "a b".
std::string OutputId(const std::string& id) {
    std::string line = id;
    for (char& c : line) {
        if (c == '\r' || c == '\n') c = ' ';
    }
    return line;
}

std::string StudyOutputHeader() {
    return CsvLine(HeaderCells());
}

std::string StudyOutputRow(long position, const std::string& id, const DetailOutcome& outcome) {
    std::string later;
    // One cell holds all later brackets, separated by spaces: 12-13 and 20-21 become "12-13
    // 20-21".
    for (const YearBracket& bracket : outcome.laterInspections) {
        if (!later.empty()) later += ' ';
        later += std::to_string(bracket.lower) + '-' + std::to_string(bracket.upper);
    }
    return CsvLine(
        {std::to_string(position), OutputId(id), YearsCell(outcome.firstInspection, false),
         YearsCell(outcome.firstInspection, true), outcome.failure, later,
         YearsCell(outcome.checkFirstInspection, false),
         YearsCell(outcome.checkFirstInspection, true),
         outcome.checkShift ? std::to_string(*outcome.checkShift) : std::string(), outcome.status});
}

StudyOutputRead ReadStudyOutput(const std::string& path, const Language& language) {
    StudyOutputRead read;
    std::ifstream file(path, std::ios::binary);
    if (!file) {
        read.refusal = FormatMessage(TextCis(language, kFileNotRead), {path});
        return read;
    }
    // Only the rows up to the last line end count; a cut line is dropped and computed again.
    std::string line;
    std::uintmax_t offset = 0;
    bool& headerSeen = read.headerSeen;
    while (std::getline(file, line)) {
        // getline sets eof only when the data ends before a line end. With "header\nrow\nro" the
        // loop stops at "ro", and offset stays just after "row\n".
        if (file.eof()) break;  // no line end after it
        // The 1 is the line end getline removed; binary mode keeps this a true byte count.
        const std::uintmax_t next = offset + line.size() + 1;
        if (!headerSeen) {
            if (line + '\n' != StudyOutputHeader()) {
                read.refusal = FormatMessage(TextCis(language, kNotStudyOutput), {path});
                return read;
            }
            headerSeen = true;
        } else {
            // Each line is parsed alone, so a quoted cell running over a line end shows as an
            // unclosed quote and refuses the file.
            std::istringstream stream(line + '\n');
            CsvRecordReader reader(stream);
            const std::optional<CsvRecord> record = reader.Next();
            if (!record || record->unclosedQuote || record->cells.size() != HeaderCells().size()) {
                read.refusal = FormatMessage(TextCis(language, kNotStudyOutput), {path});
                return read;
            }
            // The status is not looked at: a row that was refused counts as done too.
            read.ids.insert(record->cells[1]);
        }
        offset = next;
    }
    // For an empty file or a cut header this is 0 with headerSeen false, which makes the caller
    // write a new header.
    read.completeSize = offset;
    return read;
}

}  // namespace ferrolyt::batch
