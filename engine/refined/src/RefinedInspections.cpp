// The refined computation after inspections that found no crack: the states of the structures
// that passed them, load by load, and the events of the years after the last one.
#include <algorithm>
#include <cfenv>
#include <cmath>
#include <exception>
#include <numbers>
#include <optional>

#include "RefinedCrackSizes.h"
#include "RefinedCycleSums.h"
#include "RefinedGridDeposit.h"
#include "RefinedJoint.h"
#include "RefinedThresholds.h"
#include "engine/refined/RefinedModel.h"
#include "engine/resistance/ParallelEvaluation.h"
#include "model/ArithmeticFaults.h"

namespace ferrolyt {

using refined::AddScaled;
using refined::CountPositions;
using refined::CrackSizeTable;
using refined::CycleCountSums;
using refined::DepositRun;
using refined::JointModel;
using refined::LatticeThresholds;
using refined::ScaleInto;

namespace {

// The structures of one load that passed every inspection so far, by their state X (see
// JointModel) in the year of the last inspection. Before the first inspection they are the
// initial states themselves, one point per a0; after it they lie on a grid (see kGridPerSpread),
// so that the years up to the next inspection are one convolution with the counts of those years
// on the same grid. Structures so far below every level that they reach none of them before the
// last year are only counted ("settled").
struct LoadStates {
    // Points (before the first inspection) or the grid base + k·step.
    std::vector<double> points;
    double base = 0.0;
    std::vector<double> mass;  // of each point or grid node
    bool onGrid = false;
    double settled = 0.0;

    double Position(std::size_t k, double step) const {
        return onGrid ? base + static_cast<double>(k) * step : points[k];
    }
    double Total() const {
        double total = settled;
        for (double m : mass) total += m;
        return total;
    }
};

// The ad of one inspection on the scale of one load: P(ψ(ad)/E > x), the probability that a
// structure in state x passes it.
class PassingChance {
  public:
    PassingChance(const JointModel& model, double effect) {
        const std::size_t count = model.detectablePrimitive.size();
        levels_.resize(count);
        above_.assign(count + 1, 0.0);
        for (std::size_t d = 0; d < count; ++d) levels_[d] = model.detectablePrimitive[d] / effect;
        for (std::size_t d = count; d-- > 0;) {
            above_[d] = above_[d + 1] + model.detectableWeights[d];
        }
    }
    double At(double state) const {
        const auto first = std::upper_bound(levels_.begin(), levels_.end(), state);
        return above_[static_cast<std::size_t>(first - levels_.begin())];
    }
    // The same for positions that only rise, walking the levels once.
    class Rising {
      public:
        explicit Rising(const PassingChance& chance) : chance_(chance) {}
        double At(double state) {
            while (next_ < chance_.levels_.size() && chance_.levels_[next_] <= state) ++next_;
            return chance_.above_[next_];
        }

      private:
        const PassingChance& chance_;
        std::size_t next_ = 0;
    };

    const std::vector<double>& Levels() const { return levels_; }
    // The chance to pass of a state with `levelsBelow` levels at or below it.
    double Passes(std::size_t levelsBelow) const { return above_[levelsBelow]; }
    double Highest() const { return levels_.empty() ? -HUGE_VAL : levels_.back(); }

