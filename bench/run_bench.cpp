// The calculation run, the program's main job: a whole run from the parametric inputs of a first
// start (years 0..80 in steps of one year) with 32 intervals per input, by each integration method,
// on one thread and on every core; and the years alone, as a second run with unchanged inputs
// computes them.
//
//   build/<dir>/bench/run_bench --benchmark_filter=FullRun
#include <benchmark/benchmark.h>

#include "engine/CalculationRun.h"
#include "engine/InputEdits.h"

namespace ferrolyt {
namespace {

// The person who confirms the years and never interrupts.
class ConfirmingPort : public UserPort {
  protected:
    ModalResult DoShowMessage(const DialogMessage& message) override {
        return message.buttons == DialogButtons::OK ? ModalResult::OK : ModalResult::Yes;
    }
    void DoReportProgress(int, int) override {}
    void DoProcessPendingEvents() override {}
};

struct BenchProject {
    explicit BenchProject(int method, int threads) {
        project.language.czech = false;
        SetInputByKey(project, "EdPocetIntervalu", "32");
        project.integration.method = *IntegrationMethodFromIndex(method);
        environment.captions = DesignedRunCaptions(project);
        environment.threads = threads;
    }

    ConfirmingPort port;
    Project project{port};
    RunEnvironment environment;
};

// Arguments: method (0 trapezoid n_int 1000, 1 Simpson n_int 1000, 2 Romberg n 10, 3 adaptive
// tol0 0.0001, 4 Gaussian), threads (0: one per core).
void FullRun(benchmark::State& state) {
    const int method = static_cast<int>(state.range(0));
    const int threads = static_cast<int>(state.range(1));
    for (auto _ : state) {
        state.PauseTiming();
        auto bench = std::make_unique<BenchProject>(method, threads);
        state.ResumeTiming();
        const RunEnd end = RunCalculation(bench->project, bench->environment);
        if (end != RunEnd::Finished && end != RunEnd::FirstInspectionNotFound) {
            state.SkipWithError("the run did not finish");
        }
    }
}
BENCHMARK(FullRun)
    ->ArgsProduct({{0, 1, 2, 3, 4}, {1, 0}})
    ->ArgNames({"method", "threads"})
    ->Unit(benchmark::kMillisecond)
    ->MeasureProcessCPUTime()
    ->UseRealTime();

// The 81 years alone: the year-independent histograms are kept from a first run.
void YearsOnly(benchmark::State& state) {
    BenchProject bench(4, 0);
    RunCalculation(bench.project, bench.environment);
    for (auto _ : state) {
        const RunEnd end = RunCalculation(bench.project, bench.environment);
        if (end != RunEnd::Finished && end != RunEnd::FirstInspectionNotFound) {
            state.SkipWithError("the run did not finish");
        }
    }
}
BENCHMARK(YearsOnly)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace ferrolyt
