#pragma once

#include <filesystem>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "model/Project.h"

namespace ferrolyt {

// The lines of the editor's text the way its memo counts them: split at CR LF, LF or CR; a line
// break at the very end opens no further line, and an empty text has no lines at all.
std::vector<std::string> SplitEditorText(std::string_view text);

// The first step of saving: with no lines there is nothing to save, which message 135 says (in a
// confirmation-type box with the OK button alone); the window then closes the editor.
bool EditorHasLines(Project& project, std::span<const std::string> lines);

enum class EditorSaveResult {
    Saved,        // the file holds the lines; the window closes the editor
    Declined,     // the file exists and the person would not overwrite it; nothing written
    InvalidLine,  // a line is no number (message 147 names the first); nothing written
    WriteFailed   // the file could not be written (message 27); an existing file is untouched
};

// Saves the editor's lines as a raw-data file, after the save dialog has chosen `file`. An
// existing file is overwritten only when the person agrees (message 6). Every line is checked
// before anything is written, so an invalid line never leaves a half-written or emptied file:
// the file is written whole or not at all. Each line is written as typed (a decimal comma stays a
// comma), an empty line as "0", each followed by CR LF.
EditorSaveResult SaveEditorLines(Project& project, std::span<const std::string> lines,
                                 const std::filesystem::path& file);

}  // namespace ferrolyt
