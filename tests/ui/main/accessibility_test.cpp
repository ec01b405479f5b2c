// A screen reader walking the main window finds every field, list and button by a name that says
// which one it is, in both languages.
#include <gtest/gtest.h>

#include <QAccessible>
#include <QAccessibleInterface>
#include <QSet>

#include "MainWindowFixture.h"

namespace ferrolyt::ui {
namespace {

struct Control {
    QAccessible::Role role;
    QString objectName;
    QString name;
    QString value;
};

bool IsControl(QAccessible::Role role) {
    switch (role) {
        case QAccessible::EditableText:
        case QAccessible::ComboBox:
        case QAccessible::PushButton:
        case QAccessible::ButtonMenu:
        case QAccessible::ButtonDropDown:
        case QAccessible::CheckBox:
        case QAccessible::RadioButton:
        case QAccessible::SpinBox:
            return true;
        default:
            return false;
    }
}

// Every control below `node` in the accessibility tree, those hidden until a run included.
void Walk(QAccessibleInterface* node, std::vector<Control>& found) {
    if (node == nullptr) return;
    if (IsControl(node->role())) {
        found.push_back({node->role(), node->object() ? node->object()->objectName() : QString(),
                         node->text(QAccessible::Name), node->text(QAccessible::Value)});
    }
    // A list's typing field is the list itself for a screen reader.
    if (node->role() == QAccessible::ComboBox) return;
    for (int i = 0; i < node->childCount(); ++i) Walk(node->child(i), found);
}

std::vector<Control> Controls(MainWindow& window) {
    std::vector<Control> found;
    Walk(QAccessible::queryAccessibleInterface(&window), found);
    return found;
}

TEST(Accessibility, EveryFieldListAndButtonHasANameOfItsOwn) {
    MainWindowFixture f;
    f.ShowActive();
    for (const char* language : {"Anglictina", "Cestina"}) {
        SCOPED_TRACE(language);
        f.Item(language)->trigger();
        QApplication::processEvents();
        const std::vector<Control> controls = Controls(*f.window);
        int fields = 0;
        int lists = 0;
        QSet<QString> names;
        for (const Control& c : controls) {
            EXPECT_FALSE(c.name.trimmed().isEmpty())
                << c.objectName.toStdString() << " role " << static_cast<int>(c.role);
            if (c.role == QAccessible::EditableText) ++fields;
            if (c.role == QAccessible::ComboBox) {
                ++lists;
                EXPECT_NE(c.name, c.value) << c.objectName.toStdString() << " is named by its item";
            }
            // No two fields or lists share a name: each says which one it is.
            if (c.role == QAccessible::EditableText || c.role == QAccessible::ComboBox) {
                EXPECT_FALSE(names.contains(c.name))
                    << c.objectName.toStdString() << ": " << c.name.toStdString();
                names.insert(c.name);
            }
        }
        // The input tab's 26 fields and the project name; its eleven lists and the year list.
        EXPECT_GE(fields, 27);
        EXPECT_GE(lists, 12);
    }
}

TEST(Accessibility, AFieldIsNamedByItsRowAndColumn) {
    MainWindowFixture f;
    const auto nameOf = [&f](const char* control) {
        QAccessibleInterface* node =
            QAccessible::queryAccessibleInterface(f.Find<QWidget>(control));
        return node == nullptr ? std::string() : node->text(QAccessible::Name).toStdString();
    };
    EXPECT_EQ(nameOf("EdMezKluMi"), "Yield stress of material Fy: Mi");
    EXPECT_EQ(nameOf("EdPoNaTrSigma"), "Initial size of the crack a0: Sigma");
    EXPECT_EQ(nameOf("CBTypMezKlu"), "Yield stress of material Fy: Parametric distribution");
    EXPECT_EQ(nameOf("CBMezKluZad"), "Yield stress of material Fy: Parametric / Raw data");
    EXPECT_EQ(nameOf("EdRokKrok"), "Number of years: step");
    EXPECT_EQ(nameOf("BitBtn3"), "Graph: Yield stress of material Fy");
    EXPECT_EQ(nameOf("BDeltaSigma"), "Stress range DeltaSigma");
    EXPECT_EQ(nameOf("CBTypNamahani"), "Type of strains");
    f.Item("Cestina")->trigger();
    EXPECT_EQ(nameOf("EdMezKluMi"), "Mez kluzu materiálu Fy: Mi");
    EXPECT_EQ(nameOf("EdRokKon"), "Počet roků: konec");
}

}  // namespace
}  // namespace ferrolyt::ui
