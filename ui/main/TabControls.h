#pragma once

#include <QColor>
#include <QTableWidget>
#include <QWidget>

namespace ferrolyt::ui {

// The control of the main window named `name`; the result tabs take theirs from the built window.
template <typename T>
T* NamedControl(QWidget& window, const char* name) {
    auto* control = window.findChild<T*>(QString::fromLatin1(name));
    Q_ASSERT(control != nullptr);
    return control;
}

// Writes a cell of a result table, which the person may select and copy but not edit.
inline void SetCellText(QTableWidget& table, int row, int column, const QString& text) {
    QTableWidgetItem* item = table.item(row, column);
    if (item == nullptr) {
        item = new QTableWidgetItem;
        item->setFlags(Qt::ItemIsSelectable | Qt::ItemIsEnabled);
        table.setItem(row, column, item);
    }
    item->setText(text);
}

// A cell that holds no probability (a value outside 0 .. 1 of the later inspections' update):
// drawn in the warning colour, with the reason as its tool tip. An empty hint leaves the cell
// plain.
inline void MarkCell(QTableWidget& table, int row, int column, const QString& hint) {
    QTableWidgetItem* item = table.item(row, column);
    if (item == nullptr) return;
    item->setToolTip(hint);
    item->setData(Qt::BackgroundRole, hint.isEmpty() ? QVariant() : QVariant(QColor(255, 196, 64)));
    item->setData(Qt::ForegroundRole, hint.isEmpty() ? QVariant() : QVariant(QColor(128, 0, 0)));
}

}  // namespace ferrolyt::ui
