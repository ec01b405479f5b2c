#pragma once

// The machinery the two resistance histograms share: one guarded evaluation of a resistance, what
// the step does with it, and the loop over the a0 intervals that spreads the evaluations over the
// threads and places them in a fixed order.

#include <cfenv>
#include <cstddef>
#include <cstdint>
#include <exception>
#include <functional>
#include <string>
#include <vector>

#include "engine/resistance/ResistanceFunctions.h"
#include "engine/resistance/ResistanceHistograms.h"
#include "model/ArithmeticFaults.h"
#include "model/Histogram.h"
#include "model/Project.h"

namespace ferrolyt {

// One resistance as a thread computed it, with the faults it raised on the way.
struct ResistanceEvaluation {
    CrackGrowthIntegralResult result;
    int faultFlags = 0;        // the reported floating-point flags the evaluation raised
    std::exception_ptr error;  // an exception that escaped it
};

// Runs evaluate() with flags of its own and records its result, faults and escaping exception.
// The caller's flags are left as they were.
template <class Evaluate>
void EvaluateGuarded(ResistanceEvaluation& slot, Evaluate&& evaluate) {
    FloatingPointFlagScope ownFlags;
    slot.error = nullptr;
    try {
        slot.result = evaluate();
    } catch (...) {
        slot.result = {};
        slot.error = std::current_exception();
    }
    slot.faultFlags = std::fetestexcept(kReportedFloatingPointFaults);
}

// The same result as EvaluateGuarded at a fraction of its cost, for the hot loops: saving,
// clearing and restoring the flags costs more than a short integral. The thread's fault flags must
// be down on entry and are down again on return. An evaluation that raised a fault or threw is
// run once more under EvaluateGuarded, so its slot reads exactly as that would have left it;
// evaluations are pure, so the second run repeats the first.
template <class Evaluate>
void EvaluateWatched(ResistanceEvaluation& slot, Evaluate&& evaluate) {
    try {
        slot.result = evaluate();
        if (!ArithmeticFaultPending()) {
            slot.error = nullptr;
            slot.faultFlags = 0;
            return;
        }
    } catch (...) {
    }
    std::feclearexcept(FE_ALL_EXCEPT);
    EvaluateGuarded(slot, evaluate);
}

// Takes an evaluation over on the calling thread, in the order a single thread would have made it.
// A fault is raised again here with ProcName naming where it arose (the step reports it), an
// escaped exception is rethrown, a method that gave up shows its error box and sets StopFlag.
// False when the step has to end.
bool AcceptEvaluation(Project& project, const ResistanceEvaluation& evaluation,
                      const std::string& functionProcName);

// The value an input interval stands for in the resistance loops: its lower edge.
inline double LowerEdgeValue(const Histogram& h, int i) {
    return h.Min + (static_cast<double>(i) - 1.5) * h.dx;
}

// What distinguishes the two resistance histograms in the loop they share.
struct ResistanceSweep {
    int slot = 0;                // ResistHist slot formed
    std::size_t innerCount = 0;  // evaluations per a0 interval
    std::string progressStep;    // "Start : R(ad)"
    std::string captionOpening;  // put between the label caption and the total time
    std::string functionProcName;
    // Called on the calling thread before the evaluations of a0 interval i, with the flags of
    // the step down; may compute what the evaluations of i share. Optional.
    std::function<void(const CrackGrowthIntegral& integral, int i)> beginOuter;
    // Evaluates combination `inner` of a0 interval i with the thread's own integral, by
    // EvaluateWatched (the thread's flags are down).
    std::function<void(const CrackGrowthIntegral& integral, int i, std::size_t inner,
                       ResistanceEvaluation& slot)>
        evaluate;
    // The probabilities placed for the combinations of a0 interval i, by `inner`.
    std::function<void(int i, std::vector<double>& probabilities)> probabilities;
    // The text of the error box for an index k below the grid.
    std::function<std::string(int i, std::size_t inner, std::int64_t k, double r)> indexErrorText;
};

// The histogram loop of ResVypRad and ResVypRaac; runs inside the step (ProcName already set).
// True when the histogram was formed.
bool RunResistanceSweep(Project& project, const ResistanceRequest& request,
                        const ResistanceGrid& grid, const ResistanceSweep& sweep,
                        std::string& labelCaption);

}  // namespace ferrolyt
