// The generator as the program runs it: into the shared working histogram, with the error box of
// a caught fault, and for the input quantities with the check of N and the trimming.
#include <string>

#include "distributions/ParametricHistogram.h"
#include "model/EngineStep.h"
#include "model/HistogramOperations.h"
#include "model/Inputs.h"
#include "model/Project.h"

namespace ferrolyt {
namespace {

constexpr int kIntervalCountOutOfRange = 88;
constexpr int kParametricDistributionStep = 78;

}  // namespace

ParametricHistogramOutcome VypParaRoz(Project& project, const ParametricHistogramRequest& request) {
    HistogramStore& store = project.histograms;
    ParametricHistogramOutcome outcome = GenerateParametricHistogram(request, store.WorkHist);
    if (outcome.fault != ArithmeticFault::None) {
        project.ShowError(ParametricFaultMessage(project.language, request.type, outcome.fault));
    }
    if (outcome.success) store.SourceHist.Total = static_cast<double>(store.WorkHist.Total);
    return outcome;
}

bool BuildParametricHistogram(Project& project, DistributionType type,
                              const DistributionParameters& parameters, int intervalCount,
                              double epsilon) {
    if (intervalCount < kMinIntervalCount || intervalCount > kMaxIntervalCount) {
        project.ShowError(project.Text(kIntervalCountOutOfRange) +
                          std::to_string(kMaxIntervalCount) + " :");
        return false;
    }

    ParametricHistogramRequest request;
    request.type = type;
    request.parameters = parameters;
    request.intervalCount = intervalCount;
    request.epsilon = epsilon;

    bool generated = false;
    const bool noFaultEscaped = RunEngineStep(project, [&] {
        project.ProcName = project.Text(kParametricDistributionStep);
        generated = VypParaRoz(project, request).success;
    });
    if (!noFaultEscaped || !generated) return false;
    Histogram& work = project.histograms.WorkHist;
    const int generatedCount = work.N;
    TrimZeroEnds(work);
    // Trimming leaves Max as the value of the last interval, but the working histogram keeps its
    // outer edges until it is bound to a quantity; without this the binding would squeeze the
    // remaining intervals into one width less.
    if (work.N != generatedCount && work.N > 0) {
        work.Max = work.Min + work.N * work.dx;
        work.Range = work.Max - work.Min;
    }
    return true;
}

}  // namespace ferrolyt
