// Reading a raw-data file of 100000 values and building its histogram of 32 classes: each must
// feel immediate in the raw-data window.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <random>
#include <string>

#include "model/Project.h"
#include "rawdata/NonParametricHistogram.h"
#include "rawdata/RawDataFile.h"
#include "rawdata/RawDataListing.h"
#include "rawdata/RawDataSession.h"

namespace {

using namespace ferrolyt;

// Times the steps from a text file on disk to a sorted listing and a binned histogram, first one
// by one, then as one chain through a session. The benchmarks share one generated file, written on
// the first call of DataFile and reused for the rest of the process. Each makes its own port and
// project, and the port answers messages with their default button, so no benchmark waits for a
// person.
class SilentPort : public UserPort {
  protected:
    ModalResult DoShowMessage(const DialogMessage& message) override {
        return message.defaultButton;
    }
    void DoReportProgress(int, int) override {}
    void DoProcessPendingEvents() override {}
};

// 100000 lognormal-looking measurements with a decimal comma, as a Windows machine writes them.
const std::filesystem::path& DataFile() {
    static const std::filesystem::path file = [] {
        const auto path = std::filesystem::temp_directory_path() / "ferrolyt-rawdata-bench.txt";
        // The fixed seed repeats the same values in every process, so timings from separate runs
        // compare like with like.
        std::mt19937_64 random(20240524);
        std::lognormal_distribution<double> yield(5.3, 0.1);
        // Binary mode keeps "\r\n" as written; text mode on Windows would turn it into "\r\r\n".
        std::ofstream out(path, std::ios::binary);
        for (int i = 0; i < kMaxRawValueCount; ++i) {
            char line[32];
            std::snprintf(line, sizeof line, "%.4f", yield(random));
            std::string text(line);
            // In the default C locale snprintf writes a point, so 200.3368 becomes 200,3368.
            text[text.find('.')] = ',';
            out << text << "\r\n";
        }
        // The stream closes as the lambda returns, so the file is complete before a caller
        // receives its path.
        return path;
    }();
    return file;
}

void ReadFile(benchmark::State& state) {
    SilentPort port;
    Project project(port);
    for (auto _ : state) benchmark::DoNotOptimize(ReadRawDataFile(project, DataFile()));
}
BENCHMARK(ReadFile)->Unit(benchmark::kMillisecond);

void ListSortedValues(benchmark::State& state) {
    SilentPort port;
    Project project(port);
    // Read before the loop, so that only the listing is timed.
    const RawData data = *ReadRawDataFile(project, DataFile());
    for (auto _ : state) benchmark::DoNotOptimize(SortedValuesListing(data.values, "."));
}
BENCHMARK(ListSortedValues)->Unit(benchmark::kMillisecond);

void BinInto32Classes(benchmark::State& state) {
    SilentPort port;
    Project project(port);
    const RawData data = *ReadRawDataFile(project, DataFile());
    // One histogram serves all iterations, which keeps its construction out of the timing.
    Histogram work;
    for (auto _ : state) {
        BinRawValues(data.values, 32, data.statistics.minimum, data.statistics.maximum, work);
        benchmark::DoNotOptimize(work);
    }
}
BENCHMARK(BinInto32Classes)->Unit(benchmark::kMillisecond);

// What the window waits for between choosing the file and seeing its histogram.
void OpenFileAndBuild(benchmark::State& state) {
    SilentPort port;
    Project project(port);
    RawDataSession session(project);
    session.TakeOverIntervalCount("32");
    for (auto _ : state) {
        benchmark::DoNotOptimize(session.OpenFile(DataFile()));
        // Must follow OpenFile, since it lists the values the session holds after opening.
        benchmark::DoNotOptimize(SortedValuesListing(session.Data().values, "."));
    }
}
BENCHMARK(OpenFileAndBuild)->Unit(benchmark::kMillisecond);

}  // namespace
