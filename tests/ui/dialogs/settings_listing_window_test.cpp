// The settings listing: message 252 while there is no settings file, the rows of a file as the
// file holds them, nothing written back, and its place kept on closing.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QHeaderView>
#include <QLineEdit>
#include <QScrollBar>
#include <QTableWidget>
#include <QTest>

#include "WindowShots.h"
#include "model/Project.h"
#include "settings/SettingsFile.h"
#include "settings/WindowSettings.h"
#include "testing/QtPrinting.h"
#include "testing/ScriptedUserPort.h"
#include "testing/TemporaryFolder.h"
#include "ui/dialogs/SettingsListingWindow.h"

namespace ferrolyt::ui {
namespace {

// A settings file holding `contents` (none when empty), opened as the program opens it at start.
struct Fixture {
    explicit Fixture(std::string_view contents = {}) : written(Prepare(folder, contents)) {}

    static bool Prepare(const testing::TemporaryFolder& folder, std::string_view contents) {
        if (contents.empty()) return false;
        testing::WriteBytes(folder / "ferrolyt.INI", contents);
        return true;
    }

    testing::TemporaryFolder folder;
    bool written;
    testing::ScriptedUserPort port;
    Project project{port};
    SettingsFile settings{folder.Path() / "ferrolyt.INI"};
    WindowContext context{project, settings, "0.01.00.01"};
};

// A small file as the program writes it, with a Czech key and a value holding '='.
constexpr std::string_view kSmallFile =
    "[--  Position  --]\n"
    "Logo*Form6.left=12\n"
    "TabVypisIni-Form10.Width=640\n"
    "\n"
    "[--  Setting  --]\n"
    "Barevné zvýraznění Ano=1\n"
    "Poznámka=a=b\n";

QTableWidget& TableOf(SettingsListingWindow& window) {
    auto* table = window.findChild<QTableWidget*>("ValueListEditor1");
    EXPECT_NE(table, nullptr);
    return *table;
}

QStringList Row(QTableWidget& table, int row) {
    QStringList cells;
    for (int column = 0; column < 2; ++column) {
        QTableWidgetItem* item = table.item(row, column);
        cells << (item != nullptr ? item->text() : QStringLiteral("<none>"));
    }
    return cells;
}

TEST(SettingsListingWindow, WithoutASettingsFileTellsSoAndLeavesTheOwnerEnabled) {
    for (const bool czech : {true, false}) {
        Fixture f;
        f.project.SetLanguage(czech);
        QWidget owner;
        SettingsListingWindow window(f.context);
        EXPECT_FALSE(window.OpenFrom(owner));
        EXPECT_FALSE(window.isVisible());
        EXPECT_TRUE(owner.isEnabled());
        ASSERT_EQ(f.port.Messages().size(), 1u);
        const DialogMessage& box = f.port.Messages()[0];
        EXPECT_EQ(box.type, DialogType::Information);
        EXPECT_EQ(box.text, czech ? "Inicializační soubor ještě nebyl vytvořen!"
                                  : "Initialization file has not been created!");
        // Nothing was created by asking.
        EXPECT_FALSE(std::filesystem::exists(f.settings.Path()));
    }
}

TEST(SettingsListingWindow, ListsKeysValuesAndSectionsOfTheFile) {
    Fixture f(kSmallFile);
    QWidget owner;
    SettingsListingWindow window(f.context);
    ASSERT_TRUE(window.OpenFrom(owner));
    EXPECT_TRUE(window.isVisible());
    EXPECT_FALSE(owner.isEnabled());

    QTableWidget& table = TableOf(window);
    const QStringList expected[] = {
        {"[--  Position  --]", ""},
        {"Logo*Form6.left", "12"},
        {"TabVypisIni-Form10.Width", "640"},
        {"", ""},
        {"[--  Setting  --]", ""},
        {QString::fromUtf8("Barevné zvýraznění Ano"), "1"},
        {QString::fromUtf8("Poznámka"), "a=b"},
    };
    ASSERT_EQ(table.rowCount(), static_cast<int>(std::size(expected)));
    for (int row = 0; row < table.rowCount(); ++row) {
        EXPECT_EQ(Row(table, row), expected[row]) << "row " << row;
    }
    EXPECT_EQ(table.columnWidth(0), 222);
    EXPECT_GE(table.columnWidth(1), 259 - table.verticalScrollBar()->sizeHint().width());
}

TEST(SettingsListingWindow, EditedCellsAreNeverWrittenBack) {
    Fixture f(kSmallFile);
    QWidget owner;
    SettingsListingWindow window(f.context);
    ASSERT_TRUE(window.OpenFrom(owner));
    QTableWidget& table = TableOf(window);
    table.setCurrentCell(1, 1);
    table.editItem(table.item(1, 1));
    auto* editor = table.findChild<QLineEdit*>();
    ASSERT_NE(editor, nullptr);
    QTest::keyClicks(editor, "999");
    QTest::keyClick(editor, Qt::Key_Return);
    QCoreApplication::processEvents();  // the view commits the edit from its event queue
    EXPECT_EQ(table.item(1, 1)->text(), "999");

    // Escape in an open cell editor cancels the edit, not the window.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);  // the closed editor
    table.editItem(table.item(2, 1));
    editor = table.findChild<QLineEdit*>();
    ASSERT_NE(editor, nullptr);
    QTest::keyClicks(editor, "1");
    QTest::keyClick(editor, Qt::Key_Escape);
    QCoreApplication::processEvents();
    EXPECT_TRUE(window.isVisible());
    EXPECT_EQ(table.item(2, 1)->text(), "640");
    // Escape in the listing itself closes it.
    QTest::keyClick(&table, Qt::Key_Escape);
    EXPECT_FALSE(window.isVisible());
    EXPECT_TRUE(owner.isEnabled());
    SettingsFile reread(f.settings.Path());
    EXPECT_EQ(ReadWindowGeometry(reread, kAboutWindowPosition).left, 12);
    // Reopened, the listing shows the file again, not what was typed.
    ASSERT_TRUE(window.OpenFrom(owner));
    EXPECT_EQ(table.item(1, 1)->text(), "12");
}

TEST(SettingsListingWindow, KeepsItsPlaceWithinItsLimits) {
    Fixture f(kSmallFile);
    QWidget owner;
    SettingsListingWindow window(f.context);
    // The file's own width key is read when the window is created.
    EXPECT_EQ(window.size(), QSize(640, 355));
    ASSERT_TRUE(window.OpenFrom(owner));
    window.resize(900, 300);  // beyond the widest and below the lowest it may be
    EXPECT_EQ(window.size(), QSize(750, 355));
    window.resize(600, 420);
    window.close();

    SettingsFile reread(f.settings.Path());
    const WindowGeometry kept = ReadWindowGeometry(reread, kSettingsListingWindowPosition);
    EXPECT_EQ(kept.width, 600);
    EXPECT_EQ(kept.height, 420);
}

TEST(SettingsListingWindow, HeadingsAndTitleFollowTheLanguage) {
    Fixture f(kSmallFile);
    f.project.SetLanguage(true);
    QWidget owner;
    SettingsListingWindow window(f.context);
    ASSERT_TRUE(window.OpenFrom(owner));
    QTableWidget& table = TableOf(window);
    EXPECT_EQ(table.horizontalHeaderItem(0)->text(), QString::fromUtf8("Klíč"));
    EXPECT_EQ(table.horizontalHeaderItem(1)->text(), "Hodnota");
    testing::SaveWindowShot(window, "listing-cs");
    f.project.SetLanguage(false);
    EXPECT_EQ(window.windowTitle(), "  Ferrolyt :      List of INI-file");
    EXPECT_EQ(table.horizontalHeaderItem(0)->text(), "Key");
    EXPECT_EQ(table.horizontalHeaderItem(1)->text(), "Value");
    testing::SaveWindowShot(window, "listing-en");
}

}  // namespace
}  // namespace ferrolyt::ui
