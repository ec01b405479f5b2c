#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace ferrolyt {

// The text of an INI file, kept line by line so that rewriting it changes only the values that
// were set: comments, blank lines, unknown keys and the spelling of every other line survive a
// hand edit. Section and key names are stored and written byte for byte (blanks inside a name,
// '*', '-', '.', Czech letters); we do not use a settings class that escapes them.
//
// Lookups follow the Windows profile functions, which made the files we still read: names are
// compared without regard to the case of ASCII letters, blanks and tabs around a name or value do
// not count, a value enclosed in a matching pair of quotes loses them, and the first occurrence of
// a section or key wins.
class IniDocument {
  public:
    // Reads UTF-8 text; lines end in LF or CR LF (the line ending found first is kept for writing).
    static IniDocument Parse(std::string_view text);

    // The value of `key` in `section`, or nothing when either is missing.
    std::optional<std::string> Value(std::string_view section, std::string_view key) const;

    // Sets `key` in `section`, keeping the spelling of a name already in the file. A new key goes
    // after the last line of its section, a new section to the end of the file after a blank
    // line. A line break inside `value` would start a line of its own and is written as a blank.
    void SetValue(std::string_view section, std::string_view key, std::string_view value);

    // The whole text, every line ended by the document's line ending.
    std::string Serialize() const;

    bool UsesCrLf() const { return lineEnding_ == "\r\n"; }

  private:
    struct Line {
        std::string text;  // the line as written, without its line ending
        bool isKey = false;
        std::string key;  // for key lines: the name as the file spells it
    };
    struct Section {
        std::string name;
        std::string header;  // the header line as written; empty for the lines before it
        std::vector<Line> lines;
    };

    Section* FindSection(std::string_view name);
    const Section* FindSection(std::string_view name) const;

    std::vector<Section> sections_ = {Section{}};
    std::string lineEnding_ = "\n";
};

}  // namespace ferrolyt
