/*
 * Makes small fixed grids for captions and values, and reads and writes their cells. A grid is
 * sized once when made, while its cells are still empty, so a caller that sets longer texts has to
 * call FitGridToContents again.
 */
#include "ui/rawdata/GridCells.h"

#include <QHeaderView>
#include <QTableWidget>

#include "ui/common/QtText.h"

namespace ferrolyt::ui {

QTableWidget* MakeCaptionGrid(const char* name, int rows, int columns, QWidget* parent) {
    auto* grid = new QTableWidget(rows, columns, parent);
    grid->setObjectName(name);
    grid->horizontalHeader()->hide();
    grid->verticalHeader()->hide();
    grid->verticalHeader()->setDefaultSectionSize(grid->fontMetrics().height() + 6);
    grid->setEditTriggers(QAbstractItemView::NoEditTriggers);
    grid->setSelectionMode(QAbstractItemView::NoSelection);
    grid->setFocusPolicy(Qt::NoFocus);
    grid->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    grid->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    for (int row = 0; row < rows; ++row) {
        for (int column = 0; column < columns; ++column) {
            grid->setItem(row, column, new QTableWidgetItem);
        }
        // Column 0 takes the button colour to set the captions apart from the values, so a grid
        // needs at least one column.
        grid->item(row, 0)->setBackground(grid->palette().button());
    }
    FitGridToContents(*grid);
    return grid;
}

void SetGridText(QTableWidget& grid, int row, int column, const QString& text) {
    // A position outside the grid is ignored, so a caller may write to a row that this grid does
    // not have.
    if (row < 0 || column < 0 || row >= grid.rowCount() || column >= grid.columnCount()) return;
    if (QTableWidgetItem* item = grid.item(row, column)) {
        item->setText(text);
    } else {
        // The grid takes ownership of the new item.
        grid.setItem(row, column, new QTableWidgetItem(text));
    }
}

void SetGridText(QTableWidget& grid, int row, int column, const std::string& text) {
    SetGridText(grid, row, column, ToQString(text));
}

// A missing cell reads as a null string, the same as one outside the grid.
QString GridText(const QTableWidget& grid, int row, int column) {
    const QTableWidgetItem* item = grid.item(row, column);
    return item != nullptr ? item->text() : QString();
}

void FitGridToContents(QTableWidget& grid) {
    grid.resizeColumnsToContents();
    int width = 2 * grid.frameWidth();
    for (int column = 0; column < grid.columnCount(); ++column) {
        // Room for a value not shown yet: a scientific number with its sign.
        const int least = grid.fontMetrics().horizontalAdvance(QStringLiteral(" -0.00000E+000 "));
        // Only value columns get the least width; the captions keep the width of their texts.
        if (column > 0 && grid.columnWidth(column) < least) grid.setColumnWidth(column, least);
        width += grid.columnWidth(column);
    }
    int height = 2 * grid.frameWidth();
    for (int row = 0; row < grid.rowCount(); ++row) height += grid.rowHeight(row);
    // The size is fixed because there are no scroll bars to reach a cell outside it.
    grid.setFixedHeight(height);
    grid.setFixedWidth(width);
}

}  // namespace ferrolyt::ui
