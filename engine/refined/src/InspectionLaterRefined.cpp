// The later inspections of a refined run: each block holds the probabilities of its years given
// that every inspection before found no crack, from the joint history of the structures.
#include <memory>
#include <optional>

#include "engine/planning/InspectionTable.h"
#include "engine/refined/RefinedLaterInspections.h"
#include "engine/refined/RefinedModel.h"
#include "model/EngineStep.h"

namespace ferrolyt {
namespace {

using inspection_detail::EnterLaterInspection;
using inspection_detail::InTable;
using inspection_detail::Probability;
using Event = ResultsTable::Event;

constexpr int kLastInspection = 11;  // block 10, the last one the table holds, gives the 11th

class RefinedLaterInspections {
  public:
    RefinedLaterInspections(Project& project, InspectionPlan& plan, const InspectionYears& years,
                            bool& probNotExceeded, const RefinedModel& model, int threads)
        : table_(project.results),
          plan_(plan),
          years_(years),
          pd_(project.inputs.designProbability),
          fromLowerBound_(project.inputs.LaterInspectionsFromLowerBound()),
          probNotExceeded_(probNotExceeded),
          structures_(model.Inspections(threads)) {}

    void Plan() {
        for (int inspection = 2; inspection <= kLastInspection; ++inspection) {
            const int block = inspection - 1;
            const std::optional<int> inspected = InspectionYear(block);
            if (!inspected || !structures_->Inspect(*inspected)) return;
            FormBlock(block, *inspected);
            if (!EnterLaterInspection(plan_, inspection, YearReachingPd(block), years_.end)) {
                return;
            }
        }
    }

  private:
    // The year of the inspection that block `block` follows, as the classic planning places it:
    // the year the previous block reaches Pd, or the year before when the lower bound is asked
    // for. Nothing when the previous block does not reach Pd before the end, or when that year
    // lies before the previous inspection (a block that reaches Pd in its own first year).
    std::optional<int> InspectionYear(int block) {
        for (int year = years_.start; year < years_.end && year <= ResultsTable::kLastYear;
             ++year) {
            const int reachYear = fromLowerBound_ ? year + 1 : year;
            if (Probability(table_, block - 1, Event::kF, reachYear) >= pd_) {
                NoPoint(block, year);
                if (year < structures_->LastInspection()) return std::nullopt;
                return year;
            }
            NoPoint(block, year);
        }
        return std::nullopt;
    }

    void FormBlock(int block, int inspected) {
        for (int year = inspected; year <= years_.end && InTable(year); ++year) {
            const RefinedEvents events = structures_->Year(year);
            table_.At(block, Event::kU, year) = events.pU;
            table_.At(block, Event::kD, year) = events.pD;
            table_.At(block, Event::kF, year) = events.pF;
            if (year == inspected) continue;
            if (events.pF > 0.0 && events.pF < 1.0) {
                Point(block, {year, events.pF, true});
            } else {
                NoPoint(block, year);
            }
            if (events.pF > pd_) probNotExceeded_ = false;
        }
    }

    // The first year of the range whose conditioned p(F) reaches Pd, or a year past the range.
    int YearReachingPd(int block) const {
        int year = years_.start;
        for (int tries = years_.end - years_.start + 1; tries > 0; --tries) {
            if (Probability(table_, block, Event::kF, year) >= pd_) break;
            year += years_.step;
        }
        return year;
    }

    void NoPoint(int block, int year) { Point(block, {year, 0.0, false}); }
    // Block j gives the curve of inspection j + 1; the 11th has no chart.
    void Point(int block, const InspectionChartPoint& point) {
        const int inspection = block + 1;
        if (inspection <= InspectionPlan::kLastCurve) plan_.Curve(inspection).push_back(point);
    }

    ResultsTable& table_;
    InspectionPlan& plan_;
    const InspectionYears years_;
    const double pd_;
    const bool fromLowerBound_;
    bool& probNotExceeded_;
    std::unique_ptr<RefinedInspections> structures_;
};

}  // namespace

void PlanRefinedLaterInspections(Project& project, InspectionPlan& plan,
                                 const InspectionYears& years, bool& probNotExceeded,
                                 const RefinedModel& model, int threads) {
    if (years.step < 1) return;
    RunEngineStep(project, [&] {
        project.ProcName = "procedure LaterInspections (refined computation)";
        RefinedLaterInspections(project, plan, years, probNotExceeded, model, threads).Plan();
    });
}

}  // namespace ferrolyt
