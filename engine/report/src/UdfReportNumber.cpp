#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include "engine/report/UdfReport.h"

namespace ferrolyt {
namespace {

constexpr std::size_t kFieldWidth = 23;
constexpr std::size_t kSignificantDigits = 15;
// Every double has at most 767 significant decimal digits, so this many show it exactly and the
// rounding below is the only one.
constexpr int kExactDecimals = 767;

std::string RightAligned(const std::string& text) {
    return std::string(kFieldWidth - text.size(), ' ') + text;
}

}  // namespace

std::string FormatReportNumber(double value) {
    if (std::isnan(value)) return RightAligned("Nan");
    if (std::isinf(value)) return RightAligned(value > 0 ? "+Inf" : "-Inf");
    std::string field(1, value < 0 ? '-' : ' ');
    if (value == 0) return field + "0.00000000000000E+0000";

    char exact[kExactDecimals + 16];
    std::snprintf(exact, sizeof exact, "%.*e", kExactDecimals, std::fabs(value));
    // exact = "d.ddd...de±x": the first digit, the decimals, the exponent.
    std::string digits(1, exact[0]);
    digits.append(exact + 2, kSignificantDigits);  // 14 kept decimals and the first dropped one
    int exponent = std::atoi(std::strchr(exact, 'e') + 1);

    const bool roundUp = digits.back() >= '5';
    digits.pop_back();
    if (roundUp) {
        std::size_t i = digits.size();
        while (i > 0 && digits[i - 1] == '9') digits[--i] = '0';
        if (i > 0) {
            ++digits[i - 1];
        } else {  // 9.99...95 and up become 1.00...0 of the next power of ten
            digits.insert(digits.begin(), '1');
            digits.pop_back();
            ++exponent;
        }
    }

    char exponentText[16];
    std::snprintf(exponentText, sizeof exponentText, "E%c%04d", exponent < 0 ? '-' : '+',
                  std::abs(exponent));
    return field + digits[0] + "." + digits.substr(1) + exponentText;
}

}  // namespace ferrolyt
