#include "ui/rawdata/RawDataWindow.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QCloseEvent>
#include <QComboBox>
#include <QDate>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QMimeData>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QSpinBox>
#include <QTabWidget>
#include <QTableWidget>
#include <QTextBlock>
#include <QTime>
#include <QToolButton>

#include "model/Project.h"
#include "rawdata/NonParametricHistogram.h"
#include "rawdata/QuantilePlot.h"
#include "rawdata/RawDataEditor.h"
#include "rawdata/RawDataListing.h"
#include "settings/SettingsFile.h"
#include "settings/WindowSettings.h"
#include "tessalib/tessalib.hpp"
#include "texts/MessageFormat.h"
#include "ui/common/QtText.h"
#include "ui/rawdata/CharacteristicsTableWindow.h"
#include "ui/rawdata/GridCells.h"
#include "ui/rawdata/HistogramChart.h"
#include "ui/rawdata/QuantileChart.h"

namespace ferrolyt::ui {
namespace {

// Numbered messages of the window.
constexpr int kConfirmationTitle = 1;
constexpr int kOverwriteQuestion = 6;
constexpr int kWriteError = 27;
constexpr int kCharacteristicsTitle = 79;
constexpr int kParametricFunction = 108;
constexpr int kFittedGridHelp = 161;
constexpr int kDataGridHelp = 160;
constexpr int kClassValuesHelp = 214;
constexpr int kStatisticsHelp = 215;
constexpr int kProbabilityAxisTitle = 257;

const QColor kBarColour(0xA6, 0xCA, 0xF0);
const QColor kDataColour(0, 0, 128);
const QColor kEvenRowColour(0xE1, 0xE1, 0xFF);
const QColor kTotalRowColour(0xFF, 0xCB, 0xB3);

const QString kDataFileFilter = QStringLiteral("Distributions Files (*.txt);;All files (*)");

// The marks over the bars, by the items of `CBMarks`.
enum MarkContent { kMarkValue, kMarkLabel, kMarkLabelAndValue, kMarkX, kMarkXAndValue };

// A probability over its bar, short enough to stand above a narrow bar ("1.234E-2").
QString MarkValueText(double p) {
    if (p == 0.0) return QStringLiteral("0");
    QString text = QString::number(p, 'E', 3);
    const qsizetype e = text.indexOf(QLatin1Char('E'));
    QString exponent = text.mid(e + 1);
    const QChar sign = exponent[0];
    exponent = exponent.mid(1);
    while (exponent.size() > 1 && exponent.startsWith(QLatin1Char('0'))) exponent.remove(0, 1);
    return text.left(e + 1) + (sign == QLatin1Char('-') ? QStringLiteral("-") : QString()) +
           exponent;
}

std::vector<double> Heights(const Histogram& histogram) {
    std::vector<double> heights;
    for (int i = 1; i <= histogram.N; ++i) heights.push_back(histogram.p[i]);
    return heights;
}

}  // namespace

RawDataWindow::RawDataWindow(WindowContext& context, QWidget* parent)
    : SecondaryWindow(context, kRawDataWindowPosition, CaptionWindow::RawData, parent),
      session_(context.project),
      fit_(context.project, session_),
      tableView_(context.project, session_, fit_),
      chooseFile_(PlatformFileChooser(*this)) {
    BuildControls();
    const RawDataWindowSettings settings = ReadRawDataWindowSettings(context.settings);
    fit_.TakeOverEpsilonText(settings.epsilonText);
    session_.TakeOverIntervalCount(settings.intervalCountText);
    axisChoice_->setCurrentIndex(labelMode_ == BarLabelMode::Value ? 1 : 0);
    ResetWindow();
    Initialise();
}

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
        connect(field, &QLineEdit::textEdited, this, [this] { FieldEdited(); });
    }
    connect(min_, &QLineEdit::editingFinished, this, [this] { BoundLeft(true); });
    connect(max_, &QLineEdit::editingFinished, this, [this] { BoundLeft(false); });
    connect(intervalCount_, &QLineEdit::editingFinished, this, [this] { IntervalCountLeft(); });
    connect(epsilon_, &QLineEdit::editingFinished, this, [this] { EpsilonLeft(); });
    connect(fitButton_, &QPushButton::clicked, this, [this] { FitClicked(); });
    connect(fittedTypes_, &QComboBox::activated, this, [this](int item) { TypeChosen(item); });
    connect(openTable_, &QPushButton::clicked, this, [this] { OpenTable(); });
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
    connect(table_.get(), &CharacteristicsTableWindow::typeChosen, this,
            [this] { TableTypeChosen(); });
    connect(table_.get(), &CharacteristicsTableWindow::typesRemoved, this,
            [this] { TableTypesRemoved(); });
}

