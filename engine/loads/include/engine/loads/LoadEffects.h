#pragma once

#include <string>

#include "model/LoadEffectMarkers.h"
#include "model/Project.h"

namespace ferrolyt {

// The load effect accumulated up to year n is Sn = C·(ΔS^m)·Nn. These steps form its histograms
// in turn: the stress range InputHist[1] from the load, DeltaSmHist (ΔS^m) once per run, then
// NnHist (stress ranges in n years) and SnHist for every year. Each step names itself in
// ProcName, reports an arithmetic fault once with that name and stops the run; its own errors
// (a missing input, a value outside its grid) come as one error box in the current language.

// The control the person is sent back to after a step refused to run.
enum class LoadEffectFocus {
    None,
    MocM,          // EdMocM: m is no number
    ZatSource,     // CBZatZad: no source chosen for the load
    RokT,          // EdRokT: the year is no integer
    CelKmitSource  // CBCelKmitZad: no source chosen for the annual number of stress ranges
};

struct LoadEffectOutcome {
    bool formed = false;  // the step's histogram was formed
    LoadEffectFocus focus = LoadEffectFocus::None;

    bool operator==(const LoadEffectOutcome&) const = default;
};

// Factor that turns a load into the nominal stress [MPa] in the flange of a w × h section with
// span s [mm], by the item index of the load type (LoadTypeIndex; an index without a load type
// counts as tension). A section of zero width or height divides by zero, which the running step
// reports.
double StressFactor(int loadType, double width, double height, double span);

// ---- the stress range and ΔS^m ----

struct StressPowerRequest {
    std::string mText;               // EdMocM as it reads now (extended real)
    bool loadSourceSelected = true;  // CBZatZad has a source selected
    int loadType = kTension;         // CBTypNamahani item index
    double width = 0.0;              // w [mm], as checked by the main window
    double height = 0.0;             // h [mm]
    double span = 0.0;               // s [mm]
    bool refinementRun = false;      // a refinement run keeps the derived results
};

// Checks m and the load, invalidates the derived results (except in a refinement run), forms the
// stress range InputHist[1] by scaling the load InputHist[4] between its edges, then ΔS^m.
// Refusals: m not a number (message 41, StopFlag), no load source (message 42, StopFlag).
LoadEffectOutcome FormStressRangeAndPower(Project& project, LoadEffectMarkers& markers,
                                          const StressPowerRequest& request);

// ΔS^m of the stress range InputHist[1] into DeltaSmHist ("Procedure Vypocet DeltaS^m"). Each
// stress interval is placed by its lower edge; a value outside the grid shows messages 218 and
// 33 and stops the run. Sets markers.deltaSmFormed and takes the Sn mark away.
bool VypocetDs(Project& project, LoadEffectMarkers& markers, long double m);

// ---- Nn, the number of stress ranges in n years ----

struct CycleCountRequest {
    std::string yearText;              // the year to form, as the year selector CBVyber holds it
    bool annualSourceSelected = true;  // CBCelKmitZad has a source selected
    bool startYearEmpty = false;       // EdRokT is empty: the step stops after its preparation
};

// NnHist := the n-fold sum of the annual histogram InputHist[2] (n = 0 and 1 give the annual
// histogram with its edges as Min and Max). Total is the reciprocal sum, reduced by tenths.
// Refusals: the year no integer or negative (message 41, no stop), no annual source (message
// 44, StopFlag). A sum outside the grid shows messages 32 and 38 and stops the run. Sets
// markers.nnFormed and the Nn mark, takes the Sn mark away.
LoadEffectOutcome VypocetNroku(Project& project, LoadEffectMarkers& markers,
                               const CycleCountRequest& request);

// ---- Sn = C·ΔS^m·Nn ----

struct AccumulationRequest {
    double C = 0.0;     // the checked value of EdKonstC
    std::string cText;  // EdKonstC and EdMocM as typed, for the caption
    std::string mText;
    int year = 0;  // the year of the Nn it combines, for the caption
};

// SnHist := C times the product histogram of DeltaSmHist and NnHist; also left in WorkHist (the
// histogram window shows it from there). Message 48 (Nn) or 39 (ΔS^m) when an operand is not
// formed; a product outside the grid shows messages 32 and 24 and stops the run. Sets
// markers.snFormed and the Sn mark.
bool VypocetDsNt(Project& project, LoadEffectMarkers& markers, const AccumulationRequest& request);

// ---- the steps as the run calls them, with their inputs from project.inputs ----

// m from the text of EdMocM, the load source of the Zat row, the load type, w, h and s as checked;
// a refinement run is one with the refinement button shown.
StressPowerRequest StressPowerRequestOf(const Project& project);
LoadEffectOutcome FormStressRangeAndPower(Project& project, LoadEffectMarkers& markers);
// The year from the year selector's text (the run writes each year there before this step).
LoadEffectOutcome VypocetNroku(Project& project, LoadEffectMarkers& markers);
// C as checked, the texts of C and m for the caption, and the year of the Nn just formed.
bool VypocetDsNt(Project& project, LoadEffectMarkers& markers, int year);

}  // namespace ferrolyt
