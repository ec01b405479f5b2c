// The three number layouts every number text of the library is built from, and the padding
// helpers around them. Each layout writes the decimal separator it is given, so callers choose
// between a fixed "." (columns in files and grids) and the user's locale (chart labels).
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace tessalib::internal {

// Rounded to `precision` significant digits (kept in 2..18): "-d.dddE+xx", the exponent with its
// sign always and at least `exponentDigits` digits (at least one).
std::string Scientific(long double x, int precision, int exponentDigits,
                       std::string_view separator);

// Rounded to `decimals` decimals or `precision` significant digits, whichever keeps fewer; exactly
// `decimals` decimals written. A value whose integer part needs more than `precision` digits is
// written in the exponent form of the general layout with `precision` digits instead.
std::string Fixed(long double x, int precision, int decimals, std::string_view separator);

// Rounded to 15 significant digits without trailing zeros; positional from 0.0001 up to 1E15,
// otherwise "d.dddE-x".
std::string General(long double x, std::string_view separator);

// The decimal separator of the C library's current locale.
std::string LocaleDecimalSeparator();

// Width in characters (UTF-8 code points), so a Czech letter counts once.
std::size_t CharacterCount(std::string_view text);
// Blanks in front of / after `text` up to `width` characters; a longer text is never cut.
std::string PadLeft(std::string_view text, std::size_t width);
std::string PadRight(std::string_view text, std::size_t width);

}  // namespace tessalib::internal
