// An elapsed time as the user reads a clock: within a day in the locale's own time format, past
// a day as plain hours (never wrapped to a time of day) with the locale's time separator.
#include <langinfo.h>

#include <cstdint>
#include <cstdio>
#include <ctime>
#include <string>
#include <string_view>

#include "allocated_text.h"
#include "tessalib/tessalib.h"

namespace {

constexpr std::uint64_t kMillisecondsPerHour = 3600000;
constexpr std::uint64_t kMillisecondsPerMinute = 60000;
constexpr std::uint64_t kMillisecondsPerSecond = 1000;

// The text between the first two fields of the locale's time format ("%H:%M:%S" gives ":",
// "%H.%M.%S" gives "."). The composite conversions (%T, %R, %r) and a format without a literal
// between its fields fall back to ":".
std::string LocaleTimeSeparator() {
    const std::string_view format = nl_langinfo(T_FMT);
    auto position = format.find('%');
    if (position == std::string_view::npos) return ":";
    ++position;
    // Skip the flags, width and E/O modifiers glibc allows before the conversion letter.
    while (position < format.size() &&
           std::string_view("_-0^#EO123456789").find(format[position]) != std::string_view::npos) {
        ++position;
    }
    if (position >= format.size()) return ":";
    const char conversion = format[position];
    if (conversion == 'T' || conversion == 'R' || conversion == 'r') return ":";
    const auto literalStart = position + 1;
    const auto literalEnd = format.find('%', literalStart);
    if (literalEnd == std::string_view::npos || literalEnd == literalStart) return ":";
    return std::string(format.substr(literalStart, literalEnd - literalStart));
}

// The locale's long time format (the one that shows seconds), as the C library's LC_TIME has it.
std::string LocaleLongTime(int hours, int minutes, int seconds) {
    std::tm time{};
    time.tm_hour = hours;
    time.tm_min = minutes;
    time.tm_sec = seconds;
    time.tm_mday = 1;
    time.tm_year = 100;
    time.tm_isdst = -1;
    char buffer[128];
    if (std::strftime(buffer, sizeof buffer, "%X", &time) == 0) {
        std::snprintf(buffer, sizeof buffer, "%d:%02d:%02d", hours, minutes, seconds);
    }
    return buffer;
}

// 0..59 with a leading zero.
std::string TwoDigits(int value) {
    return {static_cast<char>('0' + value / 10), static_cast<char>('0' + value % 10)};
}

}  // namespace

extern "C" char* DobaTime(int64_t i) {
    // A negative duration is written as its magnitude with a "-" in front; in unsigned arithmetic
    // so that the most negative value has a magnitude too.
    const bool negative = i < 0;
    const std::uint64_t magnitude =
        negative ? 0 - static_cast<std::uint64_t>(i) : static_cast<std::uint64_t>(i);
    const std::uint64_t hours = magnitude / kMillisecondsPerHour;
    const auto minutes =
        static_cast<int>(magnitude % kMillisecondsPerHour / kMillisecondsPerMinute);
    const auto seconds =
        static_cast<int>(magnitude % kMillisecondsPerMinute / kMillisecondsPerSecond);

    std::string text = negative ? "-" : "";
    if (hours <= 23) {
        text += LocaleLongTime(static_cast<int>(hours), minutes, seconds);
    } else {
        const std::string separator = LocaleTimeSeparator();
        text += std::to_string(hours);
        text += separator;
        text += TwoDigits(minutes);
        text += separator;
        text += TwoDigits(seconds);
    }
    return tessalib::internal::AllocateText(text);
}
