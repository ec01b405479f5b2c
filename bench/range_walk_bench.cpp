// The range walks that step by 1E-4 (or 0.001·c) over a long stretch: Beta_obecné over a wide
// support, Lévy with its heavy tail at the main window's ε, and fits of data far from the origin,
// which try the same walks for every type. Each must end with its range well within a second,
// where a step-by-step walk takes tens of seconds or gives up after 10⁸ steps.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <random>
#include <string>

#include "distributions/ParametricHistogram.h"
#include "model/Project.h"
#include "rawdata/FitSession.h"
#include "rawdata/RawDataSession.h"

namespace {

using namespace ferrolyt;

struct WalkCase {
    const char* name;
    DistributionType type;
    DistributionParameters parameters;
    double epsilon;
};

const WalkCase kCases[] = {
    {"Beta_obecne over [34198, 62403]",
     DistributionType::BetaUniversal,
     {2, 3, 34198, 62403},
     1e-7},
    {"Levy c = 1 at eps 1E-8", DistributionType::Levy, {1, 0, 0, 0}, 1e-8},
    {"Levy c = 0.1 at eps 1E-7", DistributionType::Levy, {0.1, 0, 0, 0}, 1e-7},
};

void BM_RangeWalk(benchmark::State& state) {
    const WalkCase& c = kCases[state.range(0)];
    state.SetLabel(c.name);
    ParametricHistogramRequest request;
    request.type = c.type;
    request.parameters = c.parameters;
    request.intervalCount = 64;
    request.epsilon = c.epsilon;
    Histogram histogram;
    bool found = false;
    for (auto _ : state) {
        found = GenerateParametricHistogram(request, histogram).success;
        benchmark::DoNotOptimize(histogram);
    }
    // A walk that gives up is timed too: that is what the person waited for.
    state.counters["found"] = found ? 1 : 0;
    state.counters["Min"] = histogram.Min;
    state.counters["Max"] = histogram.Max;
}
BENCHMARK(BM_RangeWalk)->DenseRange(0, 2)->Unit(benchmark::kMillisecond)->Iterations(1);

class SilentPort : public UserPort {
  protected:
    ModalResult DoShowMessage(const DialogMessage& message) override {
        return message.defaultButton;
    }
    void DoReportProgress(int, int) override {}
    void DoProcessPendingEvents() override {}
};

// `count` values of a normal scatter around `mean`, one per line.
std::filesystem::path DataFile(int count, double mean, double deviation) {
    const auto path = std::filesystem::temp_directory_path() /
                      ("ferrolyt-walk-bench-" + std::to_string(count) + ".txt");
    std::mt19937_64 random(20240611);
    std::normal_distribution<double> value(mean, deviation);
    std::ofstream out(path, std::ios::binary);
    for (int i = 0; i < count; ++i) {
        char line[32];
        std::snprintf(line, sizeof line, "%.3f\r\n", value(random));
        out << line;
    }
    return path;
}

// The fit of the whole catalogue, which tries every walk on data far from the origin.
void BM_FitFarFromOrigin(benchmark::State& state) {
    const int count = static_cast<int>(state.range(0));
    const double mean = count == 500 ? 1e6 : 5000;
    const double deviation = count == 500 ? 1e5 : 500;
    const std::filesystem::path file = DataFile(count, mean, deviation);
    SilentPort port;
    Project project(port);
    RawDataSession session(project);
    session.TakeOverIntervalCount("32");
    FitSession fit(project, session);
    if (!session.OpenFile(file)) {
        state.SkipWithError("the data file could not be read");
        return;
    }
    for (auto _ : state) benchmark::DoNotOptimize(fit.Fit());
    std::filesystem::remove(file);
}
BENCHMARK(BM_FitFarFromOrigin)->Arg(500)->Arg(1000)->Unit(benchmark::kMillisecond)->Iterations(1);

}  // namespace
