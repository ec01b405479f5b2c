// What a results file must keep before it may be applied. The file comes from anywhere: an item
// index beyond its list or an N beyond the 256 positions of a histogram would otherwise reach the
// engine, which indexes fixed arrays with them.
#include <limits>

#include "model/Histogram.h"
#include "model/HistogramStore.h"
#include "model/Inputs.h"
#include "model/IntegrationSettings.h"
#include "projectfile/ProjectFileChecksDetail.h"
#include "projectfile/ProjectFileFormat.h"

namespace ferrolyt {
namespace {

struct Range {
    std::int64_t least;
    std::int64_t most;
};

constexpr Range kYears{0, kLastYear};
// A step beyond the last year reaches no second year; the bound keeps the year sums in range.
constexpr Range kYearSteps{0, kLastYear};
constexpr Range kIntervals{1, kHistogramCapacity};
// A margin that no year has formed yet is empty.
constexpr Range kMarginIntervals{0, kHistogramCapacity};

// Collects the first value outside its range.
class RangeCheck {
  public:
    void Require(int valueNumber, std::int64_t value, Range range) {
        if (problem_ || (value >= range.least && value <= range.most)) return;
        problem_ = ProjectFileProblem{ProjectFileProblem::Kind::OutOfRange, valueNumber, value,
                                      range.least, range.most};
    }
    const std::optional<ProjectFileProblem>& Problem() const { return problem_; }

  private:
    std::optional<ProjectFileProblem> problem_;
};

}  // namespace

std::optional<ProjectFileProblem> CheckProjectFile(const ProjectFileContents& contents) {
    RangeCheck check;
    check.Require(6, contents.loadType, {0, kLoadTypeCount - 1});
    check.Require(7, contents.startYear, kYears);
    check.Require(8, contents.yearStep, kYearSteps);
    check.Require(9, contents.endYear, kYears);
    for (int row = 0; row < 5; ++row) {
        const StoredQuantity& quantity = contents.quantities[static_cast<std::size_t>(row)];
        check.Require(33 + row, quantity.source, {0, kQuantitySourceCount - 1});
    }
    for (int row = 0; row < 5; ++row) {
        const StoredQuantity& quantity = contents.quantities[static_cast<std::size_t>(row)];
        // A row that takes the histogram of its measured data as it is shows no type.
        check.Require(38 + row, quantity.type, {kNoQuantityType, kQuantityTypeCount - 1});
    }
    for (const StoredHistogram& slot : contents.inputHistograms) {
        check.Require(44, slot.N, kIntervals);
    }
    check.Require(45, contents.integrationMethod, {0, kIntegrationMethodCount - 1});
    check.Require(48, contents.deltaSm.N, kIntervals);
    for (int slot = 1; slot <= 4; ++slot) {
        const bool margin = slot == kMarginUSlot || slot == kMarginFSlot;
        check.Require(50, contents.resistances[slot].N, margin ? kMarginIntervals : kIntervals);
    }
    if (check.Problem()) return check.Problem();
    // Only the numbers that can be read as what they are for are held to their meaning.
    if (auto problem = projectfile_detail::CheckEntries(contents)) return problem;
    return projectfile_detail::CheckHistogramNumbers(contents);
}

}  // namespace ferrolyt
