// The refined computation against sampling of the same physics, side by side, at the inputs of a
// first start (three-point bending, years 0..80, 64 intervals per input, Pd = 2.277E-2).
//
//   RefinedYears    the refined model from the input histograms: every resistance and every year
//                   0..80 of p(U), p(D), p(F)
//   RefinedInspections  the structures that pass the three inspections of a first start (years
//                   34, 48, 64), followed from the refined model, with p(U), p(D), p(F) of every
//                   year after each: the part of a refined run that the later inspections add
//   RefinedBlocks   RefinedYears and RefinedInspections in one: block 0 and the three blocks
//                   after the inspections, as a refined run forms them
//                   (threads:N: the inspections on N threads; a run uses one per core)
//   RefinedRun      a whole calculation run with the refined computation (input histograms,
//                   years, the first and the later inspections and the accuracy check against
//                   the coarser twin; threads:N: the run's threads)
//   SamplingBlockZero  a vectorised sampler of the continuous model: a0, fy, load and ad drawn
//                   from their distributions, the crack-growth integral from a table of its
//                   primitive (cubic Hermite in ln a), the annual counts drawn year by year in
//                   blocks; p(U) and p(F) of every year without inspections. It draws as many
//                   structures as give p(F) at Pd a relative standard error of 2 %:
//                   (1 − Pd)/(Pd·0.02²) = 107,300. Compare with RefinedYears.
//   SamplingWithInspections  the same sampler following every structure through the inspections
//                   of years 34, 48 and 64 (each with its own ad): block 0 and the three blocks
//                   after them, each to 2 % at Pd, so 107,300 structures must pass all three
//                   (the share that does comes from a pilot sampling). Compare with
//                   RefinedBlocks, which computes the same, or RefinedRun, which does more.
//   RefinedBlocksWithSpread, RefinedRunWithSpread, SamplingWithInspectionsSpread  the same with
//                   C of CoV 0.35 and the model factor B of CoV 0.1 (each structure's own for life)
//
// The samplers run on one thread; compare them with the refined benches on one thread, or by
// wall time with the run's threads.
//
//   build/default/bench/refined_bench
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <numbers>
#include <random>
#include <vector>

#include "ConfirmingPort.h"
#include "engine/inputs/InputEdits.h"
#include "engine/refined/RefinedHistoryPlan.h"
#include "engine/refined/RefinedProjectInputs.h"
#include "engine/resistance/Calibration.h"
#include "engine/run/CalculationRun.h"
#include "engine/run/HistoryPlanning.h"

