#pragma once

#include <QString>
#include <filesystem>
#include <functional>
#include <optional>

class QWidget;

namespace ferrolyt::ui {

// What a file dialog of the raw-data window is asked to show.
struct FileDialogRequest {
    bool save = false;
    std::filesystem::path folder;  // where it opens
    QString fileName;              // the name offered at first
    QString defaultSuffix;         // added to a name typed without one
    QString filter;                // Qt's filter list: "Text (*.txt);;All files (*)"
};

// Shows the dialog and gives the chosen file, or nothing when the person cancels. The window
// takes it as a function so tests can choose without a dialog.
using FileChooser = std::function<std::optional<std::filesystem::path>(const FileDialogRequest&)>;

// The platform's file dialog. The saving dialog asks no overwrite question: the program asks its
// own (message 6) once the file is chosen.
FileChooser PlatformFileChooser(QWidget& parent);

}  // namespace ferrolyt::ui
