// The about window: its texts in both languages, the mailto: links of its two buttons, the
// message when no mail program starts, and its place kept on closing.
#include <gtest/gtest.h>

#include <QLabel>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>
#include <vector>

#include "WindowShots.h"
#include "model/Project.h"
#include "settings/SettingsFile.h"
#include "settings/WindowSettings.h"
#include "testing/QtPrinting.h"
#include "testing/ScriptedUserPort.h"
#include "testing/TemporaryFolder.h"
#include "ui/dialogs/AboutWindow.h"

namespace ferrolyt::ui {
namespace {

struct Fixture {
    testing::TemporaryFolder folder;
    testing::ScriptedUserPort port;
    Project project{port};
    SettingsFile settings{folder.Path() / "ferrolyt.INI"};
    WindowContext context{project, settings, "0.01.00.01"};
    std::vector<QUrl> opened;
    bool mailProgramStarts = true;

    // The lambda holds a pointer to this Fixture and reads mailProgramStarts at the moment of the
    // click, so a test may change the flag after the opener was made. Returning false plays a mail
    // program that did not start.
    AboutWindow::MailOpener Opener() {
        return [this](const QUrl& link) {
            opened.push_back(link);
            return mailProgramStarts;
        };
    }
};

// Labels are tried before buttons. A missing control gives a marker text with its name, so the
// comparison fails readably instead of going through a null pointer.
QString TextOf(QWidget& window, const char* name) {
    if (auto* label = window.findChild<QLabel*>(name)) return label->text();
    if (auto* button = window.findChild<QPushButton*>(name)) return button->text();
    return QStringLiteral("<no control %1>").arg(QString::fromLatin1(name));
}

// Every text fits its control at the designed size: nothing cut off in either language.
void ExpectNothingCutOff(QWidget& window) {
    // sizeHint is the room the text needs in the current font and style, so a hint larger than the
    // control means text that is cut off. Labels are checked in width and height, buttons in width
    // alone.
    for (QLabel* label : window.findChildren<QLabel*>()) {
        SCOPED_TRACE(label->objectName().toStdString());
        EXPECT_LE(label->sizeHint().width(), label->width());
        EXPECT_GE(label->height(), label->sizeHint().height());
    }
    for (QPushButton* button : window.findChildren<QPushButton*>()) {
        SCOPED_TRACE(button->objectName().toStdString());
        EXPECT_LE(button->sizeHint().width(), button->width());
    }
}

TEST(AboutWindow, ShowsTheProgramAndItsVersionInBothLanguages) {
    // A fresh Fixture in each pass keeps the two languages apart. The expected texts are the same
    // in both, "Verze" included.
    for (const bool czech : {true, false}) {
        SCOPED_TRACE(czech ? "Czech" : "English");
        Fixture f;
        f.project.SetLanguage(czech);
        AboutWindow window(f.context, f.Opener());
        window.show();
        EXPECT_EQ(window.windowTitle(), "Ferrolyt Logo");
        EXPECT_EQ(TextOf(window, "Label6"), "Ferrolyt");
        EXPECT_EQ(TextOf(window, "Label8"), "Verze :  0.01.00.01");
        EXPECT_EQ(TextOf(window, "BitBtn2"), "info@ferrolyt.example.org");
        EXPECT_EQ(TextOf(window, "BitBtn3"), "support@ferrolyt.example.org");
        // Nothing is kept in the settings file yet, so this is the size the window has by design.
        EXPECT_EQ(window.size(), QSize(350, 545));
        EXPECT_TRUE(window.windowFlags().testFlag(Qt::WindowStaysOnTopHint));
        // The name and the version line are centred in the window.
        for (const char* name : {"Label6", "Label8"}) {
            auto* label = window.findChild<QLabel*>(name);
            ASSERT_NE(label, nullptr);
            EXPECT_TRUE(label->alignment().testFlag(Qt::AlignHCenter));
            // QRect::center works in whole pixels: for a width of 350 it halves 0 + 349 and gives
            // 174. A label whose width is even or odd the other way could land one pixel off.
            EXPECT_EQ(label->geometry().center().x(), window.rect().center().x());
        }
        ExpectNothingCutOff(window);
        testing::SaveWindowShot(window, czech ? "about-cs" : "about-en");
    }
}

TEST(AboutWindow, EachMailButtonWritesToTheAddressItShows) {
    Fixture f;
    AboutWindow window(f.context, f.Opener());
    window.show();
    for (const char* name : {"BitBtn2", "BitBtn3"}) {
        QTest::mouseClick(window.findChild<QPushButton*>(name), Qt::LeftButton);
    }
    // A fatal check, because the next lines index both entries. The links are in the order of the
    // clicks.
    ASSERT_EQ(f.opened.size(), 2u);
    EXPECT_EQ(f.opened[0], QUrl("mailto:info@ferrolyt.example.org"));
    EXPECT_EQ(f.opened[1], QUrl("mailto:support@ferrolyt.example.org"));
    EXPECT_EQ(f.opened[0].scheme(), "mailto");
    EXPECT_TRUE(f.port.Messages().empty());
}

TEST(AboutWindow, AMailProgramThatDoesNotStartIsReportedInAnErrorBox) {
    for (const bool czech : {true, false}) {
        Fixture f;
        f.project.SetLanguage(czech);
        f.mailProgramStarts = false;
        AboutWindow window(f.context, f.Opener());
        window.show();
        QTest::mouseClick(window.findChild<QPushButton*>("BitBtn3"), Qt::LeftButton);
        ASSERT_EQ(f.port.Messages().size(), 1u);
        const DialogMessage& box = f.port.Messages()[0];
        EXPECT_EQ(box.type, DialogType::Error);
        EXPECT_EQ(box.text, czech ? "Chyba při spuštění poštovního programu"
                                  : "The mail program could not be started");
        // The failure is only reported; the window stays open.
        EXPECT_TRUE(window.isVisible());
    }
}

TEST(AboutWindow, ClosingKeepsItsPlaceAndGivesTheMainWindowBack) {
    Fixture f;
    QWidget owner;
    AboutWindow window(f.context, f.Opener());
    window.ShowFrom(owner);
    EXPECT_FALSE(owner.isEnabled());
    // A size different from the designed 350 x 545, so the values read back cannot be defaults.
    window.resize(420, 600);
    // Escape must take the same way out as closing: the place is written and the owner enabled
    // again.
    QTest::keyClick(&window, Qt::Key_Escape);
    EXPECT_FALSE(window.isVisible());
    EXPECT_TRUE(owner.isEnabled());

    SettingsFile reread(f.settings.Path());
    const WindowGeometry kept = ReadWindowGeometry(reread, kAboutWindowPosition);
    EXPECT_EQ(kept.width, 420);
    EXPECT_EQ(kept.height, 600);

    // The next window opens where this one was left.
    WindowContext again{f.project, reread, "0.01.00.01"};
    AboutWindow reopened(again, f.Opener());
    // The size is checked before any show, so the kept place has to be applied while the window is
    // constructed.
    EXPECT_EQ(reopened.size(), QSize(420, 600));
}

}  // namespace
}  // namespace ferrolyt::ui
