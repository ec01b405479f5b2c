#pragma once

#include <QString>
#include <filesystem>
#include <optional>

class QWidget;

namespace ferrolyt::program {

// What a file dialog of the main window's file commands is asked to show.
struct FileDialogRequest {
    QString title;
    std::filesystem::path folder;  // where it starts; a missing folder leaves the choice to Qt
    QString proposedName;          // the name offered at first; empty for none
    QString defaultSuffix;         // added to a name typed without one
    QString filter;  // as the core spells it: "Text (*.txt)|*.txt|All files (*.*)|*.*"
};

// The open and save dialogs of the file commands. The commands take them through this so that a
// test can choose the files instead of a person.
class FileDialogs {
  public:
    virtual ~FileDialogs() = default;
    // The file to read, or nothing when the person cancels.
    virtual std::optional<std::filesystem::path> ChooseFileToOpen(
        const FileDialogRequest& request) = 0;
    // The file to write, or nothing when the person cancels. The dialog itself never asks about
    // an existing file: the program asks that in its own words once the file is chosen.
    virtual std::optional<std::filesystem::path> ChooseFileToSave(
        const FileDialogRequest& request) = 0;
};

// The platform's file dialogs, modal over `owner`.
class PlatformFileDialogs final : public FileDialogs {
  public:
    explicit PlatformFileDialogs(QWidget& owner) : owner_(owner) {}
    std::optional<std::filesystem::path> ChooseFileToOpen(
        const FileDialogRequest& request) override;
    std::optional<std::filesystem::path> ChooseFileToSave(
        const FileDialogRequest& request) override;

  private:
    std::optional<std::filesystem::path> Choose(const FileDialogRequest& request, bool save);

    QWidget& owner_;
};

}  // namespace ferrolyt::program
