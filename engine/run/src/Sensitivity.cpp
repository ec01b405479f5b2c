// The sensitivity table: every input of SensitivityInputs moved down and up on a copy of the
// project, each move a refined run of block 0 of its own.
#include "engine/run/Sensitivity.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <memory>
#include <utility>

#include "CalculationRunSteps.h"
#include "engine/inputs/InputEdits.h"
#include "engine/inputs/InputFields.h"
#include "engine/run/HistoryPlanning.h"
#include "model/CacheMarks.h"
#include "texts/NumberText.h"

namespace ferrolyt {
namespace {

constexpr int kRowFromMeasuredData = 701;
constexpr int kInputSwitchedOff = 702;
constexpr int kMoveNotComputed = 703;
constexpr int kBaseNotNumber = 704;

// The gauge counts every run in steps of this many, so that a long run still moves it.
constexpr int kGaugeStepsPerRun = 100;

// A moved value as a person would type it: 15 significant digits, so that 0.6 · 1.5 is "0.9"
// and not the "0.8999999999999999" of its last bit. The move is the value this text reads as.
std::string MovedText(double value) {
    char buffer[64];
    const auto [end, error] =
        std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::general, 15);
    return error == std::errc{} ? std::string(buffer, end) : std::string("nan");
}

// The person's side of the copies: the copies ask nothing of the person (the sensitivity was
// asked for, years and all), keep what a run would have shown as the reason of a move that did
// not finish (its first error, which names the cause; else its last warning), move the project's
// gauge and pass the interrupt of the project on.
class CopyPort final : public UserPort {
  public:
    CopyPort(Project& original, int runs) : original_(original), runs_(runs) {}

    void Begin(Project& copy, int run) {
        copy_ = &copy;
        run_ = run;
        firstError_.clear();
        lastWarning_.clear();
        Gauge(0, 1);
    }
    void End() { copy_ = nullptr; }
    const std::string& Reason() const { return firstError_.empty() ? lastWarning_ : firstError_; }

  protected:
    ModalResult DoShowMessage(const DialogMessage& message) override {
        if (message.buttons == DialogButtons::OK) {
            if (message.type == DialogType::Error && firstError_.empty()) {
                firstError_ = message.text;
            } else if (message.type == DialogType::Warning) {
                lastWarning_ = message.text;
            }
            return ModalResult::OK;
        }
        return ModalResult::Yes;
    }
    void DoReportProgress(int position, int maximum) override { Gauge(position, maximum); }
    void DoProcessPendingEvents() override {
        original_.Port().ProcessPendingEvents();
        if (original_.BreakFlag && copy_ != nullptr) copy_->BreakFlag = true;
    }

  private:
    void Gauge(int position, int maximum) {
        const int within =
            maximum > 0 ? std::clamp(position, 0, maximum) * kGaugeStepsPerRun / maximum : 0;
        original_.Port().ReportProgress(run_ * kGaugeStepsPerRun + within,
                                        runs_ * kGaugeStepsPerRun);
    }

    Project& original_;
    Project* copy_ = nullptr;
    int runs_;
    int run_ = 0;
    std::string firstError_;
    std::string lastWarning_;
};

// A fresh project holds no histogram of an input it has not bound. A binding that fails leaves
// the store as it was and the run goes on with what is there, so a histogram kept from before
// would be computed with where a batch run of the same inputs finds none and says so.
void ForgetUnboundInputs(Project& project) {
    for (int slot = kPocKmitSlot; slot <= kNejRozSlot; ++slot) {
        if (!project.IsValid(InputSlotMark(slot))) project.histograms.InputHist[slot] = Histogram{};
    }
}

// A project with the inputs, input histograms and integration settings of `source`, computing
// with the refined computation. The input histograms it takes over are the ones its inputs would
// bind again, so it computes what a fresh project given the same inputs computes.
std::unique_ptr<Project> CopyOf(const Project& source, UserPort& port) {
    auto copy = std::make_unique<Project>(port);
    copy->language = source.language;
    copy->inputs = source.inputs;
    copy->integration = source.integration;
    copy->integration.refined = true;
    copy->folders = source.folders;
    copy->histograms = source.histograms;
    for (int slot = kPocKmitSlot; slot <= kNejRozSlot; ++slot) {
        copy->SetCacheMark(InputSlotMark(slot), source.IsValid(InputSlotMark(slot)));
    }
    ForgetUnboundInputs(*copy);
    return copy;
}

// Block 0 of one copy: its years, the first reaching Pd and p(F) in the base year.
struct CopyOutcome {
    RunEnd end = RunEnd::Stopped;
    std::optional<int> firstYear;
    double failureInBaseYear = 0.0;
};

bool RunFinished(RunEnd end) {
    return end == RunEnd::Finished || end == RunEnd::FirstInspectionNotFound;
}

// The first computed year from `from` on whose p(F) reaches Pd.
std::optional<int> FirstReaching(const Project& copy, int from) {
    const double pd = copy.run.designProbability;
    for (int year : copy.run.computedYears) {
        if (year >= from && copy.results.At(0, ResultsTable::kF, year) >= pd) return year;
    }
    return std::nullopt;
}

// The text of a field by its settings key; empty for a key with no text.
std::string TextOf(Inputs& inputs, std::string_view key) {
    const InputField* field = FindInputFieldByKey(key);
    if (field == nullptr) return {};
    const InputFieldValue value = field->value(inputs);
    if (std::string* const* text = std::get_if<std::string*>(&value)) return **text;
    return {};
}

class TableComputation {
  public:
    TableComputation(Project& project, const RunEnvironment& environment,
                     InspectionHistory history)
        : project_(project),
          environment_(environment),
          port_(project, 1 + 2 * static_cast<int>(SensitivityInputs().size())),
          history_(std::move(history)) {}

