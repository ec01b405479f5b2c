#include <string>

#include "engine/planning/InspectionTable.h"
#include "engine/classic/ClassicLaterInspections.h"
#include "model/EngineStep.h"

namespace ferrolyt {
namespace {

using inspection_detail::EnterLaterInspection;
using inspection_detail::InTable;
using inspection_detail::Probability;
using Event = ResultsTable::Event;

constexpr int kLastInspection = 11;  // block 10, the last one the table holds, gives the 11th

// Forms block `block` (the situation after inspection `block`) from the blocks before it and
// plots the curve of the inspection that follows from it.
class LaterBlock {
  public:
    LaterBlock(Project& project, InspectionPlan& plan, const InspectionYears& years, int block,
               bool& probNotExceeded)
        : table_(project.results),
          plan_(plan),
          years_(years),
          block_(block),
          pd_(project.inputs.designProbability),
          fromLowerBound_(project.inputs.LaterInspectionsFromLowerBound()),
          probNotExceeded_(probNotExceeded) {}

    // False when no further inspection is to be sought at all: the range ended before the
    // previous block reached Pd, or the previous block already had no crack left to find.
    bool Form() {
        bool inspectionYear = true;
        int year = years_.start - years_.step;
        while (year <= years_.end - years_.step) {
            year += years_.step;
            // The later block starts in the inspection year: the year before the previous block
            // reaches Pd when the lower bound is asked for, else the year it does.
            int reachYear = fromLowerBound_ ? year + 1 : year;
            while (Previous(Event::kF, reachYear) < pd_ && reachYear < years_.end) {
                NoPoint(year);
                ++year;
                ++reachYear;
                if (year >= years_.end || year > ResultsTable::kLastYear) return false;
            }
            if (inspectionYear) {
                if (!StartAtInspection(year)) return false;
                NoPoint(year);
                inspectionYear = false;
            } else {
                ConditionYear(year);
            }
        }
        return true;
    }

    // The first year of the range whose conditioned p(F) reaches Pd, or a year past the range.
    int YearReachingPd() const {
        int year = years_.start;
        for (int tries = years_.end - years_.start + 1; tries > 0; --tries) {
            if (Probability(table_, block_, Event::kF, year) >= pd_) break;
            year += years_.step;
        }
        return year;
    }

  private:
    double Previous(Event event, int year) const {
        return Probability(table_, block_ - 1, event, year);
    }
    double Base(Event event, int year) const { return Probability(table_, 0, event, year); }

    // The inspection found nothing: no crack at all right after it. When the previous block was
    // already free of any crack there, nothing changes from here on and the search ends.
    bool StartAtInspection(int year) {
        u0_ = Base(Event::kU, year);
        d0_ = Base(Event::kD, year);
        f0_ = Base(Event::kF, year);
        if (InTable(year)) table_.At(block_, Event::kU, year) = 1.0;
        if (Previous(Event::kU, year) != 1.0) return true;
        for (int later = year + 1; later <= years_.end && InTable(later); ++later) {
            for (Event event : {Event::kU, Event::kD, Event::kF}) {
                table_.At(block_, event, later) = table_.At(block_ - 1, event, later);
            }
        }
        return false;
    }

    // A year after the inspection: the probabilities conditioned on the inspection's outcome.
    void ConditionYear(int year) {
        if (!InTable(year)) return NoPoint(year);
        const double baseD = Base(Event::kD, year);
        const double r = baseD > 0.0 ? d0_ / baseD : 0.0;
        table_.At(block_, Event::kU, year) = r;
        table_.At(block_, Event::kD, year) = 1.0 - r;
        double& failure = table_.At(block_, Event::kF, year);
        if (failure < 0.0 || failure > 1.0 || u0_ == 0.0) return NoPoint(year);
        failure = (Base(Event::kF, year) - f0_ - d0_ * table_.At(block_, Event::kD, year)) / u0_;
        if (failure > 0.0 && failure < 1.0) {
            Point({year, failure, true});
        } else {
            NoPoint(year);
        }
        if (failure > pd_) probNotExceeded_ = false;
    }

    void NoPoint(int year) { Point({year, 0.0, false}); }
    // Block j gives the curve of inspection j + 1; the 11th has no chart.
    void Point(const InspectionChartPoint& point) {
        const int inspection = block_ + 1;
        if (inspection <= InspectionPlan::kLastCurve) plan_.Curve(inspection).push_back(point);
    }

    ResultsTable& table_;
    InspectionPlan& plan_;
    const InspectionYears years_;
    const int block_;
    const double pd_;
    const bool fromLowerBound_;
    bool& probNotExceeded_;
    double u0_ = 0.0;
    double d0_ = 0.0;
    double f0_ = 0.0;
};

}  // namespace

void PlanLaterInspections(Project& project, InspectionPlan& plan, const InspectionYears& years,
                          bool& probNotExceeded) {
    // The run asks for later inspections only with a step of one year; any step below one would
    // never leave the year loops.
    if (years.step < 1) return;
    RunEngineStep(project, [&] {
        project.ProcName = "procedure LaterInspections";
        for (int inspection = 2; inspection <= kLastInspection; ++inspection) {
            LaterBlock block(project, plan, years, inspection - 1, probNotExceeded);
            if (!block.Form()) return;
            if (!EnterLaterInspection(plan, inspection, block.YearReachingPd(), years.end)) return;
        }
    });
}

}  // namespace ferrolyt
