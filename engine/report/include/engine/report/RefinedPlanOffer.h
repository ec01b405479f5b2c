#pragma once

#include <optional>
#include <string>

namespace ferrolyt {

class Project;

// When the accuracy check of a classic run finds that the refined computation of the same inputs
// puts the first inspection into another bracket, the results tab sets the refined answer beside
// the classic one and offers to plan with it. These are its texts, in the project's language.
struct RefinedPlanOffer {
    // "refined computation : 34 - 35", laid out as the classic result (`LProhl`) is.
    std::string refinedBracket;
    // Which answer is earlier, by how many years, and that the refined one converges.
    std::string sentence;
};

// Nothing when the last run left no check, was refined itself, found no first inspection in one
// of the two computations, or both agree.
std::optional<RefinedPlanOffer> ComposeRefinedPlanOffer(const Project& project);

}  // namespace ferrolyt
