// The other windows' keys: positions, the raw-data and integration windows' own keys, and the
// settings listing.
#include <gtest/gtest.h>

#include "testing/TemporaryFolder.h"
#include "settings/SettingsListing.h"
#include "settings/WindowSettings.h"

namespace ferrolyt {
namespace {

using testing::ReadBytes;
using testing::TemporaryFolder;
using testing::WriteBytes;

// Before anything is saved the read gives the window's own defaults, 900 by 450 at the corner. The
// last read uses a new SettingsFile on the same path, so the values must have reached the disk and
// not just the object.
TEST(WindowSettings, ResultsChartsResizedTo1000By500) {
    TemporaryFolder folder;
    SettingsFile settings(folder / "ferrolyt.INI");
    EXPECT_EQ(ReadWindowGeometry(settings, kResultsChartsWindowPosition),
              (WindowGeometry{0, 0, 900, 450}));
    ASSERT_TRUE(SaveWindowGeometry(settings, kResultsChartsWindowPosition, {10, 20, 1000, 500}));
    // The whole file is compared, which fixes the section line, the order of the keys and the bare
    // line feeds.
    EXPECT_EQ(ReadBytes(settings.Path()),
              "[--  Position  --]\n"
              "GrafVysl-Form7.left=10\n"
              "GrafVysl-Form7.top=20\n"
              "GrafVysl-Form7.width=1000\n"
              "GrafVysl-Form7.height=500\n");
    EXPECT_EQ(ReadWindowGeometry(SettingsFile(settings.Path()), kResultsChartsWindowPosition),
              (WindowGeometry{10, 20, 1000, 500}));
}

// The odd spellings are the ones files in use hold; a key spelt otherwise is another key.
TEST(WindowSettings, KeysAreSpeltAsFilesInUseHoldThem) {
    // Each file key is either taken or passed over, and a default shows which. The About window
    // asks for "Logo*Form6.left" and gets 31, but "Logo-Form6.top" is not its key, so the top
    // stays 0 instead of 99.
    TemporaryFolder folder;
    WriteBytes(folder / "ferrolyt.INI",
               "[--  Position  --]\n"
               "Logo*Form6.left=31\n"
               "Logo-Form6.top=99\n"
               "TabVypisIni-Form10.Width=640\n"
               "TabChar-Form5.height=480\n");
    const SettingsFile settings(folder / "ferrolyt.INI");
    EXPECT_EQ(ReadWindowGeometry(settings, kAboutWindowPosition),
              (WindowGeometry{31, 0, 350, 545}));
    // The capital W belongs to this window's key, so 640 is taken; the other three values are
    // defaults.
    EXPECT_EQ(ReadWindowGeometry(settings, kSettingsListingWindowPosition),
              (WindowGeometry{0, 0, 640, 355}));
    // The table of characteristics opens as wide as the screen.
    EXPECT_EQ(ReadWindowGeometry(settings, kCharacteristicsWindowPosition, 1920),
              (WindowGeometry{0, 0, 1920, 480}));
}

TEST(WindowSettings, RawDataWindow) {
    TemporaryFolder folder;
    SettingsFile settings(folder / "ferrolyt.INI");
    // A file without these keys must give the same values as a freshly made structure, so the
    // defaults of the two cannot drift apart.
    EXPECT_EQ(ReadRawDataWindowSettings(settings), RawDataWindowSettings{});
    const RawDataWindowSettings changed{{5, 6, 1100, 650}, "1E-5", "48"};
    ASSERT_TRUE(WriteRawDataWindowSettings(settings, changed));
    EXPECT_EQ(ReadRawDataWindowSettings(SettingsFile(settings.Path())), changed);
    // The leading line feed ties the match to the start of a line, so a longer key that merely
    // ends this way does not pass.
    EXPECT_NE(ReadBytes(settings.Path()).find("\nPrvotniData-Form4.PocetIntervalu=48\n"),
              std::string::npos);
}

TEST(WindowSettings, IntegrationWindow) {
    TemporaryFolder folder;
    const auto path = folder / "ferrolyt.INI";
    {
        // Without the method key the five-point Gauss quadrature is chosen.
        IntegrationSettings integration;
        // Set to another method beforehand, so that the Gauss method found afterwards can only
        // come from the read.
        integration.method = IntegrationMethod::Trapezoid;
        const IntegrationWindowRead read =
            ReadIntegrationWindowSettings(SettingsFile(path), integration);
        EXPECT_EQ(integration.method, IntegrationMethod::GaussFivePoint);
        EXPECT_EQ(read.methodIndex, 4);
        EXPECT_EQ(read.geometry, (WindowGeometry{0, 0, 375, 170}));
        // Absent keys are no conversion error; only a text that is present and is no number is
        // reported.
        EXPECT_EQ(read.conversionError, std::nullopt);
    }
    {
        SettingsFile settings(path);
        IntegrationSettings integration;
        integration.method = IntegrationMethod::Romberg;
        // The numbers are given as texts, as the window's fields hold them. The numeric members
        // are left alone here and are filled only when the file is read back.
        integration.subintervalsText = "2000";
        integration.rombergLevelsText = "7";
        integration.toleranceText = "0.001";
        // The final 2 goes with the Romberg method set above; the two must agree for the file to
        // read back as that method.
        ASSERT_TRUE(WriteIntegrationWindowSettings(settings, {1, 2, 400, 180}, integration, 2));
        EXPECT_NE(ReadBytes(path).find("\nNastaveni*Form9.EdTol1=0.001\n"), std::string::npos);

        // A new structure, so none of the values checked below can be left over from the one
        // written.
        IntegrationSettings read;
        EXPECT_EQ(ReadIntegrationWindowSettings(SettingsFile(path), read).geometry,
                  (WindowGeometry{1, 2, 400, 180}));
        EXPECT_EQ(read.method, IntegrationMethod::Romberg);
        EXPECT_EQ(read.subintervals, 2000);
        EXPECT_EQ(read.rombergLevels, 7);
        // The literal is a long double: where that type is wider than double, a plain 0.001 is a
        // different number and the comparison would fail.
        EXPECT_EQ(read.tolerance, 0.001L);
    }
    {
        // A hand-edited index outside the list leaves the method; a text that is no number is
        // reported, and the values before it are taken.
        WriteBytes(path,
                   "[--  Position  --]\n"
                   "Nastaveni*Form9.CBMetoda=7\n"
                   "Nastaveni*Form9.EdNintegrace=500\n"
                   "Nastaveni*Form9.EdN=abc\n");
        IntegrationSettings integration;
        const IntegrationWindowRead read =
            ReadIntegrationWindowSettings(SettingsFile(path), integration);
        // The index is handed back as stored, 7, although no method was chosen by it.
        EXPECT_EQ(read.methodIndex, 7);
        EXPECT_EQ(integration.method, IntegrationMethod::GaussFivePoint);
        EXPECT_EQ(integration.subintervals, 500);
        // The text that was refused is still handed back, while the 500 before it was converted as
        // usual.
        EXPECT_EQ(integration.rombergLevelsText, "abc");
        EXPECT_TRUE(read.conversionError.has_value());
    }
}

TEST(SettingsListing, RowsOfTheFileAsItStands) {
    TemporaryFolder folder;
    const auto path = folder / "ferrolyt.INI";
    // A file that does not exist is told apart from an empty one: there is no list at all, not a
    // list without rows.
    EXPECT_EQ(ReadSettingsListing(path), std::nullopt);  // message 252: not created yet

    WriteBytes(path,
               "[--  Position  --]\r\n"
               "Logo*Form6.left=0\r\n"
               "\r\n"
               "[--  Setting  --]\r\n"
               "Barevn\xE9 zv\xFDrazn\xECn\xED Ano=1\r\n"
               "odd line\r\n"
               "a=b=c\r\n");
    // Every line gives a row, the blank one included. The split is at the first equals sign, so
    // "a=b=c" becomes "a" and "b=c"; a line without one fills only the left column. The carriage
    // returns are gone, and the single-byte accented letters come back as UTF-8.
    const std::vector<SettingsListingRow> expected = {
        {"[--  Position  --]", ""},
        {"Logo*Form6.left", "0"},
        {"", ""},
        {"[--  Setting  --]", ""},
        {"Barevné zvýraznění Ano", "1"},
        {"odd line", ""},
        {"a", "b=c"},
    };
    EXPECT_EQ(ReadSettingsListing(path), expected);
}

}  // namespace
}  // namespace ferrolyt
