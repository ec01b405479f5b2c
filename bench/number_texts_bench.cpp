// Number texts are produced for every grid cell and every report line: a results table of
// 301 years by 33 columns, or a 256-class histogram file, formats thousands of them at once.
#include <benchmark/benchmark.h>

#include <cmath>

#include "tessalib/tessalib.hpp"

namespace {

void BM_StrNaCarku(benchmark::State& state) {
    double x = 1.0e-7;
    for (auto _ : state) {
        benchmark::DoNotOptimize(tessalib::StrNaCarku(x));
        x = std::fmod(x * 1.37 + 0.011, 1.0e6);
    }
}
BENCHMARK(BM_StrNaCarku);

void BM_TiskPrv(benchmark::State& state) {
    long double x = 2.277e-2L;
    for (auto _ : state) {
        benchmark::DoNotOptimize(tessalib::TiskPrv(x));
        x = std::fmod(x * 1.37L + 0.011L, 1.0e6L);
    }
}
BENCHMARK(BM_TiskPrv);

void BM_StrNaCarku5(benchmark::State& state) {
    double x = 1.0e-7;
    for (auto _ : state) {
        benchmark::DoNotOptimize(tessalib::StrNaCarku5(x));
        x = std::fmod(x * 1.37 + 0.011, 1.0);
    }
}
BENCHMARK(BM_StrNaCarku5);

}  // namespace
