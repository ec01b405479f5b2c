/*
 * Gives the resistance of a section as the crack-growth integral from a0 to an upper bound. For
 * Resistance_Rad that bound is handed in; for Resistance_Raac it is worked out by
 * CriticalCrackSize from the load and the factor q, which callers obtain beforehand from
 * YieldFactor.
 */
#include "engine/resistance/ResistanceFunctions.h"

#include <cmath>

#include "model/Inputs.h"

namespace ferrolyt {

double YieldFactor(const ResistanceSection& section, double fy) {
    const double w = section.width;
    const double s = section.span;
    switch (section.loadType) {
        case kTension:
            return 1 / (w * fy);
        case kPureBending:
            return 6 / (w * fy);
        case kThreePointBending:
            return 3 * s / (2000 * w * fy);
        case kFourPointBending:
            return 2 * s / (1000 * w * fy);
        default:
            // A load type outside the list has no yield factor; without one the critical size is
            // a0 (see CriticalCrackSize) and the resistance is 0.
            return 0.0;
    }
}

double CriticalCrackSize(const ResistanceSection& section, double q, double a0, double load) {
    const double h = section.height;
    double aac = a0;
    // A product of 0 keeps a0, and the square root below never receives a negative number.
    if (load * q > 0) {
        aac = section.loadType == kTension ? h - 1000 * load * q : h - 1000 * std::sqrt(load * q);
    }
    // Tension with h = 100 and a0 = 1: load * q = 0.095 gives 5, which stands; 0.02 gives 80,
    // which the cap lowers to 30; 0.2 gives -100, which is lifted to a0.
    if (aac < a0) aac = a0;
    // Beyond 30 % of the height the calibration function no longer describes the section.
    if (aac / h >= 0.3) aac = 0.3 * h;
    return aac;
}

CrackGrowthIntegralResult Resistance_Rad(const CrackGrowthIntegral& integral, double a0,
                                         double ad) {
    return integral(a0, ad);
}

CrackGrowthIntegralResult Resistance_Raac(const CrackGrowthIntegral& integral,
                                          const ResistanceSection& section, double q, double a0,
                                          double load) {
    return integral(a0, CriticalCrackSize(section, q, a0, load));
}

std::string ResistanceRadProcName(const std::string& labelCaption,
                                  const std::string& loadTypeText) {
    return labelCaption + " (Function Resistance_Rad : " + loadTypeText + ")";
}

std::string ResistanceRaacProcName(const std::string& labelCaption,
                                   const std::string& loadTypeText) {
    return labelCaption + " (Function Resistance_Raac  : " + loadTypeText + ")";
}

}  // namespace ferrolyt
