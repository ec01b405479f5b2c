// The resistance histogram loops, the longest part of a run, against a bare loop over the same
// integrals: the loops spend their time on the integrals and not on what surrounds them (fault
// flags, threads, placement) when the ratio "bare/loop" is near 1. The bare loop runs on one thread
// and outside the timed part; read its ratio from the one-thread rows.
//
// ResVypRad: 256 intervals of a0 and ad, 65,536 integrals. ResVypRaac: 64 intervals of a0, Fy and
// the load in four-point bending with s = 600 mm, h = 120 mm, where the critical size is hardly
// ever capped, 262,144 integrals. Each with the Gaussian five-point rule and the 100-piece
// trapezoid, on one thread (the ratio) and on every core.
//
//   resistance_bench --benchmark_filter=ResVyp
#include <benchmark/benchmark.h>

#include <chrono>
#include <string>
#include <vector>

#include "engine/resistance/NumericalIntegration.h"
#include "engine/resistance/ResistanceHistograms.h"
#include "model/Inputs.h"
#include "model/Project.h"

namespace ferrolyt {
namespace {

// Nobody watches a benchmark.
class SilentPort : public UserPort {
  protected:
    ModalResult DoShowMessage(const DialogMessage& message) override {
        return message.defaultButton;
    }
    void DoReportProgress(int, int) override {}
    void DoProcessPendingEvents() override {}
};

Histogram Bell(double min, double dx, int n) {
    Histogram h;
    h.N = n;
    h.Min = min;
    h.dx = dx;
    h.Max = min + (n - 1) * dx;
    h.Range = h.Max - h.Min;
    double sum = 0.0;
    for (int i = 1; i <= n; ++i) sum += h.p[i] = 1.0 + 0.1 * (i - 1) * (n - i);
    for (int i = 1; i <= n; ++i) h.p[i] /= sum;
    return h;
}

double LowerEdge(const Histogram& h, int i) {
    return h.Min + (static_cast<double>(i) - 1.5) * h.dx;
}

struct Bounds {
    double a1;
    double a2;
};

enum class Loop { Ad, Aac };

// state.range(0): method (0 trapezoid with 100 pieces, 4 Gaussian); state.range(1): threads,
// 0 for every core.
template <Loop kLoop>
void ResVyp(benchmark::State& state) {
    SilentPort port;
    Project project(port);
    project.integration.method = static_cast<IntegrationMethod>(state.range(0));
    project.integration.subintervals = 100;
    auto& inputs = project.histograms.InputHist;
    const int n = kLoop == Loop::Ad ? 256 : 64;
    inputs[kPoNaTrSlot] = Bell(0.1, 0.2 / n, n);
    inputs[kNejRozSlot] = Bell(1.5, 1.0 / n, n);
    inputs[kMezKluSlot] = Bell(180.0, 40.0 / n, n);
    // Loads of 14 to 22 kN keep the critical size of the four-point bending free (between a0
    // and 0.3·h), so the loop evaluates every integral; with 10 to 30 kN it is often capped.
    inputs[kZatSlot] = kLoop == Loop::Ad ? Bell(10.0, 20.0 / n, n) : Bell(14.0, 8.0 / n, n);
    if (kLoop == Loop::Ad) {
        project.inputs.loadType = kThreePointBending;
    } else {
        project.inputs.loadType = kFourPointBending;
        project.inputs.span = 600.0;
        project.inputs.height = 120.0;
    }

    ResistanceRequest request = MakeResistanceRequest(project, "Zatížení", "Metoda integrace");
    request.threads = static_cast<int>(state.range(1));
    const std::string caption = kLoop == Loop::Ad ? "Odolnost Rad" : "Odolnost Raac";
    const auto grid = kLoop == Loop::Ad ? ZjistiMezeRad(project, request, caption)
                                        : ZjistiMezeRaac(project, request, caption);
    if (!grid) {
        state.SkipWithError("no grid");
        return;
    }

    // The bounds of every integral the loop evaluates, in its order.
    std::vector<Bounds> bounds;
    const Histogram& a0 = inputs[kPoNaTrSlot];
    int capped = 0;
    for (int i = 1; i <= a0.N; ++i) {
        if (kLoop == Loop::Ad) {
            for (int j = 1; j <= n; ++j) {
                bounds.push_back({LowerEdge(a0, i), LowerEdge(inputs[kNejRozSlot], j)});
            }
            continue;
        }
        for (int j = 1; j <= n; ++j) {
            const double q = YieldFactor(request.section, LowerEdge(inputs[kMezKluSlot], j));
            for (int k = 1; k <= n; ++k) {
                const double aac = CriticalCrackSize(request.section, q, LowerEdge(a0, i),
                                                     LowerEdge(inputs[kZatSlot], k));
                if (aac == 0.3 * request.section.height || aac == LowerEdge(a0, i)) ++capped;
                bounds.push_back({LowerEdge(a0, i), aac});
            }
        }
    }
    const CrackGrowthIntegrand integrand(
        CalibrationFunction(project.inputs.loadType, project.inputs.height,
                            project.inputs.span / project.inputs.height),
        project.inputs.exponent);

    using Clock = std::chrono::steady_clock;
    Clock::duration loopTime{};
    Clock::duration bareTime{};
    for (auto _ : state) {
        const auto loopStart = Clock::now();
        std::string label = caption;
        const bool formed = kLoop == Loop::Ad ? ResVypRad(project, request, *grid, label)
                                              : ResVypRaac(project, request, *grid, label);
        if (!formed) state.SkipWithError("not formed");
        benchmark::DoNotOptimize(project.histograms.ResistHist[kResistanceAdSlot]);
        state.PauseTiming();
        const auto bareStart = Clock::now();
        double sum = 0.0;
        for (const Bounds& b : bounds)
            sum += Integrate(integrand, b.a1, b.a2, project.integration).value;
        benchmark::DoNotOptimize(sum);
        const auto bareEnd = Clock::now();
        state.ResumeTiming();
        loopTime += bareStart - loopStart;
        bareTime += bareEnd - bareStart;
    }
    state.counters["integrals/s"] = benchmark::Counter(
        static_cast<double>(bounds.size()) * static_cast<double>(state.iterations()) /
        std::chrono::duration<double>(loopTime).count());
    // A bare loop runs on one thread; compare it with the loop on one thread.
    state.counters["bare/loop"] = std::chrono::duration<double>(bareTime).count() /
                                  std::chrono::duration<double>(loopTime).count();
    state.counters["repeated_share"] =
        static_cast<double>(capped) / static_cast<double>(bounds.size());
}
BENCHMARK(ResVyp<Loop::Ad>)
    ->Name("ResVypRad")
    ->ArgNames({"method", "threads"})
    ->ArgsProduct({{4, 0}, {1, 0}})
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();
BENCHMARK(ResVyp<Loop::Aac>)
    ->Name("ResVypRaac")
    ->ArgNames({"method", "threads"})
    ->ArgsProduct({{4, 0}, {1, 0}})
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();

}  // namespace
}  // namespace ferrolyt
