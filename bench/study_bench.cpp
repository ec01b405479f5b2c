// The study of many details on every core: 1,000 refined details (the inputs of a first start at
// 64 intervals, their end year and Pd varying from row to row) on 1, 2, 4, 8 and all threads,
// the details file read and the output written as the tool does. `details/s` is the rate;
// `of_linear` that rate as a share of the thread count times the rate of one thread (1 is a
// study that gains all of every thread it is given; it needs a machine with that many idle
// cores).
//
// What a study holds does not grow with its rows: StudyPeakMemory runs 100 and 100,000 cheap
// details (8 intervals, the end year varying) on every core in a child process and gives its
// peak resident memory (`peak_MiB`, the kernel's account of the child).
//
//   build/<dir>/bench/study_bench
//   build/<dir>/bench/study_bench --benchmark_filter=StudyPeakMemory
#include <benchmark/benchmark.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <string>
#include <thread>

#include "StudyCommand.h"

namespace ferrolyt::batch {
namespace {

namespace fs = std::filesystem;

constexpr int kDetails = 1000;

// The benchmark's details file and outputs, in a folder removed at the end.
struct StudyFolder {
    StudyFolder() : path(fs::temp_directory_path() / ("study_bench-" + std::to_string(getpid()))) {
        fs::create_directories(path);
        std::ofstream details(path / "details.csv", std::ios::binary);
        details << "id,EdRokKon,EdNavPravd,refined\n";
        const char* const pd[] = {"2.277E-2", "1E-2", "5E-3"};
        for (int row = 0; row < kDetails; ++row) {
            details << 'd' << row << ',' << 60 + row % 21 << ',' << pd[row % 3] << ",1\n";
        }
    }
    ~StudyFolder() {
        std::error_code error;
        fs::remove_all(path, error);
    }
    fs::path path;
};

const fs::path& Folder() {
    static const StudyFolder folder;
    return folder.path;
}

// Seconds for the whole study on `threads` threads.
double StudySeconds(int threads) {
    StudyOptions options;
    options.detailsFile = (Folder() / "details.csv").string();
    options.outputFile = (Folder() / ("results-" + std::to_string(threads) + ".csv")).string();
    options.threads = threads;
    const auto start = std::chrono::steady_clock::now();
    if (StudyCommand(options) != 0) return -1.0;
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

// Details per second on one thread, measured once for every thread count to be set against.
double SingleThreadRate() {
    static const double rate = kDetails / StudySeconds(1);
    return rate;
}

void StudyOfDetails(benchmark::State& state) {
    const int threads = static_cast<int>(state.range(0));
    const double single = SingleThreadRate();
    double seconds = 0.0;
    for (auto _ : state) {
        const double run = StudySeconds(threads);
        if (run < 0) {
            state.SkipWithError("the study failed");
            return;
        }
        state.SetIterationTime(run);
        seconds += run;
    }
    const double rate = kDetails * static_cast<double>(state.iterations()) / seconds;
    state.counters["threads"] = threads;
    state.counters["details/s"] = rate;
    state.counters["single_thread_details/s"] = single;
    state.counters["of_linear"] = rate / (threads * single);
}

// A details file of `rows` cheap details in the benchmark's folder.
fs::path CheapDetails(long rows) {
    const fs::path path = Folder() / ("cheap-" + std::to_string(rows) + ".csv");
    if (fs::exists(path)) return path;
    std::ofstream details(path, std::ios::binary);
    details << "id,EdPocetIntervalu,EdRokKon\n";
    for (long row = 0; row < rows; ++row) details << 'd' << row << ",8," << 40 + row % 41 << '\n';
    return path;
}

void StudyPeakMemory(benchmark::State& state) {
    const long rows = state.range(0);
    StudyOptions options;
    options.detailsFile = CheapDetails(rows).string();
    options.outputFile = (Folder() / "cheap-results.csv").string();
    long peakKilobytes = 0;
    for (auto _ : state) {
        const pid_t child = fork();
        if (child == 0) _exit(StudyCommand(options));
        int status = 0;
        rusage usage{};
        if (child < 0 || wait4(child, &status, 0, &usage) != child || !WIFEXITED(status) ||
            WEXITSTATUS(status) != 0) {
            state.SkipWithError("the study failed");
            return;
        }
        peakKilobytes = std::max(peakKilobytes, usage.ru_maxrss);
    }
    state.counters["rows"] = static_cast<double>(rows);
    state.counters["peak_MiB"] = static_cast<double>(peakKilobytes) / 1024.0;
}

BENCHMARK(StudyPeakMemory)->Arg(100)->Arg(100000)->Iterations(1)->Unit(benchmark::kSecond);

void ThreadCounts(benchmark::internal::Benchmark* benchmark) {
    const int cores = static_cast<int>(std::max(1u, std::thread::hardware_concurrency()));
    for (int threads : {1, 2, 4, 8}) {
        if (threads < cores) benchmark->Arg(threads);
    }
    benchmark->Arg(cores);
}

BENCHMARK(StudyOfDetails)
    ->Apply(ThreadCounts)
    ->UseManualTime()
    ->Iterations(3)
    ->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace ferrolyt::batch
