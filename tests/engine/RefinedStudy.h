#pragma once

// A project with the first-start inputs changed by settings keys, run once: what the tests of the
// refined computation compare with their sampling references.
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "engine/inputs/InputEdits.h"
#include "engine/run/CalculationRun.h"
#include "testing/ScriptedUserPort.h"

namespace ferrolyt::testing {

class RefinedStudy {
  public:
    using Keys = std::vector<std::pair<std::string, std::string>>;

    // Every key is set as `--set` sets it (and must be taken), then the interval count; every
    // question of the run is answered Yes.
    RefinedStudy(const Keys& keys, const std::string& intervals, bool refined) {
        project_.language.czech = false;
        for (const auto& [key, value] : keys) {
            EXPECT_EQ(SetInputByKey(project_, key, value).status, KeyedInputResult::Status::Applied)
                << key;
        }
        EXPECT_EQ(SetInputByKey(project_, "EdPocetIntervalu", intervals).status,
                  KeyedInputResult::Status::Applied);
        project_.integration.refined = refined;
        environment_.captions = DesignedRunCaptions(project_);
        for (int answer = 0; answer < 4; ++answer) port_.Answer(ModalResult::Yes);
        end_ = RunCalculation(project_, environment_);
    }

    RunEnd End() const { return end_; }
    const Project& Model() const { return project_; }
    Project& Model() { return project_; }
    const RunCaptions& Captions() const { return environment_.captions; }
    double At(int block, ResultsTable::Event event, int year) const {
        return project_.results.At(block, event, year);
    }
    double Failure(int year) const { return At(0, ResultsTable::kF, year); }
    // The first computed year whose p(F) of block 0 reaches `pd`.
    std::optional<int> FirstYearReaching(double pd) const {
        for (int year : project_.run.computedYears) {
            if (Failure(year) >= pd) return year;
        }
        return std::nullopt;
    }

  private:
    ScriptedUserPort port_;
    Project project_{port_};
    RunEnvironment environment_;
    RunEnd end_ = RunEnd::Stopped;
};

}  // namespace ferrolyt::testing