// ---- opening and closing ----

void RawDataWindow::OpenForQuantity(int slot, QWidget& owner) {
    Project& project = Context().project;
    project.CurrentQuantity = slot;
    ResetWindow();
    fit_.TakeOverEpsilonText(project.inputs.epsilonText);
    fit_.RememberEpsilonFallback();
    epsilon_->setText(ToQString(fit_.EpsilonText()));
    session_.TakeOverIntervalCount(project.inputs.intervalCountText);
    intervalCount_->setText(ToQString(session_.IntervalCountText()));
    ShowFrom(owner);
}

void RawDataWindow::closeEvent(QCloseEvent* event) {
    // A file being read or a fit running finishes first; the person can close then.
    if (busy_) {
        event->ignore();
        return;
    }
    if (table_->isVisible()) table_->close();
    session_.HandBack();
    SecondaryWindow::closeEvent(event);
}

bool RawDataWindow::WriteSettings() {
    RawDataWindowSettings settings;
    settings.geometry = CurrentPlace();
    settings.epsilonText = ToStdString(epsilon_->text());
    settings.intervalCountText = ToStdString(intervalCount_->text());
    if (WriteRawDataWindowSettings(Context().settings, settings)) return true;
    ReportSettingsWriteFailure();
    return false;
}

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
    OpenDataFile(std::filesystem::path(ToStdString(urls[0].toLocalFile())));
}

// ---- captions ----

bool RawDataWindow::ApplySpecialCaption(const CaptionEntry& entry, const QString& text) {
    if (entry.control == "Chart1.LeftAxis") {
        chart_->SetAxisTitles(text, QString());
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
        SetGridText(*classValues_, row, 1, QString());
        SetGridText(*statistics_, row, 1, QString());
    }
    SetGridText(*editorPosition_, 1, 1, QString());
    editor_->hide();
    ClearShownHistogram();
    table_->ShowDataHistogram({});
    table_->ShowTypeHistogram({});
}

void RawDataWindow::ClearShownHistogram() {
    SetGridText(*tightness_, 0, 1, QString());
    for (int row = 0; row < 4; ++row) SetGridText(*classValues_, row, 1, QString());
    for (QWidget* control : std::initializer_list<QWidget*>{
             chartPages_, chart_, classValues_, classTable_, histogramStats_, markContent_,
             axisChoice_, markAngle_, marksShown_, angleLabel1_, angleLabel2_}) {
        control->hide();
    }
    fittedTypes_->clear();
    fittedTypes_->setEnabled(false);
    for (QWidget* control : std::initializer_list<QWidget*>{openTable_, saveChart_, screenCopy_}) {
        control->setEnabled(false);
    }
    progress_->reset();
}

void RawDataWindow::FieldEdited() {
    session_.NoteFieldEdited();
    fit_.ClearResults();
    chartGroup_->setTitle(QString());
    ClearShownHistogram();
}

// ---- the data file ----

void RawDataWindow::OpenClicked() {
    Project& project = Context().project;
    const std::optional<std::filesystem::path> file =
        chooseFile_({false, project.folders.rawData, QStringLiteral("Raw_Data"),
                     QStringLiteral("txt"), kDataFileFilter});
    if (file) OpenDataFile(*file);
}

bool RawDataWindow::OpenDataFile(const std::filesystem::path& file) {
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
        opened = session_.OpenFile(file);
    }
    busy_ = false;
    SetToolsEnabled(true);
    progress_->reset();
    if (!opened) return false;
    project.folders.FileUsed(file);
    ShowDataFile();
    return true;
}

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
}

void RawDataWindow::ProgressTo(int position, int maximum) {
    progress_->setRange(0, maximum);
    progress_->setValue(position);
    Context().project.Port().ProcessPendingEvents();
}

