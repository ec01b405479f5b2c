#include "engine/classic/EventProbabilities.h"

#include <algorithm>
#include <cfenv>
#include <cstdint>
#include <string>
#include <utility>

#include "model/CombinationGrid.h"
#include "model/EngineStep.h"
#include "model/HistogramOperations.h"

namespace ferrolyt {
namespace {

constexpr int kMarginIntervals = 256;

// What the margin step does after a difference fell below its grid: the run stops here, with the
// person back at the controls and nothing of the progress display left.
void RefuseMargin(Project& project, std::int64_t k) {
    project.ShowError(project.ProcName + "\r\n\r\n" + project.Text(218) +
                      std::to_string(kMarginIntervals) + " n=" + std::to_string(k) +
                      " ! \r\n\r\n\t" + project.Text(228));
    RunDisplay display = project.Display();
    display.progressGaugeVisible = false;
    display.controlsEnabled = true;
    display.progressTableVisible = false;
    display.interruptVisible = false;
    project.StopFlag = true;
    project.SetDisplay(display);
    project.BreakFlag = false;
}

// The placement of the margin: CombineHistograms with its rows in order (RowOrder::Monotone) and
// the clamp above, refusal below, at index ((r − offset) − (j − 1)·Sn.dx)/dx + 1. While
// consecutive pairs land in one interval its sum stays in a register: the same additions in the
// same order, without a store and a load between two of them. Two margins of up to 256 × 256
// pairs are the largest part of a year's work.
CombineOutcome PlaceDifferences(Probabilities& out, int n, const Histogram& r, const Histogram& sn,
                                double offset, double dx) {
    const auto indexOf = [&](int i, int j) {
        return RoundHalfToEven(((r.Value(i) - offset) - static_cast<double>(j - 1) * sn.dx) / dx) +
               1;
    };
    const auto firstFaultOfRow = [&](int i, std::fexcept_t rowStart) -> CombineOutcome {
        std::fesetexceptflag(&rowStart, FE_ALL_EXCEPT);
        for (int j = 1; j <= sn.N; ++j) {
            const std::int64_t k = indexOf(i, j);
            if (ArithmeticFaultPending()) return {CombineOutcome::Status::ArithmeticFault, k, i, j};
        }
        return {CombineOutcome::Status::ArithmeticFault, 0, i, sn.N};
    };
    out.fill(0.0);
    for (int i = 1; i <= r.N; ++i) {
        if (i > 1 && i < r.N && r.p[i] == 0.0) continue;
        std::fexcept_t rowStart{};
        std::fegetexceptflag(&rowStart, FE_ALL_EXCEPT);
        int interval = 0;  // the interval whose sum is held, 0 for none
        double sum = 0.0;
        for (int j = 1; j <= sn.N; ++j) {
            std::int64_t k = indexOf(i, j);
            if (k > n) k = n;
            if (k < 1) {
                if (interval != 0) out[interval] = sum;
                if (ArithmeticFaultPending()) return firstFaultOfRow(i, rowStart);
                return {CombineOutcome::Status::IndexOutOfRange, k, i, j};
            }
            if (k != interval) {
                if (interval != 0) out[interval] = sum;
                interval = static_cast<int>(k);
                sum = out[interval];
            }
            sum += r.p[i] * sn.p[j];
        }
        if (interval != 0) out[interval] = sum;
        if (ArithmeticFaultPending()) return firstFaultOfRow(i, rowStart);
    }
    return {};
}

}  // namespace

int ResR_m_Sn(Project& project, int index, const MarginRequest& request) {
    int result = 1;
    RunEngineStep(project, [&] {
        project.ProcName =
            request.marginLabelCaption + " (function ResR_m_Sn : " + request.loadTypeText + ")";
        const Histogram& r = project.histograms.ResistHist[index - 2];
        const Histogram& sn = project.histograms.SnHist;
        Histogram& margin = project.histograms.ResistHist[index];
        margin.p.fill(0.0);

        double lo = (r.Min - sn.Max) - (r.dx + sn.dx) / 2;
        double hi = (r.Max - sn.Min) + (r.dx + sn.dx) / 2;
        if (lo > hi) std::swap(lo, hi);
        const CombinationGrid grid = MakeCombinationGrid(lo, hi, kMarginIntervals);
        margin.N = grid.N;
        margin.dx = grid.dx;
        margin.Min = grid.Min;
        margin.Max = grid.Max;
        margin.Range = grid.Range;

        // r − t − Min, grouped as ((r − (Sn.Min + Min)) − (j − 1)·Sn.dx) so that the values land
        // in the same intervals as always. Every step of it rounds monotonically in r, and r in
        // i, so the rows are in order (R(aac) has many empty ones).
        const CombineOutcome outcome =
            PlaceDifferences(margin.p, grid.N, r, sn, sn.Min + grid.Min, grid.dx);
        if (outcome.status == CombineOutcome::Status::ArithmeticFault) return;
        if (outcome.status == CombineOutcome::Status::IndexOutOfRange) {
            RefuseMargin(project, outcome.index);
            return;
        }

        if (!Normalise(margin, margin.N)) return;
        margin.Total = ReciprocalSum(margin, margin.N);
        TrimZeroEnds(margin);
        result = 0;
    });
    return result;
}

double ProbabilityNotAboveZero(const Histogram& h) {
    double sum = 0.0;
    for (int i = 1; i <= h.N; ++i) {
        const double lowerEdge = h.Min + (static_cast<double>(i) - 1.5) * h.dx;
        sum = sum + h.p[i];
        if (lowerEdge < 0) continue;
        // Interval i − 1 holds zero.
        if (i == 1) return 0.0;
        if (i == h.N) return 1.0;
        const double below = i >= 3 ? sum - h.p[i] - h.p[i - 1] : 0.0;
        return below + h.p[i - 1] * (h.dx - lowerEdge) / h.dx;
    }
    return 0.0;
}

bool LiesWhollyBelowZero(const Histogram& h) {
    // The quantile's own test: no interval's lower edge reaches zero.
    return h.N >= 1 && h.Min + (static_cast<double>(h.N) - 1.5) * h.dx < 0;
}

double VypKvantil(Project& project, int index) {
    double result = 0.0;
    RunEngineStep(project, [&] {
        project.ProcName = "function VypKvantil";
        result = ProbabilityNotAboveZero(project.histograms.ResistHist[index]);
    });
    return project.StopFlag ? 0.0 : result;
}

bool EventStepU(Project& project, int year, const MarginRequest& request) {
    if (!project.IsValid(CacheMark::Sn)) {
        project.ShowError(project.Text(229));
        return false;
    }
    if (!project.IsValid(CacheMark::ResistanceAd)) {
        project.ShowError(project.Text(230));
        return false;
    }
    // The margin is marked and read even after a refusal: StopFlag then makes its probability 0
    // and the run ends after this step.
    ResR_m_Sn(project, kMarginUSlot, request);
    project.SetCacheMark(CacheMark::MarginU, true);
    project.results.At(0, ResultsTable::kU, year) = 1 - VypKvantil(project, kMarginUSlot);
    return true;
}

bool EventStepF(Project& project, int year, const MarginRequest& request) {
    if (!project.IsValid(CacheMark::Sn)) {
        project.ShowError(project.Text(229));
        return false;
    }
    if (!project.IsValid(CacheMark::ResistanceAac)) {
        project.ShowError(project.Text(231));
        return false;
    }
    if (ResR_m_Sn(project, kMarginFSlot, request) != 0) return false;
    project.SetCacheMark(CacheMark::MarginF, true);
    double pF = VypKvantil(project, kMarginFSlot);
    // An F-margin wholly below zero (a crack that starts beyond the critical size) is failure
    // for certain, where the quantile gives 0. The U-margin keeps its quantile: its p(U) = 1 in
    // that case is what the breakdown rule turns into U = 0, D = 0, F = 1.
    if (!project.StopFlag && LiesWhollyBelowZero(project.histograms.ResistHist[kMarginFSlot])) {
        pF = 1.0;
    }
    project.results.At(0, ResultsTable::kF, year) = pF;
    if (!project.StopFlag) {
        project.results.At(0, ResultsTable::kD, year) =
            1 - project.results.At(0, ResultsTable::kU, year) - pF;
    }
    return true;
}

}  // namespace ferrolyt
