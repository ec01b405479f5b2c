// The settings file object: typed reads with their defaults, and saves that reach the disc whole.
#include <gtest/gtest.h>

#include <string>

#include "settings/SettingsFile.h"
#include "testing/TemporaryFolder.h"

namespace ferrolyt {
namespace {

using testing::ReadBytes;
using testing::TemporaryFolder;
using testing::WriteBytes;

constexpr std::string_view kPosition = "--  Position  --";

TEST(SettingsFile, MissingFileSectionOrKeyGivesTheDefault) {
    TemporaryFolder folder;
    const SettingsFile missingFile(folder / "ferrolyt.INI");
    EXPECT_EQ(missingFile.ReadInteger(kPosition, "GrafVysl-Form7.width", 900), 900);
    EXPECT_TRUE(missingFile.ReadBool(kPosition, "Ferrolyt-Form1jazyk anglicky", true));
    EXPECT_EQ(missingFile.ReadText(kPosition, "PrvotniData-Form4.Eps", "1E-7"), "1E-7");

    WriteBytes(folder / "other.INI", "[--  Position  --]\nGrafVysl-Form7.left=3\n");
    const SettingsFile file(folder / "other.INI");
    EXPECT_EQ(file.ReadInteger("--  Component  --", "GrafVysl-Form7.left", 0), 0);  // section
    EXPECT_EQ(file.ReadInteger(kPosition, "GrafVysl-Form7.top", 11), 11);           // key
    EXPECT_EQ(file.ReadInteger(kPosition, "GrafVysl-Form7.left", 0), 3);

    // A folder in the file's place reads as no file at all.
    std::filesystem::create_directory(folder / "folder.INI");
    EXPECT_EQ(SettingsFile(folder / "folder.INI").ReadInteger(kPosition, "x", 5), 5);
}

TEST(SettingsFile, IntegerAndBooleanValues) {
    struct Case {
        const char* stored;
        std::int32_t integer;  // read with the default 77
        bool boolean;          // read with the default true
    };
    const Case cases[] = {
        {"1000", 1000, true},     {"-20", -20, true}, {"+42", 42, true},
        {"0", 0, false},          {"7", 7, true},     {"$1F", 31, true},
        {"0x10", 16, true},       {"abc", 77, true},  {"12abc", 77, true},
        {"", 77, true},           {"1.5", 77, true},  {"2147483647", 2147483647, true},
        {"2147483648", 77, true},
    };
    TemporaryFolder folder;
    for (const Case& c : cases) {
        WriteBytes(folder / "x.INI", std::string("[--  Position  --]\nKey=") + c.stored + "\n");
        const SettingsFile file(folder / "x.INI");
        EXPECT_EQ(file.ReadInteger(kPosition, "Key", 77), c.integer) << c.stored;
        EXPECT_EQ(file.ReadBool(kPosition, "Key", true), c.boolean) << c.stored;
        EXPECT_EQ(file.ReadText(kPosition, "Key", "default"), c.stored) << c.stored;
    }
}

TEST(SettingsFile, WritesAreReadBackAtOnceAndSavedWhole) {
    TemporaryFolder folder;
    SettingsFile file(folder / "ferrolyt.INI");
    file.WriteInteger(kPosition, "GrafVysl-Form7.width", 1000);
    file.WriteInteger(kPosition, "GrafVysl-Form7.height", -500);
    file.WriteBool("--  Setting  --", "Barevné zvýraznění Ne", true);
    file.WriteText("--  Component  --", "Ferrolyt-Form1EdRokKon", "abc");
    EXPECT_EQ(file.ReadInteger(kPosition, "GrafVysl-Form7.width", 0), 1000);
    EXPECT_FALSE(std::filesystem::exists(file.Path()));  // nothing on disc before Save

    ASSERT_TRUE(file.Save());
    EXPECT_FALSE(file.HasUnsavedWrites());
    EXPECT_EQ(ReadBytes(file.Path()),
              "[--  Position  --]\n"
              "GrafVysl-Form7.width=1000\n"
              "GrafVysl-Form7.height=-500\n"
              "\n"
              "[--  Setting  --]\n"
              "Barevné zvýraznění Ne=1\n"
              "\n"
              "[--  Component  --]\n"
              "Ferrolyt-Form1EdRokKon=abc\n");
}

// What another copy of the program or a person stored in the file since it was opened stays.
TEST(SettingsFile, SaveKeepsWhatOthersStoredMeanwhile) {
    TemporaryFolder folder;
    const auto path = folder / "ferrolyt.INI";
    WriteBytes(path, "[--  Position  --]\nLogo*Form6.left=1\n");
    SettingsFile file(path);
    WriteBytes(path, "[--  Position  --]\nLogo*Form6.left=1\nHistogram-Form2.top=9\n");

    file.WriteInteger(kPosition, "Logo*Form6.left", 2);
    ASSERT_TRUE(file.Save());
    EXPECT_EQ(ReadBytes(path), "[--  Position  --]\nLogo*Form6.left=2\nHistogram-Form2.top=9\n");
    EXPECT_EQ(file.ReadInteger(kPosition, "Histogram-Form2.top", 0), 9);
}

// A save that cannot finish leaves the old file byte for byte as it was and keeps the writes for
// the next save. As root no permission stops a write, so a name too long for the temporary file
// beside it makes the save fail while the file itself exists.
TEST(SettingsFile, FailedSaveLeavesTheOldFile) {
    TemporaryFolder folder;
    // A name of 250 characters can be written, but the temporary file beside it (the name, a
    // dot, ".tmp-", the process id and a counter) is longer than the 255 a name may have, whatever
    // the process id.
    const auto path = folder / (std::string(246, 'n') + ".INI");
    const std::string old = "[--  Position  --]\nLogo*Form6.left=1\n";
    WriteBytes(path, old);

    SettingsFile file(path);
    file.WriteInteger(kPosition, "Logo*Form6.left", 2);
    const FileWriteResult result = file.Save();
    EXPECT_FALSE(result);
    EXPECT_FALSE(result.error.empty());
    EXPECT_EQ(ReadBytes(path), old);
    EXPECT_TRUE(file.HasUnsavedWrites());
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(folder.Path()),
                            std::filesystem::directory_iterator()),
              1);  // no temporary file left behind
    EXPECT_EQ(SettingsWriteErrorText(path), "Unable to write to " + path.string());
}

