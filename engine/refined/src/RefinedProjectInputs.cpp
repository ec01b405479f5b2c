// The refined computation's inputs as the project holds them: the input histograms, each
// interval at its value, and the geometry, load type and material of the main window.
#include "engine/refined/RefinedProjectInputs.h"

#include <algorithm>

namespace ferrolyt {
namespace {

// Scales the histogram's bins 1..N to weights that sum to 1: bins of 2 and 6 become 0.25 and 0.75.
// The sum needs a pass of its own because each weight divides by it. A histogram whose sum is not
// positive keeps its values but gets zero weights, and N below 1 gives an empty quantity.
DiscreteQuantity QuantityOf(const Histogram& histogram) {
    DiscreteQuantity quantity;
    double sum = 0.0;
    for (int i = 1; i <= histogram.N; ++i) sum += histogram.p[i];
    for (int i = 1; i <= histogram.N; ++i) {
        quantity.values.push_back(histogram.Value(i));
        quantity.weights.push_back(sum > 0 ? histogram.p[i] / sum : 0.0);
    }
    return quantity;
}

}  // namespace

RefinedInputs RefinedInputsOf(const Project& project) {
    const HistogramStore& store = project.histograms;
    RefinedInputs inputs;
    inputs.annualCycles = QuantityOf(store.InputHist[kPocKmitSlot]);
    inputs.yieldStrength = QuantityOf(store.InputHist[kMezKluSlot]);
    inputs.load = QuantityOf(store.InputHist[kZatSlot]);
    inputs.initialCrack = QuantityOf(store.InputHist[kPoNaTrSlot]);
    inputs.detectableCrack = QuantityOf(store.InputHist[kNejRozSlot]);
    inputs.loadType = project.inputs.loadType;
    inputs.width = project.inputs.width;
    inputs.height = project.inputs.height;
    inputs.span = project.inputs.span;
    inputs.exponent = project.inputs.exponent;
    inputs.materialConstant = project.inputs.materialConstant;
    inputs.materialConstantCoV = project.inputs.materialConstantCoV;
    inputs.modelFactorCoV = project.inputs.modelFactorCoV;
    return inputs;
}

RefinedInputs CoarserTwin(const RefinedInputs& inputs) {
    RefinedInputs twin = inputs;
    twin.yieldStrength = EveryOtherInterval(inputs.yieldStrength);
    twin.load = EveryOtherInterval(inputs.load);
    twin.initialCrack = EveryOtherInterval(inputs.initialCrack);
    twin.detectableCrack = EveryOtherInterval(inputs.detectableCrack);
    // The quadrature over a spread material factor at twice its spacing, as the intervals.
    twin.materialFactorCoarsening = 2 * inputs.materialFactorCoarsening;
    return twin;
}

// The largest interval count among the four thinned quantities, not their sum: 64, 32, 32 and 16
// give 64. The annual cycles are left out, as CoarserTwin does not thin them.
int IntervalCountOf(const RefinedInputs& inputs) {
    std::size_t count = 0;
    for (const DiscreteQuantity* quantity :
         {&inputs.yieldStrength, &inputs.load, &inputs.initialCrack, &inputs.detectableCrack}) {
        count = std::max(count, quantity->values.size());
    }
    return static_cast<int>(count);
}

}  // namespace ferrolyt
