// The R(aac) histogram loop, the longest part of a run: 64 intervals of a0, Fy and the load give
// 262,144 crack-growth integrals. Compared on one thread and on every core, with the default
// Gaussian five-point rule and with a 100-piece trapezoid.
//
//   resistance_bench --benchmark_filter=ResVypRaac
#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "engine/ResistanceHistograms.h"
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

// state.range(0): method (0 trapezoid with 100 pieces, 4 Gaussian); state.range(1): threads,
// 0 for every core.
void ResVypRaac64(benchmark::State& state) {
    constexpr int kIntervals = 64;
    SilentPort port;
    Project project(port);
    project.inputs.loadType = kThreePointBending;
    project.integration.method = static_cast<IntegrationMethod>(state.range(0));
    project.integration.subintervals = 100;
    auto& inputs = project.histograms.InputHist;
    inputs[kPoNaTrSlot] = Bell(0.1, 0.2 / kIntervals, kIntervals);
    inputs[kMezKluSlot] = Bell(180.0, 40.0 / kIntervals, kIntervals);
    inputs[kZatSlot] = Bell(10.0, 20.0 / kIntervals, kIntervals);

    ResistanceRequest request =
        MakeResistanceRequest(project, "Tříbodový ohyb", "Metoda integrace");
    request.threads = static_cast<int>(state.range(1));
    const std::string caption = "Odolnost Raac";
    const auto grid = ZjistiMezeRaac(project, request, caption);
    if (!grid) {
        state.SkipWithError("no grid");
        return;
    }
    for (auto _ : state) {
        std::string label = caption;
        if (!ResVypRaac(project, request, *grid, label)) state.SkipWithError("not formed");
        benchmark::DoNotOptimize(project.histograms.ResistHist[kResistanceAacSlot]);
    }
    state.counters["integrals/s"] =
        benchmark::Counter(static_cast<double>(kIntervals) * kIntervals * kIntervals,
                           benchmark::Counter::kIsIterationInvariantRate);
}
BENCHMARK(ResVypRaac64)
    ->ArgNames({"method", "threads"})
    ->Args({4, 1})
    ->Args({4, 0})
    ->Args({0, 1})
    ->Args({0, 0})
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();

}  // namespace
}  // namespace ferrolyt
