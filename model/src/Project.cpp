/*
 * Keeps the project's cache marks and run display and tells the observers when they change. The
 * routines that withdraw results copy the marks and the display, edit the state, and pass both
 * copies to Publish, which stores the new display and sends the notices in one go. Observers are
 * held by plain pointer and called in the order they were added, so one must be removed before it
 * is destroyed.
 */
#include "model/Project.h"

#include <algorithm>

namespace ferrolyt {
namespace {

// The marks of the histograms computed from the inputs; the input histograms themselves stay.
constexpr CacheMark kDerivedMarks[] = {
    CacheMark::DeltaSigma, CacheMark::ResistanceAd, CacheMark::ResistanceAac, CacheMark::Nn,
    CacheMark::Sn,         CacheMark::MarginU,      CacheMark::MarginF};

// Cleared together by InvalidateInputs; a stop, a failure or withdrawn results leave them as they
// are.
constexpr CacheMark kInputMarks[] = {CacheMark::PocKmit, CacheMark::MezKlu, CacheMark::Zat,
                                     CacheMark::PoNaTr, CacheMark::NejRoz};

}  // namespace

Project::Project(UserPort& port) : port_(port) {}

void Project::SetLanguage(bool czech) {
    const bool changed = language.czech != czech;
    language.czech = czech;
    if (!changed) return;
    for (ProjectObserver* observer : observers_) observer->LanguageChanged(language);
}

void Project::NotifyInputChanged(std::string_view control) {
    for (ProjectObserver* observer : observers_) observer->InputChanged(control);
}

void Project::NotifyHistogramStored(int slot) {
    for (ProjectObserver* observer : observers_) observer->HistogramStored(slot);
}

void Project::SetCacheMark(CacheMark mark, bool valid) {
    if (marks_[mark] == valid) return;
    marks_.Set(mark, valid);
    NotifyMarks();
}

void Project::SetDisplay(const RunDisplay& display) {
    if (display_ == display) return;
    display_ = display;
    NotifyDisplay();
}

void Project::HideResults(RunDisplay& display) {
    display.resultsChartVisible = false;
    display.firstInspectionVisible = false;
    display.refinementVisible = false;
    display.resultsChartEnabled = false;
    display.spreadsheetEnabled = false;
    display.yearGroupVisible = false;
    display.projectSaveEnabled = false;
}

// Changes marks_ in place but the display only in the caller's copy, and notifies nobody. The
// caller must copy the marks beforehand and call Publish afterwards, or observers miss the change.
void Project::InvalidateDerived(RunDisplay& display) {
    for (CacheMark mark : kDerivedMarks) marks_.Set(mark, false);
    sensitivity.reset();
    run.plannedFromHistory = false;
    HideResults(display);
}

// Leaves the cache marks alone, unlike InvalidateDerivedResults, so histograms already computed
// stay valid while the results are withdrawn.
void Project::InvalidateResults() {
    const CacheMarks before = marks_;
    RunDisplay display = display_;
    sensitivity.reset();
    run.plannedFromHistory = false;
    HideResults(display);
    Publish(before, display, {.derivedResultsInvalidated = true});
}

// The display is compared before it is overwritten and stored before the first notice, so an
// observer that reads it back sees the new state. Marks and display are announced only on a
// change; the flagged notices go out regardless.
void Project::Publish(const CacheMarks& marksBefore, const RunDisplay& display, Notices notices) {
    const bool displayChanged = !(display == display_);
    display_ = display;
    if (!(marks_ == marksBefore)) NotifyMarks();
    if (displayChanged) NotifyDisplay();
    for (ProjectObserver* observer : observers_) {
        if (notices.derivedResultsInvalidated) observer->DerivedResultsInvalidated();
        if (notices.inputTabRequested) observer->InputTabRequested();
    }
}

void Project::InvalidateDerivedResults() {
    const CacheMarks before = marks_;
    RunDisplay display = display_;
    InvalidateDerived(display);
    Publish(before, display, {.derivedResultsInvalidated = true});
}

void Project::InvalidateInputs() {
    const CacheMarks before = marks_;
    RunDisplay display = display_;
    for (CacheMark mark : kInputMarks) marks_.Set(mark, false);
    InvalidateDerived(display);
    Publish(before, display, {.derivedResultsInvalidated = true});
}

void Project::EnableControls(bool enabled) {
    RunDisplay display = display_;
    display.controlsEnabled = enabled;
    SetDisplay(display);
}

// StopFlag and the display are settled before Publish, so observers are told once, of the final
// state.
void Project::StopRoutine() {
    const CacheMarks before = marks_;
    RunDisplay display = display_;
    InvalidateDerived(display);
    StopFlag = true;
    display.interruptVisible = false;
    display.controlsEnabled = true;
    display.progressGaugeVisible = false;
    display.refinementVisible = false;
    Publish(before, display, {.derivedResultsInvalidated = true});
}

// Goes further than StopRoutine: it also hides the progress table and asks for the input tab.
void Project::FailureRoutine() {
    const CacheMarks before = marks_;
    RunDisplay display = display_;
    StopFlag = true;
    display.controlsEnabled = true;
    InvalidateDerived(display);
    display.progressTableVisible = false;
    display.progressGaugeVisible = false;
    display.interruptVisible = false;
    Publish(before, display, {.derivedResultsInvalidated = true, .inputTabRequested = true});
}

// Adding the same observer again has no effect, so each change reaches it once.
void Project::AddObserver(ProjectObserver& observer) {
    if (std::find(observers_.begin(), observers_.end(), &observer) == observers_.end()) {
        observers_.push_back(&observer);
    }
}

// Removing an observer that was not added does nothing.
void Project::RemoveObserver(ProjectObserver& observer) {
    observers_.erase(std::remove(observers_.begin(), observers_.end(), &observer),
                     observers_.end());
}

void Project::NotifyMarks() {
    for (ProjectObserver* observer : observers_) observer->CacheMarksChanged(marks_);
}

void Project::NotifyDisplay() {
    for (ProjectObserver* observer : observers_) observer->RunDisplayChanged(display_);
}

}  // namespace ferrolyt
