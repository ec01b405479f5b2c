// The integration settings window driven through its fields: the checks on leaving a parameter,
// the method's reaction, the invalidation of formed histograms, and its keys in the settings file.
#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QSignalSpy>
#include <QTest>
#include <string>

#include "model/Project.h"
#include "settings/SettingsFile.h"
#include "settings/WindowKeys.h"
#include "testing/QtPrinting.h"
#include "testing/ScriptedUserPort.h"
#include "testing/TemporaryFolder.h"
#include "ui/integration/IntegrationSettingsWindow.h"

namespace ferrolyt::ui {
namespace {

// The temporary folder holds no settings yet, so a window starts from its defaults unless the test
// writes a key first. The members are in the order they need each other: the folder before the
// settings, the port before the project, and both project and settings before the context.
struct Fixture {
    Fixture() { project.SetLanguage(false); }
    testing::TemporaryFolder folder;
    testing::ScriptedUserPort port;
    Project project{port};
    SettingsFile settings{folder.Path() / "Ferrolyt.INI"};
    WindowContext context{project, settings, "1.0"};
};

// Shows the window and waits until it takes the keyboard, as a person's window would.
void ShowAndActivate(QWidget& window) {
    window.show();
    // Showing a window does not make it active on every platform, and without an active window the
    // focus checks would mean nothing.
    QApplication::setActiveWindow(&window);
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
}

// Walks through the list with the arrow keys, so the window also reacts to each method in between:
// going from 4 to 0 passes 3, 2 and 1. The index must be that of an existing item, 0 to 4, because
// otherwise the loop never ends.
void ChooseMethod(QWidget& window, int index) {
    auto* method = window.findChild<QComboBox*>("CBMetoda");
    // A fatal check inside a helper leaves only the helper. The test that called it carries on.
    ASSERT_NE(method, nullptr);
    method->setFocus();
    while (method->currentIndex() < index) QTest::keyClick(method, Qt::Key_Down);
    while (method->currentIndex() > index) QTest::keyClick(method, Qt::Key_Up);
}

// Types `text` into the field as its only content and leaves it with Tab.
void TypeAndLeave(QLineEdit& edit, const QString& text) {
    edit.setFocus();
    edit.selectAll();
    QTest::keyClick(&edit, Qt::Key_Backspace);
    // The keys arrive one at a time, so the key filter can drop or change them: "1x1" leaves "11",
    // and "0,2" leaves "0.2".
    QTest::keyClicks(&edit, text);
    QTest::keyClick(&edit, Qt::Key_Tab);
}

struct FieldCase {
    int method;
    const char* field;
    const char* typed;
    const char* shown;    // the field's text after typing (the key filter at work)
    const char* message;  // empty: accepted
};

// The method decides which field is visible, so each case names a pair that belongs together. The
// count 999 appears twice because only Simpson's rule needs an even number of subintervals: method
// 0 accepts it and method 1 refuses it. Refusals quote the text as the key filter left it, for
// example 1E for the typed 1e.
const FieldCase kFieldCases[] = {
    {0, "EdNintegrace", "5", "5", "N-Integrace < 10 (n=5)"},
    {1, "EdNintegrace", "999", "999", "N-Integrace not even (n=999)"},
    {0, "EdNintegrace", "999", "999", ""},
    {0, "EdNintegrace", "20000", "20000", "N-Integrace > 10000 (n=20000)"},
    {0, "EdNintegrace", "1e", "1E", "Chybný zápis čísla (n=1E)"},
    {2, "EdN", "4", "4", "Parametr n < 5 (cn=4)"},
    {2, "EdN", "1x1", "11", "Parametr n > 10 (cn=11)"},
    {2, "EdN", "7", "7", ""},
    {3, "EdTol0", "0.00000005", "0.00000005", "Parametr tol0 < 0,0000001 ( tol0=0.00000005)"},
    {3, "EdTol0", "0.1", "0.1", ""},
    {3, "EdTol0", "0,2", "0.2", "Parametr tol0 > 0.1 ( tol0=0.2)"},
    {3, "EdTol0", "-1e-3", "-1E-3", "Chybný zápis čísla (tol0=-1E-3)"},
};

TEST(IntegrationSettingsWindow, LeavingAParameterChecksItAndARefusalKeepsTheFocusThere) {
    for (const FieldCase& c : kFieldCases) {
        SCOPED_TRACE(std::string(c.field) + " = " + c.typed);
        // A new fixture for each case, so the single message counted below belongs to this case
        // and no value is left over from the one before.
        Fixture f;
        IntegrationSettingsWindow window(f.context);
        ShowAndActivate(window);
        ChooseMethod(window, c.method);
        auto* edit = window.findChild<QLineEdit*>(c.field);
        ASSERT_NE(edit, nullptr);
        // A hidden field cannot take the focus, so the typing and the check on leaving would not
        // be tested.
        ASSERT_TRUE(edit->isVisible());
        TypeAndLeave(*edit, QString::fromUtf8(c.typed));
        EXPECT_EQ(edit->text(), QString::fromUtf8(c.shown));
        if (std::string(c.message).empty()) {
            EXPECT_TRUE(f.port.Messages().empty());
            // An accepted value lets Tab move on, so the focus must have left the field.
            EXPECT_NE(QApplication::focusWidget(), edit);
            continue;
        }
        ASSERT_EQ(f.port.Messages().size(), 1u);
        EXPECT_EQ(f.port.Messages()[0].text, c.message);
        EXPECT_EQ(f.port.Messages()[0].type, DialogType::Error);
        // Tab was pressed here too, so a refusal has to keep the focus or bring it back for the
        // value to be corrected.
        EXPECT_EQ(QApplication::focusWidget(), edit);
    }
}

TEST(IntegrationSettingsWindow, TheMethodShowsItsOwnParameterAndNamesItInTheMethodLabel) {
    Fixture f;
    IntegrationSettingsWindow window(f.context);
    QSignalSpy labels(&window, &IntegrationSettingsWindow::MethodLabelChanged);
    ShowAndActivate(window);
    struct Expected {
        int method;
        const char* visibleField;  // empty: none
        const char* label;
    };
    // The numbers in the labels are the defaults: 1000 subintervals, n = 10 and tol0 = 0.0001.
    // Methods 0 and 1 share one field, and the Gaussian quadrature has no parameter, so its empty
    // name matches none of the three fields.
    const Expected expected[] = {
        {0, "EdNintegrace", "Metoda integrace : Trapezoidal rule (1000)"},
        {1, "EdNintegrace", "Metoda integrace : Simpson's rule (1000)"},
        {2, "EdN", "Metoda integrace : Romberg's method ( n = 10 )"},
        {3, "EdTol0", "Metoda integrace : Adaptive integration ( tol0 = 0.0001 )"},
        {4, "", "Metoda integrace : Gaussian quadrature "},
    };
    for (const Expected& e : expected) {
        SCOPED_TRACE(e.method);
        // The window starts at method 4, so the first round walks down to 0 and the later ones go
        // up one step each. Method 4 is therefore also reached by a real change.
        ChooseMethod(window, e.method);
        EXPECT_EQ(static_cast<int>(f.project.integration.method), e.method);
        for (const char* field : {"EdNintegrace", "EdN", "EdTol0"}) {
            // isVisible is true only while the window itself is shown, so this check depends on
            // ShowAndActivate above.
            EXPECT_EQ(window.findChild<QLineEdit*>(field)->isVisible(),
                      std::string(field) == e.visibleField)
                << field;
        }
        ASSERT_FALSE(labels.isEmpty());
        // The walk down to method 0 can announce several labels, so only the last one is compared.
        EXPECT_EQ(labels.last().at(0).toString(), QString::fromUtf8(e.label));
        // The project must hold the same text that the signal carried.
        EXPECT_EQ(f.project.run.methodLabel, e.label);
    }
    EXPECT_TRUE(f.port.Messages().empty());
}

TEST(IntegrationSettingsWindow, SimpsonChosenAfterAnOddCountIsToldSo) {
    Fixture f;
    IntegrationSettingsWindow window(f.context);
    ShowAndActivate(window);
    ChooseMethod(window, 0);
    // The trapezoidal rule takes odd counts, so 999 is accepted and stays in the field.
    TypeAndLeave(*window.findChild<QLineEdit*>("EdNintegrace"), "999");
    ASSERT_TRUE(f.port.Messages().empty());
    // The count field is not touched again, so the message can only come from checking the kept
    // value against the new method. Method 1 is one key away from 0, which leaves room for just
    // one message.
    ChooseMethod(window, 1);
    ASSERT_EQ(f.port.Messages().size(), 1u);
    EXPECT_EQ(f.port.Messages()[0].text, "N-Integrace not even (n=999)");
}

TEST(IntegrationSettingsWindow, AChangedSettingDropsTheFormedHistogramsAndATabThroughDoesNot) {
    Fixture f;
    IntegrationSettingsWindow window(f.context);
    ShowAndActivate(window);
    ChooseMethod(window, 2);
    auto* levels = window.findChild<QLineEdit*>("EdN");

    // Sets the marks by hand, without calculating anything, so the checks below see only what the
    // window does to them. It has to be called again before each further step, because the change
    // before it has cleared them.
    const auto formAll = [&f] {
        for (const CacheMark mark : {CacheMark::PocKmit, CacheMark::ResistanceAd,
                                     CacheMark::ResistanceAac, CacheMark::MarginF}) {
            f.project.SetCacheMark(mark, true);
        }
    };
    formAll();
    // While being retyped the field is empty and then holds "1" before it reads "10" again. The
    // marks survive, so what counts is the value on leaving the field, not each keystroke.
    TypeAndLeave(*levels, "10");  // the text it holds: nothing changes
    EXPECT_TRUE(f.project.IsValid(CacheMark::ResistanceAd));

    TypeAndLeave(*levels, "6");
    EXPECT_EQ(f.project.integration.rombergLevels, 6);
    EXPECT_FALSE(f.project.IsValid(CacheMark::ResistanceAd));
    EXPECT_FALSE(f.project.IsValid(CacheMark::ResistanceAac));
    EXPECT_FALSE(f.project.IsValid(CacheMark::PocKmit));

    // A refused value is in force all the same, so what was formed before is gone too.
    formAll();
    TypeAndLeave(*levels, "12");
    EXPECT_EQ(f.project.integration.rombergLevels, 12);
    EXPECT_FALSE(f.project.IsValid(CacheMark::ResistanceAd));

    formAll();
    // click() also emits the clicked signal, as a mouse click would, and turns the box from off to
    // on.
    window.findChild<QCheckBox*>("ChBRefined")->click();
    EXPECT_TRUE(f.project.integration.refined);
    EXPECT_FALSE(f.project.IsValid(CacheMark::ResistanceAd));
}

TEST(IntegrationSettingsWindow, KeepsItsChoicesInTheSettingsFileAndReadsThemBack) {
    Fixture f;
    {
        // The block ends this window's life before the file is read, so the second window below
        // starts without it.
        IntegrationSettingsWindow window(f.context);
        // A file without the method key selects the Gaussian quadrature.
        EXPECT_EQ(window.findChild<QComboBox*>("CBMetoda")->currentIndex(), 4);
        ShowAndActivate(window);
        ChooseMethod(window, 3);
        // The tolerance is left as an accepted value before the method changes. Its field is
        // hidden from then on, yet its text must still reach the file.
        TypeAndLeave(*window.findChild<QLineEdit*>("EdTol0"), "0.001");
        window.findChild<QCheckBox*>("ChBRefined")->click();
        ChooseMethod(window, 1);
        TypeAndLeave(*window.findChild<QLineEdit*>("EdNintegrace"), "500");
        // Typed but not left: closing takes it.
        auto* subintervals = window.findChild<QLineEdit*>("EdNintegrace");
        subintervals->setFocus();
        subintervals->selectAll();
        // There is no Tab after this, so the 500 accepted above would be stored if closing did not
        // take the text in the field.
        QTest::keyClicks(subintervals, "2000");
        window.resize(420, 240);
        window.close();
    }
    EXPECT_TRUE(f.port.Messages().empty());
    // Opened anew from the path, so the checks see what is on disk and not what the fixture's
    // settings hold in memory.
    const SettingsFile file(f.settings.Path());
    // The fallback -9 differs from every expected number, so a missing key fails the check.
    EXPECT_EQ(file.ReadInteger(kPositionSection, "Nastaveni*Form9.CBMetoda", -9), 1);
    EXPECT_EQ(file.ReadText(kPositionSection, "Nastaveni*Form9.EdNintegrace", ""), "2000");
    // The key ends in EdTol1 although the field is called EdTol0. Under any other key, this check
    // would get the empty fallback.
    EXPECT_EQ(file.ReadText(kPositionSection, "Nastaveni*Form9.EdTol1", ""), "0.001");
    // This field was not edited, so its default is written along with the rest.
    EXPECT_EQ(file.ReadText(kPositionSection, "Nastaveni*Form9.EdN", ""), "10");
    EXPECT_EQ(file.ReadInteger(kPositionSection, "Nastaveni*Form9.ChBRefined", -9), 1);
    EXPECT_EQ(file.ReadInteger(kPositionSection, "Nastaveni*Form9.width", -9), 420);
    EXPECT_EQ(file.ReadInteger(kPositionSection, "Nastaveni*Form9.height", -9), 240);

    // A new port, project and settings object, so whatever the second window shows can only have
    // come from the file.
    testing::ScriptedUserPort port;
    Project project(port);
    SettingsFile reread(f.settings.Path());
    WindowContext context{project, reread, "1.0"};
    IntegrationSettingsWindow window(context);
    EXPECT_EQ(window.findChild<QComboBox*>("CBMetoda")->currentIndex(), 1);
    EXPECT_EQ(window.findChild<QLineEdit*>("EdNintegrace")->text(), "2000");
    EXPECT_EQ(window.findChild<QLineEdit*>("EdTol0")->text(), "0.001");
    EXPECT_TRUE(window.findChild<QCheckBox*>("ChBRefined")->isChecked());
    // The window is not shown here: constructing it is enough to carry the stored choices into the
    // project.
    EXPECT_EQ(project.integration.method, IntegrationMethod::Simpson);
    EXPECT_EQ(project.integration.subintervals, 2000);
    EXPECT_EQ(window.size(), QSize(420, 240));
}

TEST(IntegrationSettingsWindow, CaptionsFollowTheLanguageAndTheMethodKeepsItsPlace) {
    Fixture f;
    IntegrationSettingsWindow window(f.context);
    auto* method = window.findChild<QComboBox*>("CBMetoda");
    method->setCurrentIndex(2);
    EXPECT_EQ(window.windowTitle(), "Set up input parameters for numerical integration");
    EXPECT_EQ(method->currentText(), "Romberg's method");
    f.project.SetLanguage(true);
    EXPECT_EQ(window.windowTitle(),
              QString::fromUtf8("Nastavení vstupních parametrů pro num.integrování"));
    // The captions of the items change with the language, but the chosen place must not. A lost
    // index would select another method or none.
    EXPECT_EQ(method->currentIndex(), 2);
    EXPECT_EQ(method->currentText(), "Rombergova metoda");
    EXPECT_EQ(window.findChild<QCheckBox*>("ChBRefined")->text(),
              QString::fromUtf8("&Zpřesněný výpočet"));
    // Each label leads to its field by its mnemonic.
    auto* label = window.findChild<QLabel*>("Label2");
    EXPECT_EQ(label->buddy(), window.findChild<QLineEdit*>("EdN"));
    EXPECT_EQ(label->text(), "Parametr &n");
}

TEST(IntegrationSettingsWindow, AParameterFromTheFileThatIsNoNumberIsReportedAtCreation) {
    Fixture f;
    f.settings.WriteText(kPositionSection, "Nastaveni*Form9.EdN", "1q");
    // Saved before the window is constructed, because the parameters are read at creation.
    ASSERT_TRUE(f.settings.Save());
    IntegrationSettingsWindow window(f.context);
    ASSERT_EQ(f.port.Messages().size(), 1u);
    EXPECT_EQ(f.port.Messages()[0].type, DialogType::Error);
    EXPECT_NE(f.port.Messages()[0].text.find("1q"), std::string::npos);
    EXPECT_EQ(window.findChild<QLineEdit*>("EdN")->text(), "1q");
    // The unreadable text stays in the field, but no number is taken from it: the project keeps
    // its default of 10, not the leading 1.
    EXPECT_EQ(f.project.integration.rombergLevels, 10);
}

}  // namespace
}  // namespace ferrolyt::ui
