/*
 * Splits the text into sections of raw lines, answers lookups from them and joins them again for
 * writing. The list of sections starts with an unnamed one for the lines before the first header,
 * and it is never empty, which the other methods rely on. Key lines carry their name beside the
 * raw text, but the value is cut out of the text at each lookup. SetValue therefore has to replace
 * only a line's text, and Serialize needs no knowledge of keys.
 */
#include "settings/IniDocument.h"

#include <algorithm>
#include <iterator>
#include <utility>

namespace ferrolyt {
namespace {

bool IsBlank(char c) {
    return c == ' ' || c == '\t';
}

std::string_view Trim(std::string_view text) {
    while (!text.empty() && IsBlank(text.front())) text.remove_prefix(1);
    while (!text.empty() && IsBlank(text.back())) text.remove_suffix(1);
    return text;
}

char AsciiLower(char c) {
    return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c;
}

bool SameName(std::string_view a, std::string_view b) {
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
               return AsciiLower(x) == AsciiLower(y);
           });
}

// "[name]" with anything after the closing bracket ignored; nothing for another line.
std::optional<std::string_view> SectionName(std::string_view line) {
    line = Trim(line);
    if (!line.starts_with('[')) return std::nullopt;
    // The last bracket on the line closes the name, so "[a]b]" gives "a]b".
    const std::size_t close = line.rfind(']');
    if (close == std::string_view::npos) return std::nullopt;
    return Trim(line.substr(1, close - 1));
}

// The name before the first '=', or nothing for a line that holds no key.
std::optional<std::string_view> KeyName(std::string_view line) {
    const std::size_t equals = line.find('=');
    if (equals == std::string_view::npos) return std::nullopt;
    const std::string_view key = Trim(line.substr(0, equals));
    // A line such as "=5" is kept as plain text. Comment marks get no special treatment, so ";
    // a=1" is a key line named "; a", which still survives unchanged.
    if (key.empty()) return std::nullopt;
    return key;
}

std::string_view ValueOfLine(std::string_view line) {
    // Only the first '=' separates, so "a = b=c" has the value "b=c". The line must hold one,
    // which is true of the lines marked isKey.
    std::string_view value = Trim(line.substr(line.find('=') + 1));
    // The size test keeps a lone quote from counting as its own partner. One pair is removed and
    // the inside is not trimmed, so blanks within quotes are part of the value.
    if (value.size() >= 2 && (value.front() == '"' || value.front() == '\'') &&
        value.back() == value.front()) {
        value = value.substr(1, value.size() - 2);
    }
    return value;
}

std::string KeyLine(std::string_view key, std::string_view value) {
    std::string line(key);
    line += '=';
    // Each character is replaced by itself, so a CR LF pair becomes two blanks.
    for (const char c : value) line += (c == '\r' || c == '\n') ? ' ' : c;
    return line;
}

}  // namespace

IniDocument IniDocument::Parse(std::string_view text) {
    IniDocument document;
    // The first LF alone decides the ending, and Serialize uses it throughout, so a file with
    // mixed endings comes out uniform. The test for a position above 0 guards the look at the
    // character before it.
    const std::size_t firstBreak = text.find('\n');
    if (firstBreak != std::string_view::npos && firstBreak > 0 && text[firstBreak - 1] == '\r') {
        document.lineEnding_ = "\r\n";
    }
    // A file of the old Macintosh kind ends its lines with CR alone.
    char lineBreak = '\n';
    if (firstBreak == std::string_view::npos && text.find('\r') != std::string_view::npos) {
        lineBreak = '\r';
        document.lineEnding_ = "\r";
    }
    while (!text.empty()) {
        const std::size_t end = text.find(lineBreak);
        std::string_view line = text.substr(0, end);
        // A last line without a break is taken as well, while a break at the very end adds no
        // empty line after it.
        text.remove_prefix(end == std::string_view::npos ? text.size() : end + 1);
        if (line.ends_with('\r')) line.remove_suffix(1);

        // The header test comes before the key test, so "[a=b]" opens a section.
        if (const auto name = SectionName(line)) {
            document.sections_.push_back(Section{std::string(*name), std::string(line), {}});
        } else if (const auto key = KeyName(line)) {
            document.sections_.back().lines.push_back({std::string(line), true, std::string(*key)});
        } else {
            document.sections_.back().lines.push_back({std::string(line), false, {}});
        }
    }
    return document;
}

// The search starts at the second section, which is valid even for an empty document because the
// unnamed one is there from construction.
const IniDocument::Section* IniDocument::FindSection(std::string_view name) const {
    // The lines before the first header have no name a lookup could give.
    const auto found = std::find_if(sections_.begin() + 1, sections_.end(),
                                    [&](const Section& s) { return SameName(s.name, Trim(name)); });
    return found == sections_.end() ? nullptr : &*found;
}

IniDocument::Section* IniDocument::FindSection(std::string_view name) {
    // Casting const away is sound because this overload runs only on a document that is itself not
    // const.
    return const_cast<Section*>(std::as_const(*this).FindSection(name));
}

std::optional<std::string> IniDocument::Value(std::string_view section,
                                              std::string_view key) const {
    // Only the first section of this name is searched; a key that stands only in a later section
    // of the same name gives nothing.
    const Section* found = FindSection(section);
    if (found == nullptr) return std::nullopt;
    for (const Line& line : found->lines) {
        if (line.isKey && SameName(line.key, Trim(key))) {
            return std::string(ValueOfLine(line.text));
        }
    }
    return std::nullopt;
}

void IniDocument::SetValue(std::string_view section, std::string_view key, std::string_view value) {
    Section* target = FindSection(section);
    if (target == nullptr) {
        // A blank line between sections keeps a file readable by a person.
        Section& last = sections_.back();
        const bool documentEmpty = sections_.size() == 1 && last.lines.empty();
        if (!documentEmpty && (last.lines.empty() || !Trim(last.lines.back().text).empty())) {
            last.lines.push_back({});
        }
        // This may move all the sections in memory, so `last` must not be used afterwards and
        // `target` is taken anew.
        sections_.push_back(Section{std::string(section), "[" + std::string(section) + "]", {}});
        target = &sections_.back();
    }
    for (Line& line : target->lines) {
        if (line.isKey && SameName(line.key, Trim(key))) {
            // The name comes from the line and not from the caller, but the rest is rebuilt: 'Key
            // = "1"' set to 2 becomes "Key=2".
            line.text = KeyLine(line.key, value);
            return;
        }
    }
    // After the section's last line that is not blank, so the blank line before the next
    // section stays where it is.
    auto insertAt = target->lines.end();
    // In a section with nothing but blank lines this walks back to the start, and the key lands
    // right under the header.
    while (insertAt != target->lines.begin() && Trim(std::prev(insertAt)->text).empty()) {
        --insertAt;
    }
    target->lines.insert(insertAt, Line{KeyLine(key, value), true, std::string(key)});
}

std::string IniDocument::Serialize() const {
    std::string text;
    for (const Section& section : sections_) {
        // Only the unnamed first section has an empty header, since a parsed or newly made one
        // holds at least its brackets.
        if (!section.header.empty()) text += section.header + lineEnding_;
        for (const Line& line : section.lines) text += line.text + lineEnding_;
    }
    return text;
}

}  // namespace ferrolyt
