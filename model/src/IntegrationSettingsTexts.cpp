/*
 * Composes the text that names the integration method in use, followed by the setting that belongs
 * to it. The name is looked up in the window captions for the given language.
 */
#include <string>

#include "model/IntegrationSettings.h"
#include "texts/WindowCaptions.h"

namespace ferrolyt {

std::string IntegrationMethodName(IntegrationMethod method, const Language& language) {
    return Caption(CaptionWindow::IntegrationSettings, "CBMetoda", language, CaptionPart::Item,
                   IndexOf(method));
}

std::string IntegrationMethodLabel(const IntegrationSettings& settings,
                                   const std::string& headingCaption, const Language& language) {
    std::string label =
        headingCaption + " : " + IntegrationMethodName(settings.method, language) + " ";
    // Romberg with heading "M", caption "R" and level text "5" gives "M : R ( n = 5 )".
    switch (settings.method) {
        case IntegrationMethod::Trapezoid:
        case IntegrationMethod::Simpson:
            return label + "(" + settings.subintervalsText + ")";
        case IntegrationMethod::Romberg:
            return label + "( n = " + settings.rombergLevelsText + " )";
        case IntegrationMethod::Adaptive:
            return label + "( tol0 = " + settings.toleranceText + " )";
        // Nothing is appended here, so the label keeps its trailing blank.
        case IntegrationMethod::GaussFivePoint:
            break;
    }
    return label;
}

}  // namespace ferrolyt