void RawDataWindow::SetToolsEnabled(bool enabled) {
    for (QWidget* part : std::initializer_list<QWidget*>{toolPanel_, chartGroup_, editor_})
        part->setEnabled(enabled);
    for (QWidget* child : dataColumn_->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
        child->setEnabled(enabled);
    }
    // The gauge of the running work stays lit.
    progress_->setEnabled(true);
    if (enabled) {
        // Controls that have their own state go back to it.
        openTable_->setEnabled(fit_.HasResults());
        fittedTypes_->setEnabled(fit_.HasResults());
    }
}

// ---- the non-parametric histogram ----

void RawDataWindow::BuildClicked() {
    if (!session_.Build()) {
        fittedTypes_->clear();
        SetGridText(*tightness_, 0, 1, QString());
        return;
    }
    fit_.ClearResults();
    ClearShownHistogram();
    chartGroup_->setTitle(QString());
    {
        const QSignalBlocker quiet(marksShown_);
        marksShown_->setChecked(false);
    }
    DrawShownHistogram();
    DrawDataHistogram();
}

void RawDataWindow::PureDiscreteClicked(bool checked) {
    session_.SetPureDiscrete(checked);
    if (session_.HasData()) BuildClicked();
}

void RawDataWindow::ReportFieldCheck(FieldCheck check, QLineEdit& field, const std::string& text) {
    switch (check) {
        case FieldCheck::NotEdited:
            return;
        case FieldCheck::Accepted:
            field.setText(ToQString(text));
            BuildClicked();
            return;
        case FieldCheck::Refused:
            field.setText(ToQString(text));
            field.setFocus();
            return;
        case FieldCheck::Emptied:
            field.clear();
            return;
    }
}

void RawDataWindow::IntervalCountLeft() {
    const FieldCheck check = session_.CheckIntervalCount(ToStdString(intervalCount_->text()));
    ReportFieldCheck(check, *intervalCount_, session_.IntervalCountText());
}

void RawDataWindow::BoundLeft(bool lower) {
    QLineEdit& field = lower ? *min_ : *max_;
    const std::string text = ToStdString(field.text());
    const FieldCheck check = lower ? session_.CheckMin(text) : session_.CheckMax(text);
    ReportFieldCheck(check, field, lower ? session_.MinText() : session_.MaxText());
}

void RawDataWindow::EpsilonLeft() {
    if (!session_.FieldsEdited()) return;
    const FieldCheck check = fit_.CheckEpsilon(ToStdString(epsilon_->text()));
    ReportFieldCheck(check, *epsilon_, fit_.EpsilonText());
}

Histogram RawDataWindow::ShownClasses() {
    // The bars and the class table name every class by its value, whatever the layout: the
    // engine's convention of first and last class value with their spacing.
    Histogram classes = Context().project.histograms.WorkHist;
    const ClassLayout& layout = session_.Shown().layout;
    classes.Min = layout.firstClassValue;
    classes.Max = layout.lastClassValue;
    return classes;
}

