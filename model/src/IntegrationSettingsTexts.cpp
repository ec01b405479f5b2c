#include <array>
#include <string>

#include "model/IntegrationSettings.h"

namespace ferrolyt {
namespace {

struct MethodName {
    const char* czech;
    const char* english;
};

// The items of the method list once the window's captions are applied, in list order.
constexpr std::array<MethodName, kIntegrationMethodCount> kMethodNames = {{
    {"Lichoběžníková metoda", "Trapezoidal rule"},
    {"Simpsonova metoda", "Simpson's rule"},
    {"Rombergova metoda", "Romberg's method"},
    {"Adaptivní integrace", "Adaptive integration"},
    {"Gaussova kvadratura", "Gaussian quadrature"},
}};

}  // namespace

std::string IntegrationMethodName(IntegrationMethod method, const Language& language) {
    const MethodName& name = kMethodNames.at(static_cast<std::size_t>(IndexOf(method)));
    return language.czech ? name.czech : name.english;
}

std::string IntegrationMethodLabel(const IntegrationSettings& settings,
                                   const std::string& headingCaption, const Language& language) {
    std::string label =
        headingCaption + " : " + IntegrationMethodName(settings.method, language) + " ";
    switch (settings.method) {
        case IntegrationMethod::Trapezoid:
        case IntegrationMethod::Simpson:
            return label + "(" + settings.subintervalsText + ")";
        case IntegrationMethod::Romberg:
            return label + "( n = " + settings.rombergLevelsText + " )";
        case IntegrationMethod::Adaptive:
            return label + "( tol0 = " + settings.toleranceText + " )";
        case IntegrationMethod::GaussFivePoint:
            break;
    }
    return label;
}

}  // namespace ferrolyt
