#pragma once

#include <iosfwd>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace ferrolyt::batch {

// One record of a CSV file: its cells, unquoted.
struct CsvRecord {
    std::vector<std::string> cells;
    bool unclosedQuote = false;  // the file ended inside a quoted cell
};

// Reads a CSV file one record at a time, so that what a study holds does not grow with its rows.
// Cells are separated by commas; a cell in double quotes may hold commas, line ends and doubled
// quotes. Line ends may be LF or CR LF, a byte-order mark before the first record is skipped (a
// spreadsheet writes one), and blank lines are no records.
class CsvRecordReader {
  public:
    explicit CsvRecordReader(std::istream& in) : in_(in) {}

    // The next record, or nothing at the end of the file.
    std::optional<CsvRecord> Next();

  private:
    int Get();
    int Peek();

    std::istream& in_;
    bool started_ = false;
    std::string pending_;  // bytes taken while looking for the byte-order mark
};

// A cell as CSV writes it: in double quotes, its quotes doubled, when it holds a comma, a quote
// or a line end; as it is otherwise.
std::string CsvCell(std::string_view text);

// The cells joined with commas, each as CsvCell writes it, and a line end.
std::string CsvLine(const std::vector<std::string>& cells);

}  // namespace ferrolyt::batch