void RawDataWindow::DrawShownHistogram() {
    Project& project = Context().project;
    const ShownHistogram& shown = session_.Shown();
    const Histogram classes = ShownClasses();
    const std::vector<double> heights = Heights(classes);
    QStringList labels;
    for (int i = 1; i <= classes.N; ++i) labels << ToQString(BarLabel(classes, i, labelMode_));
    chart_->SetBars(heights, labels, kBarColour);

    const QLocale locale;
    ChartTitle title = NonParametricChartTitle(
        project.language, session_.FileName(),
        ToStdString(locale.toString(QDate::currentDate(), QLocale::ShortFormat)),
        ToStdString(locale.toString(QTime::currentTime(), QLocale::LongFormat)));
    const bool fitted = fit_.FittedHistogramShown();
    if (fitted) {
        title.line1 = project.Text(kParametricFunction) +
                      fit_.Results().names[static_cast<std::size_t>(fit_.ChosenType())];
    }
    chart_->SetTitleLines(ToQString(title.line1), ToQString(title.line2));
    chart_->SetAxisTitles(ToQString(project.Text(kProbabilityAxisTitle)),
                          ToQString(BarAxisTitle(project.language, labelMode_)));
    chartGroup_->setTitle(fitted ? ToQString(fit_.ChartCaption()) : QString());

    SetGridText(*classValues_, 0, 1, shown.layout.firstClassText);
    SetGridText(*classValues_, 1, 1, shown.layout.lastClassText);
    SetGridText(*classValues_, 2, 1, shown.characteristics.median);
    SetGridText(*classValues_, 3, 1, shown.characteristics.mode);
    FitGridToContents(*classValues_);

    const HistogramDescription description =
        DescribeHistogram(project.language, classes, DescriptionLayout::Compact);
    classTable_->setRowCount(static_cast<int>(description.rows.size()));
    classTable_->setHorizontalHeaderLabels({ToQString(description.header[0]),
                                            ToQString(description.header[1]),
                                            ToQString(description.header[2])});
    const int lastRow = static_cast<int>(description.rows.size()) - 1;
    for (int row = 0; row <= lastRow; ++row) {
        for (int column = 0; column < 3; ++column) {
            SetGridText(
                *classTable_, row, column,
                description.rows[static_cast<std::size_t>(row)][static_cast<std::size_t>(column)]);
            QBrush background;
            if (colourHighlighting_) {
                if (row == lastRow) {
                    background = kTotalRowColour;
                } else if (row % 2 == 1) {
                    background = kEvenRowColour;
                }
            }
            classTable_->item(row, column)->setBackground(background);
        }
    }
    classTable_->resizeColumnsToContents();

    const RawDataStatisticsTexts data = session_.StatisticsTexts();
    SetGridText(*histogramStats_, 0, 1, data.mean);
    SetGridText(*histogramStats_, 1, 1, data.standardDeviation);
    SetGridText(*histogramStats_, 2, 1, tessalib::StrNaCarku(shown.characteristics.skewness));
    FitGridToContents(*histogramStats_);

    table_->ShowTypeHistogram(heights);
    const int quantilePage = chartPages_->indexOf(quantileChart_->parentWidget());
    if (fitted) {
        quantileChart_->SetPoints(
            QuantilePlotPoints(session_.Data().values, heights, classes.Min, classes.Max));
    } else {
        quantileChart_->SetPoints({});
        chartPages_->setCurrentIndex(0);
    }
    chartPages_->setTabEnabled(quantilePage, fitted);
    for (QWidget* control : std::initializer_list<QWidget*>{
             chartPages_, chart_, classValues_, histogramStats_, markContent_, axisChoice_,
             markAngle_, marksShown_, angleLabel1_, angleLabel2_}) {
        control->show();
    }
    classTable_->setVisible(!editor_->isVisible());
    for (QWidget* control :
         std::initializer_list<QWidget*>{characteristics_, saveChart_, screenCopy_}) {
        control->setEnabled(true);
    }
    RefreshMarks();
}

void RawDataWindow::DrawDataHistogram() {
    std::vector<double> heights;
    for (int i = 1; i <= session_.IntervalCount(); ++i) heights.push_back(session_.DataHist()[i]);
    smallChart_->SetValues(heights, kDataColour);
    table_->ShowDataHistogram(heights);
}

void RawDataWindow::RefreshMarks() {
    if (!marksShown_->isChecked() || !session_.HistogramShown()) {
        chart_->SetMarks({}, markAngle_->value());
        return;
    }
    const Histogram classes = ShownClasses();
    QStringList marks;
    for (int i = 1; i <= classes.N; ++i) {
        const QString value = MarkValueText(classes.p[i]);
        const QString label = ToQString(BarLabel(classes, i, labelMode_));
        const QString x = ToQString(tessalib::StrBottomGraf(classes.Value(i)));
        switch (markContent_->currentIndex()) {
            case kMarkLabel:
                marks << label;
                break;
            case kMarkLabelAndValue:
                marks << label + QLatin1Char(' ') + value;
                break;
            case kMarkX:
                marks << x;
                break;
            case kMarkXAndValue:
                marks << x + QLatin1Char(' ') + value;
                break;
            default:
                marks << value;
                break;
        }
    }
    chart_->SetMarks(marks, markAngle_->value());
}

void RawDataWindow::SetBarLabelMode(BarLabelMode mode) {
    labelMode_ = mode;
    axisChoice_->setCurrentIndex(mode == BarLabelMode::Value ? 1 : 0);
    if (session_.HistogramShown() && !chart_->isHidden()) DrawShownHistogram();
}

void RawDataWindow::SetColourHighlighting(bool on) {
    colourHighlighting_ = on;
    if (session_.HistogramShown() && !chart_->isHidden()) DrawShownHistogram();
}

void RawDataWindow::LabelModeChosen(int item) {
    SetBarLabelMode(item == 1 ? BarLabelMode::Value : BarLabelMode::Index);
    emit barLabelModeChanged(labelMode_);
}

