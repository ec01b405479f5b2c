// Elapsed times: the locale's clock within a day, plain hours past it.
#include <gtest/gtest.h>

#include <clocale>
#include <cstdint>
#include <limits>

#include "tessalib/tessalib.hpp"

namespace {

struct DurationCase {
    int64_t milliseconds;
    const char* expected;
};

// In the "C" locale and in Czech the long time format is "%H:%M:%S" with ":" between fields.
// Milliseconds are dropped, not rounded; hours past a day are never padded nor wrapped.
const DurationCase kDurations[] = {
    {0, "00:00:00"},          {999, "00:00:00"},
    {3723004, "01:02:03"},    {86399999, "23:59:59"},
    {86400000, "24:00:00"},   {90000000, "25:00:00"},
    {90061999, "25:01:01"},   {360000000000, "100000:00:00"},
    {-90000000, "-25:00:00"}, {std::numeric_limits<int64_t>::min(), "-2562047788015:12:55"},
};

TEST(DobaTime, WithinADayTheLocaleClockPastItPlainHours) {
    for (const DurationCase& row : kDurations) {
        EXPECT_EQ(tessalib::DobaTime(row.milliseconds), row.expected) << row.milliseconds;
    }
}

TEST(DobaTime, FollowsTheUserLocale) {
    if (std::setlocale(LC_ALL, "cs_CZ.UTF-8") == nullptr) GTEST_SKIP() << "no cs_CZ locale";
    for (const DurationCase& row : kDurations) {
        EXPECT_EQ(tessalib::DobaTime(row.milliseconds), row.expected) << row.milliseconds;
    }
    std::setlocale(LC_ALL, "C");
}

}  // namespace
