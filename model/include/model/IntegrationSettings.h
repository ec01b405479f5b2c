#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "texts/Language.h"

namespace ferrolyt {

// The numerical integration methods of the crack-growth integral, numbered as the items of the
// method list `CBMetoda` (the results file and the settings file store this number).
enum class IntegrationMethod : std::int32_t {
    Trapezoid = 0,       // composite trapezoid with n_int subintervals
    Simpson = 1,         // composite Simpson with n_int subintervals
    Romberg = 2,         // Romberg with n levels
    Adaptive = 3,        // adaptive trapezoid with tolerance tol0
    GaussFivePoint = 4,  // five-point Gauss-Legendre on three pieces
};
inline constexpr int kIntegrationMethodCount = 5;

// The method of a list index, or nothing for an index outside 0..4 (a damaged file).
std::optional<IntegrationMethod> IntegrationMethodFromIndex(int index);
inline int IndexOf(IntegrationMethod method) {
    return static_cast<int>(method);
}

// The integration method and its three parameters, each as the person typed it and as the
// calculation reads it. A value is taken from its text whenever the text is a number, even when
// the checks then refuse it: the checks only warn, and a refused value stays in force until the
// person corrects it. Without saved settings the program starts with these defaults.
//
// The functions declared below live in the engine library, next to the integration methods.
struct IntegrationSettings {
    IntegrationMethod method = IntegrationMethod::GaussFivePoint;

    std::string subintervalsText = "1000";  // `EdNintegrace`
    std::int32_t subintervals = 1000;       // n_int, for the trapezoid and Simpson methods

    std::string rombergLevelsText = "10";  // `EdN`
    std::int32_t rombergLevels = 10;       // n, for the Romberg method

    std::string toleranceText = "0.0001";  // `EdTol0`
    long double tolerance = 0.0001L;       // tol0, for the adaptive method

    // The refined computation in place of the classic histogram arithmetic (which stays the
    // default, so that earlier results are reproduced to the bit).
    bool refined = false;
};

// ---- checks on leaving a parameter edit ----
// Each stores the typed text, takes its value when the text is a number, and returns the error
// text of the first check that fails, or nothing when the entry is acceptable. `caption` is the
// current caption of the edit's label (it starts the range messages, in the window's language).

// n_int: an integer 10..10000, even for the Simpson method (the method in force is checked).
std::optional<std::string> CheckSubintervalsEntry(IntegrationSettings& settings,
                                                  const std::string& text,
                                                  const std::string& caption,
                                                  const Language& language);
// n: an integer 5..10.
std::optional<std::string> CheckRombergLevelsEntry(IntegrationSettings& settings,
                                                   const std::string& text,
                                                   const std::string& caption);
// tol0: a real 0.0000001..0.1.
std::optional<std::string> CheckToleranceEntry(IntegrationSettings& settings,
                                               const std::string& text, const std::string& caption);

// The designed captions of the three parameter labels (the window rewrites them per language).
struct IntegrationParameterCaptions {
    std::string subintervals = "N-Integrace";  // `Label4`
    std::string rombergLevels = "Parametr n";  // `Label2`
    std::string tolerance = "Parametr tol0";   // `Label3`
};

// The leaving check of the parameter edit that the selected method reads, made on the text the
// edit holds now. A method chosen after its parameter was typed (Simpson after an odd n_int), or
// a parameter that came from a file, gets the same check as one typed with the method in force.
std::optional<std::string> CheckSelectedMethodParameter(
    IntegrationSettings& settings, const IntegrationParameterCaptions& captions,
    const Language& language);

// ---- taking values from the texts without the range checks ----
// When the window is created and when the method changes, values are read from the texts as they
// stand. These return the conversion error text for a text that is not a number (the value then
// stays as it was), or nothing.

// All three values, in the order n_int, tol0, n; stops at the first text that is no number.
std::optional<std::string> TakeParameterValues(IntegrationSettings& settings);
// Selects `method` and reads the value of its own parameter (none for the Gaussian quadrature).
std::optional<std::string> SelectIntegrationMethod(IntegrationSettings& settings,
                                                   IntegrationMethod method);

// ---- texts ----
// The method's name as the method list shows it in the given language.
std::string IntegrationMethodName(IntegrationMethod method, const Language& language);
// The main window's method label: the heading caption, " : ", the method name, a blank and the
// parameter in force, e.g. "Metoda integrace : Rombergova metoda ( n = 10 )".
std::string IntegrationMethodLabel(const IntegrationSettings& settings,
                                   const std::string& headingCaption, const Language& language);

}  // namespace ferrolyt
