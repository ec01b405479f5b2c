/*
 * Builds a function that turns a request into a modal file dialog and returns the first chosen
 * path, or no value on cancelling.
 */
#include "ui/rawdata/FileChooser.h"

#include <QFileDialog>
#include <QPointer>

#include "ui/common/QtText.h"

namespace ferrolyt::ui {

FileChooser PlatformFileChooser(QWidget& parent) {
    // The returned function may outlive the widget. The QPointer turns null when the widget is
    // destroyed, so the dialog then opens without a parent instead of using a dangling pointer.
    QPointer<QWidget> owner(&parent);
    return [owner](const FileDialogRequest& request) -> std::optional<std::filesystem::path> {
        QFileDialog dialog(owner, QString(), ToQString(request.folder.string()));
        dialog.setAcceptMode(request.save ? QFileDialog::AcceptSave : QFileDialog::AcceptOpen);
        dialog.setFileMode(request.save ? QFileDialog::AnyFile : QFileDialog::ExistingFile);
        dialog.setOption(QFileDialog::DontConfirmOverwrite, true);
        dialog.setNameFilter(request.filter);
        dialog.setDefaultSuffix(request.defaultSuffix);
        if (!request.fileName.isEmpty()) dialog.selectFile(request.fileName);
        if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) {
            return std::nullopt;
        }
        return std::filesystem::path(ToStdString(dialog.selectedFiles().front()));
    };
}

}  // namespace ferrolyt::ui