TEST(SettingsFile, VanishedFolderFailsUntilItIsBackAndMissingFoldersAreMade) {
    TemporaryFolder folder;
    const auto config = folder / "config";
    std::filesystem::create_directory(config);
    SettingsFile file(config / "ferrolyt.INI");
    file.WriteInteger(kPosition, "Logo*Form6.top", 4);
    ASSERT_TRUE(file.Save());

    // The folder is gone and something else holds its name: the save cannot succeed.
    std::filesystem::remove_all(config);
    WriteBytes(config, "not a folder");
    file.WriteInteger(kPosition, "Logo*Form6.left", 6);
    EXPECT_FALSE(file.Save());
    EXPECT_EQ(ReadBytes(config), "not a folder");

    // Once the name is free again the folder is made, with every pending write in the file.
    std::filesystem::remove(config);
    file.WriteInteger(kPosition, "Logo*Form6.width", 350);
    ASSERT_TRUE(file.Save());
    EXPECT_EQ(ReadBytes(config / "ferrolyt.INI"),
              "[--  Position  --]\nLogo*Form6.left=6\nLogo*Form6.width=350\n");
}

// A file that is there but could not be read is never written over: every key and section in it
// would be lost for the few keys one window writes.
TEST(SettingsFile, FileThatCouldNotBeReadIsNeverWrittenOver) {
    TemporaryFolder folder;
    const auto large = folder / "large.INI";
    const std::string start = "[Other program]\nkey=1\n";
    WriteBytes(large, start);
    std::filesystem::resize_file(large, (16u << 20) + 1);  // sparse: quick to make
    const auto notAFile = folder / "folder.INI";
    std::filesystem::create_directory(notAFile);

    struct Case {
        std::filesystem::path path;
        SettingsReadProblem problem;
        std::string reason;
    };
    for (const Case& c : {Case{large, SettingsReadProblem::TooLarge,
                               "The file is too large to be a settings file."},
                          Case{notAFile, SettingsReadProblem::Unreadable,
                               "The system does not let the file be read."}}) {
        SettingsFile file(c.path);
        ASSERT_EQ(file.ReadProblem(), c.problem) << c.path;
        EXPECT_EQ(file.ReadInteger(kPosition, "Logo*Form6.left", 7), 7);
        file.WriteInteger(kPosition, "Logo*Form6.left", 2);
        EXPECT_FALSE(file.Save()) << c.path;
        EXPECT_EQ(SettingsNotSavedText(Language{false}, c.path, c.problem),
                  "The settings file cannot be read:\r\n\r\n    " + c.path.string() + "\r\n\r\n" +
                      c.reason +
                      "\r\n\r\nThe settings will not be saved, so that the file is not written "
                      "over.");
    }
    EXPECT_EQ(std::filesystem::file_size(large), (16u << 20) + 1);
    EXPECT_EQ(ReadBytes(large).substr(0, start.size()), start);
    EXPECT_TRUE(std::filesystem::is_directory(notAFile));
}

