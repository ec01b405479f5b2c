#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace ferrolyt {

// The first "," of a line becomes "."; a file written with a decimal comma reads like one with a
// decimal point. A second comma stays and makes the number invalid ("1,000.5" is refused rather
// than read as 1.0005 or 1000.5).
std::string WithDecimalPoint(std::string_view line);

// A real number in the strict syntax of every number field of the program: leading blanks, an
// optional sign, digits, optionally "." and digits, optionally "E" or "e" with an optional sign
// and digits, and nothing after it. A trailing blank, a thousands separator or a half-written
// number (".5", "5.", "1E") is refused, as is a value beyond the range of a double; a value below
// the smallest magnitude becomes the nearest one a double holds. Independent of the locale.
std::optional<double> ParseRealNumber(std::string_view text);

// One line of a raw-data file or of the data editor: the comma step, then an empty line stands
// for 0 and anything else must be a real number.
std::optional<double> ReadRawDataLine(std::string_view line);

// A whole number in a field: leading blanks, an optional sign and decimal digits that fit in 32
// bits, nothing else.
std::optional<std::int32_t> ParseWholeNumber(std::string_view text);

// The number a shown text stands for, the way the other steps read a grid cell back: 0 when the
// cell is empty or holds no number (a median that was never reached).
double ValueOfShownText(std::string_view text);

// The value as it comes back from its six-digit StrNaCarku text; every bound and class value
// the window shows is used at that precision.
double SixDigitValue(double value);

}  // namespace ferrolyt
