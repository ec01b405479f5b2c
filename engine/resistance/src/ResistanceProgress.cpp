#include "engine/resistance/ResistanceProgress.h"

#include <chrono>
#include <ctime>

#include "tessalib/tessalib.hpp"

namespace ferrolyt {

ProgressClock SystemProgressClock() {
    ProgressClock clock;
    clock.ticks = [] {
        using namespace std::chrono;
        return static_cast<std::int64_t>(
            duration_cast<milliseconds>(steady_clock::now().time_since_epoch()).count());
    };
    clock.timeOfDay = [] {
        using namespace std::chrono;
        const auto now = system_clock::now();
        const std::time_t seconds = system_clock::to_time_t(now);
        std::tm local{};
        localtime_r(&seconds, &local);
        const auto milliseconds =
            duration_cast<std::chrono::milliseconds>(now.time_since_epoch()).count() % 1000;
        return static_cast<std::int64_t>((local.tm_hour * 60 + local.tm_min) * 60 + local.tm_sec) *
                   1000 +
               static_cast<std::int64_t>(milliseconds);
    };
    return clock;
}

std::string ProgressTimeText(std::int64_t milliseconds) {
    // The shared library lays out durations exactly so; a clock time is the duration since
    // midnight, which it writes in the locale's time format as well.
    return tessalib::DobaTime(milliseconds);
}

}  // namespace ferrolyt