TEST(SettingsFile, WriteProtectedFileIsLeftAsItWas) {
    TemporaryFolder folder;
    const auto path = folder / "ferrolyt.INI";
    const std::string old = "[--  Position  --]\nLogo*Form6.left=1\n";
    WriteBytes(path, old);
    std::filesystem::permissions(path, std::filesystem::perms::owner_read |
                                           std::filesystem::perms::group_read |
                                           std::filesystem::perms::others_read);
    SettingsFile file(path);
    EXPECT_FALSE(file.ReadProblem().has_value());
    file.WriteInteger(kPosition, "Logo*Form6.left", 2);
    EXPECT_FALSE(file.Save());
    EXPECT_EQ(ReadBytes(path), old);
}

// Old Macintosh files end their lines with CR alone; their keys read, and a save keeps the ending.
TEST(SettingsFile, CrOnlyLineEndsRead) {
    TemporaryFolder folder;
    const auto path = folder / "ferrolyt.INI";
    WriteBytes(path, "[--  Position  --]\rLogo*Form6.left=5\rLogo*Form6.top=6\r");
    SettingsFile file(path);
    EXPECT_EQ(file.ReadInteger(kPosition, "Logo*Form6.left", 0), 5);
    EXPECT_EQ(file.ReadInteger(kPosition, "Logo*Form6.top", 0), 6);
    file.WriteInteger(kPosition, "Logo*Form6.top", 7);
    ASSERT_TRUE(file.Save());
    EXPECT_EQ(ReadBytes(path), "[--  Position  --]\rLogo*Form6.left=5\rLogo*Form6.top=7\r");
}

// A file of the Windows version: Windows-1250 with CR LF. It reads, and a save rewrites it in
// UTF-8, keeping its lines and their CR LF endings.
TEST(SettingsFile, WindowsFileReadsAndIsRewrittenInUtf8) {
    TemporaryFolder folder;
    const auto path = folder / "Ferrolyt.INI";
    WriteBytes(path,
               "[--  Position  --]\r\n"
               "Nastaveni*Form9.EdTol1=0.001\r\n"
               "[--  Setting  --]\r\n"
               "Barevn\xE9 zv\xFDrazn\xECn\xED Ano=0\r\n"
               "Barevn\xE9 zv\xFDrazn\xECn\xED Ne=1\r\n");
    SettingsFile file(path);
    EXPECT_EQ(file.ReadText(kPosition, "Nastaveni*Form9.EdTol1", ""), "0.001");
    EXPECT_FALSE(file.ReadBool("--  Setting  --", "Barevné zvýraznění Ano", true));
    EXPECT_TRUE(file.ReadBool("--  Setting  --", "Barevné zvýraznění Ne", false));

    file.WriteInteger(kPosition, "Logo*Form6.left", 8);
    ASSERT_TRUE(file.Save());
    EXPECT_EQ(ReadBytes(path),
              "[--  Position  --]\r\n"
              "Nastaveni*Form9.EdTol1=0.001\r\n"
              "Logo*Form6.left=8\r\n"
              "[--  Setting  --]\r\n"
              "Barevné zvýraznění Ano=0\r\n"
              "Barevné zvýraznění Ne=1\r\n");
}

}  // namespace
}  // namespace ferrolyt
