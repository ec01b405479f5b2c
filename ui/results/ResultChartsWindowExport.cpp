// Saving and copying the charts and tables of the results charts window.
#include <QApplication>
#include <QChartView>
#include <QClipboard>
#include <QFileDialog>
#include <QTableWidget>
#include <algorithm>
#include <cctype>

#include "model/AtomicFile.h"
#include "model/Project.h"
#include "texts/MessageTexts.h"
#include "texts/WindowCaptions.h"
#include "ui/common/ChartExport.h"
#include "ui/common/QtText.h"
#include "ui/results/GridExport.h"
#include "ui/results/ResultChartsWindow.h"

namespace ferrolyt::ui {
namespace {

constexpr int kWriteErrorMessage = 27;

}  // namespace

bool ResultChartsWindow::WriteFile(const std::filesystem::path& path, const QByteArray& bytes) {
    if (!bytes.isEmpty() &&
        WriteFileAtomically(
            path, std::string_view(bytes.constData(), static_cast<std::size_t>(bytes.size())))) {
        return true;
    }
    Project& project = Context().project;
    project.ShowError(FormatMessage(project.Text(kWriteErrorMessage), {path.filename().string()}));
    return false;
}

bool ResultChartsWindow::SaveChartImage(int page, const std::filesystem::path& path) {
    QChartView& view = ChartView(page);
    std::string extension = path.extension().string();
    std::transform(extension.begin(), extension.end(), extension.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return WriteFile(path, EncodeChartImage(view, extension == ".svg" ? ChartImageFormat::Svg
                                                                      : ChartImageFormat::Png));
}

void ResultChartsWindow::CopyChart(int page) {
    CopyChartToClipboard(ChartView(page));
}

void ResultChartsWindow::CopyTable(int page) {
    QApplication::clipboard()->setText(TabSeparatedText(Table(page)));
}

bool ResultChartsWindow::SaveTableCsv(int page, const std::filesystem::path& path) {
    return WriteFile(path, CommaSeparatedText(Table(page)).toUtf8());
}

std::optional<std::filesystem::path> ResultChartsWindow::ChooseSaveFile(const char* filterName,
                                                                        const QString& proposed,
                                                                        const char* extension) {
    const QString filter = ToQString(Caption(CaptionWindow::ResultCharts, filterName,
                                             Context().project.language, CaptionPart::Message));
    // Charts and tables go where the program puts its graphs and prints, named after the project.
    const WorkingFolders& folders = Context().project.folders;
    std::error_code error;
    const std::filesystem::path folder =
        std::filesystem::is_directory(folders.graphsAndPrints, error) ? folders.graphsAndPrints
                                                                      : folders.data;
    QString name = proposed;
    if (!folders.currentProjectFileName.empty()) {
        name = ToQString(std::filesystem::path(folders.currentProjectFileName).stem().string()) +
               QLatin1Char('_') + proposed;
    }
    std::optional<std::filesystem::path> path;
    if (chooseFile_) {
        path = chooseFile_(filter, name);
    } else {
        const QString start = ToQString((folder / ToStdString(name)).string());
        const QString chosen = QFileDialog::getSaveFileName(this, windowTitle(), start, filter);
        if (!chosen.isEmpty()) path = std::filesystem::path(ToStdString(chosen));
    }
    if (path && !path->has_extension()) path->replace_extension(extension);
    return path;
}

void ResultChartsWindow::SaveChartAs(int page, const char* filterName, const char* extension) {
    const QString proposed = ChartView(page).objectName() + QString::fromLatin1(extension);
    if (const auto path = ChooseSaveFile(filterName, proposed, extension)) {
        SaveChartImage(page, *path);
    }
}

void ResultChartsWindow::SaveTableAs(int page) {
    const QString proposed = Table(page).objectName() + QStringLiteral(".csv");
    if (const auto path = ChooseSaveFile("CsvFiles", proposed, ".csv")) SaveTableCsv(page, *path);
}

}  // namespace ferrolyt::ui
