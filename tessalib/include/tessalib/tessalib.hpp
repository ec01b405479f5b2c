// C++ face of Tessalib for the rest of the program: the same functions in namespace tessalib,
// taking std::string/std::span and returning std::string (the library's allocation is freed here).
#pragma once

#include <cstdlib>
#include <memory>
#include <optional>
#include <span>
#include <string>

#include "tessalib/tessalib.h"

namespace tessalib {

namespace detail {
// Takes ownership of a text returned by the library.
inline std::string adopt(char* text) {
    // The pointer is owned before the string is built, so the text is freed even if that
    // construction throws. A null text gives an empty string.
    std::unique_ptr<char, decltype(&std::free)> owner(text, &std::free);
    return text ? std::string(text) : std::string();
}
// Turns the default of -1 into the span's size: for a span of 256, -1 gives 256, 10 gives 10 and 0
// stays 0. A count given explicitly is passed on as it is, so it must not exceed the span's size.
inline int32_t count(std::span<const double> pole, int32_t n) {
    return n >= 0 ? n : static_cast<int32_t>(pole.size());
}
}  // namespace detail

// ---- number layouts ----
inline std::string StrNaCarku(double x) { return detail::adopt(::StrNaCarku(x)); }
// The leading :: in these wrappers reaches the C function; without it the name would find the
// wrapper itself.
inline std::string StrNaCarku1(double x) { return detail::adopt(::StrNaCarku1(x)); }
inline std::string StrNaCarku2(double x) { return detail::adopt(::StrNaCarku2(x)); }
inline std::string StrNaCarku3(double x) { return detail::adopt(::StrNaCarku3(x)); }
inline std::string StrNaCarku4(double x) { return detail::adopt(::StrNaCarku4(x)); }
inline std::string StrNaCarku5(double x) { return detail::adopt(::StrNaCarku5(x)); }
inline std::string StrNaCarku6(double x) { return detail::adopt(::StrNaCarku6(x)); }
// Takes long double so that an extended value is not rounded to double before it is laid out.
inline std::string TiskPrv(long double x) { return detail::adopt(::TiskPrv(x)); }
inline std::string StrBottomGraf(double x) { return detail::adopt(::StrBottomGraf(x)); }
inline std::string StrNaInt(int64_t x) { return detail::adopt(::StrNaInt(x)); }
inline std::string StrNaInt1(int64_t x) { return detail::adopt(::StrNaInt1(x)); }
// Takes 32 bits, unlike StrNaInt and StrNaInt1; a larger 64-bit argument would be narrowed at the
// call.
inline std::string StrNaInt2(int32_t i) { return detail::adopt(::StrNaInt2(i)); }
// The library sees a C string, so text after an embedded NUL is not passed on.
inline std::string StrNa10(const std::string& s) { return detail::adopt(::StrNa10(s.c_str())); }
inline std::string StrNa5(double s) { return detail::adopt(::StrNa5(s)); }
inline std::string TCetnost(int32_t mist, double sumaCetn) {
    return detail::adopt(::TCetnost(mist, sumaCetn));
}
inline std::string DobaTime(int64_t milliseconds) { return detail::adopt(::DobaTime(milliseconds)); }

// ---- text to number: empty when the text is no number (the library has shown `txt` then) ----
inline std::optional<double> prevod_doub(const std::string& ret, const std::string& txt) {
    // Success is decided by the returned bool alone. A converted 0 therefore comes back as a
    // filled optional, distinct from a failed conversion.
    double value = 0;
    return ::prevod_doub(ret.c_str(), &value, txt.c_str()) ? std::optional(value) : std::nullopt;
}
inline std::optional<int32_t> prevod_long(const std::string& ret, const std::string& txt) {
    int32_t value = 0;
    return ::prevod_long(ret.c_str(), &value, txt.c_str()) ? std::optional(value) : std::nullopt;
}
// Keeps the full long double result; going through prevod_doub would round it to double.
inline std::optional<long double> prevod_extended(const std::string& ret, const std::string& txt) {
    long double value = 0;
    return ::prevod_extended(ret.c_str(), &value, txt.c_str()) ? std::optional(value)
                                                               : std::nullopt;
}

// ---- dialog and utilities ----
inline void DodejDoMessage(bool czech) { ::DodejDoMessage(czech); }
// Buttons are combined as bits, but the answer is a modal result and not a bit: Yes with No is 1 |
// 2 = 3, and the reply is then 6 for Yes or 7 for No. Compare the result with the TessalibResult
// values.
inline int32_t DefMessageDlg(const std::string& title, const std::string& msg, uint8_t dlgType,
                             uint16_t buttons, int32_t defButton, int32_t helpCtx = 0) {
    return ::DefMessageDlg(title.c_str(), msg.c_str(), dlgType, buttons, defButton, helpCtx);
}
inline std::string Verze(const std::string& fileName) {
    return detail::adopt(::Verze(fileName.c_str()));
}
inline std::string OperSystem() { return detail::adopt(::OperSystem()); }

// ---- histogram statistics; n < 0 means "the whole span" ----
inline double PrumerX(std::span<const double> pole, double min, double max, int32_t n = -1) {
    return ::PrumerX(pole.data(), min, max, detail::count(pole, n));
}
// The mean has to be known beforehand. It fills the C parameter named PrumerX, so it should belong
// to the same probabilities, min, max and n.
inline double StrHodX(std::span<const double> pole, double min, double max, double mean,
                      int32_t n = -1) {
    return ::StrHodX(pole.data(), min, max, mean, detail::count(pole, n));
}
inline double RozptylX(std::span<const double> pole, double min, double max, double mean,
                       int32_t n = -1) {
    return ::RozptylX(pole.data(), min, max, mean, detail::count(pole, n));
}
// A division by zero here or in Kurtosis throws nothing and is left in the floating-point flags. A
// caller who tests them must clear them first, or an older fault will be taken for this one.
inline double Skewness(std::span<const double> pole, double min, double max, double mean,
                       double sumaCetn, int32_t n = -1) {
    return ::Skewness(pole.data(), min, max, mean, sumaCetn, detail::count(pole, n));
}
inline double Kurtosis(std::span<const double> pole, double min, double max, double mean,
                       double sumaCetn, int32_t n = -1) {
    return ::Kurtosis(pole.data(), min, max, mean, sumaCetn, detail::count(pole, n));
}
inline double KoefVariX(double mean, double sigma) { return ::KoefVariX(mean, sigma); }
// The median comes back as text, as the mode does from VypMode; a caller who needs the number has
// to parse it.
inline std::string VypMedian(bool intervalHistogram, std::span<const double> pole, double min,
                             double max, int32_t n = -1) {
    return detail::adopt(
        ::VypMedian(intervalHistogram, pole.data(), min, max, detail::count(pole, n)));
}
inline std::string VypMode(std::span<const double> pole, double min, double max, int32_t n = -1) {
    return detail::adopt(::VypMode(pole.data(), min, max, detail::count(pole, n)));
}
// Takes no min or max, so the result depends only on the probabilities and their positions in the
// array.
inline double PrumerY(std::span<const double> pole, int32_t n = -1) {
    return ::PrumerY(pole.data(), detail::count(pole, n));
}
inline double RozptylY(std::span<const double> pole, double miY, int32_t n = -1) {
    return ::RozptylY(pole.data(), miY, detail::count(pole, n));
}
// Returns text, whereas KoefVariX returns a number, so the two results cannot be handled alike.
inline std::string KoefVariY(double miY, double sigmaY) {
    return detail::adopt(::KoefVariY(miY, sigmaY));
}
// The four doubles share one type, so the compiler cannot notice swapped arguments: the bounds
// come first, then the two means.
inline double PrumerXY(std::span<const double> pole, double min, double max, double miX,
                       double miY, int32_t n = -1) {
    return ::PrumerXY(pole.data(), min, max, miX, miY, detail::count(pole, n));
}
inline std::string KoefKorel(double sigmaX, double sigmaY, double sigmaXY) {
    return detail::adopt(::KoefKorel(sigmaX, sigmaY, sigmaXY));
}
// The second argument is sigmaX2 here but sigmaY in KoefKorel. All are doubles, so a mix-up
// compiles.
inline std::string KoefRegreseX(double sigmaX, double sigmaX2, double sigmaXY) {
    return detail::adopt(::KoefRegreseX(sigmaX, sigmaX2, sigmaXY));
}
inline std::string KoefRegreseY(double sigmaY, double sigmaY2, double sigmaXY) {
    return detail::adopt(::KoefRegreseY(sigmaY, sigmaY2, sigmaXY));
}
// The count comes from fitted alone, so data must hold at least as many entries: with 256 fitted
// classes and the default n, 256 entries of data are passed as available.
inline double VypocetCharTesnosti(std::span<const double> fitted, std::span<const double> data,
                                  double sigmaMY2, int32_t n = -1) {
    // The C function takes the count first. Its PrumerMY and SigmaVY2 parameters are fixed at 0.0
    // here, so sigmaMY2 is the one scalar besides the count that a caller can set.
    return ::VypocetCharTesnosti(detail::count(fitted, n), fitted.data(), data.data(), 0.0,
                                 sigmaMY2, 0.0);
}

}  // namespace tessalib
