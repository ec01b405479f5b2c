// The R(ad) and R(aac) steps of the run: their preconditions, then grid and histogram.
#include <optional>
#include <utility>

#include "engine/inputs/InputChecks.h"
#include "engine/resistance/NumericalIntegration.h"
#include "engine/resistance/ResistanceHistograms.h"

namespace ferrolyt {
namespace {

// Text that does not parse is refused just like a zero: both "abc" and "0" give false.
bool IsNonZeroNumber(const std::string& text) {
    const std::optional<double> value = ParseRealText(text);
    return value.has_value() && *value != 0;
}

// The first failing precondition shows its message, sets StopFlag and names the control the
// person is sent to; None when all hold.
ResistanceFocus CheckPreconditions(Project& project, const ResistanceRequest& request,
                                   bool needsAd) {
    struct Refusal {
        std::string text;
        ResistanceFocus focus;
    };
    // The checks form one chain, so a single message appears even when several inputs are missing:
    // with a zero m and no valid load histogram, only m is reported.
    std::optional<Refusal> refusal;
    if (!IsNonZeroNumber(request.mText)) {
        refusal = {project.Text(41) + request.mText + ")", ResistanceFocus::MocM};
    } else if (!IsNonZeroNumber(request.wText)) {
        refusal = {project.Text(220) + request.wText + ")", ResistanceFocus::SirkaB};
    } else if (!project.IsValid(CacheMark::MezKlu)) {
        refusal = {project.Text(221), ResistanceFocus::MezKluSource};
    } else if (!project.IsValid(CacheMark::Zat)) {
        refusal = {project.Text(222), ResistanceFocus::ZatSource};
    } else if (!project.IsValid(CacheMark::PoNaTr)) {
        refusal = {project.Text(223), ResistanceFocus::PoNaTrSource};
    } else if (needsAd && !project.IsValid(CacheMark::NejRoz)) {
        refusal = {project.Text(225), ResistanceFocus::NejRozSource};
    }
    if (!refusal) return ResistanceFocus::None;
    project.ShowError(refusal->text);
    // Set on refusal only; the callers return the focus at once, before any grid is sought.
    project.StopFlag = true;
    return refusal->focus;
}

}  // namespace

// Gathers what a step needs from the project as it stands now. The integral keeps its own copies
// of load type, height, span, m and settings, so inputs changed afterwards call for a new request.
ResistanceRequest MakeResistanceRequest(const Project& project, std::string loadTypeText,
                                        std::string methodHeading) {
    const Inputs& inputs = project.inputs;
    ResistanceRequest request;
    request.mText = inputs.exponentText;
    request.wText = inputs.widthText;
    request.section = {inputs.loadType, inputs.width, inputs.height, inputs.span};
    request.loadTypeText = std::move(loadTypeText);
    request.methodHeading = std::move(methodHeading);
    request.methodName = IntegrationMethodName(project.integration.method, project.language);
    // m as the exponent edit reads now, which the step checks before it integrates.
    const double m = ParseRealText(inputs.exponentText).value_or(inputs.exponent);
    // When the exponent text cannot be read, m falls back to the stored number. No resistance is
    // formed with it, because mText holds the same text and the steps refuse it first. The
    // integrand itself is built only when a step calls this factory.
    request.integral = MakeCrackGrowthIntegral(inputs.loadType, inputs.height, inputs.span, m,
                                               project.integration);
    request.evaluationsPerIntegral = IntegrandEvaluationsPerIntegral(project.integration);
    return request;
}

ResistanceOutcome FormResistanceAd(Project& project, const ResistanceRequest& request,
                                   std::string& labelCaption) {
    // The mark is withdrawn before anything can fail, so each early return leaves R(ad) marked as
    // not valid. It is set again only after both grid and histogram have been formed without a
    // stop.
    project.SetCacheMark(CacheMark::ResistanceAd, false);
    const ResistanceFocus focus = CheckPreconditions(project, request, true);
    if (focus != ResistanceFocus::None) return {false, focus};
    const std::optional<ResistanceGrid> grid = ZjistiMezeRad(project, request, labelCaption);
    // StopFlag is tested beside the result, since a stop can be requested even though a grid was
    // found.
    if (!grid || project.StopFlag) return {};
    if (!ResVypRad(project, request, *grid, labelCaption) || project.StopFlag) return {};
    project.SetCacheMark(CacheMark::ResistanceAd, true);
    return {true, ResistanceFocus::None};
}

ResistanceOutcome FormResistanceAac(Project& project, const ResistanceRequest& request,
                                    std::string& labelCaption) {
    project.SetCacheMark(CacheMark::ResistanceAac, false);
    // No ad is required here: the upper bound of the integral follows from Fy and the load, whose
    // histograms are checked in either case.
    const ResistanceFocus focus = CheckPreconditions(project, request, false);
    if (focus != ResistanceFocus::None) return {false, focus};
    const std::optional<ResistanceGrid> grid = ZjistiMezeRaac(project, request, labelCaption);
    if (!grid || project.StopFlag) return {};
    // The grid found above fixes the range and interval width for the histogram, so the two calls
    // cannot change places.
    if (!ResVypRaac(project, request, *grid, labelCaption) || project.StopFlag) return {};
    project.SetCacheMark(CacheMark::ResistanceAac, true);
    return {true, ResistanceFocus::None};
}

}  // namespace ferrolyt
