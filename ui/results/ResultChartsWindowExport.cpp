// Saving and copying the charts and tables of the results charts window.
#include <QApplication>
#include <QChartView>
#include <QClipboard>
#include <QTableWidget>
#include <algorithm>
#include <cctype>

#include "engine/run/Sensitivity.h"
#include "model/Project.h"
#include "ui/common/ChartExport.h"
#include "ui/common/QtText.h"
#include "ui/results/GridExport.h"
#include "ui/results/ResultChartsWindow.h"
#include "ui/results/ResultFileSaving.h"

namespace ferrolyt::ui {

// The image and CSV exports both end here, so a failed write is reported in one way and leaves an
// existing file as it was.
bool ResultChartsWindow::WriteFile(const std::filesystem::path& path, const QByteArray& bytes) {
    return WriteResultFile(Context().project, path, bytes);
}

bool ResultChartsWindow::SaveChartImage(int page, const std::filesystem::path& path) {
    QChartView& view = ChartView(page);
    std::string extension = path.extension().string();
    // Lower case makes "plot.SVG" count as SVG; any other extension, or none, gives PNG bytes
    // under the path as passed. The unsigned char parameter matters because std::tolower is
    // undefined for negative char values.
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
    const Project& project = Context().project;
    // This page's CSV is built from the project's results, not from the grid's cells. Without a
    // sensitivity table it returns false before any file is touched.
    if (page == kSensitivityPage) {
        if (!project.sensitivity) return false;
        const std::string csv = SensitivityCsv(*project.sensitivity);
        return WriteFile(path, QByteArray(csv.data(), static_cast<qsizetype>(csv.size())));
    }
    return WriteFile(path, CommaSeparatedText(Table(page)).toUtf8());
}

std::optional<std::filesystem::path> ResultChartsWindow::ChooseSaveFile(const char* filterName,
                                                                        const QString& proposed,
                                                                        const char* extension) {
    return ChooseResultFile(*this, Context().project, chooseFile_, filterName, proposed, extension);
}

void ResultChartsWindow::SaveChartAs(int page, const char* filterName, const char* extension) {
    // The view's object name becomes the file name: a view named "Chart4" with ".svg" proposes
    // "Chart4.svg".
    const QString proposed = ChartView(page).objectName() + QString::fromLatin1(extension);
    if (const auto path = ChooseSaveFile(filterName, proposed, extension)) {
        // The format follows the path chosen, not the command used: "plot.png" picked under the
        // SVG command is written as PNG. The result can be dropped, as WriteFile has reported a
        // failed write.
        SaveChartImage(page, *path);
    }
}

void ResultChartsWindow::SaveTableAs(int page) {
    const QString proposed = Table(page).objectName() + QStringLiteral(".csv");
    if (const auto path = ChooseSaveFile("CsvFiles", proposed, ".csv")) SaveTableCsv(page, *path);
}

}  // namespace ferrolyt::ui
