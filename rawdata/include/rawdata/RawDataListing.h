#pragma once

#include <span>
#include <string>
#include <string_view>

namespace ferrolyt {

// The text of a measured value in the list of sorted values: StrNaCarku below 1 (« 5.00000E-01»),
// otherwise fixed-point with five decimals and at most 14 significant digits («12.25000»), with
// `decimalSeparator` as the person's locale writes it. A 5 in the first dropped digit of the exact
// value rounds up. From 1E14 up the value has more integer digits than 14 and is written in the
// exponent form («1.5E14»).
std::string RawValueText(double value, std::string_view decimalSeparator);

// One line of the list: the value's text, "  |  " and its position with six digits
// (« 5.00000E-01  |  000001»).
std::string RawValueLine(double value, int position, std::string_view decimalSeparator);

// The lines of all values, position 1 first, joined with "\n" (no line break after the last).
std::string SortedValuesListing(std::span<const double> sortedValues,
                                std::string_view decimalSeparator);

// The decimal separator of the C library's current locale (the person's, once the program has
// taken over the environment's locale).
std::string LocaleDecimalSeparator();

}  // namespace ferrolyt
