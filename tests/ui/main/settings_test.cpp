// The main window keeps its inputs, menu choices and place in the settings file: written when it
// closes, read back by the next window; a file that cannot be read or written is said so.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "MainWindowFixture.h"

namespace ferrolyt::ui {
namespace {

// The second window gets its own project, message port and settings object, and shares only the
// path with the first. A value typed in the first can therefore reach it through the file alone.
TEST(MainWindowSettings, WrittenOnClosingAndReadBackByTheNextWindow) {
    MainWindowFixture f;
    f.ShowActive();
    f.FocusOn("EdRokKon");
    f.Retype("EdRokKon", "45");
    f.FocusOn("EdMezKluMi");
    f.Retype("EdMezKluMi", "235");
    f.FocusOn("EdKonstCCoV");
    f.Retype("EdKonstCCoV", "0.35");
    f.FocusOn("EdModelBCoV");
    f.Retype("EdModelBCoV", "0.1");
    // Moving the focus on ends the edit of EdModelBCoV, as leaving a field does for a person,
    // before the menu items are triggered.
    f.FocusOn("EdEps");
    f.Item("Cestina")->trigger();
    f.Item("Ne1")->trigger();
    f.Item("HorMez")->trigger();
    f.Combo("CBTypPoNaTr")->setCurrentIndex(3);
    // Qt sends activated only for a choice made by the person, not for setCurrentIndex, so the
    // test emits it by hand.
    emit f.Combo("CBTypPoNaTr")->activated(3);
    f.window->resize(900, 600);
    f.window->close();
    ASSERT_TRUE(std::filesystem::exists(f.settings.Path()));

    testing::ScriptedUserPort port;
    Project project(port);
    SettingsFile reread(f.settings.Path());
    WindowContext context{project, reread, "1.2.3"};
    MainWindow next(context);
    EXPECT_EQ(next.findChild<QLineEdit*>("EdRokKon")->text(), "45");
    EXPECT_EQ(next.findChild<QLineEdit*>("EdMezKluMi")->text(), "235");
    EXPECT_EQ(next.findChild<QLineEdit*>("EdKonstCCoV")->text(), "0.35");
    EXPECT_EQ(next.findChild<QLineEdit*>("EdModelBCoV")->text(), "0.1");
    // The number is checked as well as the text: a field could show 0.35 while the project still
    // held another value.
    EXPECT_EQ(project.inputs.materialConstantCoV, 0.35);
    EXPECT_EQ(project.inputs.modelFactorCoV, 0.1);
    EXPECT_EQ(next.findChild<QComboBox*>("CBTypPoNaTr")->currentIndex(), 3);
    EXPECT_TRUE(project.language.czech);
    EXPECT_EQ(next.findChild<QLabel*>("Label39")->text(), QString::fromUtf8("Typ namáhání"));
    EXPECT_FALSE(next.ColourHighlighting());
    EXPECT_TRUE(next.findChild<QAction*>("HorMez")->isChecked());
    EXPECT_FALSE(project.inputs.LaterInspectionsFromLowerBound());
    EXPECT_EQ(next.size(), QSize(900, 600));
    EXPECT_TRUE(port.Messages().empty());
}

TEST(MainWindowSettings, AFileThatCannotBeWrittenIsReported) {
    MainWindowFixture f;
    // A folder where the file should be: nothing can replace it.
    std::filesystem::create_directories(f.settings.Path());
    // The fixture built its window before the folder was made, so the one message expected below
    // comes from closing, not from the start.
    f.window->show();
    f.window->close();
    ASSERT_EQ(f.port.Messages().size(), 1u);
    EXPECT_EQ(f.port.Messages()[0].type, DialogType::Error);
    EXPECT_EQ(f.port.Messages()[0].text, SettingsWriteErrorText(f.settings.Path()));
}

TEST(MainWindowSettings, AFileThatCannotBeReadIsToldOnceAtStart) {
    testing::TemporaryFolder folder;
    const auto path = folder.Path() / "ferrolyt.INI";
    std::filesystem::create_directories(path);  // there, but no file to read
    testing::ScriptedUserPort port;
    Project project(port);
    SettingsFile settings(path);
    // Past this check ReadProblem holds a value, which the expected text below dereferences.
    if (!settings.ReadProblem()) GTEST_SKIP() << "a folder reads as a missing file here";
    WindowContext context{project, settings, "1"};
    MainWindow window(context);
    // The window is built but never shown, so the message must be out by the end of its
    // constructor.
    ASSERT_EQ(port.Messages().size(), 1u);
    EXPECT_EQ(port.Messages()[0].text,
              SettingsNotSavedText(project.language, path, *settings.ReadProblem()));
}

}  // namespace
}  // namespace ferrolyt::ui
