#include "ResistanceSweep.h"

#include <algorithm>
#include <cfenv>
#include <chrono>
#include <vector>

#include "engine/resistance/ParallelEvaluation.h"
#include "model/ArithmeticFaults.h"
#include "model/HistogramOperations.h"
#include "model/Rounding.h"

namespace ferrolyt {
namespace {

constexpr const char* kNotYetEstimated = "? START ?";

void ShowProgressDisplay(Project& project, bool visible) {
    RunDisplay display = project.Display();
    display.progressTableVisible = visible;
    display.progressGaugeVisible = visible;
    project.SetDisplay(display);
}

// The integrand evaluations of one stretch of a loop: between two stretches the loop may let the
// person interrupt. About 20 ms of work on one core of a quiet machine.
constexpr std::int64_t kIntegrandEvaluationsPerStretch = std::int64_t{1} << 20;

// How long the person may wait inside an a0 interval before the loop looks for an interrupt; the
// loop looks at every a0 interval in any case.
constexpr auto kLongestUnansweredStretch = std::chrono::milliseconds(100);

std::size_t EvaluationsPerStretch(const ResistanceRequest& request) {
    const std::int64_t perIntegral = std::max<std::int64_t>(request.evaluationsPerIntegral, 1);
    return static_cast<std::size_t>(
        std::max<std::int64_t>(kIntegrandEvaluationsPerStretch / perIntegral, 1));
}

// When the loop last let the window process its messages.
class InterruptPacing {
  public:
    void Pump(Project& project) {
        project.Port().ProcessPendingEvents();
        last_ = std::chrono::steady_clock::now();
    }
    bool Due() const {
        return std::chrono::steady_clock::now() - last_ >= kLongestUnansweredStretch;
    }

  private:
    std::chrono::steady_clock::time_point last_ = std::chrono::steady_clock::now();
};

// Places the evaluations [begin, begin + count) of a0 interval i, in order. The fault flags are
// sticky, so they are read once for the stretch and before anything that depends on an index
// (a message, the interrupt); values placed after a fault are of no account, as the step then
// reports the fault and forms no histogram. False when the step has to end.
bool PlaceStretch(Project& project, const ResistanceGrid& grid, const ResistanceSweep& sweep, int i,
                  std::size_t begin, std::size_t count,
                  const std::vector<ResistanceEvaluation>& evaluations,
                  const std::vector<double>& probabilities, Histogram& out) {
    const std::size_t end = begin + count;
    for (std::size_t inner = begin; inner < end; ++inner) {
        const ResistanceEvaluation& evaluation = evaluations[inner];
        if (evaluation.error || evaluation.faultFlags != 0 || evaluation.result.stopped) {
            if (ArithmeticFaultPending()) return false;
            if (!AcceptEvaluation(project, evaluation, sweep.functionProcName)) return false;
        }
        const double r = evaluation.result.value;
        std::int64_t k = RoundHalfToEven((r - grid.Min) / grid.dx) + 1;
        if (k > grid.N) k = grid.N;
        if (k < 1) {
            if (ArithmeticFaultPending()) return false;
            project.ShowError(sweep.indexErrorText(i, inner, k, r));
            project.FailureRoutine();
            return false;
        }
        out.p[static_cast<int>(k)] += probabilities[inner];
        if (project.BreakFlag) {
            if (ArithmeticFaultPending()) return false;
            project.BreakFlag = false;
            project.FailureRoutine();
            return false;
        }
    }
    return !ArithmeticFaultPending();
}

}  // namespace

bool AcceptEvaluation(Project& project, const ResistanceEvaluation& evaluation,
                      const std::string& functionProcName) {
    if (evaluation.error) {
        project.ProcName = functionProcName;
        std::rethrow_exception(evaluation.error);
    }
    if (evaluation.faultFlags != 0) {
        const std::string_view routine = evaluation.result.faultRoutine;
        project.ProcName = routine.empty() ? functionProcName : std::string(routine);
        std::feraiseexcept(evaluation.faultFlags);
        return false;
    }
    if (evaluation.result.stopped) {
        project.ShowError(functionProcName + "\r\n\r\n" + evaluation.result.stopText);
        project.StopFlag = true;
        return false;
    }
    return true;
}

bool RunResistanceSweep(Project& project, const ResistanceRequest& request,
                        const ResistanceGrid& grid, const ResistanceSweep& sweep,
                        std::string& labelCaption) {
    Histogram& out = project.histograms.ResistHist[sweep.slot];
    const int outerCount = project.histograms.InputHist[kPoNaTrSlot].N;

    ShowProgressDisplay(project, true);
    const std::int64_t startTicks = request.clock.ticks();
    ResistanceProgressTable table{sweep.progressStep, ProgressTimeText(request.clock.timeOfDay()),
                                  kNotYetEstimated, kNotYetEstimated};
    if (request.progress != nullptr) request.progress->ProgressTableChanged(table);
    project.Port().ReportProgress(0, outerCount);
    out.p.fill(0.0);

    ParallelEvaluation pool(request.threads);
    std::vector<CrackGrowthIntegral> integrals;
    for (int participant = 0; participant < pool.Participants(); ++participant) {
        integrals.push_back(request.integral());
    }
    std::vector<ResistanceEvaluation> evaluations(sweep.innerCount);
    std::vector<double> probabilities(sweep.innerCount);
    const std::size_t stretch = EvaluationsPerStretch(request);
    InterruptPacing pacing;

    for (int i = 1; i <= outerCount; ++i) {
        pacing.Pump(project);
        if (sweep.beginOuter) sweep.beginOuter(integrals.front(), i);
        sweep.probabilities(i, probabilities);
        for (std::size_t begin = 0; begin < sweep.innerCount;) {
            if (begin != 0 && pacing.Due()) pacing.Pump(project);
            // An interrupt is seen after the next placement, so only that one is worth computing.
            const std::size_t count =
                project.BreakFlag ? 1 : std::min(stretch, sweep.innerCount - begin);
            pool.ForEach(count, [&](int participant, std::size_t offset) {
                const std::size_t inner = begin + offset;
                sweep.evaluate(integrals[static_cast<std::size_t>(participant)], i, inner,
                               evaluations[inner]);
            });
            if (!PlaceStretch(project, grid, sweep, i, begin, count, evaluations, probabilities,
                              out)) {
                return false;
            }
            begin += count;
        }

        const double perInterval =
            static_cast<double>(request.clock.ticks() - startTicks) / static_cast<double>(i);
        table.totalTime =
            ProgressTimeText(RoundHalfToEven(perInterval * static_cast<double>(outerCount)));
        project.Port().ReportProgress(i, outerCount);
        table.remainingTime =
            ProgressTimeText(RoundHalfToEven(perInterval * static_cast<double>(outerCount - i)));
        if (request.progress != nullptr) request.progress->ProgressTableChanged(table);
    }

    // Placement counted from the smallest corner resistance; the histogram's values sit one
    // width further in.
    out.N = grid.N;
    out.dx = grid.dx;
    out.Min = grid.Min + grid.dx;
    out.Max = grid.Max - grid.dx;
    out.Range = out.Max - out.Min;
    labelCaption += sweep.captionOpening + table.totalTime + " )";

    if (!Normalise(out, out.N)) return false;
    out.Total = ReciprocalSum(out, out.N);
    TrimZeroEnds(out);

    project.Port().ReportProgress(0, outerCount);
    ShowProgressDisplay(project, false);
    return true;
}

}  // namespace ferrolyt
