// The sensitivity button of the results tab and its menu item: one request, named in the
// language of the moment, out of reach while a computation runs.
#include <gtest/gtest.h>

#include <QPushButton>
#include <QSignalSpy>

#include "MainWindowFixture.h"

namespace ferrolyt::ui {
namespace {

TEST(SensitivityRequest, ButtonAndMenuItemAskForTheTableInTheLanguageOfTheMoment) {
    MainWindowFixture f;
    QSignalSpy requested(f.window.get(), &MainWindow::sensitivityRequested);
    auto* button = f.Find<QPushButton>("BCitlivost");
    ASSERT_NE(button, nullptr);
    button->click();
    f.Item("Citlivost1")->trigger();
    EXPECT_EQ(requested.count(), 2);

    EXPECT_EQ(button->text(), "Input sensitivity");
    EXPECT_EQ(f.Item("Citlivost1")->text(), "Input sensiti&vity");
    f.Item("Cestina")->trigger();
    EXPECT_EQ(button->text(), QString::fromUtf8("Citlivost vstupů"));
    EXPECT_EQ(f.Item("Citlivost1")->text(), QString::fromUtf8("&Citlivost vstupů"));
    EXPECT_FALSE(button->toolTip().isEmpty());

    // While a computation runs, only the interrupt is to be reached.
    f.project.EnableControls(false);
    EXPECT_FALSE(button->isEnabled());
    f.project.EnableControls(true);
    EXPECT_TRUE(button->isEnabled());
}

}  // namespace
}  // namespace ferrolyt::ui
