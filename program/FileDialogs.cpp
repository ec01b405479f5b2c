/*
 * Runs the platform's file dialog for opening and for saving and turns its outcome into a path or
 * nothing. The two public methods differ by one flag passed to Choose, which sets up the dialog
 * from the request, waits for the answer and takes the first file selected.
 */
#include "FileDialogs.h"

#include <QDir>
#include <QFileDialog>
#include <QStringList>

#include "ui/common/QtText.h"
#include "ui/histogram/SaveFileChooser.h"

namespace ferrolyt::program {

std::optional<std::filesystem::path> PlatformFileDialogs::ChooseFileToOpen(
    const FileDialogRequest& request) {
    return Choose(request, false);
}

std::optional<std::filesystem::path> PlatformFileDialogs::ChooseFileToSave(
    const FileDialogRequest& request) {
    return Choose(request, true);
}

std::optional<std::filesystem::path> PlatformFileDialogs::Choose(const FileDialogRequest& request,
                                                                 bool save) {
    QFileDialog dialog(&owner_, request.title);
    dialog.setAcceptMode(save ? QFileDialog::AcceptSave : QFileDialog::AcceptOpen);
    // Saving accepts a name that does not exist yet, while opening insists on an existing file.
    dialog.setFileMode(save ? QFileDialog::AnyFile : QFileDialog::ExistingFile);
    dialog.setOption(QFileDialog::DontConfirmOverwrite, true);
    dialog.setNameFilter(ui::QtFileFilter(request.filter));
    dialog.setDefaultSuffix(request.defaultSuffix);
    // Files made on Windows may carry the extension in any case ("PROJEKT.VYS").
    dialog.setFilter(dialog.filter() & ~QDir::CaseSensitive);
    const QString folder = ui::ToQString(request.folder.string());
    if (!folder.isEmpty() && QDir(folder).exists()) dialog.setDirectory(folder);
    if (!request.proposedName.isEmpty()) dialog.selectFile(request.proposedName);
    if (dialog.exec() != QDialog::Accepted) return std::nullopt;
    const QStringList files = dialog.selectedFiles();
    // An accepted dialog without a usable name counts as a cancel, so callers have one case to
    // handle.
    if (files.isEmpty() || files.front().isEmpty()) return std::nullopt;
    return std::filesystem::path(ui::ToStdString(files.front()));
}

}  // namespace ferrolyt::program
