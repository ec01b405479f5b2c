#include "ui/histogram/HistogramDescriptionTable.h"

#include <QFontDatabase>
#include <QHeaderView>
#include <QScrollBar>

#include "ui/common/QtText.h"

namespace ferrolyt::ui {

HistogramDescriptionTable::HistogramDescriptionTable(QWidget* parent) : QTableWidget(parent) {
    setObjectName(QStringLiteral("StringGrid2"));
    setColumnCount(3);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setSelectionBehavior(QAbstractItemView::SelectRows);
    verticalHeader()->setVisible(false);
    verticalHeader()->setDefaultSectionSize(fontMetrics().height() + 4);
    horizontalHeader()->setStretchLastSection(true);
    horizontalHeader()->setDefaultAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    // The texts line up by their blanks, as the number layouts are made for a fixed pitch.
    setFont(QFontDatabase::systemFont(QFontDatabase::FixedFont));
}

QColor HistogramDescriptionTable::IntervalRowColour() {
    return {0xE1, 0xE0, 0xFF};
}

QColor HistogramDescriptionTable::TotalRowColour() {
    return {0xFF, 0xCB, 0xB3};
}

void HistogramDescriptionTable::Fill(const HistogramDescription& description) {
    // 515 rows of 256 intervals: the columns are sized once at the end, not after every cell.
    setUpdatesEnabled(false);
    clearContents();
    setHorizontalHeaderLabels({ToQString(description.header[0]), ToQString(description.header[1]),
                               ToQString(description.header[2])});
    setRowCount(static_cast<int>(description.rows.size()));
    for (int row = 0; row < rowCount(); ++row) {
        const TableRow& cells = description.rows[static_cast<std::size_t>(row)];
        for (int column = 0; column < 3; ++column) {
            setItem(row, column, new QTableWidgetItem(ToQString(cells[column])));
        }
    }
    Paint();
    resizeColumnsToContents();
    // Every column whole: the table asks for the width of its widest texts.
    int width = 2 * frameWidth() + verticalScrollBar()->sizeHint().width();
    for (int column = 0; column < columnCount(); ++column) width += columnWidth(column);
    setMinimumWidth(width);
    setUpdatesEnabled(true);
}

void HistogramDescriptionTable::Clear() {
    clearContents();
    setRowCount(0);
}

void HistogramDescriptionTable::SetColouring(bool on) {
    colouring_ = on;
    Paint();
}

void HistogramDescriptionTable::Paint() {
    const int last = rowCount() - 1;
    for (int row = 0; row <= last; ++row) {
        // Row `row` here is row `row + 1` of the grid with its header row 0.
        const bool gridRowEven = (row + 1) % 2 == 0;
        QBrush background;
        if (colouring_ && row == last) {
            background = TotalRowColour();
        } else if (colouring_ && gridRowEven) {
            background = IntervalRowColour();
        }
        for (int column = 0; column < columnCount(); ++column) {
            if (QTableWidgetItem* cell = item(row, column)) cell->setBackground(background);
        }
    }
}

}  // namespace ferrolyt::ui
