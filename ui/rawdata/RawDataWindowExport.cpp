// The chart's way out of the window: saved as an image file in the chosen format or copied to the
// clipboard; and the whole window copied there as a picture.
#include <QAction>
#include <QApplication>
#include <QClipboard>

#include "model/Project.h"
#include "texts/MessageFormat.h"
#include "ui/common/QtText.h"
#include "ui/rawdata/HistogramChart.h"
#include "ui/rawdata/RawDataWindow.h"

namespace ferrolyt::ui {
namespace {

// Numbered messages of the window.
constexpr int kOverwriteQuestion = 6;
constexpr int kWriteError = 27;

}  // namespace

void RawDataWindow::ChartFormatChosen(QAction* action) {
    if (action == toBitmap_) {
        chartFormat_ = ChartImageFormat::Png;
    } else if (action == toMetafile_) {
        chartFormat_ = ChartImageFormat::Svg;
    } else if (action == toJpeg_) {
        chartFormat_ = ChartImageFormat::Jpeg;
    } else {
        chartFormat_ = ChartImageFormat::Clipboard;
    }
}

void RawDataWindow::SaveChartClicked() {
    if (chartFormat_ == ChartImageFormat::Clipboard) {
        CopyChartToClipboard(*chart_);
        return;
    }
    Project& project = Context().project;
    const QString extension = ToQString(ChartImageExtension(chartFormat_));
    const std::optional<std::filesystem::path> file =
        chooseFile_({true, project.folders.start, QString(), extension,
                     QStringLiteral("Distributions Files (*.%1);;All files (*)").arg(extension)});
    if (!file) return;
    if (std::filesystem::exists(*file) &&
        !project.AskYesNo(FormatMessage(project.Text(kOverwriteQuestion), {file->string()}))) {
        return;
    }
    if (!SaveChartImage(*chart_, chartFormat_, *file)) {
        project.ShowError(FormatMessage(project.Text(kWriteError), {file->filename().string()}));
    }
}

void RawDataWindow::ScreenCopyClicked() {
    QApplication::clipboard()->setPixmap(grab());
}

}  // namespace ferrolyt::ui
