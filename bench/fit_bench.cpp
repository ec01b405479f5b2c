// Fitting the catalogue to a full raw-data file: 100000 values read, counted into 32 classes and
// fitted (22 types, a second run of each accepted one, 655 Weibull shapes, and the likelihood fit
// of every type to the values). The person waits for this after pressing "Param", so it must
// stay well within a few seconds.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <random>
#include <vector>

#include "model/Project.h"
#include "rawdata/FitSession.h"
#include "rawdata/MaximumLikelihood.h"
#include "rawdata/RawData.h"
#include "rawdata/RawDataSession.h"

namespace {

using namespace ferrolyt;

class SilentPort : public UserPort {
  protected:
    ModalResult DoShowMessage(const DialogMessage& message) override {
        return message.defaultButton;
    }
    void DoReportProgress(int, int) override {}
    void DoProcessPendingEvents() override {}
};

// 100000 yield strengths of a normal-looking scatter, one per line.
const std::filesystem::path& DataFile() {
    static const std::filesystem::path file = [] {
        const auto path = std::filesystem::temp_directory_path() / "ferrolyt-fit-bench.txt";
        std::mt19937_64 random(20240611);
        std::normal_distribution<double> yield(240.0, 18.0);
        std::ofstream out(path, std::ios::binary);
        for (int i = 0; i < kMaxRawValueCount; ++i) {
            char line[32];
            std::snprintf(line, sizeof line, "%.3f\r\n", yield(random));
            out << line;
        }
        return path;
    }();
    return file;
}

// What the window does from choosing the file to showing the best fitted type.
void ReadBinAndFit(benchmark::State& state) {
    SilentPort port;
    Project project(port);
    RawDataSession session(project);
    session.TakeOverIntervalCount("32");
    FitSession fit(project, session);
    for (auto _ : state) {
        benchmark::DoNotOptimize(session.OpenFile(DataFile()));
        benchmark::DoNotOptimize(fit.Fit());
    }
}
BENCHMARK(ReadBinAndFit)->UseRealTime()->Unit(benchmark::kMillisecond);

// The fit alone, as a second press of "Param" runs it.
void FitOnly(benchmark::State& state) {
    SilentPort port;
    Project project(port);
    RawDataSession session(project);
    session.TakeOverIntervalCount("32");
    FitSession fit(project, session);
    if (!session.OpenFile(DataFile())) {
        state.SkipWithError("the data file could not be read");
        return;
    }
    for (auto _ : state) benchmark::DoNotOptimize(fit.Fit());
}
BENCHMARK(FitOnly)->UseRealTime()->Unit(benchmark::kMillisecond);

// The maximum-likelihood fit of every type of the catalogue, with its measures: the first
// argument draws the values from a log-normal distribution around 278 (0), a normal (1) or a
// Weibull one (2), the second is their count (10000, and the 100000 a full file holds, the share
// of ReadBinAndFit the likelihood fits take).
void LikelihoodEveryType(benchmark::State& state) {
    std::mt19937_64 random(20270104);
    std::vector<double> values(static_cast<std::size_t>(state.range(1)));
    std::lognormal_distribution<double> logNormal(5.6, 0.14);
    std::normal_distribution<double> normal(278.0, 37.0);
    std::weibull_distribution<double> weibull(3.2, 300.0);
    for (double& v : values) {
        v = state.range(0) == 0   ? logNormal(random)
            : state.range(0) == 1 ? normal(random)
                                  : weibull(random);
    }
    std::sort(values.begin(), values.end());
    for (auto _ : state) benchmark::DoNotOptimize(FitEveryTypeByLikelihood(values));
}
BENCHMARK(LikelihoodEveryType)
    ->Args({0, 10000})
    ->Args({1, 10000})
    ->Args({2, 10000})
    ->Args({0, kMaxRawValueCount})
    ->UseRealTime()
    ->Unit(benchmark::kMillisecond);

}  // namespace
