// The keys typed into the number fields of the main window, the history's as the inputs'.
#include "ui/main/NumberKeyFilter.h"

#include <QApplication>

namespace ferrolyt::ui {
namespace {

// The key of the character a filtered key became, so the field sees a consistent event.
int KeyOf(char character) {
    if (character == '.') return Qt::Key_Period;
    if (character >= 'A' && character <= 'Z') return Qt::Key_A + (character - 'A');
    return 0;
}

}  // namespace

bool FilterNumberFieldKey(QWidget& field, QKeyEvent& key, NumberEditKind kind, bool& forwarding) {
    if (key.modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier)) return false;
    const QString text = key.text();
    if (text.size() != 1) return false;
    const QChar typed = text.front();
    if (typed.unicode() < 0x20 && typed.unicode() != u'\b') return false;

    const FilteredKey filtered = FilterKey(kind, typed.unicode());
    if (!filtered.character) {
        if (filtered.beep) QApplication::beep();
        return true;
    }
    if (*filtered.character == typed.toLatin1()) return false;

    const QString replaced(QChar::fromLatin1(*filtered.character));
    QKeyEvent changed(QEvent::KeyPress, KeyOf(*filtered.character), Qt::NoModifier, replaced);
    forwarding = true;
    QApplication::sendEvent(&field, &changed);
    forwarding = false;
    return true;
}

}  // namespace ferrolyt::ui
