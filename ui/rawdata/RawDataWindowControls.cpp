// The controls of the raw-data window and where they sit.
#include <QAction>
#include <QActionGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QFontDatabase>
#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QSpinBox>
#include <QTabWidget>
#include <QTableWidget>
#include <QToolButton>
#include <QVBoxLayout>

#include "ui/rawdata/CharacteristicsTableWindow.h"
#include "ui/rawdata/FieldKeyFilter.h"
#include "ui/rawdata/FitOverDataChart.h"
#include "ui/rawdata/GridCells.h"
#include "ui/rawdata/HistogramChart.h"
#include "ui/rawdata/QuantileChart.h"
#include "ui/rawdata/RawDataWindow.h"

namespace ferrolyt::ui {
namespace {

// In pixels, and fixed: a wider window gives its extra width to the charts.
constexpr int kDataColumnWidth = 300;
constexpr int kMarkItems = 5;  // "P(x)", "x", "x & P(x)", "INT ... x", "INT & P(x)"

// Returns the pointer it was given with its own type, so a control can be made, named and stored
// in one expression.
template <typename Control>
Control* Named(Control* control, const char* name) {
    control->setObjectName(name);
    return control;
}

// A shortcut letter in the label's text moves the focus to the buddy, which therefore has to exist
// before its label.
QLabel* BuddyLabel(const char* name, QWidget* buddy, QWidget* parent) {
    auto* label = Named(new QLabel(parent), name);
    label->setBuddy(buddy);
    return label;
}

}  // namespace

void RawDataWindow::BuildControls() {
    // Without this Qt does not deliver drag and drop events to the window.
    setAcceptDrops(true);
    auto* root = new QVBoxLayout(this);
    root->setContentsMargins(6, 6, 6, 6);
    // The Build functions set the member pointers as they go, so no control may be used before its
    // part is built.
    root->addWidget(BuildToolPanel());
    auto* body = new QHBoxLayout;
    body->addWidget(BuildDataColumn());
    // The stretch of 1 makes the chart group take the width that the columns on either side do not
    // need.
    body->addWidget(BuildChartGroup(), 1);
    auto* right = new QVBoxLayout;
    // Starts with three columns and no rows.
    classTable_ = Named(new QTableWidget(0, 3, this), "StringGrid2");
    classTable_->verticalHeader()->hide();
    classTable_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    classTable_->setSelectionBehavior(QAbstractItemView::SelectRows);
    // Rows follow the font: a font height of 16 gives rows of 20 pixels.
    classTable_->verticalHeader()->setDefaultSectionSize(classTable_->fontMetrics().height() + 4);
    classTable_->setMinimumWidth(230);
    right->addWidget(classTable_);
    right->addWidget(BuildEditorGroup());
    body->addLayout(right);
    root->addLayout(body, 1);
    setMinimumSize(980, 600);
    // Made before ConnectControls, which connects to its signals. It works on tableView_, a member
    // declared earlier in the class, so the table is destroyed before the view it refers to.
    table_ = std::make_unique<CharacteristicsTableWindow>(Context(), tableView_);
    // Last on purpose: filling the controls above emits signals, and their handlers would meet
    // controls that are not built yet.
    ConnectControls();
}

QWidget* RawDataWindow::BuildToolPanel() {
    toolPanel_ = Named(new QWidget(this), "SpeedPanel");
    auto* row = new QHBoxLayout(toolPanel_);
    row->setContentsMargins(0, 0, 0, 0);
    openData_ = Named(new QPushButton(toolPanel_), "OpenData");
    newData_ = Named(new QPushButton(toolPanel_), "BNovy");
    pureDiscrete_ = Named(new QCheckBox(toolPanel_), "ChB_TypHist");
    characteristics_ = Named(new QPushButton(toolPanel_), "BChar");
    saveChart_ = Named(new QToolButton(toolPanel_), "UlozGraf");
    // A click on the button itself saves the chart, and only the arrow beside it opens the menu of
    // formats.
    saveChart_->setPopupMode(QToolButton::MenuButtonPopup);
    saveChart_->setToolButtonStyle(Qt::ToolButtonTextOnly);
    auto* menu = Named(new QMenu(saveChart_), "PopupMenu1");
    // An action group is exclusive unless told otherwise, so checking one format unchecks the one
    // before.
    auto* formats = new QActionGroup(menu);
    toClipboard_ = Named(menu->addAction(QString()), "Schranka");
    toBitmap_ = Named(menu->addAction(QString()), "Bitmapa");
    toMetafile_ = Named(menu->addAction(QString()), "Metafile");
    toJpeg_ = Named(menu->addAction(QString()), "JPGFile");
    for (QAction* action : {toClipboard_, toBitmap_, toMetafile_, toJpeg_}) {
        action->setCheckable(true);
        formats->addAction(action);
    }
    // Matches the initial value of chartFormat_; the two must be changed together. setChecked does
    // not emit triggered, so ChartFormatChosen is not called for it.
    toClipboard_->setChecked(true);
    saveChart_->setMenu(menu);
    connect(formats, &QActionGroup::triggered, this,
            [this](QAction* action) { ChartFormatChosen(action); });
    screenCopy_ = Named(new QPushButton(toolPanel_), "SpeedButton1");
    close_ = Named(new QPushButton(toolPanel_), "BitBtn1");
    // close_ is left out of this list because it goes after the stretch, at the far end of the
    // row.
    for (QWidget* control : std::initializer_list<QWidget*>{
             openData_, newData_, pureDiscrete_, characteristics_, saveChart_, screenCopy_}) {
        row->addWidget(control);
    }
    row->addStretch();
    row->addWidget(close_);
    return toolPanel_;
}

QWidget* RawDataWindow::BuildDataColumn() {
    dataColumn_ = new QWidget(this);
    // The layouts inside share this width, so long texts have to fit into it or scroll.
    dataColumn_->setFixedWidth(kDataColumnWidth);
    auto* column = new QVBoxLayout(dataColumn_);
    column->setContentsMargins(0, 0, 0, 0);

    auto* dataGroup = Named(new QGroupBox(dataColumn_), "GroupBox2");
    auto* dataLayout = new QGridLayout(dataGroup);
    sortedValues_ = Named(new QPlainTextEdit(dataGroup), "MemoDat");
    sortedValues_->setReadOnly(true);
    sortedValues_->setLineWrapMode(QPlainTextEdit::NoWrap);
    // Digits of equal width keep the values lined up.
    sortedValues_->setFont(QFontDatabase::systemFont(QFontDatabase::FixedFont));
    min_ = Named(new QLineEdit(dataGroup), "EdMin");
    max_ = Named(new QLineEdit(dataGroup), "EdMax");
    // Every field for a number in this column gets a key filter of its own kind: Bound here, Count
    // and Epsilon further down.
    new FieldKeyFilter(*min_, FieldKeys::Bound);
    new FieldKeyFilter(*max_, FieldKeys::Bound);
    // Spans the four grid columns that the row below uses for two pairs of label and field.
    dataLayout->addWidget(sortedValues_, 0, 0, 1, 4);
    dataLayout->addWidget(BuddyLabel("LabelMin", min_, dataGroup), 1, 0);
    dataLayout->addWidget(min_, 1, 1);
    dataLayout->addWidget(BuddyLabel("LabelMax", max_, dataGroup), 1, 2);
    dataLayout->addWidget(max_, 1, 3);
    // The only part of the column with a stretch, so the list of values grows with the window and
    // the groups below keep their height.
    column->addWidget(dataGroup, 1);

    auto* rawGroup = Named(new QGroupBox(dataColumn_), "GroupBox5");
    auto* rawLayout = new QGridLayout(rawGroup);
    fileName_ = Named(new QLineEdit(rawGroup), "EdNazev");
    fileName_->setReadOnly(true);
    build_ = Named(new QPushButton(rawGroup), "Button2");
    smallChart_ = Named(new HistogramAreaChart(rawGroup), "Chart1Min");
    smallChart_->setFixedHeight(70);
    // Four rows, which the loop in ResetWindow relies on when it empties column 1.
    statistics_ = MakeCaptionGrid("StringGrid3", 4, 2, rawGroup);
    rawLayout->addWidget(BuddyLabel("Label1", fileName_, rawGroup), 0, 0);
    rawLayout->addWidget(fileName_, 0, 1);
    rawLayout->addWidget(build_, 0, 2);
    rawLayout->addWidget(smallChart_, 1, 0, 1, 3);
    rawLayout->addWidget(statistics_, 2, 0, 1, 3);
    column->addWidget(rawGroup);

    auto* intervalRow = new QHBoxLayout;
    // This row sits in the column itself, not in a group box, so SetToolsEnabled reaches its
    // controls one by one as direct children.
    intervalCount_ = Named(new QLineEdit(dataColumn_), "EdPocetIntervalu");
    intervalCount_->setMaximumWidth(70);
    new FieldKeyFilter(*intervalCount_, FieldKeys::Count);
    intervalRow->addWidget(BuddyLabel("LabelIntervalu", intervalCount_, dataColumn_));
    intervalRow->addWidget(intervalCount_);
    suggestedCount_ = Named(new QPushButton(dataColumn_), "BuNavrhIntervalu");
    // There is no count to suggest yet; SetToolsEnabled applies the same rule and enables the
    // button only for a count above 0.
    suggestedCount_->setEnabled(false);
    intervalRow->addWidget(suggestedCount_);
    intervalRow->addStretch();
    column->addLayout(intervalRow);

    auto* fitGroup = Named(new QGroupBox(dataColumn_), "GroupBox6");
    auto* fitLayout = new QGridLayout(fitGroup);
    fittedTypes_ = Named(new QComboBox(fitGroup), "CBTypPara");
    progress_ = Named(new QProgressBar(fitGroup), "ProgressBar1");
    // The bar is too low for a percentage to be read on it.
    progress_->setTextVisible(false);
    progress_->setMaximumHeight(12);
    fitButton_ = Named(new QPushButton(fitGroup), "BuParam");
    epsilon_ = Named(new QLineEdit(fitGroup), "EdEps");
    new FieldKeyFilter(*epsilon_, FieldKeys::Epsilon);
    tightness_ = MakeCaptionGrid("StringGrid4", 1, 2, fitGroup);
    openTable_ = Named(new QPushButton(fitGroup), "BTabChar");
    criterion_ = Named(new QComboBox(fitGroup), "CBKriterium");
    // The items are blank here and only their number matters: CriterionChosen is given the
    // position, so the texts must be filled in without adding or moving items.
    for (int item = 0; item < kFitCriterionCount; ++item) criterion_->addItem(QString());
    fitLayout->addWidget(BuddyLabel("LabelTypPara", fittedTypes_, fitGroup), 0, 0, 1, 4);
    fitLayout->addWidget(fittedTypes_, 1, 0, 1, 4);
    fitLayout->addWidget(progress_, 2, 0, 1, 4);
    fitLayout->addWidget(fitButton_, 3, 0);
    // Row 3 shares the four columns out as button, label and a field over the last two, which
    // keeps its right edge in line with the rows above.
    fitLayout->addWidget(BuddyLabel("LabelEps", epsilon_, fitGroup), 3, 1, Qt::AlignRight);
    fitLayout->addWidget(epsilon_, 3, 2, 1, 2);
    fitLayout->addWidget(tightness_, 4, 0, 1, 3);
    fitLayout->addWidget(openTable_, 4, 3);
    fitLayout->addWidget(BuddyLabel("LabelKriterium", criterion_, fitGroup), 5, 0);
    fitLayout->addWidget(criterion_, 5, 1, 1, 3);
    column->addWidget(fitGroup);
    return dataColumn_;
}

QWidget* RawDataWindow::BuildChartGroup() {
    chartGroup_ = Named(new QGroupBox(this), "GroupBox4");
    auto* layout = new QVBoxLayout(chartGroup_);
    // Two rows, so that the captions of both languages fit over a narrow chart.
    auto* options = new QGridLayout;
    markContent_ = Named(new QComboBox(chartGroup_), "CBMarks");
    // The first item moves the current index from -1 to 0 and emits currentIndexChanged.
    // RefreshMarks is not connected yet, so it does not run before chart_ exists.
    for (int item = 0; item < kMarkItems; ++item) markContent_->addItem(QString());
    markAngle_ = Named(new QSpinBox(chartGroup_), "SpinEdAngle");
    markAngle_->setRange(0, 360);
    // The same angle as the starting value of markAngle_ in HistogramChart, so chart and field
    // agree before anyone changes it.
    markAngle_->setValue(90);
    auto* angleLabels = new QVBoxLayout;
    // The caption of the angle is split over two labels, one above the other; only the first has
    // the spin box as its buddy.
    angleLabel1_ = BuddyLabel("Label3", markAngle_, chartGroup_);
    angleLabel2_ = Named(new QLabel(chartGroup_), "Label2");
    angleLabels->setSpacing(0);
    angleLabel1_->setAlignment(Qt::AlignRight);
    angleLabel2_->setAlignment(Qt::AlignRight);
    angleLabels->addWidget(angleLabel1_);
    angleLabels->addWidget(angleLabel2_);
    marksShown_ = Named(new QCheckBox(chartGroup_), "CheckBox1");
    axisChoice_ = Named(new QComboBox(chartGroup_), "CBValInd");
    // Two items whose positions carry the meaning: the constructor selects 1 for
    // BarLabelMode::Value and 0 otherwise.
    axisChoice_->addItem(QString());
    axisChoice_->addItem(QString());
    options->addWidget(markContent_, 0, 0);
    options->addWidget(marksShown_, 0, 1);
    options->addWidget(axisChoice_, 0, 3);
    options->addLayout(angleLabels, 1, 0, Qt::AlignRight);
    options->addWidget(markAngle_, 1, 1, Qt::AlignLeft);
    // Column 2 holds no control. It takes the spare width and so pushes the axis choice in column
    // 3 to the right edge.
    options->setColumnStretch(2, 1);
    layout->addLayout(options);

    // The histogram, and beside it on a page of its own the plot that shows by eye how well a
    // fitted type follows the measured values.
    chartPages_ = Named(new QTabWidget(chartGroup_), "ChartPages");
    chartPages_->setDocumentMode(true);
    auto* histogramPage = Named(new QWidget(chartPages_), "TabHistogram");
    auto* histogramLayout = new QVBoxLayout(histogramPage);
    // Without margins the chart fills its page; the other pages do the same, so the plots do not
    // shift when the tab changes.
    histogramLayout->setContentsMargins(0, 0, 0, 0);
    chart_ = Named(new HistogramChart(histogramPage), "Chart1L");
    // The plots on the other pages set no minimum, so this one keeps the whole tab area from
    // shrinking below it.
    chart_->setMinimumSize(360, 260);
    histogramLayout->addWidget(chart_);
    auto* quantilePage = Named(new QWidget(chartPages_), "TabQuantiles");
    auto* quantileLayout = new QVBoxLayout(quantilePage);
    quantileLayout->setContentsMargins(0, 0, 0, 0);
    quantileChart_ = Named(new QuantileChart(quantilePage), "QuantilePlot");
    quantileLayout->addWidget(quantileChart_);
    auto* probabilityPage = Named(new QWidget(chartPages_), "TabProbabilities");
    auto* probabilityLayout = new QVBoxLayout(probabilityPage);
    probabilityLayout->setContentsMargins(0, 0, 0, 0);
    probabilityChart_ = Named(new QuantileChart(probabilityPage), "ProbabilityPlot");
    // Set before any points arrive, because SetPoints reads the flag when it works out the axes.
    // The quantile chart above keeps the default and scales to its values.
    probabilityChart_->SetUnitRange(true);
    probabilityLayout->addWidget(probabilityChart_);
    // The order of the addTab calls fixes the page positions: 0 histogram, 1 Q-Q, 2 P-P and 3 the
    // fit over the data. A page put in between would shift those after it. The tab widget becomes
    // the owner of each page.
    chartPages_->addTab(histogramPage, QStringLiteral("Histogram"));
    chartPages_->addTab(quantilePage, QStringLiteral("Q-Q"));
    chartPages_->addTab(probabilityPage, QStringLiteral("P-P"));
    auto* overlayPage = Named(new QWidget(chartPages_), "TabFitOverData");
    auto* overlayLayout = new QVBoxLayout(overlayPage);
    overlayLayout->setContentsMargins(0, 0, 0, 0);
    fitOverData_ = Named(new FitOverDataChart(overlayPage), "FitOverData");
    overlayLayout->addWidget(fitOverData_);
    chartPages_->addTab(overlayPage, QStringLiteral("Fit"));
    // The plots take the spare height, and the options above and the grids below keep theirs.
    layout->addWidget(chartPages_, 1);

    auto* grids = new QHBoxLayout;
    // ResetWindow empties rows 0 to 3 of this grid, so it needs its four rows.
    classValues_ = MakeCaptionGrid("StringGrid1", 4, 2, chartGroup_);
    histogramStats_ = MakeCaptionGrid("StringGrid6", 3, 2, chartGroup_);
    grids->addWidget(classValues_);
    grids->addWidget(histogramStats_);
    // Keeps both grids together at the left when the group is wide.
    grids->addStretch();
    layout->addLayout(grids);
    return chartGroup_;
}

QWidget* RawDataWindow::BuildEditorGroup() {
    // ResetWindow hides this group, so the class table has the right-hand column to itself until
    // the editor is shown.
    editor_ = Named(new QGroupBox(this), "GroupBox3");
    auto* layout = new QVBoxLayout(editor_);
    editorText_ = Named(new QPlainTextEdit(editor_), "Memo1");
    // Each typed line stays one line on screen, with a scroll bar for long ones.
    editorText_->setLineWrapMode(QPlainTextEdit::NoWrap);
    // The value that ResetWindow empties is in row 1, column 1, so the grid needs at least two
    // rows.
    editorPosition_ = MakeCaptionGrid("StringGrid5", 2, 2, editor_);
    auto* buttons = new QHBoxLayout;
    // Both buttons are kept in local variables only; the group box owns them as their parent.
    // Their signals are therefore connected here and not in ConnectControls.
    auto* save = Named(new QPushButton(editor_), "BSave");
    auto* cancel = Named(new QPushButton(editor_), "Bcancel");
    buttons->addWidget(save);
    buttons->addWidget(cancel);
    layout->addWidget(editorText_, 1);
    layout->addWidget(editorPosition_);
    layout->addLayout(buttons);
    editor_->setMinimumWidth(250);
    connect(save, &QPushButton::clicked, this, [this] { EditorSaveClicked(); });
    connect(cancel, &QPushButton::clicked, this, [this] { EditorCancelClicked(); });
    // Both signals are needed: the Delete key changes the text and leaves the cursor where it is,
    // and an arrow key does the reverse. Typing a letter changes both, so EditorChanged can run
    // twice for one key and must give the same result when repeated.
    connect(editorText_, &QPlainTextEdit::textChanged, this, [this] { EditorChanged(); });
    connect(editorText_, &QPlainTextEdit::cursorPositionChanged, this, [this] { EditorChanged(); });
    return editor_;
}

}  // namespace ferrolyt::ui
