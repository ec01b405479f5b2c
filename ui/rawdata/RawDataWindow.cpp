/*
 * Runs the life of the raw-data window: it is built once, started afresh for each quantity by
 * OpenForQuantity, and hands its result back through the session when it closes. The session and
 * the fit hold the state, and the controls are filled from them, so a reset clears both sides
 * together. Signals of the controls lead to the handlers through ConnectControls. Captions arrive
 * one at a time and are kept, so that a chart taking several titles at once can be given the full
 * set. During long work the tools are disabled and closing is refused.
 */
#include "ui/rawdata/RawDataWindow.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QGroupBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QSpinBox>
#include <QTableWidget>
#include <QToolButton>
#include <QWindow>

#include "model/Project.h"
#include "settings/SettingsFile.h"
#include "settings/WindowSettings.h"
#include "texts/MessageFormat.h"
#include "ui/common/QtText.h"
#include "ui/rawdata/CharacteristicsTableWindow.h"
#include "ui/rawdata/FitOverDataChart.h"
#include "ui/rawdata/GridCells.h"
#include "ui/rawdata/HistogramChart.h"
#include "ui/rawdata/QuantileChart.h"

namespace ferrolyt::ui {
namespace {

// Numbered messages of the window.
constexpr int kConfirmationTitle = 1;
constexpr int kCharacteristicsTitle = 79;
constexpr int kFittedGridHelp = 161;
// No grid is connected with this number: HelpForGrid uses it in place of kFittedGridHelp while the
// table button is disabled.
constexpr int kDataGridHelp = 160;
constexpr int kClassValuesHelp = 214;
constexpr int kStatisticsHelp = 215;

}  // namespace

// The members are made in the order the header declares them, which matters here: fit_ takes
// session_, and tableView_ takes both.
RawDataWindow::RawDataWindow(WindowContext& context, QWidget* parent)
    : SecondaryWindow(context, kRawDataWindowPosition, CaptionWindow::RawData, parent),
      session_(context.project),
      fit_(context.project, session_),
      tableView_(context.project, session_, fit_),
      chooseFile_(PlatformFileChooser(*this)) {
    // Must come first, because the steps below write into the controls. The stored texts are taken
    // over before ResetWindow, which copies the epsilon and interval count texts into their
    // fields.
    BuildControls();
    const RawDataWindowSettings settings = ReadRawDataWindowSettings(context.settings);
    fit_.TakeOverEpsilonText(settings.epsilonText);
    session_.TakeOverIntervalCount(settings.intervalCountText);
    // Position 1 of the choice is the Value mode. Setting the index from code does not emit
    // activated, so LabelModeChosen does not run here.
    axisChoice_->setCurrentIndex(labelMode_ == BarLabelMode::Value ? 1 : 0);
    ResetWindow();
    Initialise();
}

// Defined here because destroying table_ needs the full CharacteristicsTableWindow, which the
// header only declares.
RawDataWindow::~RawDataWindow() = default;

void RawDataWindow::ConnectControls() {
    connect(openData_, &QPushButton::clicked, this, [this] { OpenClicked(); });
    connect(newData_, &QPushButton::clicked, this, [this] { NewDataClicked(); });
    connect(pureDiscrete_, &QCheckBox::clicked, this,
            [this](bool checked) { PureDiscreteClicked(checked); });
    connect(characteristics_, &QPushButton::clicked, this, [this] { CharacteristicsClicked(); });
    connect(saveChart_, &QToolButton::clicked, this, [this] { SaveChartClicked(); });
    connect(screenCopy_, &QPushButton::clicked, this, [this] { ScreenCopyClicked(); });
    connect(close_, &QPushButton::clicked, this, &QWidget::close);
    connect(build_, &QPushButton::clicked, this, [this] { BuildClicked(); });
    for (QLineEdit* field : {min_, max_, intervalCount_, epsilon_}) {
        // textEdited reports typing only, not setText or clear, so ResetWindow can empty the
        // fields without FieldEdited running for each.
        connect(field, &QLineEdit::textEdited, this, [this] { FieldEdited(); });
    }
    // editingFinished comes on Enter or when the field loses the focus, so the Left handlers meet
    // a finished entry and FieldEdited each keystroke.
    connect(min_, &QLineEdit::editingFinished, this, [this] { BoundLeft(true); });
    connect(max_, &QLineEdit::editingFinished, this, [this] { BoundLeft(false); });
    connect(intervalCount_, &QLineEdit::editingFinished, this, [this] { IntervalCountLeft(); });
    connect(epsilon_, &QLineEdit::editingFinished, this, [this] { EpsilonLeft(); });
    connect(fitButton_, &QPushButton::clicked, this, [this] { FitClicked(); });
    connect(fittedTypes_, &QComboBox::activated, this, [this](int item) { TypeChosen(item); });
    connect(criterion_, &QComboBox::activated, this, [this](int item) { CriterionChosen(item); });
    connect(suggestedCount_, &QPushButton::clicked, this, [this] { SuggestedCountClicked(); });
    connect(openTable_, &QPushButton::clicked, this, [this] { OpenTable(); });
    // Unlike activated and clicked, the signals of these three controls also fire when code
    // changes them. Whoever sets them from code must expect RefreshMarks to run or block the
    // signal, as ResetWindow does.
    connect(markContent_, &QComboBox::currentIndexChanged, this, [this] { RefreshMarks(); });
    connect(marksShown_, &QCheckBox::toggled, this, [this] { RefreshMarks(); });
    connect(markAngle_, &QSpinBox::valueChanged, this, [this] { RefreshMarks(); });
    connect(axisChoice_, &QComboBox::activated, this, [this](int item) { LabelModeChosen(item); });
    connect(statistics_, &QTableWidget::cellClicked, this,
            [this] { HelpForGrid(kStatisticsHelp); });
    connect(classValues_, &QTableWidget::cellClicked, this,
            [this] { HelpForGrid(kClassValuesHelp); });
    connect(histogramStats_, &QTableWidget::cellClicked, this,
            [this] { HelpForGrid(kFittedGridHelp); });
    // table_ must exist by now, which is why BuildControls makes it just before calling
    // ConnectControls.
    connect(table_.get(), &CharacteristicsTableWindow::typeChosen, this,
            [this] { TableTypeChosen(); });
    connect(table_.get(), &CharacteristicsTableWindow::typesRemoved, this,
            [this] { TableTypesRemoved(); });
}

// ---- opening and closing ----

void RawDataWindow::OpenForQuantity(int slot, QWidget& owner) {
    Project& project = Context().project;
    project.CurrentQuantity = slot;
    // The reset fills the epsilon and interval fields from the session and the fit, so it has to
    // precede the take-over of the main window's texts below.
    ResetWindow();
    fit_.TakeOverEpsilonText(project.inputs.epsilonText);
    // ResetWindow has made this call already, but with the former epsilon text; it is repeated for
    // the new one.
    fit_.RememberEpsilonFallback();
    epsilon_->setText(ToQString(fit_.EpsilonText()));
    session_.TakeOverIntervalCount(project.inputs.intervalCountText);
    intervalCount_->setText(ToQString(session_.IntervalCountText()));
    KeepAbove(owner);
    ShowFrom(owner);
}

void RawDataWindow::KeepAbove(QWidget& owner) {
    // The owner is disabled while this window is open; were this window to fall behind it, the
    // program would look frozen. A window manager keeps a transient window above its parent.
    QWidget* ownerWindow = owner.window();
    // winId() makes Qt create the native window. Without it windowHandle() can be null, and there
    // would be nothing to tie together.
    ownerWindow->winId();
    winId();
    if (windowHandle() != nullptr) windowHandle()->setTransientParent(ownerWindow->windowHandle());
}

void RawDataWindow::closeEvent(QCloseEvent* event) {
    // A file being read or a fit running finishes first; the person can close then.
    if (busy_) {
        // Nothing has been closed or handed back yet, so a later close still goes through every
        // step.
        event->ignore();
        return;
    }
    // The table is a window of its own, made without naming this one as its parent, so it is
    // closed explicitly.
    if (table_->isVisible()) table_->close();
    session_.HandBack();
    SecondaryWindow::closeEvent(event);
}

bool RawDataWindow::WriteSettings() {
    RawDataWindowSettings settings;
    settings.geometry = CurrentPlace();
    // Both texts come from the fields, not from the session or the fit, so they are saved as they
    // stand on screen.
    settings.epsilonText = ToStdString(epsilon_->text());
    settings.intervalCountText = ToStdString(intervalCount_->text());
    if (WriteRawDataWindowSettings(Context().settings, settings)) return true;
    ReportSettingsWriteFailure();
    return false;
}

// ---- captions ----

bool RawDataWindow::ApplySpecialCaption(const CaptionEntry& entry, const QString& text) {
    if (entry.control == "Chart1.LeftAxis") {
        // This chart takes the left title first, while the other charts here take the bottom one
        // first. The bottom title is left empty because drawing the histogram sets it.
        chart_->SetAxisTitles(text, QString());
        return true;
    }
    static constexpr std::string_view kOverlayParts[] = {
        "FitOverData.BottomAxis", "FitOverData.LeftAxis", "FitOverData.Data", "FitOverData.Fitted",
        "FitOverData.Likelihood"};
    for (std::size_t part = 0; part < std::size(kOverlayParts); ++part) {
        if (entry.control != kOverlayParts[part]) continue;
        // The position in kOverlayParts is also the index in overlayCaptions_:
        // "FitOverData.Fitted" is part 3 and lands in overlayCaptions_[3]. The two orders must
        // stay the same. Captions not yet received are still empty strings when passed on.
        overlayCaptions_[part] = text;
        fitOverData_->SetAxisTitles(overlayCaptions_[0], overlayCaptions_[1]);
        fitOverData_->SetSeriesNames(overlayCaptions_[2], overlayCaptions_[3], overlayCaptions_[4]);
        return true;
    }
    if (entry.control == "ProbabilityPlot.BottomAxis" ||
        entry.control == "ProbabilityPlot.LeftAxis") {
        probabilityAxisTitles_[entry.control == "ProbabilityPlot.LeftAxis" ? 1 : 0] = text;
        probabilityChart_->SetAxisTitles(probabilityAxisTitles_[0], probabilityAxisTitles_[1]);
        return true;
    }
    if (entry.control == "QuantilePlot.BottomAxis") {
        quantileAxisTitles_[0] = text;
    } else if (entry.control == "QuantilePlot.LeftAxis") {
        quantileAxisTitles_[1] = text;
    } else {
        // The bottom axis names what its labels show, which the label mode decides at every
        // drawing.
        return entry.control == "Chart1.BottomAxis";
    }
    quantileChart_->SetAxisTitles(quantileAxisTitles_[0], quantileAxisTitles_[1]);
    return true;
}

void RawDataWindow::ArrangeCaptions() {
    // Column widths follow the texts, so new captions need a new fit.
    for (QTableWidget* grid :
         {statistics_, tightness_, classValues_, histogramStats_, editorPosition_}) {
        FitGridToContents(*grid);
    }
    // The chart title, the axis title and the class table's total row are in the language of the
    // drawing.
    if (session_.HistogramShown() && !chart_->isHidden()) DrawShownHistogram();
}

// ---- reset and clearing ----

void RawDataWindow::ResetWindow() {
    session_.Reset();
    fit_.ClearResults();
    fit_.RememberEpsilonFallback();
    editorText_->clear();
    sortedValues_->clear();
    smallChart_->Clear();
    fittedTypes_->clear();
    min_->clear();
    max_->clear();
    fileName_->clear();
    chartGroup_->setTitle(QString());
    pureDiscrete_->setChecked(false);
    {
        // toggled is connected to RefreshMarks, which would otherwise run in the middle of the
        // reset. The block ends with the braces.
        const QSignalBlocker quiet(marksShown_);
        marksShown_->setChecked(false);
    }
    epsilon_->setText(ToQString(fit_.EpsilonText()));
    intervalCount_->setText(ToQString(session_.IntervalCountText()));
    for (QWidget* control : std::initializer_list<QWidget*>{
             openTable_, characteristics_, saveChart_, screenCopy_, intervalCount_, epsilon_}) {
        control->setEnabled(false);
    }
    for (int row = 0; row < 4; ++row) {
        // Column 0 holds the captions, so only the values beside them are emptied. Both grids are
        // made with four rows.
        SetGridText(*classValues_, row, 1, QString());
        SetGridText(*statistics_, row, 1, QString());
    }
    SetGridText(*editorPosition_, 1, 1, QString());
    editor_->hide();
    ClearShownHistogram();
    table_->ShowDataHistogram({});
    table_->ShowTypeHistogram({});
    ShowSuggestedCount();
}

void RawDataWindow::FieldEdited() {
    // Results and drawing belong to the former field texts, so the first keystroke drops them; the
    // texts themselves are left alone.
    session_.NoteFieldEdited();
    fit_.ClearResults();
    chartGroup_->setTitle(QString());
    ClearShownHistogram();
}

// ---- long work: its gauge and the tools that wait for it ----

void RawDataWindow::ProgressTo(int position, int maximum) {
    // A maximum of 0 makes Qt show a moving busy bar instead of a share done.
    progress_->setRange(0, maximum);
    progress_->setValue(position);
    // Events are handled in the middle of the work, so the gauge can repaint, but a close request
    // can come in too; closeEvent turns it away while busy_ is set.
    Context().project.Port().ProcessPendingEvents();
}

void RawDataWindow::SetToolsEnabled(bool enabled) {
    for (QWidget* part : std::initializer_list<QWidget*>{toolPanel_, chartGroup_, editor_})
        part->setEnabled(enabled);
    // Direct children are enough: a disabled group box disables what is inside it, and a control
    // disabled on its own stays so when the group is enabled again.
    for (QWidget* child : dataColumn_->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
        child->setEnabled(enabled);
    }
    // The gauge of the running work stays lit.
    progress_->setEnabled(true);
    if (enabled) {
        // Controls that have their own state go back to it.
        openTable_->setEnabled(fit_.HasResults());
        fittedTypes_->setEnabled(fit_.HasResults());
        // This button is a direct child of the column, so the loop above has just enabled it
        // whether or not there is a count to suggest.
        suggestedCount_->setEnabled(fit_.SuggestedClassCount() > 0);
    }
}

// ---- help ----

void RawDataWindow::HelpForGrid(int helpMessage) {
    Project& project = Context().project;
    int title = kConfirmationTitle;
    std::string text = project.Text(helpMessage);
    if (helpMessage == kFittedGridHelp) {
        title = kCharacteristicsTitle;
        // An enabled table button stands for fit results being there, and then the chosen type's
        // name is put into the message. Otherwise the text for the data grid is shown, under the
        // same title.
        text = openTable_->isEnabled() ? FormatMessage(project.Text(kFittedGridHelp),
                                                       {ToStdString(fittedTypes_->currentText())})
                                       : project.Text(kDataGridHelp);
    }
    project.Port().ShowMessage(
        {project.Text(title), text, DialogType::Information, DialogButtons::OK, ModalResult::OK});
}

}  // namespace ferrolyt::ui
