/*
 * Shows one histogram at a time as a bar chart, a description table and a five-row summary, and
 * lets the person save, copy or export it. Show keeps the histogram in shown_ and runs Redraw,
 * which fills the three views from it; a change of the label mode runs Redraw again. Saving and
 * the characteristics box work from the same shown_, and the box also reuses the title line and
 * summary texts left by the last Redraw, so it agrees with the screen. ClearView empties shown_,
 * after which these actions return at once. The window closes itself when another window of the
 * program becomes active, except while a dialog is open.
 */
#include "ui/histogram/HistogramWindow.h"

#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QDate>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLocale>
#include <QPushButton>
#include <QShortcut>
#include <QSplitter>
#include <QTableWidget>
#include <QTime>
#include <QTimer>
#include <QVBoxLayout>
#include <QWindow>

#include "histview/HistogramFile.h"
#include "model/ArithmeticFaults.h"
#include "model/AtomicFile.h"
#include "model/Project.h"
#include "rawdata/HistogramCharacteristics.h"
#include "rawdata/NumberSyntax.h"
#include "settings/WindowKeys.h"
#include "texts/MessageFormat.h"
#include "texts/WindowCaptions.h"
#include "ui/common/ChartExport.h"
#include "ui/common/QtText.h"
#include "ui/histogram/HistogramChartView.h"
#include "ui/histogram/HistogramDescriptionTable.h"

namespace ferrolyt::ui {
namespace {

// Text numbers for Project::Text, not sizes or limits: the title of the characteristics box and
// the message for an image that could not be written.
constexpr int kCharacteristicsTitle = 79;
constexpr int kWriteError = 27;
// Redraw reads this many entries of summaryTexts_, and ShowCharacteristicsAction reads rows 1, 2
// and 4 back as numbers, so the count and the row order belong together.
constexpr int kSummaryRows = 5;
// The position of the value item in the label-mode box, and also its item number in the caption
// lookup of ArrangeCaptions. Position 0 is the index item.
constexpr int kValueLabels = 1;
// The designed text of the label-mode item that only the Czech captions rewrite.
const char* const kDesignedValueItem = "Value x";

// Counts the person being asked something for as long as it lives.
class AskingPerson {
  public:
    explicit AskingPerson(int& count) : count_(count) { ++count_; }
    ~AskingPerson() { --count_; }
    // A copy would lower the count on destruction without ever having raised it.
    AskingPerson(const AskingPerson&) = delete;
    AskingPerson& operator=(const AskingPerson&) = delete;