// ---- fitting ----

void RawDataWindow::FitClicked() {
    if (busy_) return;
    if (!session_.HasData()) {
        fittedTypes_->clear();
        SetGridText(*tightness_, 0, 1, QString());
        return;
    }
    busy_ = true;
    SetToolsEnabled(false);
    {
        const QSignalBlocker quiet(marksShown_);
        marksShown_->setChecked(false);
    }
    const FitOutcome outcome = fit_.Fit([this](int at, int of) { ProgressTo(at, of); });
    busy_ = false;
    SetToolsEnabled(true);
    progress_->reset();
    DrawDataHistogram();
    if (outcome == FitOutcome::Ranked) {
        ShowFitResults();
        OpenTable();
    } else if (session_.HistogramShown()) {
        ClearShownHistogram();
        DrawShownHistogram();
    }
}

void RawDataWindow::ShowFitResults() {
    fittedTypes_->clear();
    for (const std::string& name : fit_.TypeList()) fittedTypes_->addItem(ToQString(name));
    fittedTypes_->setCurrentIndex(fit_.ChosenPosition());
    fittedTypes_->setEnabled(fit_.HasResults());
    openTable_->setEnabled(fit_.HasResults());
    SetGridText(*tightness_, 0, 1, fit_.TightnessText());
    FitGridToContents(*tightness_);
    if (fit_.FittedHistogramShown()) {
        DrawShownHistogram();
    } else {
        chart_->hide();
        chartPages_->hide();
    }
}

void RawDataWindow::TypeChosen(int position) {
    const bool shown = fit_.ChooseType(position);
    if (!fit_.HasResults()) {
        fittedTypes_->clear();
        SetGridText(*tightness_, 0, 1, QString());
        return;
    }
    SetGridText(*tightness_, 0, 1, fit_.TightnessText());
    if (shown) {
        DrawShownHistogram();
        return;
    }
    if (fit_.FittedHistogramShown()) return;  // the generation failed: the last one stays
    chart_->hide();
    chartPages_->hide();
    SetGridText(*classValues_, 2, 1, QString());
    SetGridText(*classValues_, 3, 1, QString());
    classTable_->hide();
    chartGroup_->setTitle(QString());
}

void RawDataWindow::TableTypeChosen() {
    fittedTypes_->setCurrentIndex(fit_.ChosenPosition());
    SetGridText(*tightness_, 0, 1, fit_.TightnessText());
    if (fit_.FittedHistogramShown()) DrawShownHistogram();
}

void RawDataWindow::TableTypesRemoved() {
    if (fit_.HasResults()) {
        ShowFitResults();
        return;
    }
    // Nothing is left to choose: the data's own histogram is back.
    ClearShownHistogram();
    if (session_.HistogramShown()) DrawShownHistogram();
}

void RawDataWindow::OpenTable() {
    if (!fit_.HasResults()) return;
    table_->OpenFrom(*this);
}

// ---- summaries, help and the chart's way out ----

void RawDataWindow::CharacteristicsClicked() {
    const std::string name = fit_.FittedHistogramShown() && fit_.ChosenType() >= 0
                                 ? fit_.Results().names[static_cast<std::size_t>(fit_.ChosenType())]
                                 : std::string();
    session_.ShowCharacteristics(name);
}

void RawDataWindow::HelpForGrid(int helpMessage) {
    Project& project = Context().project;
    int title = kConfirmationTitle;
    std::string text = project.Text(helpMessage);
    if (helpMessage == kFittedGridHelp) {
        title = kCharacteristicsTitle;
        text = openTable_->isEnabled() ? FormatMessage(project.Text(kFittedGridHelp),
                                                       {ToStdString(fittedTypes_->currentText())})
                                       : project.Text(kDataGridHelp);
    }
    project.Port().ShowMessage(
        {project.Text(title), text, DialogType::Information, DialogButtons::OK, ModalResult::OK});
}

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

// ---- the editor ----

void RawDataWindow::NewDataClicked() {
    ResetWindow();
    classTable_->hide();
    editor_->show();
    editorText_->setFocus();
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
    if (SaveEditorLines(project, lines, *file) == EditorSaveResult::Saved) {
        project.folders.FileUsed(*file);
        editor_->hide();
    }
}

void RawDataWindow::EditorCancelClicked() {
    editor_->hide();
}

}  // namespace ferrolyt::ui
