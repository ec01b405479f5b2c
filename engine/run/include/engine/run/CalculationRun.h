#pragma once

#include <filesystem>
#include <functional>
#include <optional>
#include <string>

#include "engine/resistance/ResistanceProgress.h"
#include "model/Project.h"

namespace ferrolyt {

// The calculation run: from the inputs of the main window to the yearly probabilities of the
// events U (crack below the measurable size), D (detectable) and F (failure), the inspections and
// the optional U-D-F report. It forms what is missing of the input histograms, the
// year-independent histograms (stress range, ΔS^m, R(ad), R(aac)) unless they are still valid from
// an earlier run, and then every year from the start to the end year in the given step.
//
// Everything runs on the caller's thread (the user-interface thread). The person can act only
// while the run lets the port process pending events: at the start of every year and once per a0
// interval inside the resistance loops. That is where the interrupt (RequestInterrupt) comes in.
// What the run does to the window is model state: the cache marks, project.Display(),
// project.run, project.inspections and project.results; the windows mirror them.

// Window texts the run names its steps and headings with, in the current language.
struct RunCaptions {
    std::string loadTypeText;     // the load type as `CBTypNamahani` shows it
    std::string loadTypeHeading;  // `Label39`, which opens the results heading
    std::string marginHeading;    // `Label27`, which names the margin steps
    std::string methodHeading;    // `Label1` of the integration settings window
};

// The captions as the windows show them for the project's language and load type.
RunCaptions DesignedRunCaptions(const Project& project);

// The windows that show the results follow the run through these. Each call comes after the
// model has changed.
class RunObserver {
  public:
    virtual ~RunObserver() = default;
    // The years are known and the results are cleared: size the tables for project.run's range,
    // clear the chart series, write the chart titles and show the results tab.
    virtual void RunStarted(const Project& /*project*/) {}
    // Block 0 of `year` is final: add it to the tables and charts.
    virtual void YearComputed(const Project& /*project*/, int /*year*/) {}
    // The last year is done: copy the main table into the tables of the charts window.
    virtual void YearTableCompleted(const Project& /*project*/) {}
    // The quantity of `slot` comes from measured data: show the raw-data window for it.
    virtual void RawDataRequested(const Project& /*project*/, int /*slot*/) {}
    // The U-D-F report went to `path`: it is the current project file now.
    virtual void ReportWritten(const std::filesystem::path& /*path*/) {}
};

// What the caller lends a run besides the project.
struct RunEnvironment {
    RunCaptions captions;
    int threads = 0;                         // threads of the resistance loops; 0: one per core
    ResistanceProgress* progress = nullptr;  // whoever shows the resistance progress table
    ProgressClock clock = SystemProgressClock();
    RunObserver* observer = nullptr;
    // The save dialog of the U-D-F report: the proposed name in, the chosen file out, nothing
    // when the person cancels. Without it no report is written even with the control print on.
    std::function<std::optional<std::filesystem::path>(const std::string& proposedName)>
        chooseReportFile;
};

// How a run ended.
enum class RunEnd {
    Finished,                 // every year computed, the inspections planned
    FirstInspectionNotFound,  // every year computed; p(F) starts above Pd or never reaches it
    Refused,                  // a step of 0 over a range of years (message 57)
    Declined,                 // the person answered No to the range of years
    YearLimitReached,         // a year above 300 would have come next (message 251)
    Stopped,                  // a step failed and stopped the run
    Interrupted,              // the person interrupted it
    ReportNotWritten,         // as Finished, but the U-D-F report could not be written
};

// The compute button. Checks the years, asks for the range (not in a refinement run), forms what
// is missing and computes year by year. After each year the breakdown rule applies: once a year
// has (p(D) < 0 and p(F) > 0.99) or (p(U) > 0.999 and p(F) > 0.5), it and every later year of the
// run count as U = 0, D = 0, F = 1. With Pd > 0 and a step of at least one year the first
// inspection follows; with a step of 1 over a range the later ones too; and with the control
// print on, the U-D-F report.
RunEnd RunCalculation(Project& project, const RunEnvironment& environment);

// The results file holds the year-independent histograms of the classic computation (ΔS^m,
// R(ad), R(aac)), which a refined run does not form. Forms them as a classic run would, from the
// inputs of the last run, when they are not valid; true when they are valid after it (false when
// a step stopped it or the person interrupted it, with the step's message shown).
bool FormHistogramsToSave(Project& project, const RunEnvironment& environment);

// The U-D-F report of the results as they now stand, as a run writes it after its inspections
// when the control print is on (to the file environment.chooseReportFile gives): after a plan
// from an inspection history, of that plan. True unless it was to be written and could not be.
bool WriteResultsReport(Project& project, const RunEnvironment& environment);

// The refinement button: computes the first-inspection bracket of the last ordinary run again
// year by year (no confirmation, no forming of missing inputs), then puts the person's year
// texts back and hides the button. Ends as Refused when no bracket is kept.
RunEnd RunRefinement(Project& project, const RunEnvironment& environment);

// The interrupt button: asks (message 216) and, on Yes, sets BreakFlag, which the run sees at the
// start of its next year and a resistance loop after its current placement. During a refinement
// the person's year texts come back and the refinement button goes. True on Yes.
bool RequestInterrupt(Project& project);

// The breakdown rule for the probabilities of one year.
bool BreakdownApplies(double pU, double pD, double pF);

// p(U), p(D), p(F) of one year.
struct YearProbabilities {
    int year = 0;
    double pU = 0.0;
    double pD = 0.0;
    double pF = 0.0;

    bool operator==(const YearProbabilities&) const = default;
};

// A change of the year selector: forms Nn, Sn and the two margins again for the year in the
// selector's text (project.inputs.yearSelectorText), so that the graph buttons show that year,
// and returns its probabilities for the year summary. Does nothing without results unless the
// step text is "0" (a single-year run has no results buttons); a year outside 0..300 is refused
// with message 247.
std::optional<YearProbabilities> RecomputeSelectedYear(Project& project,
                                                       const RunCaptions& captions);

}  // namespace ferrolyt
