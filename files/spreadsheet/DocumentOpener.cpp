#include "spreadsheet/DocumentOpener.h"

#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <thread>
#include <vector>

extern char** environ;

namespace ferrolyt {
namespace {

// The outcome of a child, or nothing while it still runs.
enum class ChildState { Running, Succeeded, Failed };

ChildState Poll(pid_t child) {
    int status = 0;
    pid_t result;
    do {
        result = ::waitpid(child, &status, WNOHANG);
    } while (result < 0 && errno == EINTR);
    if (result == 0) return ChildState::Running;
    if (result < 0) return ChildState::Failed;
    return WIFEXITED(status) && WEXITSTATUS(status) == 0 ? ChildState::Succeeded
                                                         : ChildState::Failed;
}

// A child that outlives our patience is waited for on a thread of its own, so that it leaves no
// zombie behind and the window stays responsive.
void CollectLater(pid_t child) {
    std::thread([child] {
        int status = 0;
        while (::waitpid(child, &status, 0) < 0 && errno == EINTR) {
        }
    }).detach();
}

}  // namespace

DesktopOpener::DesktopOpener(std::string program, std::chrono::milliseconds patience)
    : program_(std::move(program)), patience_(patience) {}

bool DesktopOpener::Open(const std::filesystem::path& file) {
    std::string program = program_;
    std::string argument = file.string();
    std::vector<char*> arguments{program.data(), argument.data(), nullptr};
    pid_t child = 0;
    // posix_spawnp reports a program that cannot be executed as its own error.
    if (::posix_spawnp(&child, program.c_str(), nullptr, nullptr, arguments.data(), environ) != 0) {
        return false;
    }
    const auto deadline = std::chrono::steady_clock::now() + patience_;
    for (;;) {
        const ChildState state = Poll(child);
        if (state != ChildState::Running) return state == ChildState::Succeeded;
        if (std::chrono::steady_clock::now() >= deadline) break;
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
    CollectLater(child);
    return true;
}

}  // namespace ferrolyt
