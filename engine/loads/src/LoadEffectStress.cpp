// The stress range from the load, and ΔS^m from the stress range.
#include <locale.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <optional>
#include <string>

#include "engine/inputs/InputChecks.h"
#include "engine/loads/LoadEffects.h"
#include "model/CombinationGrid.h"
#include "model/EngineStep.h"
#include "model/HistogramOperations.h"
#include "model/Rounding.h"
#include "tessalib/tessalib.hpp"

namespace ferrolyt {
namespace {

constexpr char kDeltaSmProcName[] = "Procedure Vypocet DeltaS^m";

// The ΔS^m grid takes the stress histogram's count when its range spans 8..256 whole units, and
// the count times m (at most 256) when it spans fewer or more.
constexpr std::int64_t kFewestRangeIntervals = 8;
// A range too large for a 32-bit count gets the full capacity outright.
constexpr double kLargestCountableRange = 2147483647.0;

// m is an extended real: its text is read again here at full precision, by the grammar every
// input text follows (a text the main window accepted reads the same here).
std::optional<long double> ParseExponentText(const std::string& text) {
    if (!ParseRealText(text)) return std::nullopt;
    static const locale_t classic = newlocale(LC_ALL_MASK, "C", static_cast<locale_t>(nullptr));
    // The conversion's own inexact or underflow flags are no fault of any step.
    const FloatingPointFlagScope conversionFlags;
    return strtold_l(text.c_str(), nullptr, classic);
}

bool IsEvenInteger(long double m) {
    return std::nearbyint(m) == m && std::fmod(m, 2.0L) == 0.0L;
}

// What the placement loop of ΔS^m ended with.
struct PowerPlacement {
    bool done = false;
    int count = 0;           // N of the grid, for the message
    std::int64_t index = 0;  // the index that fell outside it
};

// Raises the stress range to the power m and places ΔS^m on its grid, in DeltaSmHist. Returns
// early, with done false and count 0, when a fault flag is up (the engine step reports it).
PowerPlacement FormPower(HistogramStore& store, long double m) {
    Histogram& result = store.DeltaSmHist;
    result.p.fill(0.0);
    const Histogram& stress = store.InputHist[kDeltaSigmaSlot];
    const double lower = stress.LowerEdge();
    const double upper = stress.UpperEdge();

    const long double lowerPower = std::pow(static_cast<long double>(lower), m);
    const long double upperPower = std::pow(static_cast<long double>(upper), m);
    long double lowerBound = std::min(lowerPower, upperPower);
    long double upperBound = std::max(lowerPower, upperPower);
    if (lower == upper) {
        lowerBound = 0.0L;
        upperBound = upper;
    }
    if (lower < 0.0 && upper > 0.0 && IsEvenInteger(m)) lowerBound = 0.0L;
    if (ArithmeticFaultPending()) return {};
    const double boundMin = static_cast<double>(lowerBound);
    const double boundMax = static_cast<double>(upperBound);

    const double range = boundMax - boundMin;
    std::int64_t count = 0;
    if (range > kLargestCountableRange) {
        count = kHistogramCapacity;
    } else {
        count = RoundHalfToEven(range);
        if (count > kHistogramCapacity || count < kFewestRangeIntervals) {
            count = std::min<std::int64_t>(RoundHalfToEven(static_cast<long double>(stress.N) * m),
                                           kHistogramCapacity);
        } else {
            count = stress.N;
        }
    }
    if (ArithmeticFaultPending()) return {};
    if (count < 2) {
        // A grid of one interval has no width.
        std::feraiseexcept(FE_DIVBYZERO);
        return {};
    }
    const CombinationGrid grid = MakeCombinationGrid(boundMin, boundMax, static_cast<int>(count));
    if (ArithmeticFaultPending()) return {};

    result.N = grid.N;
    result.Min = grid.Min;
    result.Max = grid.Max;
    result.dx = grid.dx;
    if (m != 1.0L) {
        // x^m/dx - Min/dx, written as the offset from the lower bound: the lowest edge lies
        // exactly half an interval below the value of interval 1 and, as a tie, belongs to it.
        // Through Min, whose last bit is rounded, that tie would fall either way and about every
        // other stress histogram would be refused for an index of 0.
        for (int i = 1; i <= stress.N; ++i) {
            const double edge = lower + static_cast<double>(i - 1) * stress.dx;
            const std::int64_t j =
                RoundHalfToEven(
                    (std::pow(static_cast<long double>(edge), m) - lowerBound) / grid.dx - 0.5L) +
                1;
            if (j < 1 || j > grid.N) {
                if (ArithmeticFaultPending()) return {};
                return {false, grid.N, j};
            }
            result.p[static_cast<int>(j)] += stress.p[i];
        }
    } else {
        // ΔS^1 is the stress range itself, kept on its own grid from its lower edge.
        result.dx = stress.dx;
        result.N = stress.N;
        result.Min = lower;
        result.Max = upper;
        result.p = stress.p;
    }

    NormaliseAndCut(result, result.N);
    result.Range = result.Max - result.Min;
    TrimZeroEnds(result);
    if (ArithmeticFaultPending()) return {};
    return {true, result.N, 0};
}

}  // namespace

double StressFactor(int loadType, double width, double height, double span) {
    switch (loadType) {
        case kPureBending:
            return 6.0e6 / (width * height * height);
        case kThreePointBending:
            return 3.0 * span * 1000.0 / (2.0 * width * height * height);
        case kFourPointBending:
            return 2.0 * span * 1000.0 / (width * height * height);
        case kTension:
        default:
            return 1000.0 / (width * height);
    }
}

bool VypocetDs(Project& project, LoadEffectMarkers& markers, long double m) {
    PowerPlacement placement;
    const bool faultless = RunEngineStep(project, [&] {
        project.ProcName = kDeltaSmProcName;
        placement = FormPower(project.histograms, m);
    });
    if (!faultless) return false;
    if (!placement.done) {
        project.ShowError(project.Text(218) + std::to_string(placement.count) +
                          " ( i = " + std::to_string(placement.index) + " ! )" + "\r\n\r\n\t" +
                          project.Text(33));
        project.StopRoutine();
        return false;
    }
    project.histograms.HistCaption =
        "DeltaS^m ( m=" + tessalib::StrNaCarku(static_cast<double>(m)) + " )";
    markers.deltaSmFormed = true;
    project.SetCacheMark(CacheMark::Sn, false);
    return true;
}

LoadEffectOutcome FormStressRangeAndPower(Project& project, LoadEffectMarkers& markers,
                                          const StressPowerRequest& request) {
    const std::optional<long double> m = ParseExponentText(request.mText);
    if (!m) {
        project.ShowError(project.Text(41) + request.mText + ")");
        project.StopFlag = true;
        return {false, LoadEffectFocus::MocM};
    }
    if (!request.loadSourceSelected) {
        project.ShowError(project.Text(42));
        project.StopFlag = true;
        return {false, LoadEffectFocus::ZatSource};
    }
    if (!request.refinementRun) project.InvalidateDerivedResults();

    const bool faultless = RunEngineStep(project, [&] {
        project.ProcName = kDeltaSmProcName;
        HistogramStore& store = project.histograms;
        const double k =
            StressFactor(request.loadType, request.width, request.height, request.span);
        if (ArithmeticFaultPending()) return;  // a section without area: nothing is touched
        store.InputHist[kDeltaSigmaSlot].p.fill(0.0);

        // The load is scaled between its outer edges, so the stress slot ends up holding k times
        // those edges in Min and Max; every later step reads them as interval values.
        const Histogram& load = store.InputHist[kZatSlot];
        store.SourceHist = load;
        store.SourceHist.Min = load.LowerEdge();
        store.SourceHist.Max = load.UpperEdge();
        store.SourceHist.Range = store.SourceHist.Max - store.SourceHist.Min;
        ScaleHistogram(store.WorkHist, store.SourceHist, k);
        store.WorkHist.Total = CountScale(store.WorkHist, store.WorkHist.N);

        Histogram& stress = store.InputHist[kDeltaSigmaSlot];
        stress.p = store.WorkHist.p;
        stress.dx = store.WorkHist.dx;
        stress.N = store.WorkHist.N;
        stress.Min = store.WorkHist.Min;
        stress.Max = store.WorkHist.Max;
    });
    if (!faultless) return {};

    if (!VypocetDs(project, markers, *m)) return {};
    project.SetCacheMark(CacheMark::DeltaSigma, true);
    return {true, LoadEffectFocus::None};
}

}  // namespace ferrolyt
