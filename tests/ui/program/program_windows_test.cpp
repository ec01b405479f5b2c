// The program's windows answer the main window's requests: each opens over a disabled main
// window, and the defaults command puts the integration settings back.
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QToolButton>

#include "ProgramWindows.h"
#include "testing/QtPrinting.h"
#include "testing/TemporaryFolder.h"
#include "ui/dialogs/AboutWindow.h"
#include "ui/integration/IntegrationSettingsWindow.h"
#include "ui/main/MainWindow.h"
#include "ui/results/ResultChartsWindow.h"

namespace ferrolyt::program {
namespace {

// Goes through the application's top-level widgets and returns the first visible one that casts to
// Window, or null when there is none. The visibility check is needed because a window that was
// merely closed can stay in that list as a hidden widget.
template <class Window>
Window* ShownWindow() {
    for (QWidget* widget : QApplication::topLevelWidgets()) {
        if (auto* window = qobject_cast<Window*>(widget);
            window != nullptr && window->isVisible()) {
            return window;
        }
    }
    return nullptr;
}

TEST(ProgramWindows, EachRequestOfTheMainWindowOpensItsWindowOverTheDisabledMainWindow) {
    testing::TemporaryFolder folder;
    ProgramWindows windows(folder.Path() / "ferrolyt");
    windows.Start();
    ui::MainWindow& main = windows.Main();

    // No events are processed between the emit and the lookup, so the window has to be on screen
    // by the time the emit returns.
    emit main.aboutRequested();
    auto* about = ShownWindow<ui::AboutWindow>();
    ASSERT_NE(about, nullptr);
    EXPECT_FALSE(main.isEnabled());
    about->close();
    EXPECT_TRUE(main.isEnabled());

    emit main.resultChartsRequested(2);
    auto* charts = ShownWindow<ui::ResultChartsWindow>();
    ASSERT_NE(charts, nullptr);
    EXPECT_EQ(charts->CurrentPage(), 2);
    // The pointer is used again below for the tool bar check, so closing has to hide this window
    // and not delete it.
    charts->close();

    // The chart tool bar follows the menu's "TeeChartCommander - visible ?".
    QToolButton* saveChart = nullptr;
    // There is no break, so the last tool button with a default action is the one kept.
    for (QToolButton* button : charts->findChildren<QToolButton*>()) {
        if (button->defaultAction() != nullptr) saveChart = button;
    }
    ASSERT_NE(saveChart, nullptr);
    auto* chartToolBar = main.findChild<QAction*>("TcharCom");
    ASSERT_NE(chartToolBar, nullptr);
    EXPECT_TRUE(chartToolBar->isChecked());
    // isHidden() reads the button's own state. isVisible() would be false here in any case,
    // because the window around it is closed.
    EXPECT_FALSE(saveChart->isHidden());
    chartToolBar->trigger();
    EXPECT_TRUE(saveChart->isHidden());

    emit main.integrationSettingsRequested();
    auto* integration = ShownWindow<ui::IntegrationSettingsWindow>();
    ASSERT_NE(integration, nullptr);
    EXPECT_FALSE(main.isEnabled());
    integration->close();
    EXPECT_TRUE(main.isEnabled());
    main.close();
}

TEST(ProgramWindows, TheDefaultsCommandPutsTheIntegrationSettingsBackAndTheMethodLabelFollows) {
    testing::TemporaryFolder folder;
    ProgramWindows windows(folder.Path() / "ferrolyt");
    windows.Start();
    ui::MainWindow& main = windows.Main();
    auto* methodLabel = main.findChild<QLabel*>("Label24");
    ASSERT_NE(methodLabel, nullptr);
    // The text at the start is the reference: index 0 must change it and the defaults command must
    // bring it back.
    const QString gaussLabel = methodLabel->text();
    EXPECT_FALSE(gaussLabel.isEmpty());

    emit main.integrationSettingsRequested();
    auto* integration = ShownWindow<ui::IntegrationSettingsWindow>();
    ASSERT_NE(integration, nullptr);
    auto* method = integration->findChild<QComboBox*>("CBMetoda");
    ASSERT_NE(method, nullptr);
    method->setCurrentIndex(0);
    EXPECT_NE(methodLabel->text(), gaussLabel);
    integration->close();

    // The settings window is closed by now, yet its combo box has to follow the command too.
    emit main.windowDefaultsRequested();
    EXPECT_EQ(method->currentIndex(), 4);
    EXPECT_EQ(methodLabel->text(), gaussLabel);
    main.close();
}

}  // namespace
}  // namespace ferrolyt::program
