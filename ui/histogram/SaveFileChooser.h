#pragma once

#include <QString>
#include <filesystem>
#include <functional>
#include <optional>

class QWidget;

namespace ferrolyt::ui {

// What a save dialog is asked for: where it starts, the name it proposes, the extension it adds
// to a name typed without one, and its filter in Qt's form ("Text (*.txt);;All files (*.*)").
struct SaveFileRequest {
    QString caption;
    std::filesystem::path folder;
    QString proposedName;
    QString defaultSuffix;
    QString filter;
};

// Asks the person for a file to write; nothing when they cancel. The windows take one of these so
// that a test can name the file instead of a person.
using SaveFileChooser = std::function<std::optional<std::filesystem::path>(
    QWidget& parent, const SaveFileRequest& request)>;

// The platform's save dialog. It does not ask about an existing file itself: the program asks
// that in its own words after the dialog.
std::optional<std::filesystem::path> ChooseSaveFileWithDialog(QWidget& parent,
                                                              const SaveFileRequest& request);

// A filter as the core spells it ("Text (*.txt)|*.txt|All files (*.*)|*.*") in Qt's form.
QString QtFileFilter(const QString& pipeSeparatedFilter);

}  // namespace ferrolyt::ui
