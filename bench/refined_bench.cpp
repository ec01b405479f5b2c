// The refined computation against sampling of the same physics, side by side, at the inputs of a
// first start (three-point bending, years 0..80, 64 intervals per input, Pd = 2.277E-2).
//
//   RefinedYears    the refined model from the input histograms: every resistance and every year
//                   0..80 of p(U), p(D), p(F)
//   RefinedInspections  the structures that pass the three inspections of a first start (years
//                   34, 48, 64), followed from the refined model, with p(U), p(D), p(F) of every
//                   year after each: the part of a refined run that the later inspections add
//   RefinedRun      a whole calculation run with the refined computation (input histograms,
//                   years, the first and the later inspections and the accuracy check against
//                   the coarser twin)
//   Sampling        a vectorised sampler of the continuous model: a0, fy, load and ad drawn from
//                   their distributions, the crack-growth integral from a table of its primitive
//                   (cubic Hermite in ln a), the annual counts drawn year by year in blocks. It
//                   draws as many structures as give p(F) at Pd a relative standard error of 2 %:
//                   (1 − Pd)/(Pd·0.02²) = 107,300.
//
//   build/default/bench/refined_bench
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cmath>
#include <numbers>
#include <random>
#include <vector>

#include "engine/CalculationRun.h"
#include "engine/Calibration.h"
#include "engine/InputEdits.h"
#include "engine/RefinedRun.h"

namespace ferrolyt {
namespace {

class ConfirmingPort : public UserPort {
  protected:
    ModalResult DoShowMessage(const DialogMessage& message) override {
        return message.buttons == DialogButtons::OK ? ModalResult::OK : ModalResult::Yes;
    }
    void DoReportProgress(int, int) override {}
    void DoProcessPendingEvents() override {}
};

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

void RefinedInspectionBlocks(benchmark::State& state) {
    RefinedProject formed;
    RunCalculation(formed.project, formed.environment);
    const std::unique_ptr<RefinedModel> model =
        RefinedModel::Make(RefinedInputsOf(formed.project), 80);
    double sink = 0.0;
    for (auto _ : state) {
        const std::unique_ptr<RefinedInspections> structures = model->Inspections();
        for (int inspected : {34, 48, 64}) {
            structures->Inspect(inspected);
            for (int year = inspected; year <= 80; ++year) sink += structures->Year(year).pF;
        }
    }
    benchmark::DoNotOptimize(sink);
}
BENCHMARK(RefinedInspectionBlocks)
    ->Name("RefinedInspections")
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();

void RefinedRun(benchmark::State& state) {
    for (auto _ : state) {
        state.PauseTiming();
        auto bench = std::make_unique<RefinedProject>();
        state.ResumeTiming();
        if (RunCalculation(bench->project, bench->environment) != RunEnd::Finished) {
            state.SkipWithError("the run did not finish");
        }
    }
}
BENCHMARK(RefinedRun)->Unit(benchmark::kMillisecond)->UseRealTime();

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

void Sampling(benchmark::State& state) {
    const double relativeError = 0.02;
    const auto samples =
        static_cast<std::size_t>(std::ceil((1 - kPd) / (kPd * relativeError * relativeError)));
    const double stressFactor = 3 * kSpan * 1000 / (2 * kWidth * kHeight * kHeight);
    const auto lognormal = [](double mean, double sd) {
        const double s2 = std::log(1 + (sd / mean) * (sd / mean));
        return std::lognormal_distribution<double>(std::log(mean) - s2 / 2, std::sqrt(s2));
    };
    std::mt19937_64 random(20261216);
    std::vector<double> failure(kYears + 1);
    for (auto _ : state) {
        const PrimitiveTable primitive(1e-3, 0.31 * kHeight, 4001);
        auto a0Draw = lognormal(0.2, 0.05);
        auto fyDraw = lognormal(200, 20);
        std::normal_distribution<double> loadDraw(6.0, 0.6);
        std::normal_distribution<double> adDraw(2.0, 0.2);
        std::normal_distribution<double> countDraw(1e6, 1e5);
        std::fill(failure.begin(), failure.end(), 0.0);
        constexpr std::size_t kBlock = 4096;
        std::vector<double> threshold(kBlock);
        std::vector<double> cycles(kBlock);
        for (std::size_t done = 0; done < samples; done += kBlock) {
            const std::size_t size = std::min(kBlock, samples - done);
            for (std::size_t s = 0; s < size; ++s) {
                const double a0 = a0Draw(random);
                const double fy = fyDraw(random);
                const double load = loadDraw(random);
                (void)adDraw(random);  // ad plays no part in p(F) but belongs to a structure
                const double q = 3 * kSpan / (2000 * kWidth * fy);
                double aac = load * q > 0 ? kHeight - 1000 * std::sqrt(load * q) : a0;
                aac = std::max(aac, a0);
                if (aac / kHeight >= 0.3) aac = 0.3 * kHeight;
                const double effect = kMaterial * std::pow(stressFactor * load, kExponent);
                threshold[s] = (primitive(aac) - primitive(a0)) / effect;
                cycles[s] = 0.0;
            }
            for (int year = 1; year <= kYears; ++year) {
                std::size_t reached = 0;
                for (std::size_t s = 0; s < size; ++s) {
                    cycles[s] += countDraw(random);
                    reached += cycles[s] >= threshold[s];
                }
                failure[static_cast<std::size_t>(year)] += static_cast<double>(reached);
            }
        }
        benchmark::DoNotOptimize(failure.data());
    }
    state.counters["samples"] = static_cast<double>(samples);
    state.counters["pF_year38"] = failure[38] / static_cast<double>(samples);
}
BENCHMARK(Sampling)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace
}  // namespace ferrolyt