namespace ferrolyt {
namespace {

struct RefinedProject {
    RefinedProject() {
        project.language.czech = false;
        project.integration.refined = true;
        environment.captions = DesignedRunCaptions(project);
    }
    ConfirmingPort port;
    Project project{port};
    RunEnvironment environment;
};

void RefinedYears(benchmark::State& state) {
    RefinedProject formed;
    RunCalculation(formed.project, formed.environment);
    const RefinedInputs inputs = RefinedInputsOf(formed.project);
    double sink = 0.0;
    for (auto _ : state) {
        const std::unique_ptr<RefinedModel> model = RefinedModel::Make(inputs, 80);
        for (int year = 0; year <= 80; ++year) sink += model->Year(year).pF;
    }
    benchmark::DoNotOptimize(sink);
}
BENCHMARK(RefinedYears)->Unit(benchmark::kMillisecond)->UseRealTime();

// The blocks after inspections in the years the first-start run finds them (34, 48, 64), up to
// year 80: the sum of their p(F), so that nothing is optimised away.
double InspectedBlocks(const RefinedModel& model, int threads,
                       const std::vector<int>& inspections = {34, 48, 64}) {
    const std::unique_ptr<RefinedInspections> structures = model.Inspections(threads);
    double sum = 0.0;
    for (int inspected : inspections) {
        structures->Inspect(inspected);
        for (int year = inspected; year <= 80; ++year) sum += structures->Year(year).pF;
    }
    return sum;
}

void RefinedInspectionBlocks(benchmark::State& state) {
    RefinedProject formed;
    RunCalculation(formed.project, formed.environment);
    const std::unique_ptr<RefinedModel> model =
        RefinedModel::Make(RefinedInputsOf(formed.project), 80);
    double sink = 0.0;
    for (auto _ : state) {
        sink += InspectedBlocks(*model, static_cast<int>(state.range(0)));
    }
    benchmark::DoNotOptimize(sink);
}
BENCHMARK(RefinedInspectionBlocks)
    ->Name("RefinedInspections")
    ->ArgName("threads")
    ->Arg(1)
    ->Arg(2)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();

// Block 0 and the blocks after the three inspections, as the refined run forms them, without the
// rest of a run: what SamplingWithInspections computes.
void RefinedBlocks(benchmark::State& state) {
    RefinedProject formed;
    RunCalculation(formed.project, formed.environment);
    const RefinedInputs inputs = RefinedInputsOf(formed.project);
    double sink = 0.0;
    for (auto _ : state) {
        const std::unique_ptr<RefinedModel> model = RefinedModel::Make(inputs, 80);
        for (int year = 0; year <= 80; ++year) sink += model->Year(year).pF;
        sink += InspectedBlocks(*model, static_cast<int>(state.range(0)));
    }
    benchmark::DoNotOptimize(sink);
}
BENCHMARK(RefinedBlocks)
    ->ArgName("threads")
    ->Arg(1)
    ->Arg(2)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();

// Whole refined runs of a fresh first-start project on state.range(0) threads: `prepare` changes
// its inputs outside the timing, `after` is timed with the run and says whether it went through.
void TimeWholeRuns(benchmark::State& state, void (*prepare)(Project&),
                   bool (*after)(RefinedProject&) = nullptr) {
    for (auto _ : state) {
        state.PauseTiming();
        auto bench = std::make_unique<RefinedProject>();
        bench->environment.threads = static_cast<int>(state.range(0));
        if (prepare) prepare(bench->project);
        state.ResumeTiming();
        if (RunCalculation(bench->project, bench->environment) != RunEnd::Finished ||
            (after && !after(*bench))) {
            state.SkipWithError("the run did not finish");
        }
    }
}

void RefinedRun(benchmark::State& state) {
    TimeWholeRuns(state, nullptr);
}
BENCHMARK(RefinedRun)
    ->ArgName("threads")
    ->Arg(1)
    ->Arg(2)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();

// The same with an uncertain material constant (CoV 0.35) and model factor B (CoV 0.1): every
// load splits into the nodes of the quadrature over C·B^m, gathered on a grid of effects for the
// inspections, which a run with them places in years 22, 33 and 47. RefinedBlocksWithSpread takes
// twice the coarsening of that quadrature and grid as its argument (2: the model's own, 4: the
// coarser twin's); RefinedRunWithSpread is a whole run with them, the twin of its accuracy check
// included. Compare with RefinedBlocks and RefinedRun.
void SpreadInputs(Project& project) {
    SetInputByKey(project, "EdKonstCCoV", "0.35");
    SetInputByKey(project, "EdModelBCoV", "0.1");
}

void RefinedBlocksWithSpread(benchmark::State& state) {
    RefinedProject formed;
    RunCalculation(formed.project, formed.environment);
    SpreadInputs(formed.project);
    RefinedInputs inputs = RefinedInputsOf(formed.project);
    inputs.materialFactorCoarsening = static_cast<double>(state.range(0)) / 2;
    double sink = 0.0;
    for (auto _ : state) {
        const std::unique_ptr<RefinedModel> model = RefinedModel::Make(inputs, 80);
        for (int year = 0; year <= 80; ++year) sink += model->Year(year).pF;
        sink += InspectedBlocks(*model, 1, {22, 33, 47});
    }
    benchmark::DoNotOptimize(sink);
}
BENCHMARK(RefinedBlocksWithSpread)
    ->ArgName("half_coarsening")
    ->Arg(2)
    ->Arg(4)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();

void RefinedRunWithSpread(benchmark::State& state) {
    TimeWholeRuns(state, SpreadInputs);
}
BENCHMARK(RefinedRunWithSpread)
    ->ArgName("threads")
    ->Arg(1)
    ->Arg(2)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();

// ---- the sampler ----

constexpr double kHeight = 100.0;
constexpr double kWidth = 10.0;
constexpr double kSpan = 400.0;
constexpr double kExponent = 3.0;
constexpr double kMaterial = 2.2e-13;
constexpr int kYears = 80;
constexpr double kPd = 0.02277;

// G(a) = ∫ from a fixed small size to a, tabulated in ln a with the integrand as its slope.
class PrimitiveTable {
  public:
    PrimitiveTable(double lowest, double highest, int points)
        : calibration_(kThreePointBending, kHeight, kSpan / kHeight),
          u0_(std::log(lowest)),
          du_((std::log(highest) - u0_) / (points - 1)) {
        values_.resize(static_cast<std::size_t>(points));
        slopes_.resize(values_.size());
        // Five-point Gauss-Legendre per table step: exact to rounding for steps this short.
        const double nodes[] = {0.0, -0.5384693101056831, 0.5384693101056831, -0.9061798459386640,
                                0.9061798459386640};
        const double weights[] = {0.5688888888888889, 0.4786286704993665, 0.4786286704993665,
                                  0.2369268850561891, 0.2369268850561891};
        double running = 0.0;
        for (std::size_t k = 0; k < values_.size(); ++k) {
            const double u = u0_ + static_cast<double>(k) * du_;
            if (k > 0) {
                const double middle = u - du_ / 2;
                for (int n = 0; n < 5; ++n)
                    running += weights[n] * Slope(middle + du_ / 2 * nodes[n]) * du_ / 2;
            }
            values_[k] = running;
            slopes_[k] = Slope(u);
        }
    }
    double operator()(double a) const {
        const double position = (std::log(a) - u0_) / du_;
        const auto k = static_cast<std::size_t>(
            std::clamp(position, 0.0, static_cast<double>(values_.size() - 2)));
        const double t = position - static_cast<double>(k);
        const double t2 = t * t;
        const double t3 = t2 * t;
        return (2 * t3 - 3 * t2 + 1) * values_[k] + (t3 - 2 * t2 + t) * du_ * slopes_[k] +
               (-2 * t3 + 3 * t2) * values_[k + 1] + (t3 - t2) * du_ * slopes_[k + 1];
    }

