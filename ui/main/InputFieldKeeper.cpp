#include "ui/main/InputFieldKeeper.h"

#include <QApplication>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPointer>
#include <QTimer>
#include <QWidget>

#include "engine/inputs/InputChecks.h"
#include "engine/inputs/InputKeys.h"
#include "ui/common/QtText.h"
#include "ui/main/NumberKeyFilter.h"

namespace ferrolyt::ui {
namespace {

bool IsEnter(const QKeyEvent& key) {
    return key.key() == Qt::Key_Return || key.key() == Qt::Key_Enter;
}

// Tab without Shift moves forward along the chain; Shift+Tab keeps the toolkit's way back.
bool IsForwardTab(const QKeyEvent& key) {
    return key.key() == Qt::Key_Tab && !(key.modifiers() & Qt::ShiftModifier);
}

// Focus that leaves for another window, a menu or a popup is not the person leaving the field:
// they come back to it, and a box shown then would stand between them and the menu.
bool LeavesTheField(Qt::FocusReason reason) {
    return reason != Qt::ActiveWindowFocusReason && reason != Qt::PopupFocusReason &&
           reason != Qt::MenuBarFocusReason;
}

}  // namespace

InputFieldKeeper::InputFieldKeeper(QWidget& window, Project& project, PassedCheck passed)
    : QObject(&window), window_(window), project_(project), passed_(std::move(passed)) {}

void InputFieldKeeper::WatchInputs() {
    for (std::string_view name : kInputFocusChain) {
        if (auto* control = window_.findChild<QWidget*>(ToQString(name))) {
            control->installEventFilter(this);
        }
    }
}

void InputFieldKeeper::MoveAlongChain(std::string_view control) {
    for (std::string_view next = NextInFocusChain(control); !next.empty();
         next = NextInFocusChain(next)) {
        auto* target = window_.findChild<QWidget*>(ToQString(next));
        if (target != nullptr && target->isEnabled() && target->isVisible()) {
            target->setFocus(Qt::TabFocusReason);
            return;
        }
    }
}

bool InputFieldKeeper::eventFilter(QObject* watched, QEvent* event) {
    auto* control = qobject_cast<QWidget*>(watched);
    if (control == nullptr || forwarding_) return QObject::eventFilter(watched, event);
    const std::string name = ToStdString(control->objectName());

    if (event->type() == QEvent::KeyPress) {
        auto& key = static_cast<QKeyEvent&>(*event);
        if ((IsEnter(key) || IsForwardTab(key)) && !NextInFocusChain(name).empty()) {
            MoveAlongChain(name);
            return true;
        }
        if (const std::optional<NumberEditKind> kind = NumberEditKindOf(name)) {
            return FilterNumberFieldKey(*control, key, *kind, forwarding_);
        }
    } else if (event->type() == QEvent::FocusOut) {
        // The check waits until the toolkit has finished moving the focus: its box must not open
        // in the middle of that move. Focus lost to the box itself, or moved by putting it back
        // into a refused field, is not the person leaving a field.
        if (LeavesTheField(static_cast<QFocusEvent&>(*event).reason()) && !checking_ &&
            !restoringFocus_) {
            QPointer<QWidget> left(control);
            QTimer::singleShot(0, this, [this, left] {
                if (left) CheckOnLeaving(*left);
            });
        }
    }
    return QObject::eventFilter(watched, event);
}

void InputFieldKeeper::CheckOnLeaving(QWidget& control) {
    if (checking_) return;
    checking_ = true;
    const FieldCheckResult result = LeaveField(project_, ToStdString(control.objectName()));
    checking_ = false;

    if (!result.passed) {
        if (result.focusBack) {
            restoringFocus_ = true;
            control.setFocus(Qt::OtherFocusReason);
            if (auto* edit = qobject_cast<QLineEdit*>(&control)) edit->selectAll();
            restoringFocus_ = false;
        }
        return;
    }
    if (passed_) passed_(ToStdString(control.objectName()), result.rebindSlot.value_or(0));
}

}  // namespace ferrolyt::ui