  private:
    std::vector<double> levels_;  // ascending
    std::vector<double> above_;   // above_[d] = Σ weights of levels d, d + 1, ...
};

// A crack found and measured: its size and the standard deviation of the measurement, and the
// sizes beyond which the likelihood of the measurement is negligible.
struct MeasuredCrack {
    double size = 0.0;
    double deviation = 0.0;
    double lowestPrimitive = 0.0;   // ψ of the smallest size worth keeping
    double highestPrimitive = 0.0;  // ψ of the largest one (at most the cap)
};

// The measurement's likelihood is kept within this many standard deviations of the measured size:
// beyond, the normal density is below 1e-17 of its peak.
constexpr double kMeasurementReach = 9.0;

}  // namespace

// The largest grid step of the states, in standard deviations of the annual count.
constexpr double kGridPerSpread = 0.8;
constexpr double kMostNodes = 1 << 15;
// Parts of the loads whose thresholds are formed apart (and on as many threads as there are).
constexpr std::size_t kThresholdParts = 8;

struct RefinedInspections::Impl {
    Impl(const JointModel& joint, int threads) : model(joint) {
        if (ResolveThreadCount(threads) > 1) pool = std::make_unique<ParallelEvaluation>(threads);
        const double annualLast =
            model.annualFirst +
            static_cast<double>(model.annualProbabilities.size() - 1) * model.annualStep;
        highestAnnual = annualLast + model.annualStep / 2;
        lowestAnnual = model.annualFirst - model.annualStep / 2;
        // The grid takes a whole number of lattice steps, up to four fifths of the annual
        // spread. Placing a state on it splits it between two nodes around it, which keeps its
        // mean and widens it by at most a sixth of one year's variance, once per inspection,
        // against the spread of the many years between inspections: p(F) near Pd moves by a
        // relative 0.3 % or less from the lattice itself, while a grid as fine as the lattice of
        // many annual intervals would only make the inspections slower.
        const double ratio =
            model.annualStep > 0
                ? std::floor(kGridPerSpread * model.cycles->Annual().AnnualDeviation() /
                             model.annualStep)
                : 1.0;
        step = model.annualStep > 0 ? model.annualStep * std::max(ratio, 1.0)
                                    : std::max(highestAnnual, 1.0) * 1e-3;
        for (const JointModel::Load& load : model.loads) {
            passing.emplace_back(model, load.effect);
            LoadStates states;
            const bool settledFromStart = states_.size() < model.settledFromStart;
            for (std::size_t i = 0; i < model.initialPrimitive.size(); ++i) {
                const double m = load.weight * model.initialWeights[i];
                if (m == 0) continue;
                if (settledFromStart) {
                    states.settled += m;
                    continue;
                }
                states.points.push_back(model.initialPrimitive[i] / load.effect);
                states.mass.push_back(m);
            }
            double lowest =
                passing.back().Levels().empty() ? HUGE_VAL : passing.back().Levels().front();
            double always = 0.0;
            for (std::size_t f = 0; f < load.failureLevels.size(); ++f) {
                if (std::isfinite(load.failureLevels[f])) {
                    lowest = std::min(lowest, load.failureLevels[f]);
                } else {
                    always += load.failureWeights[f];
                }
            }
            lowestLevel.push_back(lowest);
            alwaysFailed.push_back(always);
            states_.push_back(std::move(states));
        }
        // A bound on the nodes of a load, so that annual counts of almost no spread cost
        // precision, not the machine. Nn of the whole life lies below `last` annual counts at
        // their highest, which bounds it without forming it. The states of a load's life lie
        // between its lowest initial state and its highest one grown by the whole life, and only
        // those between its lowest level less the whole life (below: settled) and its highest ad
        // (above: found) are kept on the grid: a load of a small material factor has its levels
        // far apart on its own scale, but no state between them.
        const double wholeLife = highestAnnual * std::max(model.lastYear, 1);
        double span = wholeLife;
        for (std::size_t l = 0; l < passing.size(); ++l) {
            if (!std::isfinite(lowestLevel[l]) || !(passing[l].Highest() > lowestLevel[l])) {
                continue;
            }
            const std::vector<double>& initial = states_[l].points;
            if (initial.empty()) continue;
            const auto [lowestState, highestState] =
                std::minmax_element(initial.begin(), initial.end());
            const double kept = std::min(passing[l].Highest(), *highestState + wholeLife) -
                                std::max(lowestLevel[l] - wholeLife, *lowestState);
            span =
                std::max(span, std::min(kept, wholeLife + passing[l].Highest() - lowestLevel[l]));
        }
        if (span / kMostNodes > step) {
            step = span / kMostNodes;
        } else if (model.annualStep > 0) {
            countsPerNode = static_cast<std::size_t>(std::max(ratio, 1.0));
        }
    }

