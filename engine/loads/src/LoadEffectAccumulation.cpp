// Sn = C·ΔS^m·Nn: the product histogram of ΔS^m and Nn, scaled by the material constant C.
#include <algorithm>
#include <cstdint>
#include <string>

#include "engine/loads/LoadEffects.h"
#include "model/CombinationGrid.h"
#include "model/EngineStep.h"
#include "model/HistogramOperations.h"
#include "model/Rounding.h"
#include "texts/MessageFormat.h"
#include "texts/WindowCaptions.h"

namespace ferrolyt {
namespace {

// The caption of the results tab's Sn label (Label20) names the step in fault messages.
std::string AccumulationLabel(const Language& language) {
    return Caption(CaptionWindow::Main, "Label20", language);
}

struct Accumulation {
    bool done = false;
    int count = 0;           // N of the product grid, for the message
    std::int64_t index = 0;  // the index that fell outside it
};

// Combines C·ΔS^m with Nn into the load-effect accumulation Sn, in WorkHist. Returns early with
// done false and count 0 when a fault flag is up.
Accumulation FormAccumulation(HistogramStore& store, double c) {
    const Histogram& power = store.DeltaSmHist;
    const Histogram& cycles = store.NnHist;
    const double lowerA = power.LowerEdge();
    const double upperA = power.UpperEdge();
    const double lowerB = cycles.LowerEdge();
    const double upperB = cycles.UpperEdge();

    const double corners[] = {lowerA * lowerB, lowerA * upperB, upperA * lowerB, upperA * upperB};
    double lower = *std::min_element(std::begin(corners), std::end(corners));
    double upper = *std::max_element(std::begin(corners), std::end(corners));
    if (lower == upper) {
        lower = std::min(lowerA, lowerB);
        upper = std::max(upperA, upperB);
    }
    const double range = upper - lower;
    std::int64_t count = RoundHalfToEven(range / (power.dx * cycles.dx)) + 1;
    if (count > kHistogramCapacity || count < 1) count = kHistogramCapacity;
    const CombinationGrid grid = MakeCombinationGrid(lower, upper, static_cast<int>(count));
    if (ArithmeticFaultPending()) return {};

    Probabilities product;
    const CombineOutcome outcome = CombineHistograms(
        product, grid.N, power, cycles, OutOfRangeRule::Refuse,
        [&](int i, int j) { return PlaceValue(power.Value(i) * cycles.Value(j), grid); });
    if (outcome.status == CombineOutcome::Status::ArithmeticFault) return {};
    if (outcome.status == CombineOutcome::Status::IndexOutOfRange) {
        return {false, grid.N, outcome.index};
    }

    Histogram& work = store.WorkHist;
    work.p = product;
    work.Min = grid.Min;
    work.Max = grid.Max;
    work.N = grid.N;
    work.dx = grid.dx;
    work.Range = grid.Range;
    TrimZeroEnds(work);
    // Scaling by C keeps the interval values in Min and Max; a negative C turns the histogram
    // round so that Min stays below Max.
    store.SourceHist = work;
    ScaleHistogram(work, store.SourceHist, c);
    work.Total = CountScale(work, work.N);
    if (ArithmeticFaultPending()) return {};
    return {true, work.N, 0};
}

}  // namespace

bool VypocetDsNt(Project& project, LoadEffectMarkers& markers, const AccumulationRequest& request) {
    if (!markers.nnFormed) {
        project.ShowError(project.Text(48));
        return false;
    }
    if (!markers.deltaSmFormed) {
        project.ShowError(project.Text(39));
        return false;
    }

    Accumulation accumulation;
    const bool faultless = RunEngineStep(project, [&] {
        project.ProcName = AccumulationLabel(project.language) + "( procedure VypocetDsNt )";
        project.histograms.HistCaption = "C*DeltaS^m*Nn  ( C=" + request.cText +
                                         ", m=" + request.mText +
                                         ", n=" + std::to_string(request.year) + " )";
        accumulation = FormAccumulation(project.histograms, request.C);
    });
    if (!faultless) return false;
    if (!accumulation.done) {
        project.ShowError(FormatMessage(project.Text(32), {std::to_string(accumulation.index)}) +
                          std::to_string(accumulation.count) + project.Text(24));
        project.StopRoutine();
        return false;
    }

    project.histograms.SnHist = project.histograms.WorkHist;
    markers.snFormed = true;
    project.SetCacheMark(CacheMark::Sn, true);
    return true;
}

}  // namespace ferrolyt
