#include "ui/integration/NumberKeyFilter.h"

#include <QApplication>
#include <QKeyEvent>
#include <QLineEdit>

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
    const QChar typed = text.front();
    if (!typed.isPrint() || typed.isDigit() || typed == QLatin1Char('E')) return false;
    if (typed == QLatin1Char('e')) {
        edit_.insert(QStringLiteral("E"));
        return true;
    }
    if (kind_ == Kind::Real) {
        if (typed == QLatin1Char(',')) {
            edit_.insert(QStringLiteral("."));
            return true;
        }
        if (typed == QLatin1Char('+') || typed == QLatin1Char('-') || typed == QLatin1Char('.')) {
            return false;
        }
    }
    QApplication::beep();
    return true;
}

}  // namespace ferrolyt::ui