  private:
    // A count rather than a flag, so that when two of these overlap, the end of the inner one does
    // not report the outer question as finished.
    int& count_;
};

QPushButton* ToolButton(const char* name, QWidget& parent) {
    auto* button = new QPushButton(&parent);
    button->setObjectName(QString::fromLatin1(name));
    // In a dialog, an auto-default button can be pressed by Enter without being clicked.
    button->setAutoDefault(false);
    return button;
}

// Drops the blanks that line the numbers up in the fixed-pitch table; axis labels and hover texts
// are better without them.
QString Trimmed(const std::string& text) {
    return ToQString(text).trimmed();
}

}  // namespace

// ClearView writes to the chart, the tables and the buttons without checking them, so it must come
// after BuildControls. The window therefore starts empty, with nothing to save.
HistogramWindow::HistogramWindow(WindowContext& context, QWidget* parent)
    : SecondaryWindow(context, kHistogramWindowPosition, CaptionWindow::HistogramView, parent),
      chooseFile_(ChooseSaveFileWithDialog) {
    setObjectName(QStringLiteral("TForm2"));
    // Qt hides a visible window when its flags change, so the flag is set here, before the window
    // is first shown.
    setWindowFlag(Qt::WindowStaysOnTopHint);
    setMinimumSize(480, 320);
    BuildControls();
    ClearView();
    Initialise();
}

void HistogramWindow::BuildControls() {
    save_ = ToolButton("BUlozit", *this);
    characteristics_ = ToolButton("BChar", *this);
    copyWindow_ = ToolButton("UlozOkno", *this);
    savePng_ = ToolButton("BSavePng", *this);
    saveSvg_ = ToolButton("BSaveSvg", *this);
    exit_ = ToolButton("ExitBtn", *this);

    labelMode_ = new QComboBox(this);
    labelMode_->setObjectName(QStringLiteral("CBValInd"));
    labelMode_->addItems({QStringLiteral("Index x"), QString::fromLatin1(kDesignedValueItem)});
    // Chosen before currentIndexChanged is connected below, so the starting mode neither redraws,
    // when the chart does not exist yet, nor emits LabelModeChanged.
    labelMode_->setCurrentIndex(kValueLabels);
    labelMode_->setSizeAdjustPolicy(QComboBox::AdjustToContents);
    auto* labelModeLabel = new QLabel(this);
    labelModeLabel->setObjectName(QStringLiteral("LabelValInd"));
    labelModeLabel->setBuddy(labelMode_);

    auto* tools = new QHBoxLayout;
    for (QPushButton* button : {save_, characteristics_, copyWindow_, savePng_, saveSvg_}) {
        tools->addWidget(button);
    }
    tools->addStretch(1);
    tools->addWidget(labelModeLabel);
    tools->addWidget(labelMode_);
    tools->addSpacing(12);
    tools->addWidget(exit_);

    chart_ = new HistogramChartView(this);
    description_ = new HistogramDescriptionTable(this);
    summary_ = new QTableWidget(kSummaryRows, 2, this);
    summary_->setObjectName(QStringLiteral("StringGrid3"));
    summary_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    summary_->horizontalHeader()->setVisible(false);
    summary_->verticalHeader()->setVisible(false);
    summary_->horizontalHeader()->setSectionResizeMode(0, QHeaderView::ResizeToContents);
    summary_->horizontalHeader()->setStretchLastSection(true);
    summary_->verticalHeader()->setDefaultSectionSize(summary_->fontMetrics().height() + 6);
    summary_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    summary_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // Exactly as high as its rows, because the scroll bars are off and a lower table would hide
    // the last ones. With rows of 22 pixels and a frame of 1, that is 5 * 22 + 2 * 1 = 112.
    summary_->setFixedHeight(kSummaryRows * summary_->verticalHeader()->defaultSectionSize() +
                             2 * summary_->frameWidth());
    // Each cell gets its item once, here; Redraw and ClearView then set texts through item()
    // without testing for null.
    for (int row = 0; row < kSummaryRows; ++row) {
        summary_->setItem(row, 0, new QTableWidgetItem);
        summary_->setItem(row, 1, new QTableWidgetItem);
    }
    summary_->item(1, 0)->setText(QStringLiteral("Min"));
    summary_->item(2, 0)->setText(QStringLiteral("Max"));

    auto* tables = new QWidget(this);
    auto* tablesLayout = new QVBoxLayout(tables);
    tablesLayout->setContentsMargins(0, 0, 0, 0);
    tablesLayout->addWidget(description_, 1);
    tablesLayout->addWidget(summary_);

    auto* splitter = new QSplitter(Qt::Horizontal, this);
    splitter->addWidget(chart_);
    splitter->addWidget(tables);
    // Extra width goes to the chart, while the tables keep theirs.
    splitter->setStretchFactor(0, 1);
    splitter->setStretchFactor(1, 0);
    splitter->setSizes({460, 250});
    splitter->setChildrenCollapsible(false);
    chart_->setMinimumWidth(260);
    tables->setMinimumWidth(250);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(6, 6, 6, 6);
    layout->addLayout(tools);
    layout->addWidget(splitter, 1);

    connect(save_, &QPushButton::clicked, this, &HistogramWindow::SaveHistogramFileAction);
    connect(characteristics_, &QPushButton::clicked, this,
            &HistogramWindow::ShowCharacteristicsAction);
    connect(copyWindow_, &QPushButton::clicked, this, &HistogramWindow::CopyWindowImageAction);
    connect(savePng_, &QPushButton::clicked, this,
            [this] { SaveChartImageAction(ImageKind::Png); });
    connect(saveSvg_, &QPushButton::clicked, this,
            [this] { SaveChartImageAction(ImageKind::Svg); });
    connect(exit_, &QPushButton::clicked, this, &QWidget::close);
    // Reached when the person picks another mode. SetLabelMode blocks this signal and redraws by
    // itself, so whoever sets the mode from code gets no LabelModeChanged back.
    connect(labelMode_, &QComboBox::currentIndexChanged, this, [this](int index) {
        Redraw();
        emit LabelModeChanged(index);
    });
    connect(new QShortcut(QKeySequence::Save, this), &QShortcut::activated, this,
            &HistogramWindow::SaveHistogramFileAction);
    connect(new QShortcut(QKeySequence(Qt::Key_Escape), this), &QShortcut::activated, this,
            &QWidget::close);
    // Any change of the active window counts, not only this window losing the activation: after
    // a dialog of its own closes, the activation may go elsewhere without coming back here first.
    connect(qApp, &QApplication::focusWindowChanged, this, &HistogramWindow::ActiveWindowChanged);
}

// Only fills the window; bringing it to the front is left to Present, which GraphButtonBinding
// calls next.
void HistogramWindow::Show(const ShownHistogram& shown) {
    shown_ = shown;
    Redraw();
}

// show() does nothing for a window already visible, so raising and activating are asked for
// separately. Being active also matters afterwards, since the window closes once another one of
// the program is active instead.
void HistogramWindow::Present() {
    show();
    raise();
    activateWindow();
}

void HistogramWindow::ClearView() {
    shown_.reset();
    titleLine2_.clear();
    summaryTexts_ = {};
    chart_->Clear();
    description_->Clear();
    description_->hide();
    for (int row = 0; row < kSummaryRows; ++row) summary_->item(row, 1)->setText(QString());
    summary_->hide();
    // The copy button is left out: it grabs the window as it stands and needs no histogram.
    for (QPushButton* button : {save_, characteristics_, savePng_, saveSvg_}) {
        button->setEnabled(false);
    }
}

void HistogramWindow::SetColouring(bool on) {
    description_->SetColouring(on);
}

// Anything but the value item counts as index labels, including the -1 a combo box reports when
// nothing is selected.
int HistogramWindow::LabelMode() const {
    return labelMode_->currentIndex() == kValueLabels ? kValueLabels : 0;
}

void HistogramWindow::SetLabelMode(int index) {
    {
        // Without the blocker a changed index would redraw once through the signal and again
        // below, and would emit LabelModeChanged.
        const QSignalBlocker quiet(labelMode_);
        labelMode_->setCurrentIndex(index == kValueLabels ? kValueLabels : 0);
    }
    Redraw();
}

void HistogramWindow::Redraw() {
    if (!shown_) return;
    const Histogram& histogram = shown_->histogram;
    if (histogram.N < 1 || histogram.N > kHistogramCapacity) {
        // `histogram` refers into shown_, which ClearView resets, so it must not be touched after
        // this call. The check also keeps the loop below within the bars a histogram can hold.
        ClearView();
        return;
    }
    const Language& language = Context().project.language;
    const BarLabelMode mode =
        LabelMode() == kValueLabels ? BarLabelMode::Value : BarLabelMode::Index;
    if (shown_->subtitle) {
        titleLine2_ = *shown_->subtitle;
    } else {
        const QLocale locale;
        // Stamped anew by every Redraw, so switching the label mode also moves the time on.
        titleLine2_ = HistogramDrawnAtSubtitle(
            ToStdString(locale.toString(QDate::currentDate(), QLocale::ShortFormat)),
            ToStdString(locale.toString(QTime::currentTime(), QLocale::ShortFormat)));
    }

    const HistogramDescription description =
        DescribeHistogram(language, histogram, DescriptionLayout::Edge);
    const std::string hoverText = CaptionMessage("BarHint");
    HistogramChartView::Bars bars;
    for (int i = 1; i <= histogram.N; ++i) {
        bars.labels.push_back(Trimmed(BarLabel(histogram, i, mode)));
        bars.heights.push_back(histogram.p[i]);
        // The edge layout has the lower edge of interval i on row 2i - 2, the interval on
        // row 2i - 1 and its upper edge on row 2i.
        const auto row = static_cast<std::size_t>(2 * i);
        // For i = 3, row is 6: the interval is rows[5], its lower edge rows[4] and its upper edge
        // rows[6]. The highest row read is 2N, which exists only because the description was made
        // in the edge layout.
        const TableRow& interval = description.rows[row - 1];
        // Interval, lower edge, upper edge, value, probability: FormatMessage receives them in
        // this order, so a change here has to go together with the BarHint texts.
        const std::string texts[] = {interval[0], description.rows[row - 2][1],
                                     description.rows[row][1], interval[1], interval[2]};
        std::string trimmed[5];
        for (std::size_t k = 0; k < 5; ++k) trimmed[k] = ToStdString(Trimmed(texts[k]));
        bars.hoverTexts.push_back(ToQString(FormatMessage(
            hoverText, {trimmed[0], trimmed[1], trimmed[2], trimmed[3], trimmed[4]})));
    }
    chart_->Draw(ToQString(HistogramTitle(shown_->caption)), ToQString(titleLine2_),
                 ToQString(BarAxisTitle(language, mode)), bars);

    description_->Fill(description);
    description_->show();
    // Kept in a member because ShowCharacteristicsAction later turns some of these texts back into
    // numbers.
    summaryTexts_ = SummarizeHistogram(histogram, shown_->summaryTotal, shown_->summary);
    for (int row = 0; row < kSummaryRows; ++row) {
        summary_->item(row, 1)->setText(ToQString(summaryTexts_[static_cast<std::size_t>(row)]));
    }
    summary_->show();
    for (QPushButton* button : {save_, characteristics_, savePng_, saveSvg_}) {
        button->setEnabled(true);
    }
}

std::string HistogramWindow::CaptionMessage(std::string_view name) {
    return Caption(CaptionWindow::HistogramView, name, Context().project.language,
                   CaptionPart::Message);
}

std::filesystem::path HistogramWindow::DialogFolder() {
    const WorkingFolders& folders = Context().project.folders;
    // With an error code passed in, is_directory returns false instead of throwing, so a folder
    // that cannot be examined is treated like a missing one.
    std::error_code error;
    // The program creates none of its folders; a dialog whose folder is missing starts in the
    // folder of the last file used.
    if (std::filesystem::is_directory(folders.graphsAndPrints, error))
        return folders.graphsAndPrints;
    return folders.data;
}

// With no chooser set, the result is the same as for a cancelled dialog, and the callers simply
// stop.
std::optional<std::filesystem::path> HistogramWindow::ChooseFile(const SaveFileRequest& request) {
    if (!chooseFile_) return std::nullopt;
    return chooseFile_(*this, request);
}

void HistogramWindow::SaveHistogramFileAction() {
    if (!shown_) return;
    // Held until the function returns, so the file dialog and the overwrite question both count.
    // Otherwise the window could close itself as soon as one of them became active.
    const AskingPerson asking(askingPerson_);
    Project& project = Context().project;
    const std::optional<std::filesystem::path> path =
        ChooseFile({ToQString(CaptionMessage("SaveHistogramDialog")), DialogFolder(),
                    ToQString(kHistogramFileDefaultName), ToQString(kHistogramFileExtension),
                    QtFileFilter(ToQString(kHistogramFileFilter))});
    // A cancelled dialog ends here before the overwrite question is asked.
    if (!path || !ConfirmHistogramFileOverwrite(project, *path)) return;
    // Told of the file before it is written, so this does not depend on how the write turns out.
    project.folders.FileUsed(*path);
    SaveHistogramFile(project, *path, shown_->histogram);
}

void HistogramWindow::ShowCharacteristicsAction() {
    // At least two intervals are needed; with a single one a click shows nothing.
    if (!shown_ || shown_->histogram.N <= 1) return;
    Project& project = Context().project;
    const Histogram& histogram = shown_->histogram;
    std::string text;
    {
        // A histogram without variance has no skewness or kurtosis: the box shows them as NAN.
        const FloatingPointFlagScope ownFlags;
        // The characteristics read the bounds and the count scale as the summary shows them.
        text = CharacteristicsText(
            project.language, CaptionMessage("CharacteristicsHeading") + titleLine2_,
            histogram.p.first(kHistogramCapacity), histogram.N, ValueOfShownText(summaryTexts_[1]),
            ValueOfShownText(summaryTexts_[2]), ValueOfShownText(summaryTexts_[4]));
    }
    const AskingPerson asking(askingPerson_);
    project.Port().ShowMessage({project.Text(kCharacteristicsTitle), text, DialogType::Information,
                                DialogButtons::OK, ModalResult::OK});
}

// grab() renders the widget with its children, so windows lying over it and the system's title bar
// are not in the picture.
void HistogramWindow::CopyWindowImageAction() {
    QGuiApplication::clipboard()->setPixmap(grab());
}

void HistogramWindow::SaveChartImageAction(ImageKind kind) {
    if (!shown_) return;
    const AskingPerson asking(askingPerson_);
    Project& project = Context().project;
    const bool png = kind == ImageKind::Png;
    const std::optional<std::filesystem::path> path = ChooseFile(
        {ToQString(CaptionMessage("SaveImageDialog")), DialogFolder(),
         ToQString(kHistogramFileDefaultName), png ? QStringLiteral("png") : QStringLiteral("svg"),
         QtFileFilter(ToQString(CaptionMessage(png ? "PngFilter" : "SvgFilter")))});
    if (!path || !ConfirmHistogramFileOverwrite(project, *path)) return;
    // An image is no project file: the other save dialogs keep proposing the project's name.
    if (path->has_parent_path()) project.folders.data = path->parent_path();
    // The whole image is made in memory before the file is touched.
    const QByteArray bytes =
        EncodeChartImage(*chart_, png ? ChartImageFormat::Png : ChartImageFormat::Svg);
    // An empty result counts as a failure and skips the write, so a file already there is not
    // replaced by an empty one.
    if (bytes.isEmpty() ||
        !WriteFileAtomically(
            *path, std::string_view(bytes.constData(), static_cast<std::size_t>(bytes.size())))) {
        // The message names the file without its folder.
        project.ShowError(FormatMessage(project.Text(kWriteError), {path->filename().string()}));
    }
}

// Acts only when the language is not Czech and the caption table has no text for the value item; a
// caption that does exist is kept. Changing an item's text leaves the selection alone, so no
// redraw follows.
void HistogramWindow::ArrangeCaptions() {
    // The English captions leave the value item as the Czech ones made it; it gets its designed
    // text back here.
    if (!Context().project.language.czech &&
        Caption(CaptionWindow::HistogramView, "CBValInd", Context().project.language,
                CaptionPart::Item, kValueLabels)
            .empty()) {
        labelMode_->setItemText(kValueLabels, QString::fromLatin1(kDesignedValueItem));
    }
}

// The left axis is part of the chart and not a widget of its own, so its title has to be handed to
// the chart. True is returned only for the entry dealt with here.
bool HistogramWindow::ApplySpecialCaption(const CaptionEntry& entry, const QString& text) {
    if (entry.control == "Chart1.LeftAxis") {
        chart_->SetLeftAxisTitle(text);
        return true;
    }
    return false;
}

// The zero timer runs the check after the events already waiting. Since it is tied to this window,
// it is dropped if the window is destroyed first.
void HistogramWindow::ActiveWindowChanged() {
    // Which window took over is known only once the activation has settled.
    if (isVisible()) QTimer::singleShot(0, this, &HistogramWindow::CloseWhenAnotherWindowIsActive);
}

void HistogramWindow::CloseWhenAnotherWindowIsActive() {
    // Tested again because the window may have been closed or activated between the focus change
    // and this delayed call.
    if (!isVisible() || isActiveWindow() || askingPerson_ > 0) return;
    // A modal dialog anywhere in the program keeps the window open, whoever its parent is.
    if (QApplication::activeModalWidget() != nullptr) return;
    // Another program taking the focus leaves no window of ours active: the window stays.
    const QWidget* active = QApplication::activeWindow();
    if (active == nullptr) return;
    // A dialog of this window (a file dialog, a message box) keeps it open.
    for (const QWidget* up = active; up != nullptr; up = up->parentWidget()) {
        // parentWidget() leads out of a dialog to the widget that owns it, so a dialog opened from
        // a control inside this window is recognised too.
        if (up == this) return;
    }
    close();
}

}  // namespace ferrolyt::ui
