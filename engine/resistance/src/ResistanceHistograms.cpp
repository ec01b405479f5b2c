// The histogram loops of R(ad) and R(aac).
#include "engine/resistance/ResistanceHistograms.h"

#include <cfenv>
#include <vector>

#include "ResistanceSweep.h"
#include "model/EngineStep.h"
#include "tessalib/tessalib.hpp"

namespace ferrolyt {
namespace {

std::string Number(double x) {
    return tessalib::StrNaCarku(x);
}

// The part of both index-error texts that names the integration method.
std::string MethodText(const ResistanceRequest& request) {
    return request.methodHeading + " : " + request.methodName + "\r\n";
}

// An integral that the combinations of an a0 interval share, evaluated ahead of them.
struct RepeatedIntegral {
    double a2 = 0.0;
    CrackGrowthIntegralResult result;
    bool clean = false;  // completed without a fault, an exception or giving up
};

// Reports nothing itself: an integral that did not complete cleanly is merely marked, and the
// combinations that need it evaluate it again, so that the fault appears at their own place in the
// sweep.
RepeatedIntegral EvaluateOnce(const CrackGrowthIntegral& integral, double a1, double a2) {
    RepeatedIntegral once;
    once.a2 = a2;
    ResistanceEvaluation evaluation;
    EvaluateGuarded(evaluation, [&] { return integral(a1, a2); });
    once.clean = !evaluation.error && evaluation.faultFlags == 0 && !evaluation.result.stopped;
    once.result = evaluation.result;
    return once;
}

}  // namespace

bool ResVypRad(Project& project, const ResistanceRequest& request, const ResistanceGrid& grid,
               std::string& labelCaption) {
    const Histogram& a0Hist = project.histograms.InputHist[kPoNaTrSlot];
    const Histogram& adHist = project.histograms.InputHist[kNejRozSlot];

    // The callbacks below refer to locals of this function, so the sweep may use them only until
    // it returns.
    ResistanceSweep sweep;
    sweep.slot = kResistanceAdSlot;
    sweep.innerCount = static_cast<std::size_t>(adHist.N);
    sweep.progressStep = "Start : R(ad)";
    sweep.captionOpening = "  ( ";
    sweep.functionProcName = ResistanceRadProcName(labelCaption, request.loadTypeText);
    sweep.evaluate = [&](const CrackGrowthIntegral& integral, int i, std::size_t inner,
                         ResistanceEvaluation& slot) {
        const double a0 = LowerEdgeValue(a0Hist, i);
        // The sweep counts inner combinations from 0 and the histogram its intervals from 1, so
        // inner 0 is ad interval 1.
        const double ad = LowerEdgeValue(adHist, static_cast<int>(inner) + 1);
        EvaluateWatched(slot, [&] { return Resistance_Rad(integral, a0, ad); });
    };
    // Entry j - 1 has to belong to the same ad interval that evaluate derives from inner = j - 1,
    // or resistances would be booked with the wrong probability. The product treats a0 and ad as
    // independent. The vector must arrive with room for innerCount entries, as nothing is
    // appended.
    sweep.probabilities = [&](int i, std::vector<double>& probabilities) {
        for (int j = 1; j <= adHist.N; ++j) {
            probabilities[static_cast<std::size_t>(j - 1)] = a0Hist.p[i] * adHist.p[j];
        }
    };
    sweep.indexErrorText = [&](int i, std::size_t inner, std::int64_t k, double r) {
        const double a0 = LowerEdgeValue(a0Hist, i);
        const double ad = LowerEdgeValue(adHist, static_cast<int>(inner) + 1);
        return project.Text(218) + std::to_string(grid.N) + " pro n=" + std::to_string(k) + " ! " +
               "\r\n\r\n\t" + project.Text(219) + "\r\n\r\n" + MethodText(request) +
               "(  a0=" + Number(a0) + " [mm]" + ",  ad=" + Number(ad) + " [mm]" +
               "( Min=" + Number(grid.Min) + ",Max=" + Number(grid.Max) + ",dx=" + Number(grid.dx) +
               "\r\n" + "fce (Odolnost_Rad (a0, ad)) = " + Number(r);
    };

    // Stays false when the step ends before the sweep has returned, so an abandoned step cannot
    // pass for a formed histogram.
    bool formed = false;
    const bool clean = RunEngineStep(project, [&] {
        project.ProcName = labelCaption + " (procedure ResVypRad : " + request.loadTypeText + ")";
        formed = RunResistanceSweep(project, request, grid, sweep, labelCaption);
    });
    return clean && formed;
}

bool ResVypRaac(Project& project, const ResistanceRequest& request, const ResistanceGrid& grid,
                std::string& labelCaption) {
    const Histogram& a0Hist = project.histograms.InputHist[kPoNaTrSlot];
    const Histogram& fyHist = project.histograms.InputHist[kMezKluSlot];
    const Histogram& loadHist = project.histograms.InputHist[kZatSlot];
    const auto loadCount = static_cast<std::size_t>(loadHist.N);
    // Built once ahead of the step, because a fault in a yield factor has to carry the same name
    // as the step itself.
    const std::string stepProcName =
        labelCaption + " (procedure ResVypRaac : " + request.loadTypeText + ")";

    // The yield factor of every Fy interval, computed by the step itself (a fault in it names the
    // step, and comes before the first resistance of its interval).
    struct YieldFactorOfInterval {
        double q = 0.0;
        int faultFlags = 0;
    };
    // q depends on neither a0 nor the load, so one value per Fy interval serves the whole sweep.
    // Faults are kept beside it instead of being raised here, and evaluate hands them on when
    // their interval is reached.
    std::vector<YieldFactorOfInterval> yieldFactors(static_cast<std::size_t>(fyHist.N));
    for (int j = 1; j <= fyHist.N; ++j) {
        // A fresh scope for each interval keeps a fault in one yield factor from being counted
        // against the next.
        FloatingPointFlagScope ownFlags;
        YieldFactorOfInterval& factor = yieldFactors[static_cast<std::size_t>(j - 1)];
        factor.q = YieldFactor(request.section, LowerEdgeValue(fyHist, j));
        factor.faultFlags = std::fetestexcept(kReportedFloatingPointFaults);
    }

    // Where the critical size is capped (small loads) or falls back to a0 (large loads), every
    // combination of an a0 interval integrates over the same bounds: each such integral is
    // evaluated once per a0 interval, and only when it completed cleanly, so that a fault is still
    // met where a single evaluation would have met it.
    std::vector<RepeatedIntegral> repeated;
    ResistanceSweep sweep;
    sweep.slot = kResistanceAacSlot;
    // Has to run before the combinations of interval i. Lookup goes by upper bound alone, and the
    // capped bound is the same for every a0, so entries left from another interval would match and
    // give an integral with the wrong lower bound.
    sweep.beginOuter = [&](const CrackGrowthIntegral& integral, int i) {
        const double a0 = LowerEdgeValue(a0Hist, i);
        repeated.clear();
        // These are the two bounds CriticalCrackSize can return without using the load in the
        // value. The first must stay the same expression as its cap, since the lookup compares for
        // exact equality.
        for (double a2 : {0.3 * request.section.height, a0}) {
            repeated.push_back(EvaluateOnce(integral, a0, a2));
        }
    };
    // The load runs fastest: inner = (Fy interval - 1) * loadCount + (load interval - 1). With 4
    // loads, inner 6 is Fy interval 6 / 4 + 1 = 2 and load interval 6 % 4 + 1 = 3. The callbacks
    // below all rely on this order.
    sweep.innerCount = static_cast<std::size_t>(fyHist.N) * loadCount;
    sweep.progressStep = "Start : R(aac)";
    sweep.captionOpening = " ( ";
    sweep.functionProcName = ResistanceRaacProcName(labelCaption, request.loadTypeText);
    sweep.evaluate = [&](const CrackGrowthIntegral& integral, int i, std::size_t inner,
                         ResistanceEvaluation& slot) {
        const YieldFactorOfInterval& factor = yieldFactors[inner / loadCount];
        // Only the first load of an Fy interval carries the fault of its yield factor; with 4
        // loads, a fault in interval 2 appears at inner 4. No integral is evaluated for that slot,
        // so its fields are filled by hand, with the step as the routine at fault.
        if (factor.faultFlags != 0 && inner % loadCount == 0) {
            slot.error = nullptr;
            slot.result = {};
            slot.result.faultRoutine = stepProcName;
            slot.faultFlags = factor.faultFlags;
            return;
        }
        const double a0 = LowerEdgeValue(a0Hist, i);
        const double load = LowerEdgeValue(loadHist, static_cast<int>(inner % loadCount) + 1);
        // A trial run, needed only to learn the upper bound for the lookup; the full evaluation
        // further down forms it again.
        const double aac = CriticalCrackSize(request.section, factor.q, a0, load);
        if (ArithmeticFaultPending()) {
            // The critical size is formed again below, where a fault of its own belongs.
            std::feclearexcept(FE_ALL_EXCEPT);
        } else {
            for (const RepeatedIntegral& known : repeated) {
                // Exact comparison is intended. With a height of 100 every capped size is the very
                // same 0.3 * 100, while a size that is merely close has its own integral and must
                // be evaluated.
                if (known.clean && known.a2 == aac) {
                    slot.result = known.result;
                    slot.error = nullptr;
                    slot.faultFlags = 0;
                    return;
                }
            }
        }
        // Reached by sizes strictly between the two shared bounds, by those whose shared integral
        // was not clean, and by those whose critical size raised a fault.
        EvaluateWatched(
            slot, [&] { return Resistance_Raac(integral, request.section, factor.q, a0, load); });
    };
    sweep.probabilities = [&](int i, std::vector<double>& probabilities) {
        const double pa = a0Hist.p[i];
        // Counts through Fy and load in the order evaluate decodes, so each product lands beside
        // its own resistance. With pa = 0.1, an Fy probability of 0.2 and a load probability of
        // 0.5, the entry is 0.02 * 0.5 = 0.01.
        std::size_t inner = 0;
        for (int j = 1; j <= fyHist.N; ++j) {
            const double paf = pa * fyHist.p[j];
            for (int k = 1; k <= loadHist.N; ++k) probabilities[inner++] = paf * loadHist.p[k];
        }
    };
    sweep.indexErrorText = [&](int i, std::size_t inner, std::int64_t k, double r) {
        const double a0 = LowerEdgeValue(a0Hist, i);
        // Recovers the intervals from inner by the same division and remainder as evaluate, so the
        // message shows the inputs that led to r.
        const double fy = LowerEdgeValue(fyHist, static_cast<int>(inner / loadCount) + 1);
        const double load = LowerEdgeValue(loadHist, static_cast<int>(inner % loadCount) + 1);
        return project.Text(218) + std::to_string(grid.N) + "    ( n=" + std::to_string(k) +
               " ) ! " + "\r\n\r\n\t" + project.Text(224) + "\r\n\r\n" + MethodText(request) +
               "(  a0=" + Number(a0) + " [mm]" + ",  fy=" + Number(fy) + " [Pa]" +
               ",  Sila=" + Number(load) + " [N]  )" + "\r\n\r\n" + "( Min=" + Number(grid.Min) +
               ",Max=" + Number(grid.Max) + ",dx=" + Number(grid.dx) + ")" + "\r\n" +
               "fce (Odolnost_Raac (a0, fy, Sila)) = " + Number(r);
    };

    bool formed = false;
    const bool clean = RunEngineStep(project, [&] {
        project.ProcName = stepProcName;
        formed = RunResistanceSweep(project, request, grid, sweep, labelCaption);
    });
    return clean && formed;
}

}  // namespace ferrolyt
