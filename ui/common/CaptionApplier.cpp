/*
 * Walks the caption table of one window and writes each text, in the chosen language, onto the
 * child object whose name the entry carries. An entry goes first to the caller's hook, then, if it
 * names no control, to the window title, and otherwise by its part to one of four setters, which
 * probe the object's class with qobject_cast. An unknown name, an unfitting class or an index out
 * of range is passed over silently.
 */
#include "ui/common/CaptionApplier.h"

#include <QAbstractButton>
#include <QAction>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QMenu>
#include <QTabWidget>
#include <QTableWidget>
#include <QWidget>

#include "ui/common/QtText.h"

namespace ferrolyt::ui {

void SplitHint(const QString& hint, QString& shortPart, QString& longPart) {
    // Only the first bar divides: "Save | Saves it|now" gives "Save" and "Saves it|now".
    const qsizetype bar = hint.indexOf(QLatin1Char('|'));
    if (bar < 0) {
        shortPart = hint.trimmed();
        longPart.clear();
        return;
    }
    shortPart = hint.left(bar).trimmed();
    longPart = hint.mid(bar + 1).trimmed();
}

namespace {

// A tab's caption belongs to its page: the tab widget that holds the page shows it.
bool SetTabCaption(QWidget& page, const QString& text) {
    // The direct parent of a page is the stack inside the tab widget, hence the climb. The nearest
    // tab widget decides: a control lying deeper within a page gets index -1 there, and the caller
    // sets its window title instead.
    for (QWidget* up = page.parentWidget(); up != nullptr; up = up->parentWidget()) {
        if (auto* tabs = qobject_cast<QTabWidget*>(up)) {
            const int index = tabs->indexOf(&page);
            if (index < 0) return false;
            tabs->setTabText(index, text);
            return true;
        }
    }
    return false;
}

void SetText(QObject& control, const QString& text) {
    if (auto* label = qobject_cast<QLabel*>(&control)) {
        label->setText(text);
    } else if (auto* button = qobject_cast<QAbstractButton*>(&control)) {
        button->setText(text);
    } else if (auto* action = qobject_cast<QAction*>(&control)) {
        action->setText(text);
    } else if (auto* menu = qobject_cast<QMenu*>(&control)) {
        menu->setTitle(text);
    } else if (auto* group = qobject_cast<QGroupBox*>(&control)) {
        group->setTitle(text);
    } else if (auto* widget = qobject_cast<QWidget*>(&control)) {
        // The plain widget test must stay last: labels, buttons, menus and group boxes are widgets
        // too and would end up here.
        if (!SetTabCaption(*widget, text)) widget->setWindowTitle(text);
    }
}

void SetHint(QObject& control, const QString& hint) {
    QString shortPart;
    QString longPart;
    SplitHint(hint, shortPart, longPart);
    if (auto* action = qobject_cast<QAction*>(&control)) {
        // With an empty short part, as in "|Opens a file", the tool tip is the text the action has
        // at this moment; a later change of that text does not reach it.
        action->setToolTip(shortPart.isEmpty() ? action->text() : shortPart);
        action->setStatusTip(longPart);
    } else if (auto* menu = qobject_cast<QMenu*>(&control)) {
        // A menu appears in its parent through its menuAction(), so the status tip goes there; the
        // short part is not used.
        menu->menuAction()->setStatusTip(longPart);
    } else if (auto* widget = qobject_cast<QWidget*>(&control)) {
        widget->setToolTip(shortPart);
        widget->setStatusTip(longPart);
    }
}

void SetItem(QObject& control, int index, const QString& text) {
    if (auto* combo = qobject_cast<QComboBox*>(&control)) {
        if (index >= 0 && index < combo->count()) combo->setItemText(index, text);
    }
}

// The column comes before the row here, while Qt's own calls take the row first.
void SetCell(QObject& control, int column, int row, const QString& text) {
    auto* table = qobject_cast<QTableWidget*>(&control);
    if (table == nullptr || row < 0 || column < 0 || row >= table->rowCount() ||
        column >= table->columnCount()) {
        return;
    }
    if (QTableWidgetItem* item = table->item(row, column)) {
        item->setText(text);
    } else {
        // The table takes ownership of the new item.
        table->setItem(row, column, new QTableWidgetItem(text));
    }
}

}  // namespace

void ApplyWindowCaptions(QWidget& window, CaptionWindow number, const Language& language,
                         const CaptionHook& hook) {
    for (const CaptionEntry& entry : WindowCaptions(number)) {
        if (entry.part == CaptionPart::Message) continue;
        const std::string text = entry.In(language);
        if (text.empty()) continue;
        const QString qtext = ToQString(text);
        // Asked before the lookup, so that the hook can also claim entries whose name belongs to
        // no child object.
        if (hook && hook(entry, qtext)) continue;
        if (entry.control.empty()) {
            if (entry.part == CaptionPart::Text) window.setWindowTitle(qtext);
            continue;
        }
        QObject* control = window.findChild<QObject*>(ToQString(entry.control));
        if (control == nullptr) continue;
        switch (entry.part) {
            case CaptionPart::Text:
                SetText(*control, qtext);
                break;
            case CaptionPart::Hint:
                SetHint(*control, qtext);
                break;
            case CaptionPart::Item:
                SetItem(*control, entry.index, qtext);
                break;
            case CaptionPart::Cell:
                SetCell(*control, entry.index, entry.row, qtext);
                break;
            case CaptionPart::Message:
                break;
        }
    }
}

}  // namespace ferrolyt::ui
