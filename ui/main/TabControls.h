#pragma once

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

}  // namespace ferrolyt::ui
