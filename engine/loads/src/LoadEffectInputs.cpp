// The load-effect steps fed from the main window's inputs as the model holds them.
#include "engine/loads/LoadEffects.h"
#include "model/Inputs.h"

namespace ferrolyt {
namespace {

// A source combo shows no item when its index is none of its items.
bool HasSource(const Inputs& inputs, int slot) {
    const int source = inputs.Quantity(slot).source;
    // Rejects both ends: -1 and kQuantitySourceCount itself give false, on which the steps below
    // refuse to run and set StopFlag.
    return source >= 0 && source < kQuantitySourceCount;
}

}  // namespace

StressPowerRequest StressPowerRequestOf(const Project& project) {
    const Inputs& inputs = project.inputs;
    StressPowerRequest request;
    // Passed on unparsed, because the step reads m from the text itself as a long double.
    request.mText = inputs.exponentText;
    request.loadSourceSelected = HasSource(inputs, kZatSlot);
    request.loadType = inputs.loadType;
    request.width = inputs.width;
    request.height = inputs.height;
    request.span = inputs.span;
    request.refinementRun = project.Display().refinementVisible;
    return request;
}

LoadEffectOutcome FormStressRangeAndPower(Project& project, LoadEffectMarkers& markers) {
    return FormStressRangeAndPower(project, markers, StressPowerRequestOf(project));
}

LoadEffectOutcome VypocetNroku(Project& project, LoadEffectMarkers& markers) {
    const Inputs& inputs = project.inputs;
    CycleCountRequest request;
    request.yearText = inputs.yearSelectorText;
    request.annualSourceSelected = HasSource(inputs, kPocKmitSlot);
    // Only emptiness counts here; the year summed comes from the selector. When empty, the step
    // still checks that year and the source, then clears NnHist.p and returns with formed false.
    request.startYearEmpty = inputs.startYearText.empty();
    return VypocetNroku(project, markers, request);
}

// Needs ΔS^m and Nn formed beforehand, otherwise it returns false. `year` reaches only the
// caption, so a wrong one mislabels Sn without changing its numbers.
bool VypocetDsNt(Project& project, LoadEffectMarkers& markers, int year) {
    const Inputs& inputs = project.inputs;
    AccumulationRequest request;
    request.C = inputs.materialConstant;
    request.cText = inputs.materialConstantText;
    request.mText = inputs.exponentText;
    request.year = year;
    return VypocetDsNt(project, markers, request);
}

}  // namespace ferrolyt
