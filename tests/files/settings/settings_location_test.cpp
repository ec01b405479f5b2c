// Where the settings file lives: beside the executable, or in the person's configuration folder
// when the program's folder cannot be written (an installed program).
#include <gtest/gtest.h>

#include <map>

#include "settings/SettingsLocation.h"

namespace ferrolyt {
namespace {

// One row of the table: an environment key that is missing means an unset variable, while a key
// with an empty value means a variable that is set but empty.
struct Case {
    const char* name;
    const char* executable;
    bool folderWritable;
    std::map<std::string, std::string> environment;
    const char* expected;
};

// Both callbacks keep references to the case and to the list, so these must outlive the returned
// system. The writable answer is the same for whatever folder is asked, which is why the questions
// are recorded and checked separately.
SettingsLocationSystem FakeSystem(const Case& c, std::vector<std::string>& askedFolders) {
    return {
        [&c, &askedFolders](const std::filesystem::path& folder) {
            askedFolders.push_back(folder.string());
            return c.folderWritable;
        },
        [&c](const char* name) -> std::optional<std::string> {
            const auto found = c.environment.find(name);
            if (found == c.environment.end()) return std::nullopt;
            return found->second;
        },
    };
}

TEST(SettingsLocation, BesideTheExecutableOrInTheConfigurationFolder) {
    const Case cases[] = {
        {"writable folder",
         "/opt/ferrolyt/ferrolyt",
         true,
         {{"HOME", "/home/eva"}},
         "/opt/ferrolyt/ferrolyt.INI"},
        {"extension replaced",
         "/opt/ferrolyt/Ferrolyt.exe",
         true,
         {},
         "/opt/ferrolyt/Ferrolyt.INI"},
        {"installed, XDG set",
         "/usr/bin/ferrolyt",
         false,
         {{"XDG_CONFIG_HOME", "/home/eva/cfg"}, {"HOME", "/home/eva"}},
         "/home/eva/cfg/ferrolyt/ferrolyt.INI"},
        {"installed, home only",
         "/usr/bin/ferrolyt",
         false,
         {{"HOME", "/home/eva"}},
         "/home/eva/.config/ferrolyt/ferrolyt.INI"},
        {"relative XDG ignored",
         "/usr/bin/ferrolyt",
         false,
         {{"XDG_CONFIG_HOME", "cfg"}, {"HOME", "/home/eva"}},
         "/home/eva/.config/ferrolyt/ferrolyt.INI"},
        {"empty XDG ignored",
         "/usr/bin/ferrolyt",
         false,
         {{"XDG_CONFIG_HOME", ""}, {"HOME", "/home/eva"}},
         "/home/eva/.config/ferrolyt/ferrolyt.INI"},
        {"nowhere else to go", "/usr/bin/ferrolyt", false, {}, "/usr/bin/ferrolyt.INI"},
    };
    for (const Case& c : cases) {
        // A fresh list for each case, so questions from an earlier row cannot count here.
        std::vector<std::string> asked;
        EXPECT_EQ(SettingsFilePath(c.executable, FakeSystem(c, asked)), c.expected) << c.name;
        // Exactly one folder may be probed, the executable's own, whatever the answer was: for
        // /usr/bin/ferrolyt the list must be {"/usr/bin"}. Probing the configuration folder as
        // well would add a second entry and fail.
        EXPECT_EQ(
            asked,
            std::vector<std::string>{std::filesystem::path(c.executable).parent_path().string()})
            << c.name;
    }
}

// The real check: the test's own folder can be written (tests run where they may write).
TEST(SettingsLocation, CurrentSystemFindsAWritableFolder) {
    // The executable need not exist, since only its folder matters; its name has no extension, so
    // .INI is simply added.
    const auto folder = std::filesystem::temp_directory_path();
    EXPECT_EQ(SettingsFilePath(folder / "ferrolyt"), folder / "ferrolyt.INI");
}

}  // namespace
}  // namespace ferrolyt
