#include "ui/integration/NumberKeyFilter.h"

#include <QApplication>
#include <QKeyEvent>
#include <QLineEdit>

#include "engine/inputs/InputKeys.h"

namespace ferrolyt::ui {

NumberKeyFilter::NumberKeyFilter(QLineEdit& edit, Kind kind)
    : QObject(&edit), edit_(edit), kind_(kind) {}

void NumberKeyFilter::Install(QLineEdit& edit, Kind kind) {
    edit.installEventFilter(new NumberKeyFilter(edit, kind));
}

bool NumberKeyFilter::eventFilter(QObject* watched, QEvent* event) {
    if (watched != &edit_ || event->type() != QEvent::KeyPress) return false;
    const auto* key = static_cast<QKeyEvent*>(event);
    const QString text = key->text();
    if (text.size() != 1 || (key->modifiers() & (Qt::ControlModifier | Qt::AltModifier))) {
        return false;
    }
    // The main window's key rule for number edits, from the core.
    const QChar typed = text.front();
    // Enter, Backspace and the other keys without a character keep their own meaning here.
    if (!typed.isPrint()) return false;
    const FilteredKey filtered = FilterKey(
        kind_ == Kind::Real ? NumberEditKind::Real : NumberEditKind::Integer, typed.unicode());
    if (filtered.beep) QApplication::beep();
    if (!filtered.character) return true;
    if (QLatin1Char(*filtered.character) == typed) return false;
    edit_.insert(QString(QLatin1Char(*filtered.character)));
    return true;
}

}  // namespace ferrolyt::ui
