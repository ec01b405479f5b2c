#pragma once

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QTest>
#include <memory>
#include <string>
#include <vector>

#include "model/Project.h"
#include "settings/SettingsFile.h"
#include "testing/QtPrinting.h"
#include "testing/ScriptedUserPort.h"
#include "testing/TemporaryFolder.h"
#include "texts/MessageTexts.h"
#include "ui/main/MainWindow.h"

namespace ferrolyt::ui {

// One main window on a fresh settings file (so it starts as a first start does: English, the
// default inputs) with a scripted person answering its boxes.
struct MainWindowFixture {
    testing::TemporaryFolder folder;
    testing::ScriptedUserPort port;
    Project project{port};
    SettingsFile settings{folder.Path() / "ferrolyt.INI"};
    WindowContext context{project, settings, "1.2.3"};
    std::unique_ptr<MainWindow> window = std::make_unique<MainWindow>(context);

    template <typename T>
    T* Find(const char* name) const {
        return window->findChild<T*>(QString::fromLatin1(name));
    }
    QLineEdit* Edit(const char* name) const { return Find<QLineEdit>(name); }
    QComboBox* Combo(const char* name) const { return Find<QComboBox>(name); }
    QAction* Item(const char* name) const { return Find<QAction>(name); }

    // Shows the window and waits until it takes the keyboard, as a person's window would.
    void ShowActive() {
        window->show();
        window->activateWindow();
        QApplication::setActiveWindow(window.get());
        (void)QTest::qWaitForWindowActive(window.get());
    }

    // Puts the focus into a control as a click would.
    void FocusOn(const char* name) {
        QWidget* control = Find<QWidget>(name);
        control->setFocus(Qt::MouseFocusReason);
        QApplication::processEvents();
    }

    // Replaces the text of an edit by typing, as the person does: every key goes through the
    // key filter and every change through the model's reaction.
    void Retype(const char* name, const char* text) {
        QLineEdit* edit = Edit(name);
        edit->selectAll();
        QTest::keyClick(edit, Qt::Key_Backspace);
        QTest::keyClicks(edit, QString::fromUtf8(text));
    }

    // Lets the deferred focus moves settle.
    static void Settle() {
        for (int i = 0; i < 5; ++i) QApplication::processEvents();
    }

    QString FocusName() const {
        QWidget* focused = QApplication::focusWidget();
        return focused == nullptr ? QString() : focused->objectName();
    }

    std::vector<std::string> MessageTexts() const {
        std::vector<std::string> texts;
        for (const DialogMessage& message : port.Messages()) texts.push_back(message.text);
        return texts;
    }

    std::string Text(int number) const { return TextCis(project.language, number); }
};

}  // namespace ferrolyt::ui
