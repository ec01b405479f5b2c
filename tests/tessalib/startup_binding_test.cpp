// The program binds its Tessalib functions when it loads: against a library that lacks one of
// them it must not start at all, rather than fail when the function is first needed.
#include <sys/wait.h>

#include <array>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>

#include <gtest/gtest.h>

namespace {

struct Outcome {
    int exitCode = -1;
    std::string output;  // standard output and standard error together
};

Outcome run(const std::string& command) {
    Outcome outcome;
    std::unique_ptr<FILE, int (*)(FILE*)> pipe(popen((command + " 2>&1").c_str(), "r"), &pclose);
    if (!pipe) return outcome;
    std::array<char, 512> buffer{};
    while (std::fgets(buffer.data(), buffer.size(), pipe.get()) != nullptr) {
        outcome.output += buffer.data();
    }
    const int status = pclose(pipe.release());
    outcome.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    return outcome;
}

TEST(StartupBinding, ProgramStartsWithTheRealLibrary) {
    const Outcome outcome = run(FERROLYT_PROGRAM " --version");
    EXPECT_EQ(outcome.exitCode, 0) << outcome.output;
    EXPECT_NE(outcome.output.find("25 functions bound"), std::string::npos) << outcome.output;
}

TEST(StartupBinding, MissingExportStopsTheProgramBeforeItStarts) {
    const Outcome outcome =
        run("LD_LIBRARY_PATH=" STUB_LIBRARY_DIR " " FERROLYT_PROGRAM " --version");
    EXPECT_NE(outcome.exitCode, 0);
    EXPECT_NE(outcome.output.find("undefined symbol: TCetnost"), std::string::npos)
        << outcome.output;
    // main() never ran: nothing of the program's own output appeared.
    EXPECT_EQ(outcome.output.find("functions bound"), std::string::npos) << outcome.output;
}

}  // namespace
