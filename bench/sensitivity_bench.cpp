// The sensitivity table against the refined run it is made of, at the inputs of a first start
// (three-point bending, years 0..80, 64 intervals per input), both on one thread.
//
//   RefinedRun        one whole calculation run with the refined computation, as the compute
//                     button makes it: input histograms, years, the first and the later
//                     inspections and the accuracy check
//   SensitivityTable  the whole table: the base inputs and 30 moves, each a refined run of
//                     block 0 on a copy of the project. The counter "refined_runs" is the table's
//                     time in RefinedRun's (timed beforehand in the same process); the goal is at
//                     most 30.
//
//   build/default/bench/sensitivity_bench
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <memory>
#include <vector>

#include "ConfirmingPort.h"
#include "engine/run/CalculationRun.h"
#include "engine/run/Sensitivity.h"

namespace ferrolyt {
namespace {

struct FirstStart {
    FirstStart() {
        project.language.czech = false;
        environment.captions = DesignedRunCaptions(project);
        environment.threads = 1;
    }
    ConfirmingPort port;
    Project project{port};
    RunEnvironment environment;
};

bool RefinedRunFinishes() {
    FirstStart start;
    start.project.integration.refined = true;
    return RunCalculation(start.project, start.environment) == RunEnd::Finished;
}

void RefinedRun(benchmark::State& state) {
    for (auto _ : state) {
        if (!RefinedRunFinishes()) state.SkipWithError("the run did not finish");
    }
}
BENCHMARK(RefinedRun)->Unit(benchmark::kMillisecond)->UseRealTime();

// Seconds of one refined run, the median of a few.
double RefinedRunSeconds() {
    std::vector<double> seconds;
    for (int k = 0; k < 15; ++k) {
        const auto begin = std::chrono::steady_clock::now();
        RefinedRunFinishes();
        seconds.push_back(
            std::chrono::duration<double>(std::chrono::steady_clock::now() - begin).count());
    }
    std::sort(seconds.begin(), seconds.end());
    return seconds[seconds.size() / 2];
}

void SensitivityTable(benchmark::State& state) {
    const double run = RefinedRunSeconds();
    double total = 0.0;
    std::int64_t tables = 0;
    for (auto _ : state) {
        FirstStart start;
        const auto begin = std::chrono::steady_clock::now();
        if (ComputeSensitivity(start.project, start.environment) != SensitivityEnd::Computed) {
            state.SkipWithError("the table was not computed");
        }
        total += std::chrono::duration<double>(std::chrono::steady_clock::now() - begin).count();
        ++tables;
    }
    state.counters["refined_runs"] = total / static_cast<double>(tables) / run;
}
BENCHMARK(SensitivityTable)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace
}  // namespace ferrolyt
