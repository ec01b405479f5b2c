#pragma once

#include <QByteArray>
#include <QString>
#include <filesystem>
#include <functional>
#include <optional>

class QWidget;

namespace ferrolyt {
class Project;
}

namespace ferrolyt::ui {

// Asks for the file to save to, given the file filter and a proposed name; nothing when the
// person cancels. Tests put their own in place of the platform's save dialog.
using ResultFileChooser = std::function<std::optional<std::filesystem::path>(
    const QString& filter, const QString& proposedName)>;

// The file a chart or a table of the results goes to. It starts where the program puts its
// graphs and prints (else in the data folder), named after the project; `filterName` names the
// file filter among the captions of the results charts window. Without an extension the file
// gets `extension`.
std::optional<std::filesystem::path> ChooseResultFile(QWidget& parent, const Project& project,
                                                      const ResultFileChooser& chooser,
                                                      const char* filterName,
                                                      const QString& proposedName,
                                                      const char* extension);

// Writes the bytes whole or not at all; a file that cannot be written is reported (message 27)
// and left as it was. True when written.
bool WriteResultFile(Project& project, const std::filesystem::path& path, const QByteArray& bytes);

}  // namespace ferrolyt::ui
