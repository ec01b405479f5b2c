#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "model/ArithmeticFaults.h"
#include "model/CacheMarks.h"
#include "model/HistogramStore.h"
#include "model/Inputs.h"
#include "model/InspectionHistory.h"
#include "model/InspectionPlan.h"
#include "model/IntegrationSettings.h"
#include "model/LoadEffectMarkers.h"
#include "model/ProjectObserver.h"
#include "model/ResultsTable.h"
#include "model/RunDisplay.h"
#include "model/RunState.h"
#include "model/RunningCycleSum.h"
#include "model/SensitivityTable.h"
#include "model/UserPort.h"
#include "model/WorkingFolders.h"
#include "texts/Language.h"

namespace ferrolyt {

// The core model: everything the calculation reads and writes, and the engine's way to the
// person. One Project lives as long as the program; the windows mirror it and the tests drive it
// with a scripted UserPort and no window at all.
class Project {
  public:
    explicit Project(UserPort& port);
    Project(const Project&) = delete;
    Project& operator=(const Project&) = delete;

    // ---- language and messages ----
    Language language;  // read freely; changed through SetLanguage
    // The check of `Cestina`: sets the language and tells the observers when it changed. The load
    // label caption is the caller's to apply (ApplyLoadLabelCaption), before or after.
    void SetLanguage(bool czech);
    std::string Text(int number) const;  // the numbered message text in the current language

    UserPort& Port() { return port_; }
    // Error box: title message 3, OK only.
    void ShowError(const std::string& text);
    // Warning box: title message 4, OK only.
    void ShowWarning(const std::string& text);
    // Information box: title message 2, OK only.
    void ShowInformation(const std::string& text);
    // Confirmation question: title message 1, Yes and No with Yes as the default; true on Yes.
    bool AskYesNo(const std::string& text);

    // ---- inputs ----
    Inputs inputs;                    // the main window's fields: texts and checked values
    IntegrationSettings integration;  // method and parameters of the crack-growth integral

    // ---- histograms and results ----
    HistogramStore histograms;
    LoadEffectMarkers loadEffects;       // which of ΔS^m, Nn and Sn have been formed
    RunningCycleSum runningCycleSum;     // the Nn step's sum of the years it formed last
    int CurrentQuantity = kPocKmitSlot;  // the input slot (2..6) being bound to its histogram
    ResultsTable results;
    RunState run;                // the calculation run: its years, headings and computed years
    InspectionPlan inspections;  // the inspection years found by the last run
    // What the inspections of the structure found and its repairs, which the refined computation
    // plans from; empty: planned as if every inspection will find no crack.
    InspectionHistory inspectionHistory;
    // The sensitivity table, once computed for the inputs as they stand; cleared with the results.
    std::optional<SensitivityTable> sensitivity;

    // ---- folders and the current project file ----
    WorkingFolders folders;

    // ---- engine state ----
    bool StopFlag = false;   // set by a failing step; the run checks it after every step
    bool BreakFlag = false;  // set by the interrupt; checked between years and in long loops
    std::string ProcName;    // the running step, named in arithmetic-fault messages

    // ---- cache marks ----
    const CacheMarks& Marks() const { return marks_; }
    bool IsValid(CacheMark mark) const { return marks_[mark]; }
    void SetCacheMark(CacheMark mark, bool valid);

    // ---- what the main window shows around a run ----
    const RunDisplay& Display() const { return display_; }
    void SetDisplay(const RunDisplay& display);

    // ---- state and error routines ----
    // Any change of an input makes every derived histogram and result invalid (the input
    // histograms stay, so the next run reuses them) and takes the result displays away.
    void InvalidateDerivedResults();
    // The results of the last run no longer hold, but every histogram does: an input that enters
    // none of them changed (the spread of C or of the model factor B, which only the refined
    // computation and the accuracy check take). The result displays go as with
    // InvalidateDerivedResults (saving too, until a run has checked the new inputs); every cache
    // mark stays.
    void InvalidateResults();
    // As InvalidateDerivedResults, and the input histograms InputHist[2..6] are invalid too.
    void InvalidateInputs();
    // Makes the input panels and menus usable, or leaves only the interrupt reachable.
    void EnableControls(bool enabled);
    // After a reported error: derived results invalid, StopFlag set, back to idle.
    void StopRoutine();
    // After a step's own error message: as the stop routine, and the person is sent back to the
    // input tab with the progress display hidden.
    void FailureRoutine();
    // The arithmetic-error routines: an error box with the fault's message, two line breaks and
    // ProcName, then the stop routine. None reports nothing.
    void ReportArithmeticFault(ArithmeticFault fault);

    // ---- notices of changes the model makes to what the windows show ----
    // Whoever changes a field of project.inputs that the person did not type calls this with the
    // field's control name (see InputChanged of ProjectObserver).
    void NotifyInputChanged(std::string_view control);
    // Whoever puts a histogram into InputHist[slot] calls this afterwards.
    void NotifyHistogramStored(int slot);

    // ---- observers (not to be added or removed while a notification runs) ----
    void AddObserver(ProjectObserver& observer);
    void RemoveObserver(ProjectObserver& observer);

  private:
    struct Notices {
        bool derivedResultsInvalidated = false;
        bool inputTabRequested = false;
    };
    // Takes the result displays out of `display`.
    static void HideResults(RunDisplay& display);
    void ShowBox(int titleNumber, const std::string& text, DialogType type);
    // Clears the derived marks and takes the result displays out of `display`.
    void InvalidateDerived(RunDisplay& display);
    // Takes over `display` and tells the observers, once each, what the routine changed.
    void Publish(const CacheMarks& marksBefore, const RunDisplay& display, Notices notices);
    void NotifyMarks();
    void NotifyDisplay();

    UserPort& port_;
    CacheMarks marks_;
    RunDisplay display_;
    std::vector<ProjectObserver*> observers_;
};

}  // namespace ferrolyt
