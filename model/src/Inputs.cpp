/*
 * Decides whether either coefficient text gives spread; a text that does not parse counts as
 * spread, unlike zero.
 */
#include "model/Inputs.h"

#include "texts/NumberText.h"

namespace ferrolyt {
namespace {

bool ReadsAsZero(const std::string& text) {
    const auto value = ParseRealText(text);
    return value && *value == 0.0;
}

}  // namespace

bool Inputs::HasSpread() const {
    return !ReadsAsZero(materialConstantCoVText) || !ReadsAsZero(modelFactorCoVText);
}

}  // namespace ferrolyt
