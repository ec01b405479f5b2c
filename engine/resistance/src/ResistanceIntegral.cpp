// The crack-growth integral of the resistance functions, bound to the integration methods.
#include <cfenv>
#include <memory>

#include "engine/resistance/NumericalIntegration.h"
#include "engine/resistance/ResistanceFunctions.h"

namespace ferrolyt {

CrackGrowthIntegralFactory MakeCrackGrowthIntegral(int loadType, double height, double span,
                                                   double exponent,
                                                   const IntegrationSettings& settings) {
    return [=]() -> CrackGrowthIntegral {
        // s/h is formed here, inside the step that asks for the integral, so that a zero height
        // is reported by that step.
        const auto integrand = std::make_shared<const CrackGrowthIntegrand>(
            CalibrationFunction(loadType, height, span / height), exponent);
        return [integrand, settings](double a1, double a2) {
            std::fexcept_t before{};
            std::fegetexceptflag(&before, FE_ALL_EXCEPT);
            const IntegrationResult integral = Integrate(*integrand, a1, a2, settings);
            CrackGrowthIntegralResult result;
            result.value = integral.value;
            switch (integral.outcome) {
                case IntegrationOutcome::Completed:
                    break;
                case IntegrationOutcome::ArithmeticFault:
                    // The flags of the first fault alone, with the routine it arose in: the rest
                    // of the integral may have raised others in its wake.
                    std::fesetexceptflag(&before, FE_ALL_EXCEPT);
                    result.faultRoutine = LocateIntegrationFault(*integrand, a1, a2, settings);
                    break;
                case IntegrationOutcome::AdaptiveStackExhausted:
                    result.stopped = true;
                    result.stopText = std::string(kAdaptiveStackExhaustedText);
                    break;
            }
            return result;
        };
    };
}

}  // namespace ferrolyt
