/*
 * Watches the key presses of one line edit before the field sees them. Each key is let through,
 * swallowed with a beep, or swallowed and replaced by another key event. A replacement is sent to
 * the same field, so it passes through this filter again and must be a key that the filter lets
 * through unchanged.
 */
#include "ui/rawdata/FieldKeyFilter.h"

#include <QApplication>
#include <QKeyEvent>
#include <QLineEdit>

namespace ferrolyt::ui {

// The field is also the parent, so the filter is deleted with it and the reference stays valid.
FieldKeyFilter::FieldKeyFilter(QLineEdit& field, FieldKeys keys)
    : QObject(&field), field_(field), keys_(keys) {
    field.installEventFilter(this);
}

bool FieldKeyFilter::eventFilter(QObject* watched, QEvent* event) {
    if (watched != &field_ || event->type() != QEvent::KeyPress) return false;
    auto* key = static_cast<QKeyEvent*>(event);
    if (key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter) {
        // As the Tab key does.
        QKeyEvent tab(QEvent::KeyPress, Qt::Key_Tab, Qt::NoModifier);
        // The Tab event has no text, so on its way back through this filter it falls out at the
        // text check.
        QApplication::sendEvent(&field_, &tab);
        return true;
    }
    // Shortcuts, moving and deleting keys carry no character to filter.
    if (key->modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier)) {
        return false;
    }
    const QString text = key->text();
    // Backspace, for instance, may carry a control character, which is not printable and goes on
    // to the field.
    if (text.size() != 1 || !text[0].isPrint()) return false;
    QChar typed = text[0];
    const bool digit = typed >= QLatin1Char('0') && typed <= QLatin1Char('9');
    bool accepted = digit;
    if (keys_ != FieldKeys::Count) {
        if (typed == QLatin1Char(',')) typed = QLatin1Char('.');
        if (keys_ == FieldKeys::Bound && typed == QLatin1Char('e')) typed = QLatin1Char('E');
        accepted = accepted || typed == QLatin1Char('.') || typed == QLatin1Char('-') ||
                   typed == QLatin1Char('E') || typed == QLatin1Char('e');
    }
    if (!accepted) {
        QApplication::beep();
        return true;
    }
    // A typed "," is swallowed and "." sent instead; the second pass finds nothing to change and
    // returns false.
    if (typed != text[0]) {
        // The replacement goes in as if typed, so the field's edit signal and undo follow it.
        QKeyEvent replaced(QEvent::KeyPress, typed.toUpper().unicode(), key->modifiers(),
                           QString(typed));
        QApplication::sendEvent(&field_, &replaced);
        return true;
    }
    return false;
}

}  // namespace ferrolyt::ui
