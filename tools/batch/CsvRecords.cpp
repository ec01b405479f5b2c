// CSV records in and out: the details file of a study and its output.
#include "CsvRecords.h"

#include <istream>

namespace ferrolyt::batch {

int CsvRecordReader::Get() {
    if (pending_.empty()) return in_.get();
    const int c = static_cast<unsigned char>(pending_.front());
    pending_.erase(0, 1);
    return c;
}

int CsvRecordReader::Peek() {
    if (pending_.empty()) return in_.peek();
    return static_cast<unsigned char>(pending_.front());
}

std::optional<CsvRecord> CsvRecordReader::Next() {
    if (!started_) {
        started_ = true;
        // A file that starts with only part of the mark keeps those bytes in its first cell.
        for (const char mark : std::string_view("\xEF\xBB\xBF")) {
            if (in_.peek() != static_cast<unsigned char>(mark)) break;
            pending_ += static_cast<char>(in_.get());
        }
        if (pending_.size() == 3) pending_.clear();
    }
    while (true) {
        CsvRecord record;
        std::string cell;
        bool quoted = false;  // inside a quoted part of the cell
        bool any = false;     // the record has a character or a quote
        int c = 0;
        while ((c = Get()) != std::char_traits<char>::eof()) {
            const char character = static_cast<char>(c);
            if (quoted) {
                if (character != '"') {
                    cell += character;
                } else if (Peek() == '"') {
                    cell += '"';
                    Get();
                } else {
                    quoted = false;
                }
                continue;
            }
            if (character == '\n') break;
            if (character == '\r' && Peek() == '\n') continue;
            any = true;
            if (character == '"') {
                quoted = true;
            } else if (character == ',') {
                record.cells.push_back(std::move(cell));
                cell.clear();
            } else {
                cell += character;
            }
        }
        if (quoted) record.unclosedQuote = true;
        if (!any && !quoted) {
            if (c == std::char_traits<char>::eof()) return std::nullopt;
            continue;  // a blank line
        }
        record.cells.push_back(std::move(cell));
        return record;
    }
}

std::string CsvCell(std::string_view text) {
    if (text.find_first_of(",\"\r\n") == std::string_view::npos) return std::string(text);
    std::string quoted = "\"";
    for (char c : text) {
        if (c == '"') quoted += '"';
        quoted += c;
    }
    return quoted + '"';
}

std::string CsvLine(const std::vector<std::string>& cells) {
    std::string line;
    for (std::size_t i = 0; i < cells.size(); ++i) {
        if (i != 0) line += ',';
        line += CsvCell(cells[i]);
    }
    return line + '\n';
}

}  // namespace ferrolyt::batch
