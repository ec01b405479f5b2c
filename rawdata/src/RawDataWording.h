// The few texts of the raw-data analysis that have no number in the message table: the error
// boxes of situations the numbered messages do not cover.
#pragma once

#include <string>

#include "texts/Language.h"

namespace ferrolyt::rawdata_wording {

// The file's values give no histogram range: all of them agree in their first six significant
// digits, so the bounds shown (and used) are equal. Followed by the bounds.
std::string NoRangeInFile(const Language& language);

// The bounds are so far apart that their distance is beyond the range of a double.
std::string RangeTooLarge(const Language& language);

// A raw-data line too long to show in full ends with this mark in a message.
inline constexpr const char* kShortenedMark = " …";

}  // namespace ferrolyt::rawdata_wording
