/*
 * Gives combo boxes an accessible interface that reports the shown text as value, falls back to it
 * as name, and offers a menu action that opens the list. Qt asks the installed factory for an
 * interface, and the factory answers only for QComboBox.
 */
#include "ui/common/AccessibleLists.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QComboBox>
#include <QLineEdit>

namespace ferrolyt::ui {
namespace {

const QString kShowMenu = QStringLiteral("ShowMenu");

class NamedList final : public QAccessibleWidget {
  public:
    explicit NamedList(QComboBox* list) : QAccessibleWidget(list, QAccessible::ComboBox) {
        // The compiler does not check this text; it must match the signal's signature.
        addControllingSignal(QStringLiteral("currentIndexChanged(int)"));
    }

    QString text(QAccessible::Text t) const override {
        if (t == QAccessible::Value) return Shown();
        const QString own = QAccessibleWidget::text(t);  // accessible name, else the buddy label
        // An unlabelled list showing "Steel" is thus announced as "Steel", not as nameless.
        if (t == QAccessible::Name && own.isEmpty()) return Shown();
        return own;
    }

    QStringList actionNames() const override {
        return QStringList{kShowMenu} + QAccessibleWidget::actionNames();
    }
    void doAction(const QString& actionName) override {
        // Pressing and showing the menu both open the list.
        if (actionName == kShowMenu || actionName == pressAction()) {
            List().showPopup();
        } else {
            QAccessibleWidget::doAction(actionName);
        }
    }

  private:
    // The cast holds because ListInterface creates this object only for a QComboBox.
    QComboBox& List() const { return *static_cast<QComboBox*>(widget()); }
    QString Shown() const {
        return List().isEditable() && List().lineEdit() != nullptr ? List().lineEdit()->text()
                                                                   : List().currentText();
    }
};

QAccessibleInterface* ListInterface(const QString& className, QObject* object) {
    if (className != QLatin1String("QComboBox")) return nullptr;
    auto* list = qobject_cast<QComboBox*>(object);
    return list != nullptr ? new NamedList(list) : nullptr;
}

}  // namespace

void NameListsForScreenReaders() {
    // The static initialiser runs once, so repeated calls install one factory.
    static const bool installed = [] {
        QAccessible::installFactory(ListInterface);
        return true;
    }();
    (void)installed;
}

}  // namespace ferrolyt::ui