    SensitivityEnd Compute() {
        base_ = CopyOf(project_, port_);
        port_.Begin(*base_, 0);
        const RunEnd end = BlockZero(*base_);
        port_.End();
        if (Interrupted(end)) return SensitivityEnd::Interrupted;
        if (!RunFinished(end) || base_->run.computedYears.empty()) {
            if (!port_.Reason().empty()) project_.ShowError(port_.Reason());
            return SensitivityEnd::Failed;
        }
        table_.designProbability = base_->run.designProbability;
        table_.startYear = base_->run.computedYears.front();
        table_.lastYear = base_->run.computedYears.back();
        if (!history_.empty()) table_.lastRecord = history_.back().year;
        table_.baseFirstYear = FirstReaching(*base_, table_.lastRecord.value_or(0));
        table_.baseYear = table_.baseFirstYear.value_or(table_.lastYear);
        table_.baseFailure = base_->results.At(0, ResultsTable::kF, table_.baseYear);

        int run = 1;
        for (const SensitivityInput& input : SensitivityInputs()) {
            SensitivityRow row = RowOf(input);
            for (SensitivityMoveResult* move : {&row.low, &row.high}) {
                if (move->Computed()) Move(input, *move, run);
                if (interrupted_) return SensitivityEnd::Interrupted;
                ++run;
            }
            row.elasticity = Elasticity(row);
            table_.rows.push_back(std::move(row));
        }
        Rank();
        project_.sensitivity = std::move(table_);
        return SensitivityEnd::Computed;
    }

  private:
    bool Interrupted(RunEnd end) const { return end == RunEnd::Interrupted || project_.BreakFlag; }

    // Block 0 of a copy: its refined run, and after a history the plan from its records, so that
    // the first year is the next inspection after them.
    RunEnd BlockZero(Project& copy) {
        const RunEnd end = run_detail::RunBlockZero(copy, environment_);
        if (history_.empty() || !RunFinished(end) || copy.run.computedYears.empty()) return end;
        switch (PlanFromInspectionHistory(copy, history_, environment_.threads)) {
            case HistoryPlanEnd::Planned:
            case HistoryPlanEnd::DueNow:
            case HistoryPlanEnd::NotReachingPd:
                return end;
            case HistoryPlanEnd::Impossible:
            case HistoryPlanEnd::Stopped:
                break;
        }
        return copy.BreakFlag ? RunEnd::Interrupted : RunEnd::Stopped;
    }

    // The row with its two moved values, or the reason why neither is computed.
    SensitivityRow RowOf(const SensitivityInput& input) {
        SensitivityRow row;
        row.input = std::string(input.key);
        row.parameter = input.parameter;
        row.baseText = TextOf(base_->inputs, input.key);
        const auto skipBoth = [&](std::string reason) {
            row.low.skipped = reason;
            row.high.skipped = std::move(reason);
        };
        if (input.skip == SensitivitySkip::UnlessParametric &&
            base_->inputs.Quantity(input.slot).source != kParametricSource) {
            skipBoth(project_.Text(kRowFromMeasuredData));
            return row;
        }
        const std::optional<double> base = ParseRealText(row.baseText);
        if (!base) {
            skipBoth(project_.Text(kBaseNotNumber) + row.baseText + ")");
            return row;
        }
        row.base = *base;
        if (input.skip == SensitivitySkip::UnlessAboveZero && !(row.base > 0)) {
            skipBoth(project_.Text(kInputSwitchedOff));
            return row;
        }
        double low = row.base * input.low;
        double high = row.base * input.high;
        if (input.move == SensitivityMove::BySigma) {
            const std::string sigmaText = TextOf(base_->inputs, input.sigmaKey);
            const std::optional<double> sigma = ParseRealText(sigmaText);
            if (!sigma) {
                skipBoth(project_.Text(kBaseNotNumber) + sigmaText + ")");
                return row;
            }
            low = row.base + input.low * *sigma;
            high = row.base + input.high * *sigma;
        }
        for (auto [move, value] : {std::pair{&row.low, low}, std::pair{&row.high, high}}) {
            move->text = MovedText(value);
            move->value = ParseRealText(move->text).value_or(value);
        }
        return row;
    }

