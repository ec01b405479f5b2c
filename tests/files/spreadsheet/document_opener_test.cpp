#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <string>

#include "spreadsheet/DocumentOpener.h"

namespace ferrolyt {
namespace {

using namespace std::chrono_literals;

// The desktop opener with stand-in programs in place of xdg-open, so nothing is launched: the
// program gets the file as its only argument and its exit status decides.
class DesktopOpenerTest : public ::testing::Test {
  protected:
    DesktopOpenerTest() {
        std::filesystem::remove_all(folder);
        std::filesystem::create_directories(folder);
    }
    ~DesktopOpenerTest() override { std::filesystem::remove_all(folder); }

    // A shell script in the test's folder that stands in for xdg-open.
    std::filesystem::path WriteProgram(const std::string& name, const std::string& body) const {
        const std::filesystem::path program = folder / name;
        std::ofstream(program) << "#!/bin/sh\n" << body << "\n";
        std::filesystem::permissions(program, std::filesystem::perms::owner_all);
        return program;
    }

    const std::filesystem::path folder =
        std::filesystem::temp_directory_path() /
        ("ferrolyt-opener-" +
         std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()));
};

TEST_F(DesktopOpenerTest, ProgramThatCannotStartOrFailsIsAFailure) {
    EXPECT_TRUE(DesktopOpener("true").Open("Prohlídky.xlsx"));
    EXPECT_FALSE(DesktopOpener("false").Open("Prohlídky.xlsx"));
    EXPECT_FALSE(DesktopOpener("ferrolyt-no-such-opener").Open("Prohlídky.xlsx"));
    EXPECT_FALSE(DesktopOpener((folder / "missing" / "opener").string()).Open("Prohlídky.xlsx"));
}

TEST_F(DesktopOpenerTest, FileNameReachesTheProgramAsOneArgument) {
    // The stand-in succeeds only for one argument naming an existing file; a shell would split
    // this name or run the command inside it.
    const std::filesystem::path program =
        WriteProgram("exact-opener", "[ $# -eq 1 ] && [ -f \"$1\" ]");
    const std::filesystem::path file = folder / "it's a; \"file\" $(false) *.xlsx";
    EXPECT_FALSE(DesktopOpener(program.string()).Open(file));
    std::ofstream(file) << "x";
    EXPECT_TRUE(DesktopOpener(program.string()).Open(file));
}

TEST_F(DesktopOpenerTest, ProgramStillRunningAfterThePatienceCountsAsOpened) {
    // Some desktops keep the opener running as long as the application: the opener must not
    // wait for its end (here a late failure it never sees).
    const std::filesystem::path program = WriteProgram("slow-opener", "sleep 2\nexit 1");
    EXPECT_TRUE(DesktopOpener(program.string(), 50ms).Open("Prohlídky.xlsx"));
    // Quickly failing: reported within the patience.
    const std::filesystem::path failing = WriteProgram("failing-opener", "exit 4");
    EXPECT_FALSE(DesktopOpener(failing.string(), 2s).Open("Prohlídky.xlsx"));
}

}  // namespace
}  // namespace ferrolyt
