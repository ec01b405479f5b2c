#pragma once

#include <optional>
#include <string>
#include <vector>

#include "model/AccuracyCheck.h"

namespace ferrolyt {

// The remembered year texts of the main window, as the refinement saves them before it runs the
// calculation over the first-inspection bracket and puts them back afterwards.
struct RememberedYearTexts {
    std::string start;
    std::string step;
    std::string end;

    bool operator==(const RememberedYearTexts&) const = default;
};

// What the calculation run keeps between its steps and leaves behind for the windows: the years
// it walked, the headings it wrote and the years it computed. Lives as long as the program.
struct RunState {
    // The years of the last run, parsed from the remembered year texts (the refinement puts the
    // bracket there). A single-year run has step 0.
    int start = 0;
    int step = 1;
    int end = 0;
    int year = 0;                    // the year being computed, or the last one computed
    double designProbability = 0.0;  // Pd as the run read it
    double spanOverHeight = 0.0;     // s/h of the section, for the calibration function

    // The year selector `CBVyber`: one item per computed year, in order. The tables and charts
    // of the results have one row or point per item.
    std::vector<int> computedYears;

    // Headings of the results tab: the integration method (`Label24`) and the load type with the
    // years and intervals (`Label15`).
    std::string methodLabel;
    std::string resultsHeading;
    // Captions of the result labels of R(ad) (`Label25`) and R(aac) (`Label26`). Every formation of
    // a resistance appends the time it took; empty means the label's caption in the current
    // language, which the language switch puts back.
    std::string resistanceAdLabel;
    std::string resistanceAacLabel;

    // A run is in progress (between the compute click and its end).
    bool running = false;
    // The person confirmed an interrupt during the current run; tells an interrupted run from one
    // a failing step stopped, since both end through StopFlag inside the resistance loops.
    bool interruptRequested = false;
    // The person's year texts while the refinement runs over the bracket; the end of the
    // refinement or an interrupt during it puts them back.
    std::optional<RememberedYearTexts> savedYearTexts;

    // How far the last run's answer is from converged; shown under the first-inspection result.
    std::optional<AccuracyCheck> accuracy;

    // The person's side can switch to the refined computation and run again (the main window
    // can; the batch tool cannot): the warning about values outside 0 .. 1 then asks whether to.
    bool refinedPlanOffered = false;
    // The person said yes to that question during the run: the switch and the next run follow
    // once this run has ended. Whoever acts on it clears it.
    bool refinedPlanChosen = false;
    // The results are the plan from the project's inspection history (block 0 given its
    // records), not the run's own: the sensitivities follow them. A run clears it, and so does
    // a change that throws the results away.
    bool plannedFromHistory = false;
};

}  // namespace ferrolyt
