#pragma once

#include <QString>
#include <string>

class QTableWidget;
class QWidget;

namespace ferrolyt::ui {

// A small grid of captions in column 0 and values beside them, without headers, every cell
// present, not editable, as tall as its rows.
QTableWidget* MakeCaptionGrid(const char* name, int rows, int columns, QWidget* parent);

// Sets the text of a cell; the cell is created when missing.
void SetGridText(QTableWidget& grid, int row, int column, const QString& text);
void SetGridText(QTableWidget& grid, int row, int column, const std::string& text);
QString GridText(const QTableWidget& grid, int row, int column);

// Sizes the columns to their texts and the grid to its rows.
void FitGridToContents(QTableWidget& grid);

}  // namespace ferrolyt::ui
