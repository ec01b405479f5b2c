/*
 * Runs Qt's save dialog for a request, with cancelling turned into an empty result, and rewrites
 * pipe-separated filters into the form that dialog takes.
 */
#include "ui/histogram/SaveFileChooser.h"

#include <QDir>
#include <QFileDialog>
#include <QStringList>

namespace ferrolyt::ui {

std::optional<std::filesystem::path> ChooseSaveFileWithDialog(QWidget& parent,
                                                              const SaveFileRequest& request) {
    QFileDialog dialog(&parent, request.caption);
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setFileMode(QFileDialog::AnyFile);
    dialog.setOption(QFileDialog::DontConfirmOverwrite);
    dialog.setDefaultSuffix(request.defaultSuffix);
    dialog.setNameFilter(request.filter);
    const QString folder = QString::fromStdString(request.folder.string());
    // A folder that is empty or no longer exists is not passed on, so the dialog opens wherever Qt
    // would start by itself.
    if (!folder.isEmpty() && QDir(folder).exists()) dialog.setDirectory(folder);
    dialog.selectFile(request.proposedName);
    if (dialog.exec() != QDialog::Accepted) return std::nullopt;
    const QStringList files = dialog.selectedFiles();
    if (files.isEmpty() || files.front().isEmpty()) return std::nullopt;
    return std::filesystem::path(files.front().toStdString());
}

QString QtFileFilter(const QString& pipeSeparatedFilter) {
    // Pairs of a description and its patterns; the description already names the patterns.
    const QStringList parts = pipeSeparatedFilter.split(QLatin1Char('|'));
    QStringList filters;
    // Patterns stand at the odd indexes and are dropped: of four parts, 0 and 2 remain. An empty
    // filter splits into one empty part and so stays empty.
    for (qsizetype i = 0; i < parts.size(); i += 2) filters.push_back(parts[i]);
    return filters.join(QStringLiteral(";;"));
}

}  // namespace ferrolyt::ui