    // One move: set through the field's key and check, then block 0 of the copy.
    void Move(const SensitivityInput& input, SensitivityMoveResult& move, int run) {
        const std::unique_ptr<Project> copy = CopyOf(*base_, port_);
        const KeyedInputResult set = SetInputByKey(*copy, input.key, move.text, &copy->loadEffects);
        if (set.status != KeyedInputResult::Status::Applied) {
            move.skipped = set.message;
            return;
        }
        ForgetUnboundInputs(*copy);
        port_.Begin(*copy, run);
        const RunEnd end = BlockZero(*copy);
        port_.End();
        if (Interrupted(end)) {
            interrupted_ = true;
            return;
        }
        if (!RunFinished(end) || copy->run.computedYears.empty()) {
            move.skipped = project_.Text(kMoveNotComputed) + port_.Reason();
            return;
        }
        move.firstYear = FirstReaching(*copy, table_.lastRecord.value_or(0));
        const auto& years = copy->run.computedYears;
        if (std::find(years.begin(), years.end(), table_.baseYear) != years.end()) {
            move.failure = copy->results.At(0, ResultsTable::kF, table_.baseYear);
        }
    }

    static std::optional<double> Elasticity(const SensitivityRow& row) {
        if (!row.low.failure || !row.high.failure) return std::nullopt;
        const double pLow = *row.low.failure;
        const double pHigh = *row.high.failure;
        const double xLow = row.low.value;
        const double xHigh = row.high.value;
        if (!(pLow > 0 && pHigh > 0 && xLow > 0 && xHigh > 0) || xLow == xHigh) {
            return std::nullopt;
        }
        const double elasticity =
            (std::log(pHigh) - std::log(pLow)) / (std::log(xHigh) - std::log(xLow));
        if (!std::isfinite(elasticity)) return std::nullopt;
        return elasticity;
    }

    // The spread of the first year over the two moves; a year not reached counts as the year
    // after the last, since the first year lies beyond the years computed.
    int Spread(const SensitivityRow& row) const {
        const int beyond = table_.lastYear + 1;
        return std::abs(row.high.firstYear.value_or(beyond) - row.low.firstYear.value_or(beyond));
    }

    void Rank() {
        std::stable_sort(
            table_.rows.begin(), table_.rows.end(),
            [this](const SensitivityRow& a, const SensitivityRow& b) {
                const bool aWhole = a.low.Computed() && a.high.Computed();
                const bool bWhole = b.low.Computed() && b.high.Computed();
                if (aWhole != bWhole) return aWhole;
                const int aSpread = Spread(a);
                const int bSpread = Spread(b);
                if (aSpread != bSpread) return aSpread > bSpread;
                const double aElasticity = a.elasticity ? std::abs(*a.elasticity) : -1.0;
                const double bElasticity = b.elasticity ? std::abs(*b.elasticity) : -1.0;
                return aElasticity > bElasticity;
            });
    }

    Project& project_;
    const RunEnvironment& environment_;
    CopyPort port_;
    InspectionHistory history_;  // planned from after each run: none for the run's own plan
    std::unique_ptr<Project> base_;
    SensitivityTable table_;
    bool interrupted_ = false;
};

// The project's run display while the table is computed: the gauge and the interrupt shown and
// nothing else to reach, as during a run; everything back as it was at the end.
class ComputingDisplay {
  public:
    explicit ComputingDisplay(Project& project) : project_(project), before_(project.Display()) {
        project_.run.running = true;
        project_.run.interruptRequested = false;
        project_.BreakFlag = false;
        RunDisplay display = before_;
        display.controlsEnabled = false;
        display.interruptVisible = true;
        display.progressGaugeVisible = true;
        project_.SetDisplay(display);
    }
    ~ComputingDisplay() {
        RunDisplay display = project_.Display();
        display.controlsEnabled = true;
        display.interruptVisible = before_.interruptVisible;
        display.progressGaugeVisible = before_.progressGaugeVisible;
        project_.SetDisplay(display);
        project_.BreakFlag = false;
        project_.run.running = false;
    }
    ComputingDisplay(const ComputingDisplay&) = delete;
    ComputingDisplay& operator=(const ComputingDisplay&) = delete;

  private:
    Project& project_;
    RunDisplay before_;
};

}  // namespace

SensitivityEnd ComputeSensitivity(Project& project, const RunEnvironment& environment) {
    project.sensitivity.reset();
    ComputingDisplay computing(project);
    RunEnvironment quiet = environment;
    // The copies' runs are no runs of the windows: they show nothing of theirs.
    quiet.observer = nullptr;
    quiet.chooseReportFile = nullptr;
    quiet.progress = nullptr;
    // After a plan from the inspection history the table concerns the next inspection after it.
    TableComputation computation(project, quiet,
                                 project.run.plannedFromHistory ? project.inspectionHistory
                                                                : InspectionHistory{});
    return computation.Compute();
}

}  // namespace ferrolyt
