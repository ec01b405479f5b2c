/*
 * Holds selected parts of a Project as plain members, filled once by the constructor from a const
 * reference, so taking a snapshot does not alter the project. A test takes one before and one
 * after the call under test and compares them with ==. Only what is listed here is compared: a new
 * Project field has to be added both as a member and to the initialiser list before a change in it
 * is noticed.
 */
#pragma once

// Everything opening a results file may touch, copied so that a test can tell "nothing changed".
#include <string>

#include "model/Project.h"

namespace ferrolyt::testing {

struct ProjectSnapshot {
    Inputs inputs;
    bool czech;
    std::string loadLabelCaption;
    IntegrationMethod method;
    // The typed texts are kept beside the numbers below, so a change to just one of the two still
    // shows.
    std::string subintervalsText, rombergLevelsText, toleranceText;
    std::int32_t subintervals, rombergLevels;
    long double tolerance;
    OneBasedArray<Histogram, 6> inputHistograms;
    Histogram deltaSm;
    OneBasedArray<Histogram, 4> resistances;
    CacheMarks marks;
    RunDisplay display;
    LoadEffectMarkers loadEffects;
    int start, step, end;
    std::string methodLabel, resultsHeading;
    bool inspectionTablesShown;

    explicit ProjectSnapshot(const Project& project)
        : inputs(project.inputs),
          czech(project.language.czech),
          loadLabelCaption(project.language.loadLabelCaption),
          method(project.integration.method),
          subintervalsText(project.integration.subintervalsText),
          rombergLevelsText(project.integration.rombergLevelsText),
          toleranceText(project.integration.toleranceText),
          subintervals(project.integration.subintervals),
          rombergLevels(project.integration.rombergLevels),
          tolerance(project.integration.tolerance),
          inputHistograms(project.histograms.InputHist),
          deltaSm(project.histograms.DeltaSmHist),
          resistances(project.histograms.ResistHist),
          marks(project.Marks()),
          display(project.Display()),
          loadEffects(project.loadEffects),
          start(project.run.start),
          step(project.run.step),
          end(project.run.end),
          methodLabel(project.run.methodLabel),
          resultsHeading(project.run.resultsHeading),
          inspectionTablesShown(project.inspections.tablesShown) {}

    // Compares the members in order of declaration, so each member type needs its own ==. A NaN in
    // a floating-point member such as tolerance would make even two snapshots of an unchanged
    // project differ.
    bool operator==(const ProjectSnapshot&) const = default;
};

}  // namespace ferrolyt::testing
