/*
 * Turns SIGINT and SIGTERM into one flag that StopRequested polls; nothing clears it, so a stop
 * once asked for stays asked for.
 */
#include "StopSignal.h"

#include <unistd.h>

#include <csignal>

namespace ferrolyt::batch {
namespace {

volatile std::sig_atomic_t stopSignalled = 0;

extern "C" void HandleStopSignal(int) {
    if (stopSignalled != 0) {
        constexpr char kStopped[] = "\nInterrupted.\n";
        // A handler may call only async-signal-safe functions: write and _exit are, streams and
        // exit are not.
        [[maybe_unused]] const ssize_t written =
            write(STDERR_FILENO, kStopped, sizeof kStopped - 1);
        _exit(130);
    }
    stopSignalled = 1;
}

}  // namespace

void InstallStopSignals() {
    struct sigaction action {};
    action.sa_handler = HandleStopSignal;
    sigemptyset(&action.sa_mask);
    sigaction(SIGINT, &action, nullptr);
    sigaction(SIGTERM, &action, nullptr);
}

bool StopRequested() {
    return stopSignalled != 0;
}

}  // namespace ferrolyt::batch
