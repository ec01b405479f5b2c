/*
 * Draws the rows held by a CharTableView into three grids and hands the person's choices back to
 * it. Choosing a sort key, a reference or the removal changes the view and then redraws everything
 * through FillGrids, while choosing a row updates only the selector and the type chart. The
 * signals go out after the view has changed, so a listener reads the new state. Row 0 of a grid is
 * its heading, so grid row numbers are also the view's.
 */
#include "ui/rawdata/CharacteristicsTableWindow.h"

#include <QCheckBox>
#include <QComboBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QSplitter>
#include <QTableWidget>
#include <QVBoxLayout>

#include "settings/WindowKeys.h"
#include "ui/common/QtText.h"
#include "ui/rawdata/HistogramChart.h"

namespace ferrolyt::ui {
namespace {

// The row number, the table row, then the likelihood columns.
constexpr int kGridColumns = kCharTableColumnCount + 1 + kLikelihoodColumnCount;
// Item indexes are cast straight to CharTableSortKey, so the number and order of the items must
// follow that enumeration.
constexpr int kSortItems = 14;  // item 0 stands for no key
const QColor kDataColour(0, 0, 128);
const QColor kTypeColour(0xA6, 0xCA, 0xF0);
// Rows that do not describe the data plausibly.
const QColor kMarkedRowColour(0xFF, 0xCB, 0xB3);

// The headings live in row 0 as ordinary cells, since Qt's own headers are hidden. Every cell gets
// its item here, and SetCell and FillGrids rely on that when they use item() without a null test.
QTableWidget* MakeGrid(const char* name, int rows, int columns, QWidget* parent) {
    auto* grid = new QTableWidget(rows, columns, parent);
    grid->setObjectName(name);
    grid->verticalHeader()->setDefaultSectionSize(grid->fontMetrics().height() + 6);
    grid->horizontalHeader()->hide();
    grid->verticalHeader()->hide();
    grid->setEditTriggers(QAbstractItemView::NoEditTriggers);
    grid->setSelectionMode(QAbstractItemView::SingleSelection);
    grid->setSelectionBehavior(QAbstractItemView::SelectRows);
    for (int row = 0; row < rows; ++row) {
        for (int column = 0; column < columns; ++column) {
            grid->setItem(row, column, new QTableWidgetItem);
        }
    }
    // The heading row looks like one.
    for (int column = 0; column < columns; ++column) {
        QFont font = grid->item(0, column)->font();
        font.setBold(true);
        grid->item(0, column)->setFont(font);
        grid->item(0, column)->setBackground(grid->palette().button());
    }
    return grid;
}

void SetCell(QTableWidget& grid, int row, int column, const std::string& text) {
    grid.item(row, column)->setText(ToQString(text));
}

// The frame on both sides plus the rows: a frame of 1 and two rows of 22 give 46. No room is
// counted for a scroll bar, so the grids sized this way have theirs turned off.
int FitGridHeight(const QTableWidget& grid) {
    int height = 2 * grid.frameWidth();
    for (int row = 0; row < grid.rowCount(); ++row) height += grid.rowHeight(row);
    return height;
}

}  // namespace

CharacteristicsTableWindow::CharacteristicsTableWindow(WindowContext& context, CharTableView& view,
                                                       QWidget* parent)
    : SecondaryWindow(context, kCharacteristicsWindowPosition, CaptionWindow::CharacteristicsTable,
                      parent),
      view_(view) {
    setWindowFlag(Qt::WindowStaysOnTopHint);
    BuildControls();
    // ArrangeCaptions writes to reference_, so the controls have to exist before Initialise hands
    // over to the base class.
    Initialise();
}

void CharacteristicsTableWindow::BuildControls() {
    auto* layout = new QVBoxLayout(this);

    rawDataRow_ = MakeGrid("SGCharPD", 2, kGridColumns, this);
    rawDataRow_->setSelectionMode(QAbstractItemView::NoSelection);
    // It scrolls sideways with the grid of types below, whose columns it shares.
    rawDataRow_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    rawDataRow_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    rawDataRow_->setFixedHeight(FitGridHeight(*rawDataRow_));
    layout->addWidget(rawDataRow_);

    auto* middle = new QHBoxLayout;
    dataStatistics_ = MakeGrid("SGCharPDZ", 2, 3, this);
    dataStatistics_->setSelectionMode(QAbstractItemView::NoSelection);
    dataStatistics_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    dataStatistics_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    dataStatistics_->setFixedHeight(FitGridHeight(*dataStatistics_));
    middle->addWidget(dataStatistics_);
    auto* sortLabel = new QLabel(this);
    sortLabel->setObjectName("Label1");
    sortKey_ = new QComboBox(this);
    sortKey_->setObjectName("CBTypVyberu");
    for (int item = 0; item < kSortItems; ++item) sortKey_->addItem(QString());
    sortLabel->setBuddy(sortKey_);
    reference_ = new QComboBox(this);
    reference_->setObjectName("CBVyber");
    reference_->addItem(QString());
    reference_->addItem(QString());
    // The selector shows a chosen type's name as its text besides its two items.
    reference_->setEditable(true);
    // The line edit is there so that setEditText can show a name that is not in the list;
    // read-only keeps the person from typing one.
    reference_->lineEdit()->setReadOnly(true);
    reference_->setMinimumContentsLength(22);
    removal_ = new QCheckBox(this);
    removal_->setObjectName("ChBVymazRadkuTab");
    close_ = new QPushButton(this);
    close_->setObjectName("BKonec");
    middle->addWidget(sortLabel);
    middle->addWidget(sortKey_);
    middle->addWidget(reference_);
    middle->addWidget(removal_);
    middle->addStretch();
    middle->addWidget(close_);
    layout->addLayout(middle);

    auto* lower = new QSplitter(Qt::Horizontal, this);
    types_ = MakeGrid("SGChar", kCharTableRows + 1, kGridColumns, lower);
    auto* charts = new QWidget(lower);
    auto* chartsLayout = new QVBoxLayout(charts);
    chartsLayout->setContentsMargins(0, 0, 0, 0);
    dataChart_ = new HistogramChart(charts);
    dataChart_->setObjectName("Chart1");
    typeChart_ = new HistogramChart(charts);
    typeChart_->setObjectName("Chart2");
    for (HistogramChart* chart : {dataChart_, typeChart_}) {
        chart->setMinimumSize(240, 150);
        chartsLayout->addWidget(chart);
    }
    lower->addWidget(types_);
    lower->addWidget(charts);
    lower->setStretchFactor(0, 3);
    lower->setStretchFactor(1, 1);
    layout->addWidget(lower, 1);
    setMinimumSize(700, 420);

    // The activated signal reports only choices of the person, so setting the index in OpenFrom or
    // SortByCriterion does not sort a second time.
    connect(sortKey_, &QComboBox::activated, this, [this](int item) { SortChosen(item); });
    connect(reference_, &QComboBox::activated, this, [this](int item) { ReferenceChosen(item); });
    connect(types_, &QTableWidget::cellClicked, this, [this](int row, int) { RowChosen(row); });
    // cellClicked misses moves by keyboard. currentCellChanged catches them, but it also fires
    // when FillGrids resets the current cell, hence the test of filling_.
    connect(types_, &QTableWidget::currentCellChanged, this, [this](int row, int, int, int) {
        if (!filling_ && row >= 1) RowChosen(row);
    });
    connect(types_->horizontalScrollBar(), &QScrollBar::valueChanged,
            rawDataRow_->horizontalScrollBar(), &QScrollBar::setValue);
    connect(removal_, &QCheckBox::toggled, this, [this](bool on) { RemovalChecked(on); });
    connect(close_, &QPushButton::clicked, this, &QWidget::close);
}

void CharacteristicsTableWindow::OpenFrom(QWidget& owner) {
    view_.Open();
    sortKey_->setCurrentIndex(static_cast<int>(view_.SortKey()));
    typeChart_->hide();
    FillGrids();
    ShowFrom(owner);
}

void CharacteristicsTableWindow::Refresh() {
    FillGrids();
}

void CharacteristicsTableWindow::SortByCriterion(FitCriterion criterion) {
    view_.SortBy(CriterionSortKey(criterion));
    sortKey_->setCurrentIndex(static_cast<int>(view_.SortKey()));
    FillGrids();
}

void CharacteristicsTableWindow::FillGrids() {
    // Nothing between here and the reset at the end may return early, or the table would stay deaf
    // to the keyboard.
    filling_ = true;
    const CharTableRow& raw = view_.RawDataRow();
    // Grid column 1 takes entry 0 of the row, column 2 entry 1 and so on; column 0 and the
    // likelihood columns are not written for the raw data.
    for (int column = 1; column <= kCharTableColumnCount; ++column) {
        SetCell(*rawDataRow_, 1, column, raw[static_cast<std::size_t>(column - 1)]);
    }
    for (int column = 0; column < 3; ++column) {
        SetCell(*dataStatistics_, 1, column,
                view_.DataStatistics()[static_cast<std::size_t>(column)]);
    }
    const int firstMarked = view_.FirstMarkedRow();
    for (int row = 1; row <= kCharTableRows; ++row) {
        // With a first marked row of 8, rows from 8 on are tinted and 1 to 7 are not; 0 means that
        // none is marked. Rows for which the view gives table row 0 stay plain, and the empty
        // brush wipes the tint of an earlier fill.
        const bool marked = firstMarked > 0 && row >= firstMarked && view_.ShownTableRow(row) != 0;
        for (int column = 0; column < kGridColumns; ++column) {
            QTableWidgetItem* item = types_->item(row, column);
            item->setText(ToQString(view_.Cell(column, row)));
            item->setBackground(marked ? QBrush(kMarkedRowColour) : QBrush());
        }
    }
    types_->clearSelection();
    // After a sort or a removal the same grid row may hold another type, which would look chosen
    // if the current cell stayed.
    types_->setCurrentCell(-1, -1);
    types_->resizeColumnsToContents();
    rawDataRow_->resizeColumnsToContents();
    // Both grids list the same columns: they line up.
    for (int column = 0; column < kGridColumns; ++column) {
        // The wider of the two wins: 80 below and 95 above make both 95. Equal widths are what
        // lets the linked scroll bars keep the columns aligned.
        const int width = std::max(types_->columnWidth(column), rawDataRow_->columnWidth(column));
        types_->setColumnWidth(column, width);
        rawDataRow_->setColumnWidth(column, width);
    }
    dataStatistics_->resizeColumnsToContents();
    int statisticsWidth = 2 * dataStatistics_->frameWidth();
    for (int column = 0; column < 3; ++column)
        statisticsWidth += dataStatistics_->columnWidth(column);
    dataStatistics_->setFixedWidth(statisticsWidth);
    reference_->setVisible(view_.SelectorShown());
    reference_->setEditText(ToQString(view_.SelectorText()));
    {
        // The box works as a one-time command: ticking it removes the rows, and the redraw that
        // follows clears it here without emitting toggled again.
        const QSignalBlocker quiet(removal_);
        removal_->setChecked(false);
    }
    removal_->setVisible(view_.RemovalOffered());
    typeChart_->setVisible(view_.TypeChartShown());
    filling_ = false;
}

void CharacteristicsTableWindow::SortChosen(int item) {
    // Turns away the item without a key before the cast; the table then keeps its order.
    if (item < static_cast<int>(CharTableSortKey::Tightness) ||
        item > static_cast<int>(CharTableSortKey::Ad)) {
        return;
    }
    view_.SortBy(static_cast<CharTableSortKey>(item));
    FillGrids();
}

void CharacteristicsTableWindow::ReferenceChosen(int item) {
    if (item < 0 || item > 1) return;
    view_.ChooseReference(static_cast<DistanceReference>(item));
    FillGrids();
}

// FillGrids is not called, since it would clear the selection the person has just made. Row 0 is
// the heading and -1 means no row, so both are ignored.
void CharacteristicsTableWindow::RowChosen(int row) {
    if (row < 1) return;
    view_.ChooseRow(row);
    reference_->setVisible(view_.SelectorShown());
    reference_->setEditText(ToQString(view_.SelectorText()));
    typeChart_->setVisible(view_.TypeChartShown());
    emit typeChosen();
}

void CharacteristicsTableWindow::RemovalChecked(bool checked) {
    if (!checked) return;
    view_.RemoveMarkedRows();
    FillGrids();
    emit typesRemoved();
}

void CharacteristicsTableWindow::ShowDataHistogram(const std::vector<double>& heights) {
    QStringList labels;
    // The labels are the bar indexes from 0, so three heights are labelled 0, 1 and 2.
    for (std::size_t i = 0; i < heights.size(); ++i) labels << QString::number(i);
    dataChart_->SetBars(heights, labels, kDataColour);
}

// Sets the bars only; whether the chart is seen is settled by TypeChartShown in FillGrids and
// RowChosen.
void CharacteristicsTableWindow::ShowTypeHistogram(const std::vector<double>& heights) {
    QStringList labels;
    for (std::size_t i = 0; i < heights.size(); ++i) labels << QString::number(i);
    typeChart_->SetBars(heights, labels, kTypeColour);
}

void CharacteristicsTableWindow::ArrangeCaptions() {
    // The selector's text is the view's, in the language of the moment it was chosen.
    reference_->setEditText(ToQString(view_.SelectorText()));
}

}  // namespace ferrolyt::ui
