/*
 * Settles where an exported chart or table goes and writes its bytes there. ChooseResultFile
 * builds a proposed name, asks the given chooser or the platform dialog, and completes the
 * extension; WriteResultFile then takes the path and reports a failure through the project.
 */
#include "ui/results/ResultFileSaving.h"

#include <QFileDialog>
#include <QWidget>

#include "model/AtomicFile.h"
#include "model/Project.h"
#include "texts/MessageTexts.h"
#include "texts/WindowCaptions.h"
#include "ui/common/QtText.h"

namespace ferrolyt::ui {
namespace {

constexpr int kWriteErrorMessage = 27;

}  // namespace

std::optional<std::filesystem::path> ChooseResultFile(QWidget& parent, const Project& project,
                                                      const ResultFileChooser& chooser,
                                                      const char* filterName,
                                                      const QString& proposedName,
                                                      const char* extension) {
    const QString filter = ToQString(
        Caption(CaptionWindow::ResultCharts, filterName, project.language, CaptionPart::Message));
    // Charts and tables go where the program puts its graphs and prints, named after the project.
    const WorkingFolders& folders = project.folders;
    // With an error code the check does not throw: a missing or unreadable folder simply counts as
    // no directory and the data folder is used.
    std::error_code error;
    const std::filesystem::path folder =
        std::filesystem::is_directory(folders.graphsAndPrints, error) ? folders.graphsAndPrints
                                                                      : folders.data;
    QString name = proposedName;
    // For example, project file "beam.dat" and proposed name "Chart.png" give "beam_Chart.png";
    // with no current project file the proposed name stands alone.
    if (!folders.currentProjectFileName.empty()) {
        name = ToQString(std::filesystem::path(folders.currentProjectFileName).stem().string()) +
               QLatin1Char('_') + proposedName;
    }
    std::optional<std::filesystem::path> path;
    // A supplied chooser receives the filter and the bare name, not the start folder.
    if (chooser) {
        path = chooser(filter, name);
    } else {
        const QString start = ToQString((folder / ToStdString(name)).string());
        const QString chosen =
            QFileDialog::getSaveFileName(&parent, parent.window()->windowTitle(), start, filter);
        if (!chosen.isEmpty()) path = std::filesystem::path(ToStdString(chosen));
    }
    // Applies to both ways of choosing: "run1" with ".png" becomes "run1.png", while a name that
    // already has an extension keeps it.
    if (path && !path->has_extension()) path->replace_extension(extension);
    return path;
}

bool WriteResultFile(Project& project, const std::filesystem::path& path, const QByteArray& bytes) {
    // Empty bytes count as a failure and are never written, so an export that yielded nothing
    // cannot replace an existing file with an empty one.
    if (!bytes.isEmpty() &&
        WriteFileAtomically(
            path, std::string_view(bytes.constData(), static_cast<std::size_t>(bytes.size())))) {
        return true;
    }
    project.ShowError(FormatMessage(project.Text(kWriteErrorMessage), {path.filename().string()}));
    return false;
}

}  // namespace ferrolyt::ui
