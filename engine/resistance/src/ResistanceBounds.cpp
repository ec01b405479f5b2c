// The grids of the resistance histograms, from the resistances at the corners of the input ranges.
#include <functional>
#include <initializer_list>
#include <optional>
#include <string>

#include "ResistanceSweep.h"
#include "engine/resistance/ResistanceHistograms.h"
#include "model/ArithmeticFaults.h"
#include "model/EngineStep.h"

namespace ferrolyt {
namespace {

constexpr int kResistanceIntervals = 256;
// Start values of the search: any resistance computed replaces at least one of them.
constexpr double kMinStart = 1E100;
constexpr double kMaxStart = 1E-100;

// The running extremes of the corner resistances.
struct CornerExtremes {
    double min = kMinStart;
    double max = kMaxStart;
    bool anyNonZero = false;

    void Take(double r) {
        if (r < min) min = r;
        if (r > max) max = r;
        if (r != 0) anyNonZero = true;
    }

    // A grid needs at least one resistance that is not 0: with every corner at 0 the search
    // would only have kept its start value as the maximum, and with none taken it has nothing.
    std::optional<ResistanceGrid> Grid() const {
        const bool computed = (min != 0 || max != 0) && (min != kMinStart || max != kMaxStart);
        if (!computed || !anyNonZero) return std::nullopt;
        return ResistanceGrid{kResistanceIntervals, min, max,
                              (max - min) / (kResistanceIntervals - 1)};
    }
};

// Evaluates one corner on the calling thread; false when the step has to end.
template <class Evaluate>
bool TakeCorner(Project& project, CornerExtremes& extremes, const std::string& functionProcName,
                Evaluate&& evaluate) {
    ResistanceEvaluation evaluation;
    EvaluateGuarded(evaluation, evaluate);
    if (!AcceptEvaluation(project, evaluation, functionProcName)) return false;
    extremes.Take(evaluation.result.value);
    return !ArithmeticFaultPending();
}

// The corner search of one resistance: the resistances it takes, in order, go into the extremes.
// False when the step has to end (the reason has been dealt with).
using CornerSearch = std::function<bool(const CrackGrowthIntegral&, CornerExtremes&)>;

// Runs the search as one engine step; shows `failureMessage` when it finds no grid.
std::optional<ResistanceGrid> FindGrid(Project& project, const ResistanceRequest& request,
                                       const std::string& procName, int failureMessage,
                                       const CornerSearch& search) {
    std::optional<ResistanceGrid> grid;
    const bool clean = RunEngineStep(project, [&] {
        project.ProcName = procName;
        const CrackGrowthIntegral integral = request.integral();
        CornerExtremes extremes;
        if (!search(integral, extremes)) return;
        grid = extremes.Grid();
        if (!grid) {
            project.ShowError(project.Text(failureMessage));
            project.FailureRoutine();
        }
    });
    if (!clean) return std::nullopt;
    return grid;
}

}  // namespace

std::optional<ResistanceGrid> ZjistiMezeRad(Project& project, const ResistanceRequest& request,
                                            const std::string& labelCaption) {
    const Histogram& a0Hist = project.histograms.InputHist[kPoNaTrSlot];
    const Histogram& adHist = project.histograms.InputHist[kNejRozSlot];
    const std::string functionName = ResistanceRadProcName(labelCaption, request.loadTypeText);
    const auto search = [&](const CrackGrowthIntegral& integral, CornerExtremes& extremes) {
        for (double a0 : {a0Hist.LowerEdge(), a0Hist.UpperEdge()}) {
            for (double ad : {adHist.LowerEdge(), adHist.UpperEdge()}) {
                const auto resistance = [&] { return Resistance_Rad(integral, a0, ad); };
                if (!TakeCorner(project, extremes, functionName, resistance)) return false;
            }
        }
        return true;
    };
    const std::string procName =
        labelCaption + " (procedure ZjistiMezeRad : " + request.loadTypeText + ")";
    return FindGrid(project, request, procName, 271, search);
}

std::optional<ResistanceGrid> ZjistiMezeRaac(Project& project, const ResistanceRequest& request,
                                             const std::string& labelCaption) {
    const Histogram& a0Hist = project.histograms.InputHist[kPoNaTrSlot];
    const Histogram& fyHist = project.histograms.InputHist[kMezKluSlot];
    const Histogram& loadHist = project.histograms.InputHist[kZatSlot];
    const std::string functionName = ResistanceRaacProcName(labelCaption, request.loadTypeText);
    const auto search = [&](const CrackGrowthIntegral& integral, CornerExtremes& extremes) {
        for (double a0 : {a0Hist.LowerEdge(), a0Hist.UpperEdge()}) {
            for (double fy : {fyHist.LowerEdge(), fyHist.UpperEdge()}) {
                const double q = YieldFactor(request.section, fy);
                if (ArithmeticFaultPending()) return false;
                for (double load : {loadHist.LowerEdge(), loadHist.UpperEdge()}) {
                    const auto resistance = [&] {
                        return Resistance_Raac(integral, request.section, q, a0, load);
                    };
                    if (!TakeCorner(project, extremes, functionName, resistance)) return false;
                }
            }
        }
        return true;
    };
    const std::string procName =
        labelCaption + " (procedure ZjistiMezeRaac : " + request.loadTypeText + ")";
    return FindGrid(project, request, procName, 272, search);
}

}  // namespace ferrolyt