  private:
    double Slope(double u) const {
        const double a = std::exp(u);
        return a / std::pow(std::sqrt(a * std::numbers::pi) * calibration_.F(a), kExponent);
    }
    CalibrationFunction calibration_;
    double u0_;
    double du_;
    std::vector<double> values_;
    std::vector<double> slopes_;
};

// The frequencies of a sampling run: block 0 without inspections and block j among the
// structures that passed inspections 1..j, by year.
struct SampledBlocks {
    std::vector<std::vector<double>> failed;  // [block][year]
    std::vector<std::vector<double>> below;   // [block][year]: crack below a fresh ad (U)
    std::vector<double> passed;               // [block]: structures in it

    double Failure(std::size_t block, int year) const {
        return failed[block][static_cast<std::size_t>(year)] / passed[block];
    }
};

// Samples `samples` structures of the continuous first-start model, each followed through
// inspections in `inspections` (ascending years) that find a crack when it is at least the ad
// drawn for that inspection. Each structure keeps its a0, fy and load for life; its Nn grows by
// independent annual counts. Structures go in blocks of 4096, each step of the model is one loop
// over a block, so that the compiler may vectorise what it can; the draws take most of the time.
// With `spread`, each structure also draws its C (lognormal with the mean C) and model factor B
// (lognormal with mean 1) for life.
struct MaterialSpread {
    double constantCoV = 0.0;
    double modelFactorCoV = 0.0;
};

SampledBlocks SampleStructures(std::size_t samples, const std::vector<int>& inspections,
                               std::uint64_t seed, MaterialSpread spread = {}) {
    const std::size_t blocks = inspections.size() + 1;
    const double stressFactor = 3 * kSpan * 1000 / (2 * kWidth * kHeight * kHeight);
    const auto lognormal = [](double mean, double sd) {
        const double s2 = std::log(1 + (sd / mean) * (sd / mean));
        return std::lognormal_distribution<double>(std::log(mean) - s2 / 2, std::sqrt(s2));
    };
    std::mt19937_64 random(seed);
    const PrimitiveTable primitive(1e-3, 0.31 * kHeight, 4001);
    auto a0Draw = lognormal(0.2, 0.05);
    auto fyDraw = lognormal(200, 20);
    std::normal_distribution<double> loadDraw(6.0, 0.6);
    std::normal_distribution<double> adDraw(2.0, 0.2);
    std::normal_distribution<double> countDraw(1e6, 1e5);
    auto constantDraw = lognormal(kMaterial, spread.constantCoV * kMaterial);
    auto modelFactorDraw = lognormal(1.0, spread.modelFactorCoV);

    SampledBlocks result;
    result.failed.assign(blocks, std::vector<double>(kYears + 1, 0.0));
    result.below.assign(blocks, std::vector<double>(kYears + 1, 0.0));
    result.passed.assign(blocks, 0.0);
    constexpr std::size_t kBlock = 4096;
    std::vector<double> failure(kBlock);
    // detectable[j]: R(a0, ad)/(C·ΔS^m) of the ad of inspection j + 1, which block j judges U by.
    std::vector<std::vector<double>> detectable(blocks, std::vector<double>(kBlock));
    std::vector<std::vector<std::uint8_t>> alive(blocks, std::vector<std::uint8_t>(kBlock));
    std::vector<double> cycles(kBlock);
    for (std::size_t done = 0; done < samples; done += kBlock) {
        const std::size_t size = std::min(kBlock, samples - done);
        for (std::size_t s = 0; s < size; ++s) {
            const double a0 = std::max(a0Draw(random), 1e-3);
            const double fy = fyDraw(random);
            const double load = loadDraw(random);
            const double q = 3 * kSpan / (2000 * kWidth * fy);
            double aac = load * q > 0 ? kHeight - 1000 * std::sqrt(load * q) : a0;
            aac = std::max(aac, a0);
            if (aac / kHeight >= 0.3) aac = 0.3 * kHeight;
            const double constant = spread.constantCoV > 0 ? constantDraw(random) : kMaterial;
            const double factor = spread.modelFactorCoV > 0 ? modelFactorDraw(random) : 1.0;
            const double effect = constant * std::pow(factor * stressFactor * load, kExponent);
            const double fromA0 = primitive(a0);
            failure[s] = (primitive(aac) - fromA0) / effect;
            for (std::size_t j = 0; j < blocks; ++j) {
                detectable[j][s] = (primitive(std::max(adDraw(random), 1e-3)) - fromA0) / effect;
            }
            cycles[s] = 0.0;
            alive[0][s] = 1;
        }
        result.passed[0] += static_cast<double>(size);
        std::size_t inspected = 0;  // inspections so far
        for (int year = 0; year <= kYears; ++year) {
            if (year > 0) {
                for (std::size_t s = 0; s < size; ++s) cycles[s] += countDraw(random);
            }
            while (inspected < inspections.size() && inspections[inspected] == year) {
                const std::vector<double>& ad = detectable[inspected];
                const std::vector<std::uint8_t>& before = alive[inspected];
                std::vector<std::uint8_t>& after = alive[inspected + 1];
                std::size_t passing = 0;
                for (std::size_t s = 0; s < size; ++s) {
                    after[s] = before[s] & static_cast<std::uint8_t>(cycles[s] < ad[s]);
                    passing += after[s];
                }
                ++inspected;
                result.passed[inspected] += static_cast<double>(passing);
            }
            for (std::size_t j = 0; j <= inspected; ++j) {
                const std::vector<std::uint8_t>& in = alive[j];
                const std::vector<double>& ad = detectable[j];
                std::size_t failed = 0;
                std::size_t below = 0;
                for (std::size_t s = 0; s < size; ++s) {
                    failed += in[s] & static_cast<std::uint8_t>(cycles[s] >= failure[s]);
                    below += in[s] & static_cast<std::uint8_t>(cycles[s] < ad[s]);
                }
                result.failed[j][static_cast<std::size_t>(year)] += static_cast<double>(failed);
                result.below[j][static_cast<std::size_t>(year)] += static_cast<double>(below);
            }
        }
    }
    return result;
}

// Structures a binomial estimate of a probability near Pd needs for a relative standard error of
// 2 %: (1 − Pd)/(Pd·0.02²) = 107,300.
std::size_t SamplesForTwoPercent() {
    constexpr double kRelativeError = 0.02;
    return static_cast<std::size_t>(std::ceil((1 - kPd) / (kPd * kRelativeError * kRelativeError)));
}

// The inspections of a first start, as the refined run places them.
const std::vector<int> kInspections = {34, 48, 64};

// Block 0 alone: p(U), p(F) of every year without inspections, 2 % at Pd.
void SamplingBlockZero(benchmark::State& state) {
    const std::size_t samples = SamplesForTwoPercent();
    SampledBlocks sampled;
    for (auto _ : state) {
        sampled = SampleStructures(samples, {}, 20261216);
        benchmark::DoNotOptimize(sampled.failed.data());
    }
    state.counters["samples"] = static_cast<double>(samples);
    state.counters["pF_year35"] = sampled.Failure(0, 35);
}
BENCHMARK(SamplingBlockZero)->Unit(benchmark::kMillisecond)->UseRealTime();

// What a refined run computes: block 0 and the blocks after the inspections in years 34, 48 and
// 64, each to 2 % at Pd. Block j has only the structures that passed inspections 1..j, so
// the sample is 107,300 divided by the share that passes all three, estimated first by a pilot
// sampling of 20,000 structures (outside the timing; its own error is about 1 % relative).
SampledBlocks SampleInspectedToTwoPercent(benchmark::State& state,
                                          const std::vector<int>& inspections,
                                          MaterialSpread spread = {}) {
    constexpr std::size_t kPilot = 20'000;
    const SampledBlocks pilot = SampleStructures(kPilot, inspections, 1, spread);
    const double passingAll = pilot.passed.back() / static_cast<double>(kPilot);
    const auto samples = static_cast<std::size_t>(
        std::ceil(static_cast<double>(SamplesForTwoPercent()) / passingAll));
    SampledBlocks sampled;
    for (auto _ : state) {
        sampled = SampleStructures(samples, inspections, 20261216, spread);
        benchmark::DoNotOptimize(sampled.failed.data());
    }
    state.counters["samples"] = static_cast<double>(samples);
    state.counters["passing_all"] = passingAll;
    return sampled;
}

void SamplingWithInspections(benchmark::State& state) {
    const SampledBlocks sampled = SampleInspectedToTwoPercent(state, kInspections);
    state.counters["pF_year35"] = sampled.Failure(0, 35);
    state.counters["pF_b1_year49"] = sampled.Failure(1, 49);
    state.counters["pF_b2_year65"] = sampled.Failure(2, 65);
    state.counters["pF_b3_year79"] = sampled.Failure(3, 79);
}
BENCHMARK(SamplingWithInspections)->Unit(benchmark::kMillisecond)->UseRealTime();

// The same with C of CoV 0.35 and B of CoV 0.1, and the inspections a refined run with them places
// (years 22, 33, 47): what RefinedRunWithSpread computes, sampled to 2 % at Pd in every block.
void SamplingWithInspectionsSpread(benchmark::State& state) {
    const SampledBlocks sampled =
        SampleInspectedToTwoPercent(state, {22, 33, 47}, MaterialSpread{0.35, 0.1});
    state.counters["pF_year23"] = sampled.Failure(0, 23);
    state.counters["pF_b1_year34"] = sampled.Failure(1, 34);
    state.counters["pF_b2_year48"] = sampled.Failure(2, 48);
    state.counters["pF_b3_year66"] = sampled.Failure(3, 66);
}
BENCHMARK(SamplingWithInspectionsSpread)->Unit(benchmark::kMillisecond)->UseRealTime();

// Planning from an inspection history of three records (no crack in 30, a crack of 3.0 ± 0.5 mm
// in 40, repaired in 40):
//   RefinedPlanFromHistory  block 0 given the records up to each year and the inspections after
//                   the last record, from the refined model: compare with RefinedBlocks, which
//                   forms block 0 and three blocks after inspections that find no crack
//   RefinedRunWithHistory   a whole refined run and then the plan from the history, as
//                   `ferrolyt-batch run --refined --history` computes it: compare with RefinedRun
const InspectionHistory& ThreeRecords() {
    static const InspectionHistory history = {{30, InspectionOutcome::kNoCrack, 0.0, 0.0},
                                              {40, InspectionOutcome::kCrack, 3.0, 0.5},
                                              {40, InspectionOutcome::kRepaired, 0.0, 0.0}};
    return history;
}

void RefinedPlanFromHistory(benchmark::State& state) {
    RefinedProject formed;
    RunCalculation(formed.project, formed.environment);
    const RefinedInputs inputs = InputsForHistory(RefinedInputsOf(formed.project), ThreeRecords());
    double sink = 0.0;
    for (auto _ : state) {
        const std::unique_ptr<RefinedModel> model = RefinedModel::Make(inputs, 80);
        const RefinedHistoryPlan plan = PlanFromHistory(*model, ThreeRecords(), 0.02277, true, 10,
                                                        static_cast<int>(state.range(0)));
        sink += plan.given.back().pF + static_cast<double>(plan.blocks.size());
    }
    benchmark::DoNotOptimize(sink);
}
BENCHMARK(RefinedPlanFromHistory)
    ->ArgName("threads")
    ->Arg(1)
    ->Arg(2)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();

void RefinedRunWithHistory(benchmark::State& state) {
    TimeWholeRuns(state, nullptr, [](RefinedProject& bench) {
        return PlanFromInspectionHistory(bench.project, ThreeRecords(),
                                         bench.environment.threads) == HistoryPlanEnd::Planned;
    });
}
BENCHMARK(RefinedRunWithHistory)
    ->ArgName("threads")
    ->Arg(1)
    ->Arg(2)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();

}  // namespace
}  // namespace ferrolyt
