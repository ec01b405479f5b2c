/*
 * Forms one resistance histogram by evaluating a resistance for each pair of an outer and an inner
 * index and adding the pair's probability to the interval its value falls in. The evaluations of
 * one outer index run in parallel into a buffer; the caller's loop then accepts and places them in
 * inner order, however the work was shared out. A fault, stop or interrupt leaves before the
 * histogram is normalised.
 */
#include "ResistanceSweep.h"

#include <algorithm>
#include <cfenv>
#include <vector>

#include "ParallelEvaluation.h"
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

}  // namespace

// What an evaluation recorded while it ran takes effect here, in this order of precedence:
// exception, floating-point flags, stop. The sweep uses the value only after true.
bool AcceptEvaluation(Project& project, const ResistanceEvaluation& evaluation,
                      const std::string& functionProcName) {
    if (evaluation.error) {
        project.ProcName = functionProcName;
        std::rethrow_exception(evaluation.error);
    }
    if (evaluation.faultFlags != 0) {
        const std::string_view routine = evaluation.result.faultRoutine;
        project.ProcName = routine.empty() ? functionProcName : std::string(routine);
        // Floating-point flags belong to a thread, so those recorded by a participant are raised
        // again here, where the caller's thread can see them.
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
    // Cleared because the placements below add to what the slot holds.
    out.p.fill(0.0);

    ParallelEvaluation pool(request.threads);
    std::vector<CrackGrowthIntegral> integrals;
    for (int participant = 0; participant < pool.Participants(); ++participant) {
        // One integral for each participant, so that no two of them work on the same one.
        integrals.push_back(request.integral());
    }
    std::vector<ResistanceEvaluation> evaluations(sweep.innerCount);

    for (int i = 1; i <= outerCount; ++i) {
        project.Port().ProcessPendingEvents();
        // An interrupt is seen after the next placement, so only that one is worth computing.
        const std::size_t count =
            project.BreakFlag ? std::min<std::size_t>(1, sweep.innerCount) : sweep.innerCount;
        pool.ForEach(count, [&](int participant, std::size_t inner) {
            sweep.evaluate(integrals[static_cast<std::size_t>(participant)], i, inner,
                           evaluations[inner]);
        });

        for (std::size_t inner = 0; inner < count; ++inner) {
            const ResistanceEvaluation& evaluation = evaluations[inner];
            if (!AcceptEvaluation(project, evaluation, sweep.functionProcName)) return false;
            const double r = evaluation.result.value;
            // r = Min gives k = 1, and k rises by one per width: with Min 10 and dx 2, r = 14.5
            // gives 2.25, rounded to 2, so k = 3.
            std::int64_t k = RoundHalfToEven((r - grid.Min) / grid.dx) + 1;
            if (ArithmeticFaultPending()) return false;
            // A value past the top goes into the last interval, while one below the first is an
            // error.
            if (k > grid.N) k = grid.N;
            if (k < 1) {
                project.ShowError(sweep.indexErrorText(i, inner, k, r));
                project.FailureRoutine();
                return false;
            }
            out.p[static_cast<int>(k)] += sweep.probability(i, inner);
            if (project.BreakFlag) {
                project.BreakFlag = false;
                project.FailureRoutine();
                return false;
            }
        }

        // Mean ticks per outer step so far: 800 ticks after 4 of 20 steps give 200, hence 4000 in
        // total and 3200 remaining.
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
    // After the last step i equals outerCount, so the estimated total has become the measured
    // time.
    labelCaption += sweep.captionOpening + table.totalTime + " )";

    // Total is formed from the normalised probabilities over the full N, so both steps come before
    // the trimming.
    if (!Normalise(out, out.N)) return false;
    out.Total = ReciprocalSum(out, out.N);
    TrimZeroEnds(out);

    project.Port().ReportProgress(0, outerCount);
    ShowProgressDisplay(project, false);
    return true;
}

}  // namespace ferrolyt
