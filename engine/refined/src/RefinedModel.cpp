// The refined computation of the yearly event probabilities: resistances of every input
// combination, their thresholds on Nn, and the exact sums of the annual counts.
#include "engine/refined/RefinedModel.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <numeric>
#include <optional>

#include "RefinedCrackGrowth.h"
#include "RefinedCycleHistory.h"
#include "RefinedCycleSums.h"
#include "RefinedEffectGrid.h"
#include "RefinedJoint.h"
#include "RefinedMaterialFactor.h"
#include "RefinedThresholds.h"
#include "engine/loads/LoadEffects.h"
#include "engine/resistance/Calibration.h"
#include "engine/resistance/ResistanceFunctions.h"

namespace ferrolyt {
namespace {

using refined::CrackGrowthPrimitive;
using refined::CycleCountSums;
using refined::ThresholdDistribution;

// Bins per relative standard deviation of Nn where it reaches a threshold (see
// ThresholdDistribution).
constexpr double kBinsPerSpread = 32;
// The share of the structures, those of the slowest effects, that a spread material factor lets
// the inspections count as never reaching a level (see Make). On the first start with C of CoV
// 0.35 and B of CoV 0.1 not a digit of p(F) and none of p(U) up to the seventh moved when a
// thousand times as many were counted so.
constexpr double kNegligibleSlowShare = 1e-5;

bool Fail(RefinedModelError* error, std::string text) {
    if (error) error->text = std::move(text);
    return false;
}

bool CheckQuantity(const DiscreteQuantity& quantity, const char* name, RefinedModelError* error) {
    if (quantity.values.empty() || quantity.values.size() != quantity.weights.size()) {
        return Fail(error, std::string("The histogram of ") + name + " is missing.");
    }
    for (double value : quantity.values) {
        if (!std::isfinite(value)) {
            return Fail(error, std::string("The histogram of ") + name + " holds no number.");
        }
    }
    return true;
}

// Every value with a probability must be positive: crack sizes, the yield strength, the load (its
// stress range enters as a power) and the annual counts.
bool CheckPositive(const DiscreteQuantity& quantity, const char* name, RefinedModelError* error) {
    for (std::size_t i = 0; i < quantity.values.size(); ++i) {
        if (quantity.weights[i] > 0 && !(quantity.values[i] > 0)) {
            return Fail(error, std::string("The refined computation needs positive values of ") +
                                   name + "; its histogram reaches " +
                                   std::to_string(quantity.values[i]) + ".");
        }
    }
    return true;
}

// The levels of the joint model (see JointModel) from the primitive at every point of Make:
// first the a0, then the ad, the cap and the critical sizes below it.
void FillJointModel(const RefinedInputs& in, const std::vector<double>& integral,
                    const std::vector<double>& critical,
                    const std::vector<std::size_t>& criticalPoint,
                    const std::vector<refined::EffectiveLoad>& effective,
                    refined::JointModel& joint) {
    const std::size_t a0Count = in.initialCrack.values.size();
    const std::size_t adCount = in.detectableCrack.values.size();
    const double atCap = integral[a0Count + adCount];
    joint.initialPrimitive.assign(integral.begin(),
                                  integral.begin() + static_cast<std::ptrdiff_t>(a0Count));
    joint.initialWeights = in.initialCrack.weights;

    std::vector<std::pair<double, double>> detectable;
    for (std::size_t d = 0; d < adCount; ++d) {
        if (in.detectableCrack.weights[d] > 0) {
            detectable.emplace_back(integral[a0Count + d], in.detectableCrack.weights[d]);
        }
    }
    std::sort(detectable.begin(), detectable.end());
    for (const auto& [level, weight] : detectable) {
        joint.detectablePrimitive.push_back(level);
        joint.detectableWeights.push_back(weight);
    }

    const std::size_t loadCount = in.load.values.size();
    // ψ(aac) of each yield strength under load l with its probability; −∞ for a critical size of
    // zero or below (failed from the start).
    const auto criticalPrimitives = [&](std::size_t l, std::vector<std::pair<double, double>>& out,
                                        double divisor, double share) {
        for (std::size_t j = 0; j < in.yieldStrength.values.size(); ++j) {
            const double weight = in.yieldStrength.weights[j];
            if (weight == 0) continue;
            const std::size_t jl = j * loadCount + l;
            const double raw = critical[jl];
            double level = -HUGE_VAL;
            if (std::isfinite(raw) && raw > 0) {
                level = (raw / in.height >= 0.3 ? atCap : integral[criticalPoint[jl]]) / divisor;
            }
            out.emplace_back(level, weight * share);
        }
    };
    // A grid effect gathers several loads: each load's levels are merged once, on the scale of
    // ψ, so that a grid effect sorts only their distinct levels (often a single one: the cap).
    std::vector<std::vector<std::pair<double, double>>> mergedOfLoad(loadCount);
    const auto mergedLevels = [&](std::size_t l) -> const std::vector<std::pair<double, double>>& {
        std::vector<std::pair<double, double>>& merged = mergedOfLoad[l];
        if (!merged.empty()) return merged;
        std::vector<std::pair<double, double>> all;
        criticalPrimitives(l, all, 1.0, 1.0);
        std::sort(all.begin(), all.end());
        for (const auto& [level, weight] : all) {
            if (!merged.empty() && merged.back().first == level) {
                merged.back().second += weight;
            } else {
                merged.emplace_back(level, weight);
            }
        }
        return merged;
    };
    for (const refined::EffectiveLoad& each : effective) {
        refined::JointModel::Load load;
        load.weight = each.weight;
        load.effect = each.effect;
        std::vector<std::pair<double, double>> levels;
        if (each.loadShares.size() == 1) {
            criticalPrimitives(each.loadShares.front().first, levels, each.effect,
                               each.loadShares.front().second);
        } else {
            for (const auto& [l, share] : each.loadShares) {
                for (const auto& [level, weight] : mergedLevels(l)) {
                    levels.emplace_back(level / each.effect, weight * share);
                }
            }
        }
        std::sort(levels.begin(), levels.end());
        for (const auto& [level, weight] : levels) {
            if (!load.failureLevels.empty() && load.failureLevels.back() == level) {
                load.failureWeights.back() += weight;
            } else {
                load.failureLevels.push_back(level);
                load.failureWeights.push_back(weight);
            }
        }
        std::vector<double> detectableLevels = joint.detectablePrimitive;
        for (double& level : detectableLevels) level /= load.effect;
        refined::SmallerOfLevels(load.failureLevels, load.failureWeights, detectableLevels,
                                 joint.detectableWeights, load.leavingLevels, load.leavingWeights);
        joint.loads.push_back(std::move(load));
    }
}

}  // namespace

struct RefinedModel::Impl {
    int lastYear = 0;
    std::shared_ptr<refined::CycleCountHistory> sums;  // shared with the inspections
    ThresholdDistribution failure;                     // Nn ≥ R(aac)/(C·ΔS^m)
    // Nn ≥ min(R(ad), R(aac))/(C·ΔS^m): the structure has left U, by detection or failure.
    ThresholdDistribution leaving;
    refined::JointModel joint;  // the same model for histories with inspections
    // With a spread material factor the loads of `joint` lie on the grid of effects, formed on the
    // first question about inspections: a model asked only about block 0 (the coarser twin of
    // the accuracy check) never forms them.
    std::function<void(refined::JointModel&)> formGridLoads;

