// The check of the fitting epsilon when the person leaves its field.
#include <optional>

#include "rawdata/FitSession.h"
#include "rawdata/NumberSyntax.h"
#include "texts/MessageFormat.h"

namespace ferrolyt {
namespace {

constexpr int kInvalidNumber = 147;
constexpr int kEpsilonNotPositive = 97;
constexpr int kEpsilonOutOfRange = 98;

}  // namespace

FieldCheck FitSession::CheckEpsilon(const std::string& text) {
    if (!rawData_.FieldsEdited()) return FieldCheck::NotEdited;
    epsilonText_ = text;
    const auto refuse = [&](const std::string& message) {
        project_.ShowError(message);
        epsilonText_ = fallbackEpsilonText_;
        return FieldCheck::Refused;
    };

    const std::optional<double> epsilon = ParseRealText(text);
    if (!epsilon) return refuse(project_.Text(kInvalidNumber) + " Eps : " + text);
    if (!(*epsilon > 0)) return refuse(project_.Text(kEpsilonNotPositive));

    // Densities the main window would already drop cannot matter to a fit either, so its
    // epsilon is the least the fit may use. A main-window text that is no number sets no
    // bound of its own (its field check has refused it already).
    const std::string& mainText = project_.inputs.epsilonText;
    const double least = ParseRealText(mainText).value_or(0.0);
    if (!(least <= *epsilon && *epsilon <= 1)) {
        const FieldCheck refused =
            refuse(FormatMessage(project_.Text(kEpsilonOutOfRange), {mainText}));
        epsilon_ = ParseRealText(epsilonText_).value_or(epsilon_);
        return refused;
    }

    epsilon_ = *epsilon;
    ClearResults();
    rawData_.Build();
    return FieldCheck::Accepted;
}

}  // namespace ferrolyt