    // Nn of `years` years, from the history the model without inspections formed.
    const CycleCountSums& Cycles(int years) {
        return model.cycles->Of(std::clamp(years, 0, std::max(model.lastYear, 0)));
    }

    // The most Nn can still grow from year `year` to the last year (beyond its negligible tail).
    double GrowthLeft(int year) { return Cycles(model.lastYear - year).Highest(); }

    bool Inspect(int year) { return Advance(year, nullptr); }
    bool FoundCrack(int year, double size, double deviation);
    bool Repair(int year);
    bool Advance(int year, const MeasuredCrack* crack);
    // The weight of a structure of load `l` in state `x` given the crack found: the chance that
    // the inspection's ad finds it times the density of the measurement. That it has not failed
    // is the business of SplitByFailure.
    //
    // A state stands for the states around it: a grid node for those split onto it from within
    // one step either side (a spread of step²/6), a count of Nn for its lattice interval (a
    // spread of step²/12). The measurement's variance takes that spread as well, in crack sizes,
    // so that a measurement sharper than the states are apart still weighs them by what they
    // stand for; at a measurement of 0.5 mm on the first start it adds a relative 4e-4.
    double MeasurementLikelihood(std::size_t l, double x, const MeasuredCrack& crack,
                                 double spacing, double spreadShare) const {
        const double found = 1.0 - passing[l].At(x);
        if (!(found > 0)) return 0.0;
        const double effect = model.loads[l].effect;
        const double size = crackSizes->SizeOf(x * effect);
        const double width = crackSizes->SizeOf((x + spacing / 2) * effect) -
                             crackSizes->SizeOf((x - spacing / 2) * effect);
        const double variance = crack.deviation * crack.deviation + spreadShare * width * width;
        const double z2 = (size - crack.size) * (size - crack.size) / variance;
        return found * std::exp(-0.5 * z2) / std::sqrt(2 * std::numbers::pi * variance);
    }
    void SplitByFailure(std::vector<LoadStates>& next);
    RefinedEvents Year(int year);
    void FormThresholds();

    int Participants() const { return pool ? pool->Participants() : 1; }
    // Runs task(participant, index) for every index below `count`, on the threads of the pool
    // when there is one. The faults a task raises and the exception it throws on another thread
    // come back to this one, so that the step around it reports them as it would without threads.
    template <typename Task>
    void ForEach(std::size_t count, const Task& task) {
        if (!pool) {
            for (std::size_t index = 0; index < count; ++index) task(0, index);
            return;
        }
        std::vector<int> raised(count, 0);
        std::vector<std::exception_ptr> thrown(count);
        pool->ForEach(count, [&](int participant, std::size_t index) {
            try {
                task(participant, index);
            } catch (...) {
                thrown[index] = std::current_exception();
            }
            raised[index] = std::fetestexcept(kReportedFloatingPointFaults);
        });
        int all = 0;
        for (int flags : raised) all |= flags;
        if (all != 0) std::feraiseexcept(all);
        for (const std::exception_ptr& error : thrown) {
            if (error) std::rethrow_exception(error);
        }
    }

    // The loads grow by groups of the same effect when a crack is found (see SplitByFailure).
    JointModel model;
    std::unique_ptr<ParallelEvaluation> pool;  // none: everything on the calling thread
    double highestAnnual = 0.0;
    double lowestAnnual = 0.0;
    double step = 0.0;
    std::size_t countsPerNode = 0;  // lattice steps of Nn in one grid step; 0 when not whole
    std::vector<PassingChance> passing;
    std::vector<double> lowestLevel;   // by load: the lowest level any structure can reach
    std::vector<double> alwaysFailed;  // by load: the weight of critical sizes of zero
    std::vector<LoadStates> states_;
    int lastInspection = 0;
    double passed = 1.0;
    std::optional<CrackSizeTable> crackSizes;  // formed on the first crack found

