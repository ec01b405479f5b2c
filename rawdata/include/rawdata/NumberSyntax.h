#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "texts/NumberText.h"

namespace ferrolyt {

// One line of a raw-data file or of the data editor: an empty line stands for 0; anything else is
// a real number in the program's grammar, where the first "," counts as "." so that a file
// written with a decimal comma reads like one with a decimal point ("1,000.5" is still refused
// rather than read as 1.0005 or 1000.5).
std::optional<double> ReadRawDataLine(std::string_view line);

// The number a shown text stands for, the way the other steps read a grid cell back: 0 when the
// cell is empty or holds no number (a median that was never reached).
double ValueOfShownText(std::string_view text);

// The value as it comes back from its six-digit StrNaCarku text; every bound and class value
// the window shows is used at that precision.
double SixDigitValue(double value);

}  // namespace ferrolyt
