// The data file and its values: opening one (by its dialog or by dropping it on the window), the
// listing and statistics it shows, and the editor in which values are typed and saved as a file.
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QGroupBox>
#include <QLineEdit>
#include <QLocale>
#include <QMimeData>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QTableWidget>
#include <QTextBlock>
#include <QToolButton>
#include <QUrl>

#include "model/Project.h"
#include "rawdata/RawDataEditor.h"
#include "rawdata/RawDataListing.h"
#include "ui/common/QtText.h"
#include "ui/rawdata/GridCells.h"
#include "ui/rawdata/RawDataWindow.h"

namespace ferrolyt::ui {
namespace {

// Values enter the window by two routes: an existing file, picked in a dialog or dropped, and text
// typed into the editor and saved. OpenClicked and dropEvent both end in OpenDataFile, which hands
// the path to session_ and, on success, lets ShowDataFile fill the fields, the listing and both
// charts from that session. The editor handlers work on the editor's text and share the file
// filter and starting folder with the opening dialog. busy_ marks a read in progress, and
// FitClicked sets the same flag.
const QString kDataFileFilter = QStringLiteral("Distributions Files (*.txt);;All files (*)");

}  // namespace

// ---- the data file ----

void RawDataWindow::OpenClicked() {
    Project& project = Context().project;
    const std::optional<std::filesystem::path> file =
        chooseFile_({false, project.folders.rawData, QStringLiteral("Raw_Data"),
                     QStringLiteral("txt"), kDataFileFilter});
    if (file) OpenDataFile(*file);
}

bool RawDataWindow::OpenDataFile(const std::filesystem::path& file) {
    // A call that arrives during a read or a fit returns false before it touches the session or
    // the tools.
    if (busy_) return false;
    Project& project = Context().project;
    busy_ = true;
    SetToolsEnabled(false);
    // The file is read and checked before the window lets go of what it shows: a refused file
    // (told to the person by the reader) leaves the values and histogram of the last one.
    const bool readable =
        ReadRawDataFile(project, file, [this](int at, int of) { ProgressTo(at, of); }).has_value();
    bool opened = false;
    if (readable) {
        ResetWindow();
        // The first read served as a check and its values are dropped; the session takes the path
        // itself. By now the window has been reset, so opened can still turn out false with the
        // earlier contents gone.
        opened = session_.OpenFile(file);
    }
    // The flag is cleared on success and failure alike, and before ShowDataFile:
    // ShowSuggestedCount, called from there, leaves its button disabled while busy_ is set.
    busy_ = false;
    SetToolsEnabled(true);
    progress_->reset();
    if (!opened) return false;
    project.folders.FileUsed(file);
    ShowDataFile();
    return true;
}

// Draws without asking whether there is a histogram, so it belongs after session_.OpenFile has
// returned true.
void RawDataWindow::ShowDataFile() {
    fileName_->setText(ToQString(session_.FileName()));
    const RawDataStatisticsTexts texts = session_.StatisticsTexts();
    SetGridText(*statistics_, 0, 1, texts.count);
    SetGridText(*statistics_, 1, 1, texts.mean);
    SetGridText(*statistics_, 2, 1, texts.standardDeviation);
    SetGridText(*statistics_, 3, 1, texts.skewness);
    FitGridToContents(*statistics_);
    sortedValues_->setPlainText(ToQString(
        SortedValuesListing(session_.Data().values, ToStdString(QLocale().decimalPoint()))));
    min_->setText(ToQString(session_.MinText()));
    max_->setText(ToQString(session_.MaxText()));
    intervalCount_->setText(ToQString(session_.IntervalCountText()));
    for (QWidget* control : std::initializer_list<QWidget*>{
             epsilon_, intervalCount_, characteristics_, saveChart_, screenCopy_}) {
        control->setEnabled(true);
    }
    DrawShownHistogram();
    DrawDataHistogram();
    ShowSuggestedCount();
}

// Accepts exactly one local file; two files or a web address are left unaccepted, and Qt then
// delivers no drop for them.
void RawDataWindow::dragEnterEvent(QDragEnterEvent* event) {
    const QMimeData* mime = event->mimeData();
    if (!busy_ && mime->hasUrls() && mime->urls().size() == 1 && mime->urls()[0].isLocalFile()) {
        event->acceptProposedAction();
    }
}

void RawDataWindow::dropEvent(QDropEvent* event) {
    const QList<QUrl> urls = event->mimeData()->urls();
    if (urls.size() != 1 || !urls[0].isLocalFile()) return;
    event->acceptProposedAction();
    // busy_ is not tested here, because OpenDataFile refuses the file itself when a read or fit is
    // running.
    OpenDataFile(std::filesystem::path(ToStdString(urls[0].toLocalFile())));
}

// ---- the editor ----

void RawDataWindow::NewDataClicked() {
    ResetWindow();
    classTable_->hide();
    editor_->show();
    editorText_->setFocus();
    // Called directly so that the line count and cursor position are right at once, before
    // anything is typed.
    EditorChanged();
}

void RawDataWindow::EditorChanged() {
    const std::vector<std::string> lines = SplitEditorText(ToStdString(editorText_->toPlainText()));
    SetGridText(*editorPosition_, 0, 1, QStringLiteral(" %1").arg(lines.size()));
    SetGridText(*editorPosition_, 1, 1,
                QStringLiteral(" %1").arg(editorText_->textCursor().blockNumber()));
}

void RawDataWindow::EditorSaveClicked() {
    Project& project = Context().project;
    const std::vector<std::string> lines = SplitEditorText(ToStdString(editorText_->toPlainText()));
    if (!EditorHasLines(project, lines)) {
        editor_->hide();
        return;
    }
    const std::optional<std::filesystem::path> file =
        chooseFile_({true, project.folders.rawData, QStringLiteral("Raw_Data"),
                     QStringLiteral("txt"), kDataFileFilter});
    if (!file) {
        editor_->hide();
        return;
    }
    // The editor closes after a successful save; on another result it stays open with its text, so
    // saving can be tried again.
    if (SaveEditorLines(project, lines, *file) == EditorSaveResult::Saved) {
        project.folders.FileUsed(*file);
        editor_->hide();
    }
}

void RawDataWindow::EditorCancelClicked() {
    editor_->hide();
}

}  // namespace ferrolyt::ui