    Impl(int last, CycleCountSums cycleSums, double lowest, double highest, double rootStep)
        : lastYear(last),
          sums(std::make_shared<refined::CycleCountHistory>(std::move(cycleSums))),
          failure(lowest, highest, rootStep),
          leaving(lowest, highest, rootStep) {}
};

RefinedModel::RefinedModel(std::unique_ptr<Impl> impl) : impl_(std::move(impl)) {}
RefinedModel::~RefinedModel() = default;

int RefinedModel::LastYear() const {
    return impl_->lastYear;
}

std::unique_ptr<RefinedModel> RefinedModel::Make(const RefinedInputs& in, int lastYear,
                                                 RefinedModelError* error,
                                                 const RefinedModel* sharing) {
    const std::pair<const DiscreteQuantity*, const char*> quantities[] = {
        {&in.annualCycles, "the annual number of stress ranges"},
        {&in.yieldStrength, "the yield strength"},
        {&in.load, "the load"},
        {&in.initialCrack, "the initial crack size a0"},
        {&in.detectableCrack, "the smallest measurable crack size ad"}};
    for (const auto& [quantity, name] : quantities) {
        if (!CheckQuantity(*quantity, name, error) || !CheckPositive(*quantity, name, error)) {
            return nullptr;
        }
    }
    if (!(in.materialConstant > 0) || !(in.height > 0) || !(in.width > 0)) {
        Fail(error, "The refined computation needs positive C, w and h.");
        return nullptr;
    }

    // The annual counts as a lattice: the values of a histogram are equally spaced.
    const std::vector<double>& counts = in.annualCycles.values;
    const double step = counts.size() > 1 ? counts[1] - counts[0] : 0.0;
    for (std::size_t j = 1; j < counts.size(); ++j) {
        const double expected = counts[0] + static_cast<double>(j) * step;
        if (std::abs(counts[j] - expected) > 1e-9 * std::abs(expected)) {
            Fail(error, "The annual number of stress ranges is not equally spaced.");
            return nullptr;
        }
    }
    CycleCountSums sums(counts[0], step, in.annualCycles.weights);
    const double lowest = counts[0] - step / 2;
    const double last = std::max(lastYear, 1);
    const double highest = last * (counts.back() + step / 2);
    // Bins a sixty-fourth of the annual counts' relative spread wide in √T (see
    // ThresholdDistribution).
    const double rootStep = sums.AnnualDeviation() /
                            (kBinsPerSpread * 2 * std::sqrt(std::max(sums.AnnualMean(), lowest)));
    auto impl = std::make_unique<Impl>(lastYear, std::move(sums), lowest, highest, rootStep);
    if (sharing && sharing->impl_->sums->Annual().SameAnnualCounts(impl->sums->Annual())) {
        impl->sums = sharing->impl_->sums;
    }

    // Crack sizes where the integral is needed: every a0 and ad, the cap 0.3·h and every critical
    // size of a yield strength and a load that lies below the cap.
    const ResistanceSection section{in.loadType, in.width, in.height, in.span};
    const double cap = 0.3 * in.height;
    const std::vector<double>& a0 = in.initialCrack.values;
    const std::vector<double>& ad = in.detectableCrack.values;
    const std::vector<double>& fy = in.yieldStrength.values;
    const std::vector<double>& load = in.load.values;
    std::vector<double> points;
    points.reserve(a0.size() + ad.size() + 1 + fy.size() * load.size());
    points.insert(points.end(), a0.begin(), a0.end());
    points.insert(points.end(), ad.begin(), ad.end());
    points.push_back(cap);
    // Critical size of each (fy, load) before it is held to a0 and the cap; −∞ when load·q ≤ 0
    // (the critical size is then a0 itself).
    std::vector<double> critical(fy.size() * load.size());
    std::vector<std::size_t> criticalPoint(critical.size(), 0);
    for (std::size_t j = 0; j < fy.size(); ++j) {
        const double q = YieldFactor(section, fy[j]);
        for (std::size_t k = 0; k < load.size(); ++k) {
            const double lq = load[k] * q;
            double aac = -HUGE_VAL;
            if (lq > 0) {
                aac = in.loadType == kTension ? in.height - 1000 * lq
                                              : in.height - 1000 * std::sqrt(lq);
            }
            const std::size_t jk = j * load.size() + k;
            critical[jk] = aac;
            if (aac > 0 && aac / in.height < 0.3) {
                criticalPoint[jk] = points.size();
                points.push_back(aac);
            }
        }
    }
    const CalibrationFunction calibration(in.loadType, in.height, in.span / in.height);
    const CrackGrowthPrimitive primitive(calibration, in.exponent);
    const std::vector<double> integral = primitive.FromSmallest(points);
    const double atCap = integral[a0.size() + ad.size()];

    // C·ΔS^m of each load, with the stress range exactly k·load.
    const double k = StressFactor(in.loadType, in.width, in.height, in.span);
    std::vector<double> effect(load.size());
    for (std::size_t l = 0; l < load.size(); ++l) {
        effect[l] = in.materialConstant * std::pow(k * load[l], in.exponent);
    }

    // The material factor C·B^m: none when C and B are exact. Block 0 then gathers the thresholds
    // of every load at its own effect on a range wide enough for every node of Z and spreads them
    // over the nodes afterwards (a threshold scales as 1/Z), so that the nodes cost a pass over
    // the bins, not over every input combination; the structures followed through inspections
    // lie on the grid of effects (see LoadsOnEffectGrid).
    const double deviation =
        refined::MaterialFactorDeviation(in.materialConstantCoV, in.modelFactorCoV, in.exponent);
    const std::vector<refined::MaterialFactorNode> nodes = refined::MaterialFactorNodes(
        in.materialConstantCoV, in.modelFactorCoV, in.exponent, in.materialFactorCoarsening);
    const bool spread = nodes.size() > 1;
    const std::vector<refined::EffectiveLoad> ownEffects =
        refined::LoadsAtTheirEffects(in.load, effect);
    refined::JointModel unscaled;
    FillJointModel(in, integral, critical, criticalPoint, ownEffects,
                   spread ? unscaled : impl->joint);
    if (spread) {
        const double gridStep =
            refined::EffectGridStep(in.load, effect, deviation) * in.materialFactorCoarsening;
        impl->formGridLoads = [in, integral, critical, criticalPoint, effect, nodes,
                               gridStep](refined::JointModel& joint) {
            refined::JointModel grid;
            FillJointModel(in, integral, critical, criticalPoint,
                           refined::LoadsOnEffectGrid(in.load, effect, nodes, gridStep), grid);
            joint.initialPrimitive = std::move(grid.initialPrimitive);
            joint.initialWeights = std::move(grid.initialWeights);
            joint.detectablePrimitive = std::move(grid.detectablePrimitive);
            joint.detectableWeights = std::move(grid.detectableWeights);
            joint.loads = std::move(grid.loads);
            // The slowest grid effects, together a negligible share of the structures, reach no
            // level in a life, yet their states would span as many grid steps as the whole
            // life's growth: the inspections count them as settled from the start. No
            // probability moves by more than their share.
            double slowShare = 0.0;
            joint.settledFromStart = 0;
            for (const refined::JointModel::Load& slow : joint.loads) {
                slowShare += slow.weight;
                if (slowShare > kNegligibleSlowShare) break;
                ++joint.settledFromStart;
            }
        };
    }
    const refined::JointModel& perLoad = spread ? unscaled : impl->joint;
    double smallestFactor = 1.0;
    double largestFactor = 1.0;
    for (const refined::MaterialFactorNode& node : nodes) {
        smallestFactor = std::min(smallestFactor, node.factor);
        largestFactor = std::max(largestFactor, node.factor);
    }
    std::optional<ThresholdDistribution> unscaledFailure;
    std::optional<ThresholdDistribution> unscaledLeaving;
    if (spread) {
        unscaledFailure.emplace(lowest * smallestFactor, highest * largestFactor, rootStep);
        unscaledLeaving.emplace(lowest * smallestFactor, highest * largestFactor, rootStep);
    }
    ThresholdDistribution& failure = spread ? *unscaledFailure : impl->failure;
    ThresholdDistribution& leaving = spread ? *unscaledLeaving : impl->leaving;

    // The yield strengths whose critical size reaches the cap, by load: for an a0 below the cap
    // they all give R(a0, 0.3·h), so each load adds one threshold for all of them.
    const auto capped = [&](std::size_t jl) {
        return std::isfinite(critical[jl]) && critical[jl] / in.height >= 0.3;
    };
    std::vector<double> cappedWeight(load.size(), 0.0);
    for (std::size_t j = 0; j < fy.size(); ++j) {
        for (std::size_t l = 0; l < load.size(); ++l) {
            if (capped(j * load.size() + l)) cappedWeight[l] += in.yieldStrength.weights[j];
        }
    }

    impl->joint.annualFirst = counts[0];
    impl->joint.annualStep = step;
    impl->joint.annualProbabilities = in.annualCycles.weights;
    impl->joint.rootStep = rootStep;
    impl->joint.lastYear = lastYear;
    impl->joint.cycles = impl->sums;
    impl->joint.primitive = primitive;
    impl->joint.smallestSize = *std::min_element(points.begin(), points.end());
    impl->joint.capSize = cap;

    for (std::size_t i = 0; i < a0.size(); ++i) {
        const double pa = in.initialCrack.weights[i];
        if (pa == 0) continue;
        const double fromA0 = integral[i];
        const bool belowCap = a0[i] / in.height < 0.3;
        if (belowCap) {
            for (std::size_t l = 0; l < load.size(); ++l) {
                failure.Add((atCap - fromA0) / effect[l],
                            pa * cappedWeight[l] * in.load.weights[l]);
            }
        }
        // R(aac): the critical size is held to a0 from below, then to the cap from above.
        for (std::size_t j = 0; j < fy.size(); ++j) {
            const double paf = pa * in.yieldStrength.weights[j];
            if (paf == 0) continue;
            for (std::size_t l = 0; l < load.size(); ++l) {
                const std::size_t jl = j * load.size() + l;
                if (belowCap && capped(jl)) continue;
                const double raw = critical[jl];
                double toCritical = fromA0;  // aac = a0
                if (std::isfinite(raw) && raw > a0[i]) {
                    toCritical = raw / in.height >= 0.3 ? atCap : integral[criticalPoint[jl]];
                } else if (a0[i] / in.height >= 0.3) {
                    toCritical = atCap;
                }
                failure.Add((toCritical - fromA0) / effect[l], paf * in.load.weights[l]);
            }
        }
        // The smaller of R(ad) (uncapped; an ad below a0 gives a negative resistance, reached from
        // the start) and R(aac), from the levels of each load.
        for (std::size_t l = 0; l < load.size(); ++l) {
            const refined::JointModel::Load& levels = perLoad.loads[l];
            const double x = fromA0 / effect[l];
            for (std::size_t v = 0; v < levels.leavingLevels.size(); ++v) {
                leaving.Add(levels.leavingLevels[v] - x,
                            pa * in.load.weights[l] * levels.leavingWeights[v]);
            }
        }
    }
    if (spread) {
        unscaledFailure->Finish();
        unscaledLeaving->Finish();
        for (const refined::MaterialFactorNode& node : nodes) {
            impl->failure.AddRescaled(*unscaledFailure, 1.0 / node.factor, node.weight);
            impl->leaving.AddRescaled(*unscaledLeaving, 1.0 / node.factor, node.weight);
        }
    }
    impl->failure.Finish();
    impl->leaving.Finish();
    return std::unique_ptr<RefinedModel>(new RefinedModel(std::move(impl)));
}

RefinedEvents RefinedModel::Year(int year) {
    const CycleCountSums& sums = impl_->sums->Of(year);
    return refined::EventsOf(impl_->failure.Reached(sums), impl_->leaving.Reached(sums));
}

std::unique_ptr<RefinedInspections> RefinedModel::Inspections(int threads) const {
    if (impl_->formGridLoads) {
        impl_->formGridLoads(impl_->joint);
        impl_->formGridLoads = nullptr;
    }
    return refined::MakeInspections(impl_->joint, threads);
}

DiscreteQuantity EveryOtherInterval(const DiscreteQuantity& quantity) {
    DiscreteQuantity kept;
    double sum = 0.0;
    for (std::size_t i = 0; i < quantity.values.size(); i += 2) {
        kept.values.push_back(quantity.values[i]);
        kept.weights.push_back(quantity.weights[i]);
        sum += quantity.weights[i];
    }
    // A quantity whose probability lies only in the other intervals has no such twin.
    if (!(sum > 0)) return quantity;
    for (double& weight : kept.weights) weight /= sum;
    return kept;
}

DiscreteQuantity SplitIntervals(const DiscreteQuantity& quantity, int parts) {
    const std::size_t count = quantity.values.size();
    if (parts < 2 || count < 2) return quantity;
    const double width =
        (quantity.values.back() - quantity.values.front()) / static_cast<double>(count - 1);
    DiscreteQuantity split;
    split.values.reserve(count * static_cast<std::size_t>(parts));
    split.weights.reserve(count * static_cast<std::size_t>(parts));
    for (std::size_t i = 0; i < count; ++i) {
        for (int piece = 0; piece < parts; ++piece) {
            split.values.push_back(quantity.values[i] +
                                   width * ((piece + 0.5) / parts - 0.5));
            split.weights.push_back(quantity.weights[i] / parts);
        }
    }
    return split;
}

}  // namespace ferrolyt
