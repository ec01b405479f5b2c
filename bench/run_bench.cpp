// The calculation run, the program's main job: a whole run from the parametric inputs of a first
// start (years 0..80 in steps of one year) at 64 and 256 intervals per input, by each integration
// method; the years alone, as a second run with unchanged inputs computes them; and the longest run
// a person can ask for, 300 years by the trapezoid with n_int = 10000 at 256 intervals, with the
// longest wait for an answer to the interrupt.
//
//   build/<dir>/bench/run_bench --benchmark_filter=FullRun
//   build/<dir>/bench/run_bench --benchmark_filter=LongestRun
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <memory>
#include <string>

#include "engine/run/CalculationRun.h"
#include "engine/inputs/InputEdits.h"

namespace ferrolyt {
namespace {

// The person who confirms the years and never interrupts, and how long the run kept them waiting
// between two looks at the interrupt button.
class ConfirmingPort : public UserPort {
  public:
    double LongestWaitMilliseconds() const { return longestWait_.count(); }

  protected:
    ModalResult DoShowMessage(const DialogMessage& message) override {
        return message.buttons == DialogButtons::OK ? ModalResult::OK : ModalResult::Yes;
    }
    void DoReportProgress(int, int) override {}
    void DoProcessPendingEvents() override {
        const auto now = std::chrono::steady_clock::now();
        longestWait_ =
            std::max<std::chrono::duration<double, std::milli>>(longestWait_, now - lastLook_);
        lastLook_ = now;
    }

  private:
    std::chrono::steady_clock::time_point lastLook_ = std::chrono::steady_clock::now();
    std::chrono::duration<double, std::milli> longestWait_{0};
};

struct BenchProject {
    BenchProject(int method, int threads, int intervals) {
        project.language.czech = false;
        SetInputByKey(project, "EdPocetIntervalu", std::to_string(intervals));
        project.integration.method = *IntegrationMethodFromIndex(method);
        environment.captions = DesignedRunCaptions(project);
        environment.threads = threads;
    }

    ConfirmingPort port;
    Project project{port};
    RunEnvironment environment;
};

bool Finished(RunEnd end) {
    return end == RunEnd::Finished || end == RunEnd::FirstInspectionNotFound;
}

// Arguments: method (0 trapezoid n_int 1000, 1 Simpson n_int 1000, 2 Romberg n 10, 3 adaptive
// tol0 0.0001, 4 Gaussian), threads (0: one per core), intervals per input.
void FullRun(benchmark::State& state) {
    const int method = static_cast<int>(state.range(0));
    const int threads = static_cast<int>(state.range(1));
    const int intervals = static_cast<int>(state.range(2));
    for (auto _ : state) {
        state.PauseTiming();
        auto bench = std::make_unique<BenchProject>(method, threads, intervals);
        state.ResumeTiming();
        if (!Finished(RunCalculation(bench->project, bench->environment))) {
            state.SkipWithError("the run did not finish");
        }
    }
}
BENCHMARK(FullRun)
    ->ArgsProduct({{0, 1, 2, 3, 4}, {1, 0}, {64}})
    ->ArgsProduct({{0, 1, 2, 3, 4}, {0}, {256}})
    ->ArgNames({"method", "threads", "intervals"})
    ->Unit(benchmark::kMillisecond)
    ->MeasureProcessCPUTime()
    ->UseRealTime();

// The 81 years alone: the year-independent histograms are kept from a first run.
void YearsOnly(benchmark::State& state) {
    BenchProject bench(4, 0, static_cast<int>(state.range(0)));
    RunCalculation(bench.project, bench.environment);
    for (auto _ : state) {
        if (!Finished(RunCalculation(bench.project, bench.environment))) {
            state.SkipWithError("the run did not finish");
        }
    }
}
BENCHMARK(YearsOnly)->ArgName("intervals")->Arg(64)->Arg(256)->Unit(benchmark::kMillisecond);

// Years 0..300 by the trapezoid with n_int = 10000 at 256 intervals, on every core. The counter
// "longest_wait_ms" is the longest stretch without a look at the interrupt: the most a person who
// presses it waits before the run asks to confirm (the run stops at the next placement after).
//
// Why it stays far below a second: the run looks once per year, and a year costs three
// combinations of 256 × 256 intervals and one more year of Nn (milliseconds). The resistance loops
// look once per a0 interval and, inside an interval, after every stretch of about 2^20 integrand
// evaluations (105 trapezoid integrals of 10,001 points, 20 to 60 ms) once 100 ms have passed since
// the last look. What is left between two looks is one stretch and its placement.
void LongestRun(benchmark::State& state) {
    double longestWait = 0.0;
    for (auto _ : state) {
        state.PauseTiming();
        auto bench = std::make_unique<BenchProject>(0, 0, 256);
        SetInputByKey(bench->project, "EdRokKon", "300");
        bench->project.integration.subintervals = 10000;
        bench->project.integration.subintervalsText = "10000";
        state.ResumeTiming();
        if (!Finished(RunCalculation(bench->project, bench->environment))) {
            state.SkipWithError("the run did not finish");
        }
        longestWait = std::max(longestWait, bench->port.LongestWaitMilliseconds());
    }
    state.counters["longest_wait_ms"] = longestWait;
}
BENCHMARK(LongestRun)
    ->Iterations(1)
    ->Unit(benchmark::kMillisecond)
    ->MeasureProcessCPUTime()
    ->UseRealTime();

}  // namespace
}  // namespace ferrolyt
