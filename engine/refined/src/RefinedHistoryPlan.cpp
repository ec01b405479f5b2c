// The inspections planned from a history of inspections and repairs: the structures conditioned
// on every record, then followed through inspections that find no crack.
#include "engine/refined/RefinedHistoryPlan.h"

#include <algorithm>
#include <memory>

namespace ferrolyt {
namespace {

bool Apply(RefinedInspections& structures, const InspectionRecord& record) {
    switch (record.outcome) {
        case InspectionOutcome::kNoCrack:
            return structures.Inspect(record.year);
        case InspectionOutcome::kCrack:
            return structures.FoundCrack(record.year, record.size, record.deviation);
        case InspectionOutcome::kRepaired:
            return structures.Repair(record.year);
    }
    return false;
}

// The first year from `from` on whose p(F) reaches Pd, in the years of a block that starts in
// `first`. Nothing when no year of the block reaches Pd.
std::optional<int> ReachingPd(const std::vector<RefinedEvents>& years, int first, int from,
                              double pd) {
    for (int year = from; year < first + static_cast<int>(years.size()); ++year) {
        if (years[static_cast<std::size_t>(year - first)].pF >= pd) return year;
    }
    return std::nullopt;
}

// The inspection for a block reaching Pd in `reach`: that year, or the one before from the lower
// bound, but never before `from`.
int InspectionFor(int reach, int from, bool fromLowerBound) {
    return fromLowerBound && reach > from ? reach - 1 : reach;
}

}  // namespace

RefinedInputs InputsForHistory(const RefinedInputs& inputs, const InspectionHistory& history) {
    const bool measured = std::any_of(history.begin(), history.end(), [](const InspectionRecord& r) {
        return r.outcome == InspectionOutcome::kCrack;
    });
    const auto count = static_cast<int>(inputs.initialCrack.values.size());
    if (!measured || count < 2 || count >= kMeasuredInitialCracks) return inputs;
    const int parts = (kMeasuredInitialCracks + count - 1) / count;
    DiscreteQuantity split = SplitIntervals(inputs.initialCrack, parts);
    for (std::size_t i = 0; i < split.values.size(); ++i) {
        if (split.weights[i] > 0 && !(split.values[i] > 0)) return inputs;
    }
    RefinedInputs finer = inputs;
    finer.initialCrack = std::move(split);
    return finer;
}

RefinedHistoryPlan PlanFromHistory(RefinedModel& model, const InspectionHistory& history, double pd,
                                   bool fromLowerBound, int inspections, int threads) {
    RefinedHistoryPlan plan;
    const int lastYear = model.LastYear();
    const std::unique_ptr<RefinedInspections> structures = model.Inspections(threads);
    std::size_t next = 0;
    for (int year = 0; year <= lastYear; ++year) {
        while (next < history.size() && history[next].year == year) {
            if (!Apply(*structures, history[next])) {
                plan.impossibleRecord = next;
                plan.given.clear();
                return plan;
            }
            ++next;
        }
        plan.given.push_back(next == 0 ? model.Year(year) : structures->Year(year));
    }
    if (next < history.size()) {
        plan.impossibleRecord = next;
        plan.given.clear();
        return plan;
    }
    plan.lastRecord = history.empty() ? 0 : history.back().year;
    if (plan.given[static_cast<std::size_t>(plan.lastRecord)].pF >= pd) {
        plan.dueAtLastRecord = !history.empty();
        if (plan.dueAtLastRecord) return plan;
    }
    std::optional<int> reach = ReachingPd(plan.given, 0, plan.lastRecord, pd);
    int from = plan.lastRecord;
    while (reach && static_cast<int>(plan.blocks.size()) < inspections) {
        const int inspected = InspectionFor(*reach, from, fromLowerBound);
        RefinedHistoryPlan::Block block;
        block.inspection = inspected;
        block.reachesPd = *reach;
        // An inspection no structure could pass (a crack measured far above every ad and left
        // in) is due all the same; nothing follows it.
        if (!structures->Inspect(inspected)) {
            plan.blocks.push_back(std::move(block));
            break;
        }
        for (int year = inspected; year <= lastYear; ++year) {
            block.years.push_back(structures->Year(year));
        }
        from = inspected + 1;
        reach = ReachingPd(block.years, inspected, from, pd);
        plan.blocks.push_back(std::move(block));
    }
    return plan;
}

}  // namespace ferrolyt
