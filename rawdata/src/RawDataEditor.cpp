/*
 * Splits the text of an editor into lines and saves them as a raw-data file, provided that every
 * line reads as a number. The lines come from SplitEditorText, and SaveEditorLines reports each
 * outcome as its own result.
 */
#include "rawdata/RawDataEditor.h"

#include <system_error>

#include "model/AtomicFile.h"
#include "rawdata/NumberSyntax.h"
#include "texts/MessageFormat.h"

namespace ferrolyt {
namespace {

constexpr int kErrorTitle = 3;

}  // namespace

// A break at the very end opens no further line, while an empty line in between is kept: "1", two
// line feeds and "2" give three lines.
std::vector<std::string> SplitEditorText(std::string_view text) {
    std::vector<std::string> lines;
    while (!text.empty()) {
        const auto end = text.find_first_of("\r\n");
        lines.emplace_back(text.substr(0, end));
        if (end == std::string_view::npos) break;
        // CR LF is one break of two characters; taken singly it would add an empty line.
        const bool crlf = text[end] == '\r' && end + 1 < text.size() && text[end + 1] == '\n';
        text.remove_prefix(end + (crlf ? 2 : 1));
    }
    return lines;
}

bool EditorHasLines(Project& project, std::span<const std::string> lines) {
    if (!lines.empty()) return true;
    project.Port().ShowMessage({project.Text(kErrorTitle), project.Text(135),
                                DialogType::Confirmation, DialogButtons::OK, ModalResult::OK});
    return false;
}

// The whole content is checked and collected before anything is written, so an invalid line leaves
// an existing file as it was.
EditorSaveResult SaveEditorLines(Project& project, std::span<const std::string> lines,
                                 const std::filesystem::path& file) {
    std::error_code error;
    if (std::filesystem::exists(file, error) &&
        !project.AskYesNo(FormatMessage(project.Text(6), {file.string()}))) {
        return EditorSaveResult::Declined;
    }

    std::string content;
    for (std::size_t i = 0; i < lines.size(); ++i) {
        const std::string& line = lines[i];
        if (!ReadRawDataLine(line)) {
            project.ShowError(project.Text(147) + "\r\n\r\n\t" + project.Text(148) +
                              std::to_string(i + 1) + "\r\n\t" + project.Text(149) + line);
            return EditorSaveResult::InvalidLine;
        }
        // An empty line reads as zero, and the file says so explicitly.
        content += line.empty() ? "0" : line;
        content += "\r\n";
    }

    if (!WriteFileAtomically(file, content)) {
        project.ShowError(FormatMessage(project.Text(27), {file.filename().string()}));
        return EditorSaveResult::WriteFailed;
    }
    return EditorSaveResult::Saved;
}

}  // namespace ferrolyt
