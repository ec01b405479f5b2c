// The captions the run names its steps and headings with, as the windows show them.
#include <array>

#include "engine/CalculationRun.h"

namespace ferrolyt {
namespace {

struct Caption {
    const char* czech;
    const char* english;

    const char* In(const Language& language) const { return language.czech ? czech : english; }
};

// The items of the load type list, in list order.
constexpr std::array<Caption, kLoadTypeCount> kLoadTypes = {{
    {"Tah", "Tension"},
    {"Čistý ohyb", "Pure bending"},
    {"Tříbodový ohyb", "3 point bending"},
    {"Čtyřbodový ohyb", "4 point bending"},
}};
constexpr Caption kLoadTypeHeading{"Typ namáhání", "Type of strains"};
constexpr Caption kMarginHeading{"Funkce spolehlivosti U ( RF = Rad - Sn )",
                                 "Reliability function U ( RF = Rad - Sn )"};
// The integration settings window keeps its designed heading in both languages.
constexpr Caption kMethodHeading{"Metoda integrace", "Metoda integrace"};

}  // namespace

RunCaptions DesignedRunCaptions(const Project& project) {
    const Language& language = project.language;
    const int loadType = project.inputs.loadType;
    RunCaptions captions;
    // A load type outside the list leaves the combo without a shown item.
    if (loadType >= 0 && loadType < kLoadTypeCount) {
        captions.loadTypeText = kLoadTypes[static_cast<std::size_t>(loadType)].In(language);
    }
    captions.loadTypeHeading = kLoadTypeHeading.In(language);
    captions.marginHeading = kMarginHeading.In(language);
    captions.methodHeading = kMethodHeading.In(language);
    return captions;
}

}  // namespace ferrolyt
