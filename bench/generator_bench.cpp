// The parametric histogram generator runs for every change of an input quantity and, during a
// fit of measured data, for up to 24 types in a row (and a scan of Weibull shapes): each run must
// stay interactive. One histogram per type at N = 256 and ε = 1E-8, and the whole catalogue.
#include <benchmark/benchmark.h>

#include <array>

#include "distributions/ParametricHistogram.h"

namespace {

using ferrolyt::DistributionParameters;
using ferrolyt::DistributionType;

// Ordinary parameters of every type, in catalogue order.
const std::array<DistributionParameters, ferrolyt::kDistributionTypeCount> kParameters{{
    {0, 1, 0, 0},       // Normal
    {0.2, 0.05, 0, 0},  // LogNormal_2P
    {10, 2, 0, 0},      // Gumbelovo_I
    {10, 2, 0, 0},      // Gumbelovo_II
    {10, 2, 0, 0},      // Raised-cosine
    {-2, 0.5, 0, 0},    // Cauchy
    {3, 2, 0, 0},       // Fisher-Tippett
    {-1, 1.5, 0, 0},    // Laplace
    {2, 0.8, 0, 0},     // Logistic
    {2.5, 1.7, 0, 0},   // Weibull
    {1.3, 0, 0, 0},     // Rayleigh
    {1e4, 0, 0, 0},     // Lévy (a small c makes its heavy tail a walk of millions of steps)
    {4.5, 0, 0, 0},     // Studentovo
    {2.5, 1.5, 0, 0},   // Beta_v_nule
    {2, 3.5, -1, 4},    // Beta_obecné
    {2.5, 1.2, 0, 0},   // Gama
    {5, 12, 0, 0},      // Snedecorovo
    {1.5, 2.2, 0, 0},   // Pareto
    {-1, 3, 0, 0},      // Uniform
    {1, 5, 2, 0},       // Triangular
    {2, 0, 0, 0},       // Exponenciální
    {5, 0, 0, 0},       // X2
    {5, 0, 0, 0},       // Half-Logistic
    {20, 4, 1, 0},      // LogNormal_3P
}};

ferrolyt::ParametricHistogramRequest RequestFor(int type) {
    ferrolyt::ParametricHistogramRequest request;
    request.type = *ferrolyt::DistributionTypeFromIndex(type);
    request.parameters = kParameters[static_cast<std::size_t>(type)];
    request.intervalCount = 256;
    request.epsilon = 1e-8;
    return request;
}

void BM_HistogramOfType(benchmark::State& state) {
    const int type = static_cast<int>(state.range(0));
    const ferrolyt::ParametricHistogramRequest request = RequestFor(type);
    ferrolyt::Histogram histogram;
    for (auto _ : state) {
        const bool built = ferrolyt::GenerateParametricHistogram(request, histogram).success;
        if (!built) state.SkipWithError("the histogram was not built");
        benchmark::DoNotOptimize(histogram);
    }
    state.SetLabel(ferrolyt::DistributionName(request.type, ferrolyt::Language{}));
}
BENCHMARK(BM_HistogramOfType)->DenseRange(0, ferrolyt::kDistributionTypeCount - 1);

void BM_WholeCatalogue(benchmark::State& state) {
    ferrolyt::Histogram histogram;
    for (auto _ : state) {
        for (int type = 0; type < ferrolyt::kDistributionTypeCount; ++type) {
            ferrolyt::GenerateParametricHistogram(RequestFor(type), histogram);
            benchmark::DoNotOptimize(histogram);
        }
    }
}
BENCHMARK(BM_WholeCatalogue)->Unit(benchmark::kMillisecond);

}  // namespace
