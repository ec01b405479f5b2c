// A secondary window disables the window that opened it, and closing it keeps its place in the
// settings file and enables that window again.
#include <gtest/gtest.h>

#include "model/Project.h"
#include "settings/SettingsFile.h"
#include "settings/WindowSettings.h"
#include "testing/QtPrinting.h"
#include "testing/ScriptedUserPort.h"
#include "testing/TemporaryFolder.h"
#include "ui/common/SecondaryWindow.h"

namespace ferrolyt::ui {
namespace {

// Checks what a SecondaryWindow does to the window that opened it and to the settings file, using
// a bare subclass that borrows the settings listing's position key and caption. The tests that
// need an owner call ShowFrom on a plain widget, close the window, and then look at three places:
// the owner's enabled state, the geometry on disk and the messages caught by the scripted port.
// The language test needs no owner and only reads the title.
class ListingLikeWindow : public SecondaryWindow {
  public:
    explicit ListingLikeWindow(WindowContext& context)
        : SecondaryWindow(context, kSettingsListingWindowPosition, CaptionWindow::SettingsListing) {
        // The minimum is set before Initialise. With nothing kept in the settings file the window
        // comes out at exactly 500 x 355, which the first test checks before showing it.
        setMinimumSize(500, 355);
        Initialise();
    }
};

// The order of the members matters: settings needs the folder's path, project needs the port, and
// context is built from project and settings. Destruction runs the other way round, so the folder
// goes last.
struct Fixture {
    testing::TemporaryFolder folder;
    testing::ScriptedUserPort port;
    Project project{port};
    SettingsFile settings{folder.Path() / "ferrolyt.INI"};
    WindowContext context{project, settings, "1.0"};
};

TEST(SecondaryWindow, DisablesItsOwnerWhileShownAndKeepsItsPlaceOnClosing) {
    Fixture f;
    QWidget owner;
    ListingLikeWindow window(f.context);
    EXPECT_EQ(window.size(), QSize(500, 355));
    window.ShowFrom(owner);
    EXPECT_FALSE(owner.isEnabled());
    window.resize(640, 400);
    window.close();
    EXPECT_TRUE(owner.isEnabled());

    // A second SettingsFile on the same path, so that the sizes checked are those closing wrote to
    // disk and not values held by f.settings.
    const SettingsFile reread(f.settings.Path());
    const WindowGeometry kept = ReadWindowGeometry(reread, kSettingsListingWindowPosition);
    EXPECT_EQ(kept.width, 640);
    EXPECT_EQ(kept.height, 400);
    EXPECT_TRUE(f.port.Messages().empty());
}

TEST(SecondaryWindow, FollowsTheLanguageSwitch) {
    Fixture f;
    f.project.SetLanguage(false);
    ListingLikeWindow window(f.context);
    EXPECT_EQ(window.windowTitle(), "  Ferrolyt :      List of INI-file");
    // The switch is made on a window that already exists, so its title must change without the
    // window being built again.
    f.project.SetLanguage(true);
    EXPECT_EQ(window.windowTitle(), QString::fromUtf8("  Ferrolyt :      Výpis INI-souboru"));
}

TEST(SecondaryWindow, AnUnwritableSettingsFileIsReportedAndTheOwnerStillComesBack) {
    Fixture f;
    QWidget owner;
    ListingLikeWindow window(f.context);
    SettingsFile blocked(f.folder.Path() / "no-such-folder-file" / "x.INI");
    // A folder takes the settings file's own name, so no file can be written there when the window
    // closes.
    std::filesystem::create_directories(f.folder.Path() / "no-such-folder-file" / "x.INI");
    WindowContext context{f.project, blocked, "1.0"};
    ListingLikeWindow failing(context);
    failing.ShowFrom(owner);
    failing.close();
    EXPECT_TRUE(owner.isEnabled());
    // The second context shares f.project, which was built on f.port, so the message of the
    // failing window arrives here.
    ASSERT_EQ(f.port.Messages().size(), 1u);
    EXPECT_NE(f.port.Messages()[0].text.find("x.INI"), std::string::npos);
}

}  // namespace
}  // namespace ferrolyt::ui