    // The events of the years after the last inspection, formed on the first year asked.
    std::optional<LatticeThresholds> failure;
    std::optional<LatticeThresholds> leaving;  // detected or failed: no longer in U
    double settledFailure = 0.0;
    double settledLeaving = 0.0;
};

namespace {

// Places `mass` at `position` on the grid base + k·step by splitting it between the two nodes
// around it, which keeps its mean; a position on a node gives it all.
void Deposit(std::vector<double>& grid, double base, double step, double position, double mass) {
    const double at = (position - base) / step;
    const auto k = static_cast<std::size_t>(std::max(at, 0.0));
    if (k + 1 >= grid.size()) {
        grid[grid.size() - 1] += mass;
        return;
    }
    const double share = std::clamp(at - static_cast<double>(k), 0.0, 1.0);
    grid[k] += mass * (1.0 - share);
    grid[k + 1] += mass * share;
}

}  // namespace

bool RefinedInspections::Impl::Advance(int year, const MeasuredCrack* crack) {
    if (year < lastInspection) return false;
    const CycleCountSums& since = Cycles(year - lastInspection);
    const std::vector<double>& counts = since.Probabilities();
    const double countsFirst = since.First();
    const double cut = GrowthLeft(year);
    // With a single annual count Nn is certain and any step keeps the points where the shift
    // puts them.
    const double gridStep = step;
    // The counts on the grid, each split between the two grid steps around it.
    std::vector<double> kernel;
    if (counts.size() > 1 && std::abs(gridStep - since.Step()) > 1e-12 * gridStep) {
        const double perStep = since.Step() / gridStep;
        kernel.assign(static_cast<std::size_t>(static_cast<double>(counts.size()) * perStep) + 2,
                      0.0);
        for (std::size_t c = 0; c < counts.size(); ++c) {
            Deposit(kernel, 0.0, 1.0, static_cast<double>(c) * perStep, counts[c]);
        }
    } else {
        kernel = counts;
    }
    // countsBelow[c] = the probability of the counts before c; below[c] the same on the grid.
    std::vector<double> countsBelow(counts.size() + 1, 0.0);
    for (std::size_t c = 0; c < counts.size(); ++c) {
        countsBelow[c + 1] = countsBelow[c] + counts[c];
    }
    std::vector<double> below(kernel.size() + 1, 0.0);
    for (std::size_t c = 0; c < kernel.size(); ++c) below[c + 1] = below[c] + kernel[c];

    std::vector<LoadStates> next(states_.size());
    const auto inspectLoad = [&](std::size_t l, std::vector<double>& arriving) {
        const LoadStates& now = states_[l];
        LoadStates& after = next[l];
        after.onGrid = true;
        after.settled = now.settled;  // below every level: they pass every inspection
        const double effect = model.loads[l].effect;
        // A crack found keeps only the states near the measured size (a structure whose crack is
        // below the smallest ad is never found); no crack found keeps those below the highest ad.
        double floor = lowestLevel[l] - cut;
        double top = passing[l].Highest();
        if (crack) {
            floor = std::max(floor, crack->lowestPrimitive / effect);
            if (!passing[l].Levels().empty()) floor = std::max(floor, passing[l].Levels().front());
            top = crack->highestPrimitive / effect;
        }
        if (now.mass.empty() || !(top > -HUGE_VAL) || (crack && !(top > floor))) {
            if (crack) after.settled = 0.0;
            return;
        }
        const double countsLast =
            countsFirst + static_cast<double>(counts.size() - 1) * since.Step();
        double low = HUGE_VAL;
        double high = -HUGE_VAL;
        for (std::size_t k = 0; k < now.mass.size(); ++k) {
            low = std::min(low, now.Position(k, gridStep));
            high = std::max(high, now.Position(k, gridStep));
        }
        low += countsFirst;
        high = std::min(high + countsLast, top);
        if (now.onGrid) {
            // Keep the grid's phase: the nodes move by whole lattice steps.
            after.base = now.base + countsFirst;
            if (floor > after.base) {
                after.base += std::floor((floor - after.base) / gridStep) * gridStep;
            }
        } else {
            after.base = std::max(low, floor);
        }
        const auto nodes = high >= after.base
                               ? static_cast<std::size_t>((high - after.base) / gridStep) + 2
                               : std::size_t{1};
        after.mass.assign(nodes, 0.0);
        const PassingChance& chance = passing[l];
        if (now.onGrid) {
            // Whole steps: node k moves to node k + c + shift with the probability of count c.
            const auto shift = static_cast<std::ptrdiff_t>(
                std::llround((now.base + countsFirst - after.base) / gridStep));
            const auto countCount = static_cast<std::ptrdiff_t>(kernel.size());
            const auto nodeCount = static_cast<std::ptrdiff_t>(nodes);
            for (std::size_t k = 0; k < now.mass.size(); ++k) {
                const double m = now.mass[k];
                if (m == 0) continue;
                const std::ptrdiff_t offset = static_cast<std::ptrdiff_t>(k) + shift;
                const std::ptrdiff_t cLow = std::clamp<std::ptrdiff_t>(-offset, 0, countCount);
                const std::ptrdiff_t cHigh =
                    std::clamp<std::ptrdiff_t>(nodeCount - offset, cLow, countCount);
                after.settled += m * below[static_cast<std::size_t>(cLow)];
                if (cHigh <= cLow) continue;
                AddScaled(after.mass.data() + (offset + cLow), kernel.data() + cLow, cHigh - cLow,
                          m);
            }
            if (crack) {
                for (std::size_t k = 0; k < nodes; ++k) {
                    if (after.mass[k] != 0) {
                        after.mass[k] *= MeasurementLikelihood(l, after.Position(k, gridStep),
                                                               *crack, gridStep, 1.0 / 6);
                    }
                }
            } else {
                PassingChance::Rising rising(chance);
                for (std::size_t k = 0; k < nodes; ++k) {
                    if (after.mass[k] != 0) {
                        after.mass[k] *= rising.At(after.Position(k, gridStep));
                    }
                }
            }
        } else {
            for (std::size_t k = 0; k < now.mass.size(); ++k) {
                const double m = now.mass[k];
                if (m == 0) continue;
                const double start = now.points[k] + countsFirst;
                // The grid position of count c: at + c·perCount, split between its two nodes.
                const double at = (start - after.base) / gridStep;
                const double perCount = since.Step() / gridStep;
                // The counts that leave the state below the floor settle it.
                std::size_t first = 0;
                if (since.Step() > 0) {
                    const double settling = std::ceil((floor - start) / since.Step());
                    first = static_cast<std::size_t>(
                        std::clamp(settling, 0.0, static_cast<double>(counts.size())));
                }
                while (first < counts.size() &&
                       start + static_cast<double>(first) * since.Step() < floor) {
                    ++first;
                }
                after.settled += m * countsBelow[first];
                // The counts from `end` on are found by every ad. Between two ad levels every
                // count has the same chance to pass, so the masses go level by level.
                const CountPositions positions{start, since.Step()};
                const std::size_t end = positions.FirstAtOrPast(top, first, counts.size());
                arriving.resize(end - first);
                if (crack) {
                    arriving.assign(counts.begin() + static_cast<std::ptrdiff_t>(first),
                                    counts.begin() + static_cast<std::ptrdiff_t>(end));
                    for (std::size_t c = first; c < end; ++c) {
                        arriving[c - first] *= m * MeasurementLikelihood(l, positions.At(c), *crack,
                                                                         since.Step(), 1.0 / 12);
                    }
                    DepositRun(after.mass, arriving, at + static_cast<double>(first) * perCount,
                               perCount, countsPerNode);
                    continue;
                }
                const std::vector<double>& levels = chance.Levels();
                std::size_t levelsBelow = static_cast<std::size_t>(
                    std::upper_bound(levels.begin(), levels.end(), positions.At(first)) -
                    levels.begin());
                for (std::size_t c = first; c < end;) {
                    const std::size_t next =
                        levelsBelow < levels.size()
                            ? positions.FirstAtOrPast(levels[levelsBelow], c, end)
                            : end;
                    ScaleInto(arriving.data() + (c - first), counts.data() + c, next - c, m,
                              chance.Passes(levelsBelow));
                    c = next;
                    while (c < end && levelsBelow < levels.size() &&
                           levels[levelsBelow] <= positions.At(c)) {
                        ++levelsBelow;
                    }
                }
                DepositRun(after.mass, arriving, at + static_cast<double>(first) * perCount,
                           perCount, countsPerNode);
            }
        }
        // Drop the empty nodes at either end.
        std::size_t first = 0;
        while (first < after.mass.size() && after.mass[first] == 0) ++first;
        std::size_t last = after.mass.size();
        while (last > first && after.mass[last - 1] == 0) --last;
        after.mass.assign(after.mass.begin() + static_cast<std::ptrdiff_t>(first),
                          after.mass.begin() + static_cast<std::ptrdiff_t>(last));
        after.base += static_cast<double>(first) * gridStep;
        // Every structure found lies above the floor: the settled ones are never found.
        if (crack) after.settled = 0.0;
    };
    // Each load on its own: the loads share nothing but the counts, and each writes only its
    // own states, so the answer does not depend on how they are shared among threads.
    std::vector<std::vector<double>> arriving(static_cast<std::size_t>(Participants()));
    ForEach(states_.size(), [&](int participant, std::size_t l) {
        inspectLoad(l, arriving[static_cast<std::size_t>(participant)]);
    });
    if (crack) {
        double total = 0.0;
        for (const LoadStates& after : next) total += after.Total();
        if (!(total > 0)) return false;
        SplitByFailure(next);
    }
    double total = 0.0;
    for (const LoadStates& after : next) total += after.Total();
    if (!(total > 0)) {
        return false;
    }
    states_ = std::move(next);
    lastInspection = year;
    passed = total;
    failure.reset();
    leaving.reset();
    return true;
}

// A crack measured stands in a structure that has not failed: a structure of state x keeps only
// the failure levels above x, so the structures of one effect fall into groups, one for each
// run of states between two neighbouring failure levels, each with the failure levels above its
// states and their probabilities (renormalised), and the mass of its states scaled by their sum.
// Each group is followed on as a load of its own with the same effect: the states do not carry
// the yield strength, the groups do. States at or above every level have failed and go.
void RefinedInspections::Impl::SplitByFailure(std::vector<LoadStates>& next) {
    const std::size_t loadCount = next.size();
    for (std::size_t l = 0; l < loadCount; ++l) {
        LoadStates& states = next[l];
        if (states.mass.empty()) continue;
        const JointModel::Load load = model.loads[l];
        const std::vector<double>& levels = load.failureLevels;
        std::vector<double> above(levels.size() + 1, 0.0);
        for (std::size_t f = levels.size(); f-- > 0;) {
            above[f] = above[f + 1] + load.failureWeights[f];
        }
        // The nodes in runs of the same first level above them (they ascend, so runs are whole).
        std::size_t k = 0;
        bool firstGroup = true;
        const std::size_t nodes = states.mass.size();
        const double base = states.base;
        const std::vector<double> mass = states.mass;
        while (k < nodes) {
            const double x = base + static_cast<double>(k) * step;
            const auto level = static_cast<std::size_t>(
                std::upper_bound(levels.begin(), levels.end(), x) - levels.begin());
            std::size_t end = k + 1;
            const double limit = level < levels.size() ? levels[level] : HUGE_VAL;
            while (end < nodes && base + static_cast<double>(end) * step < limit) ++end;
            LoadStates group;
            group.onGrid = true;
            group.base = x;
            const double kept = std::min(above[level], 1.0);
            double groupMass = 0.0;
            if (level < levels.size() && kept > 0) {
                group.mass.assign(mass.begin() + static_cast<std::ptrdiff_t>(k),
                                  mass.begin() + static_cast<std::ptrdiff_t>(end));
                for (double& m : group.mass) {
                    m *= kept;
                    groupMass += m;
                }
            }
            k = end;
            if (!(groupMass > 0)) continue;
            JointModel::Load split;
            split.effect = load.effect;
            split.weight = groupMass;
            split.failureLevels.assign(levels.begin() + static_cast<std::ptrdiff_t>(level),
                                       levels.end());
            split.failureWeights.assign(
                load.failureWeights.begin() + static_cast<std::ptrdiff_t>(level),
                load.failureWeights.end());
            for (double& w : split.failureWeights) w /= above[level];
            std::vector<double> detectableLevels = model.detectablePrimitive;
            for (double& d : detectableLevels) d /= load.effect;
            refined::SmallerOfLevels(split.failureLevels, split.failureWeights, detectableLevels,
                                     model.detectableWeights, split.leavingLevels,
                                     split.leavingWeights);
            double lowest = passing[l].Levels().empty() ? HUGE_VAL : passing[l].Levels().front();
            lowest = std::min(lowest, split.failureLevels.front());
            if (firstGroup) {
                model.loads[l] = std::move(split);
                lowestLevel[l] = lowest;
                alwaysFailed[l] = 0.0;
                states = std::move(group);
                firstGroup = false;
            } else {
                model.loads.push_back(std::move(split));
                passing.push_back(passing[l]);
                lowestLevel.push_back(lowest);
                alwaysFailed.push_back(0.0);
                next.push_back(std::move(group));
            }
        }
        if (firstGroup) next[l] = LoadStates{};
    }
}

bool RefinedInspections::Impl::FoundCrack(int year, double size, double deviation) {
    if (year < lastInspection || !(size > 0) || !(deviation > 0) || !model.primitive) {
        return false;
    }
    if (!crackSizes) crackSizes.emplace(*model.primitive, model.smallestSize, model.capSize);
    MeasuredCrack crack;
    crack.size = size;
    crack.deviation = deviation;
    crack.lowestPrimitive = size - kMeasurementReach * deviation > model.smallestSize
                                ? crackSizes->PrimitiveOf(size - kMeasurementReach * deviation)
                                : -HUGE_VAL;
    crack.highestPrimitive = std::min(crackSizes->PrimitiveOf(size + kMeasurementReach * deviation),
                                      crackSizes->TopPrimitive());
    return Advance(year, &crack);
}

bool RefinedInspections::Impl::Repair(int year) {
    if (year < lastInspection) return false;
    for (std::size_t l = 0; l < states_.size(); ++l) {
        LoadStates& states = states_[l];
        const double total = states.Total();
        LoadStates repaired;
        if (l < model.settledFromStart) {
            repaired.settled = total;
        } else if (total > 0) {
            for (std::size_t i = 0; i < model.initialPrimitive.size(); ++i) {
                if (model.initialWeights[i] == 0) continue;
                repaired.points.push_back(model.initialPrimitive[i] / model.loads[l].effect);
                repaired.mass.push_back(total * model.initialWeights[i]);
            }
        }
        states = std::move(repaired);
    }
    lastInspection = year;
    failure.reset();
    leaving.reset();
    return true;
}

void RefinedInspections::Impl::FormThresholds() {
    const double gridStep = step;
    const double highest = std::max(GrowthLeft(lastInspection), gridStep);
    // The loads in a fixed number of parts, each with thresholds of its own, added up in order
    // afterwards: the sums do not depend on the threads that formed the parts.
    const std::size_t loadCount = states_.size();
    const std::size_t partCount = std::min<std::size_t>(kThresholdParts, loadCount);
    std::vector<LatticeThresholds> failures(partCount, LatticeThresholds(gridStep, highest));
    std::vector<LatticeThresholds> leavings(partCount, LatticeThresholds(gridStep, highest));
    ForEach(partCount, [&](int, std::size_t part) {
        std::vector<double> tails;
        std::vector<double> reversed;
        for (std::size_t l = part * loadCount / partCount; l < (part + 1) * loadCount / partCount;
             ++l) {
            const LoadStates& states = states_[l];
            const JointModel::Load& load = model.loads[l];
            // Every level against every state: on the grid a run of thresholds per level,
            // before the first inspection (or after a repair) one threshold per state.
            if (states.onGrid) {
                tails.assign(states.mass.size() + 1, 0.0);
                for (std::size_t k = states.mass.size(); k-- > 0;) {
                    tails[k] = tails[k + 1] + states.mass[k];
                }
                reversed.assign(states.mass.rbegin(), states.mass.rend());
                failures[part].AddRuns(load.failureLevels, load.failureWeights, states.base,
                                       reversed, tails);
                leavings[part].AddRuns(load.leavingLevels, load.leavingWeights, states.base,
                                       reversed, tails);
            } else {
                for (std::size_t k = 0; k < states.mass.size(); ++k) {
                    failures[part].AddPoint(load.failureLevels, load.failureWeights,
                                            states.points[k], states.mass[k]);
                    leavings[part].AddPoint(load.leavingLevels, load.leavingWeights,
                                            states.points[k], states.mass[k]);
                }
            }
        }
    });
    failure.emplace(gridStep, highest);
    leaving.emplace(gridStep, highest);
    for (std::size_t part = 0; part < partCount; ++part) {
        failure->Add(failures[part]);
        leaving->Add(leavings[part]);
    }
    failure->Finish();
    leaving->Finish();
    // The settled structures reach no finite level before the last year: only those failed from
    // the start count, and they have left U as well.
    settledFailure = 0.0;
    settledLeaving = 0.0;
    for (std::size_t l = 0; l < loadCount; ++l) {
        settledFailure += states_[l].settled * alwaysFailed[l];
        const JointModel::Load& load = model.loads[l];
        for (std::size_t v = 0; v < load.leavingLevels.size(); ++v) {
            if (std::isfinite(load.leavingLevels[v])) break;
            settledLeaving += states_[l].settled * load.leavingWeights[v];
        }
    }
}

RefinedEvents RefinedInspections::Impl::Year(int year) {
    if (!failure) FormThresholds();
    const CycleCountSums& since = Cycles(year - lastInspection);
    return refined::EventsOf((failure->Reached(since) + settledFailure) / passed,
                             (leaving->Reached(since) + settledLeaving) / passed);
}

namespace refined {

std::unique_ptr<RefinedInspections> MakeInspections(const JointModel& model, int threads) {
    return std::make_unique<RefinedInspections>(
        std::make_unique<RefinedInspections::Impl>(model, threads));
}

}  // namespace refined

RefinedInspections::RefinedInspections(std::unique_ptr<Impl> impl) : impl_(std::move(impl)) {}
RefinedInspections::~RefinedInspections() = default;

bool RefinedInspections::Inspect(int year) {
    return impl_->Inspect(year);
}

bool RefinedInspections::FoundCrack(int year, double size, double deviation) {
    return impl_->FoundCrack(year, size, deviation);
}

bool RefinedInspections::Repair(int year) {
    return impl_->Repair(year);
}

RefinedEvents RefinedInspections::Year(int year) {
    return impl_->Year(year);
}

double RefinedInspections::Passing() const {
    return impl_->passed;
}

int RefinedInspections::LastInspection() const {
    return impl_->lastInspection;
}

}  // namespace ferrolyt
