#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace ferrolyt {

// The one grammar by which every number the program takes in is read: typed into a field, kept in
// a settings or results file, or read from a raw-data line. Every reader is independent of the
// process locale and leaves the floating-point flags as it found them (a check can run while an
// engine step is waiting for the person, and the conversion's own overflow or inexact flags must
// not be taken for the step's faults).
//
// Real numbers: leading blanks, an optional sign, digits, optionally "." and digits, optionally
// "E" or "e" with an optional sign and digits, and nothing after it. A decimal comma, a thousands
// separator, trailing blanks or a half-written number (".5", "5.", "1E") make the text no number,
// as does a magnitude beyond the type's range; one below its smallest magnitude becomes the
// nearest value the type holds (a subnormal or zero), which is still the number that was meant.
//
// The options name the only places where the accepted texts differ.
struct RealTextOptions {
    // Raw-data lines: the first "," is read as "." so a file written with a decimal comma reads
    // like one with a decimal point; a second comma stays and makes the text no number.
    bool firstCommaIsPoint = false;
    // The integration settings window reads its tolerance with the platform's float conversion:
    // ".5" and "5." are numbers and blanks may also trail.
    bool platformFloat = false;
};

// The first "," of `text` as "." (the raw-data lines' decimal comma), the rest as it is.
std::string WithFirstCommaAsPoint(std::string_view text);

std::optional<double> ParseRealText(std::string_view text, RealTextOptions options = {});
std::optional<long double> ParseExtendedText(std::string_view text, RealTextOptions options = {});

// Integers, as the platform converts an integer field: leading blanks, an optional sign, then
// decimal digits, or hexadecimal digits after "$", "x", "X", "0x" or "0X". A decimal value must
// lie in the range of a 32-bit integer; hexadecimal digits are up to 32 bits taken as its two's
// complement pattern, so "$FFFFFFFF" is -1 (a sign in front negates that value). Every integer
// field and every integer a file holds is read this way, so a text one check accepts is the same
// number everywhere downstream of it.
std::optional<std::int32_t> ParseIntegerText(std::string_view text);

// The platform's conversion errors, shown where a field's own check has no message of its own.
std::string IntegerConversionErrorText(std::string_view text);
std::string RealConversionErrorText(std::string_view text);

}  // namespace ferrolyt
