#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "model/IntegrationSettings.h"

namespace ferrolyt {

// The resistance of the flange against crack growth from a1 to a2 is the crack-growth integral
// R(a1, a2) = ∫ da / (F(a)·√(π·a))^m by the integration method the person chose. The histogram
// steps evaluate it for every combination of input intervals, spread over several threads, so
// they see the integral as a plain function object and each thread gets one of its own.

// What one evaluation of the integral gives back.
struct CrackGrowthIntegralResult {
    double value = 0.0;
    // The method gave up (the adaptive method ran out of stack). The step shows an error box with
    // ProcName, two line breaks and this text, and stops the run.
    bool stopped = false;
    std::string stopText;
    // When the evaluation raised a floating-point fault: the routine it arose in ("Calibration
    // function Fa ", "function Vypocet Fx", ...), which the fault message then names. Empty means
    // the resistance function itself.
    std::string_view faultRoutine;
};

// ∫ from a1 to a2 by the chosen method. Called by one thread at a time; it may keep work storage.
using CrackGrowthIntegral = std::function<CrackGrowthIntegralResult(double a1, double a2)>;
// Makes an independent integral for each thread that takes part in a step.
using CrackGrowthIntegralFactory = std::function<CrackGrowthIntegral()>;

// The crack-growth integral of the program: F of the load type with h and s/h, the exponent m,
// the method and parameters of `settings` (copied). Every integral it makes evaluates the same
// shared integrand; a fault names the routine it arose in.
CrackGrowthIntegralFactory MakeCrackGrowthIntegral(int loadType, double height, double span,
                                                   double exponent,
                                                   const IntegrationSettings& settings);

// The section and load type the critical crack size depends on.
struct ResistanceSection {
    int loadType = 0;     // item index of CBTypNamahani (LoadTypeIndex)
    double width = 0.0;   // w [mm]
    double height = 0.0;  // h [mm]
    double span = 0.0;    // s [mm]
};

// Yield factor q of the yield strength fy: 1/(w·fy) in tension, 6/(w·fy) in pure bending,
// 3·s/(2000·w·fy) in three-point and 2·s/(1000·w·fy) in four-point bending.
double YieldFactor(const ResistanceSection& section, double fy);

// Critical crack size aac for the initial size a0 and the load, with the yield factor q of the
// current yield strength: h − 1000·load·q in tension, h − 1000·√(load·q) in bending; a0 when
// load·q ≤ 0 or when aac would lie below a0; at most 0.3·h (the cap applies last, so an a0 above
// it integrates backwards to 0.3·h).
double CriticalCrackSize(const ResistanceSection& section, double q, double a0, double load);

// R(ad): the integral from a0 to ad, uncapped; ad < a0 gives a negative resistance.
CrackGrowthIntegralResult Resistance_Rad(const CrackGrowthIntegral& integral, double a0, double ad);

// R(aac): the integral from a0 to the critical crack size.
CrackGrowthIntegralResult Resistance_Raac(const CrackGrowthIntegral& integral,
                                          const ResistanceSection& section, double q, double a0,
                                          double load);

// The names the resistance functions run under: the caption of their result label (Label25 or
// Label26), then " (Function Resistance_Rad : " or " (Function Resistance_Raac  : ", the load
// type text and ")".
std::string ResistanceRadProcName(const std::string& labelCaption, const std::string& loadTypeText);
std::string ResistanceRaacProcName(const std::string& labelCaption,
                                   const std::string& loadTypeText);

}  // namespace ferrolyt
