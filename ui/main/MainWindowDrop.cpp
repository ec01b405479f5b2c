// A results file dropped on the main window opens as the open command would open it.
#include <QAbstractButton>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QFileInfo>
#include <QMimeData>
#include <QUrl>

#include "ui/main/MainWindow.h"

namespace ferrolyt::ui {
namespace {

// The one local results file a drag carries, or an empty text. Files made on Windows may carry
// the extension in any case.
QString DraggedResultsFile(const QMimeData* data) {
    if (data == nullptr || !data->hasUrls() || data->urls().size() != 1) return {};
    const QUrl url = data->urls().front();
    if (!url.isLocalFile()) return {};
    const QString path = url.toLocalFile();
    const QFileInfo file(path);
    if (file.suffix().compare(QStringLiteral("vys"), Qt::CaseInsensitive) != 0) return {};
    return file.isDir() ? QString() : path;
}

}  // namespace

void MainWindow::dragEnterEvent(QDragEnterEvent* event) {
    // A drop may open a file only when the person could use the open command: not during a run,
    // which leaves only the interrupt usable.
    const auto* open = Control<QAbstractButton>("OpenProjekt");
    const bool openUsable = open != nullptr && open->isEnabled();
    if (openUsable && !DraggedResultsFile(event->mimeData()).isEmpty()) {
        event->acceptProposedAction();
    } else {
        event->ignore();
    }
}

void MainWindow::dropEvent(QDropEvent* event) {
    const QString path = DraggedResultsFile(event->mimeData());
    if (path.isEmpty()) {
        event->ignore();
        return;
    }
    event->acceptProposedAction();
    emit projectFileDropped(path);
}

}  // namespace ferrolyt::ui
