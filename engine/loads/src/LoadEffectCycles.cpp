// Nn: the number of stress ranges in n years, the n-fold sum of the annual histogram.
#include <cstdint>
#include <optional>
#include <string>

#include "engine/inputs/InputChecks.h"
#include "engine/loads/LoadEffects.h"
#include "model/CombinationGrid.h"
#include "model/EngineStep.h"
#include "model/HistogramOperations.h"
#include "model/Rounding.h"
#include "texts/MessageFormat.h"
#include "texts/WindowCaptions.h"

namespace ferrolyt {
namespace {

// A grid of fewer intervals than this cannot hold a sum; it gets the full capacity instead.
constexpr std::int64_t kFewestSumIntervals = 4;

// The caption of the results tab's Nn label (Label19) names the step in fault messages.
std::string CycleCountLabel(const Language& language) {
    return Caption(CaptionWindow::Main, "Label19", language);
}

struct CycleSum {
    bool done = false;
    std::int64_t index = 0;  // the index that fell outside the grid
    int years = 0;           // the number of years being summed when it did
};

// Combines the yearly counts of stress ranges into Nn for year n, in NnHist. Returns early with
// done false and years 0 when a fault flag is up.
CycleSum FormCycleCount(HistogramStore& store, RunningCycleSum& kept, int n) {
    Histogram& nn = store.NnHist;
    const Histogram annual = store.InputHist[kPocKmitSlot];
    const double lowerA = annual.LowerEdge();
    const double upperA = annual.UpperEdge();
    const double dxA = annual.dx;

    // The running sum of k years; its interval i has the value Min + (i - 1)·dx, while the
    // annual histogram adds the lower edge of each of its intervals.
    Histogram running = annual;
    running.Min = lowerA;
    CombinationGrid grid;
    int firstYear = 2;
    if (kept.Continues(annual, n)) {
        running = kept.running;
        grid = kept.grid;
        firstYear = kept.years + 1;
    }

    for (int k = firstYear; k <= n; ++k) {
        nn.p.fill(0.0);
        const double lower = k * lowerA - running.dx / 2 - dxA / 2;
        const double upper = k * upperA + running.dx / 2 + dxA / 2;
        std::int64_t count = RoundHalfToEven((upper - lower) / running.dx) + 1;
        if (count > kHistogramCapacity || count < kFewestSumIntervals) count = kHistogramCapacity;
        grid = MakeCombinationGrid(lower, upper, static_cast<int>(count));
        if (ArithmeticFaultPending()) return {};

        // Up to 300·256·256 placements per year: the fault flags are read only where a faulty
        // value must end up (outside the grid) and once per year, not at every placement.
        for (int i = 1; i <= running.N; ++i) {
            const double base = running.Min + static_cast<double>(i - 1) * running.dx + lowerA;
            for (int j = 1; j <= annual.N; ++j) {
                const double t = base + static_cast<double>(j - 1) * dxA;
                const std::int64_t index = PlaceValue(t, grid);
                if (index < 1 || index > grid.N) {
                    if (ArithmeticFaultPending()) return {};
                    return {false, index, k};
                }
                nn.p[static_cast<int>(index)] += running.p[i] * annual.p[j];
            }
        }
        if (ArithmeticFaultPending()) return {};
        running.p = nn.p;
        running.Min = grid.Min;
        running.dx = grid.dx;
        running.N = grid.N;
    }
    if (n >= 2) {
        // The sum's last year left its probabilities in both.
        nn.p = running.p;
        kept.annual = annual;
        kept.years = n;
        kept.running = running;
        kept.grid = grid;
    }

    if (n <= 1) {
        // One year (or none) is the annual histogram itself, held between its edges.
        nn.p = annual.p;
        nn.Min = lowerA;
        nn.Max = upperA;
        nn.dx = dxA;
        nn.N = annual.N;
    } else {
        nn.Min = grid.Min;
        nn.Max = grid.Max;
        nn.dx = grid.dx;
        nn.N = grid.N;
    }
    nn.Total = NormaliseAndCut(nn, nn.N, ReciprocalSumReduction::MultiplyByTenth);
    nn.Range = nn.Max - nn.Min;
    TrimZeroEnds(nn);
    if (ArithmeticFaultPending()) return {};
    return {true, 0, n};
}

}  // namespace

LoadEffectOutcome VypocetNroku(Project& project, LoadEffectMarkers& markers,
                               const CycleCountRequest& request) {
    const std::optional<std::int32_t> year = ParseIntegerText(request.yearText);
    if (!year || *year < 0) {
        // The year has no message of its own; it shares the one of a badly written number.
        project.ShowError(project.Text(41) + request.yearText + ")");
        return {false, LoadEffectFocus::RokT};
    }
    if (!request.annualSourceSelected) {
        project.ShowError(project.Text(44));
        project.StopFlag = true;
        return {false, LoadEffectFocus::CelKmitSource};
    }

    CycleSum sum;
    const bool faultless = RunEngineStep(project, [&] {
        project.ProcName = CycleCountLabel(project.language) + " (procedure VypocetNroku)";
        project.histograms.NnHist.p.fill(0.0);
        if (request.startYearEmpty) return;
        sum = FormCycleCount(project.histograms, project.runningCycleSum, *year);
    });
    if (!faultless || request.startYearEmpty) return {};
    if (!sum.done) {
        project.ShowError(FormatMessage(project.Text(32), {std::to_string(sum.index)}) + "256" +
                          " n=" + std::to_string(sum.years) + " ! " + "\r\n\r\n\t" +
                          project.Text(38));
        project.StopRoutine();
        return {};
    }

    project.histograms.HistCaption = project.Text(43) + std::to_string(*year);
    markers.nnFormed = true;
    project.SetCacheMark(CacheMark::Nn, true);
    project.SetCacheMark(CacheMark::Sn, false);
    return {true, LoadEffectFocus::None};
}

}  // namespace ferrolyt
