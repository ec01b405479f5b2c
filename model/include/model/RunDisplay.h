#pragma once

namespace ferrolyt {

// What the main window shows around a calculation run, held in the model so that the run and its
// error routines can set it without a window; the main window mirrors it. All false except the
// controls while idle before the first run.
struct RunDisplay {
    bool controlsEnabled = true;          // the input panels and the menus (Panel1, Panel3, N1..N3)
    bool interruptVisible = false;        // the interrupt button BPrerus
    bool progressGaugeVisible = false;    // Gauge1
    bool progressTableVisible = false;    // the progress table StringGrid1
    bool refinementVisible = false;       // the refinement button BnUpresnit
    bool resultsChartVisible = false;     // the results chart with its tool bar
    bool firstInspectionVisible = false;  // the first-inspection labels
    bool yearGroupVisible = false;        // the year selector group
    bool resultsChartEnabled = false;     // results-chart button and menu item
    bool spreadsheetEnabled = false;      // spreadsheet button and menu item
    bool projectSaveEnabled = false;      // project-save button and menu item

    bool operator==(const RunDisplay&) const = default;
};

}  // namespace ferrolyt
