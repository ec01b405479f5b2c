// The number texts of the program: grid cells, memo lines and file columns always with a decimal
// point and a blank where a minus would stand; chart axis labels and the padded general text in
// the user's locale.
#include <cfenv>
#include <cmath>
#include <cstdio>
#include <string>

#include "allocated_text.h"
#include "number_layouts.h"
#include "tessalib/tessalib.h"

namespace {

using tessalib::internal::AllocateText;
using tessalib::internal::Fixed;
using tessalib::internal::General;
using tessalib::internal::LocaleDecimalSeparator;
using tessalib::internal::PadLeft;
using tessalib::internal::PadRight;
using tessalib::internal::Scientific;

// Texts meant to be read back by programs keep a point whatever the user's locale says.
constexpr std::string_view kPoint = ".";

// A value that is not below zero (so also -0.0 and NAN) gets a blank in front, so that its
// digits line up under those of a negative value. The comparison is a quiet one: formatting a NAN
// must not raise the invalid-operation flag the caller's next check would report.
std::string InSignColumn(long double x, std::string text) {
    if (!std::isless(x, 0.0L)) text.insert(text.begin(), ' ');
    return text;
}

std::string SixDigitScientific(double x) {
    return InSignColumn(x, Scientific(x, 6, 2, kPoint));
}

}  // namespace

extern "C" {

char* StrNaCarku(double X) {
    return AllocateText(SixDigitScientific(X));
}

char* StrNaCarku1(double X) {
    return AllocateText(SixDigitScientific(X));
}

char* StrNaCarku2(double X) {
    return AllocateText(InSignColumn(X, Scientific(X, 3, 2, kPoint)));
}

char* StrNaCarku3(double X) {
    // Ten decimals would show a tiny value as zeros; it is shown in scientific form instead.
    const double magnitude = std::fabs(X);
    if (std::isgreater(magnitude, 0.0) && std::isless(magnitude, 0.00001)) {
        return AllocateText(SixDigitScientific(X));
    }
    return AllocateText(InSignColumn(X, Fixed(X, 15, 10, kPoint)));
}

char* StrNaCarku4(double X) {
    return AllocateText(InSignColumn(X, Fixed(X, 12, 5, kPoint)));
}

char* StrNaCarku5(double X) {
    std::string text = InSignColumn(X, Fixed(X, 10, 9, kPoint));
    // A small negative value rounds to zero and loses its minus; keep the column anyway.
    if (text == "0.000000000") text.insert(text.begin(), ' ');
    return AllocateText(text);
}

char* StrNaCarku6(double X) {
    return AllocateText(InSignColumn(X, Scientific(X, 5, 2, kPoint)));
}

char* TiskPrv(long double X) {
    return AllocateText(InSignColumn(X, Scientific(X, 18, 0, kPoint)));
}

char* StrBottomGraf(double X) {
    // An axis label of seven characters at most, whatever the magnitude.
    const std::string separator = LocaleDecimalSeparator();
    const double r = std::fabs(X);
    if (std::isfinite(r) && r >= 0.01 && r < 100000.0) {
        int decimals = 5;
        for (double bandEnd = 1.0; r >= bandEnd; bandEnd *= 10.0) --decimals;
        return AllocateText(Fixed(X, 7, decimals, separator));
    }
    return AllocateText(Scientific(X, 5, 1, separator));
}

char* StrNaInt(int64_t X) {
    if (X >= 1000000) return StrNaCarku1(static_cast<double>(X));
    return AllocateText(PadLeft(std::to_string(X), 12));
}

char* StrNaInt1(int64_t X) {
    if (X >= 1000000) return StrNaCarku1(static_cast<double>(X));
    return AllocateText(PadLeft(std::to_string(X), 6));
}

char* StrNaInt2(int32_t i) {
    const int blanks = i < 10 ? 4 : i < 100 ? 3 : i < 1000 ? 2 : 0;
    return AllocateText(std::string(static_cast<std::size_t>(blanks), ' ') + std::to_string(i));
}

char* StrNa10(const char* s) {
    return AllocateText(PadRight(s != nullptr ? s : "", 11));
}

char* StrNa5(double s) {
    return AllocateText(PadLeft(General(s, LocaleDecimalSeparator()), 6) + ' ');
}

char* TCetnost(int32_t Mist, double SumaCetn) {
    std::string number;
    if (std::isgreater(SumaCetn, 1000000.0)) {
        number = SixDigitScientific(SumaCetn);
    } else if (!std::isfinite(SumaCetn)) {
        number = General(SumaCetn, kPoint);  // "NAN" or "-INF"
    } else {
        // A count: nearest integer, a half to the even neighbour whatever rounding mode the
        // caller has set; never "-0".
        std::fenv_t callerEnvironment;
        std::fegetenv(&callerEnvironment);
        std::fesetround(FE_TONEAREST);
        double rounded = std::nearbyint(SumaCetn);
        std::fesetenv(&callerEnvironment);
        if (rounded == 0.0) rounded = 0.0;
        char buffer[400];  // "%.0f" of -DBL_MAX needs 310 characters
        std::snprintf(buffer, sizeof buffer, "%.0f", rounded);
        number = buffer;
    }
    // Right-aligned in a field of Mist blanks. A number wider than the field is written whole,
    // wider than asked for: a cut-off count would silently show a wrong number.
    return AllocateText(PadLeft(number, Mist > 0 ? static_cast<std::size_t>(Mist) : 0));
}

}  // extern "C"
