#pragma once

#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "model/Inputs.h"
#include "model/LoadEffectMarkers.h"
#include "texts/Language.h"

namespace ferrolyt {

class Project;

// ---- reactions to a changed input text ----
// The window calls these on every change of a field's text, before any check: whatever was
// computed from the old text no longer holds. Each names the handler of the main window it stands
// for. They read and write the project only; the window mirrors the marks and the display.

// EdRokTChange (the start, step and end year edits): shown results are taken away; the
// year-independent histograms stay valid.
void OnYearsEdited(Project& project);
// EdKonstCChange, EdMocMChange (C and m enter Sn and ΔS^m), EdRozpetiSChange, EdVyskaHChange,
// EdSirkaBChange (the section turns the load into a stress): every derived result is invalid;
// the input histograms stay.
void OnMaterialOrSectionEdited(Project& project);
// EdKonstCCoV, EdModelBCoV (the spread of C and of the model factor B): the shown results are
// taken away, as after a change of C; every histogram stays valid, since none holds the spread.
void OnSpreadEdited(Project& project);
// EdEpsChange (EdEps and EdPocetIntervalu): the input histograms were built on the old grid, so
// they are invalid too, and the year selector goes back to "0".
void OnHistogramGridEdited(Project& project);

// The line of the design probability Pd in the results chart: one red point of value Pd per year.
struct DesignProbabilityPoint {
    int year;
    double probability;
    bool operator==(const DesignProbabilityPoint&) const = default;
};
struct DesignProbabilityLine {
    std::string title;  // message 73 + the Pd text + " )"
    std::vector<DesignProbabilityPoint> points;
    bool operator==(const DesignProbabilityLine&) const = default;
};
// The Pd line for the current inputs: from the start year in steps of the step until a year at or
// after the end year, never past year 300. With a step of 0 (or less) it has the start year
// alone. No points when one of the four texts is no number.
DesignProbabilityLine MakeDesignProbabilityLine(const Language& language, const Inputs& inputs);
// EdNavPravdChange: while results are shown (the results chart can be opened), the results
// chart's Pd line is drawn again from the returned line; then shown year results are taken away.
// Empty when there are no results to draw the line into.
std::optional<DesignProbabilityLine> OnDesignProbabilityEdited(Project& project);

// The reaction of a control by its name; false for a control that has none.
bool ReactToEdit(Project& project, std::string_view control);
// The other half of the change handlers, for whoever holds the load-effect markers: a year edit
// clears "Nn formed", EdKonstC "Sn formed", EdMocM "ΔS^m formed". Other controls clear nothing.
void ClearFormedMarkers(std::string_view control, LoadEffectMarkers& markers);

// ---- load type ----

// The caption of the load row (`Label12`) for a load type in the given language, messages
// 265..268; empty for an index outside the four types (the label then keeps what it shows).
std::string LoadLabelCaption(const Language& language, int loadType);
// Puts the caption of the current load type into `project.language.loadLabelCaption`, where
// message 42 quotes it. The language switch calls it too.
void ApplyLoadLabelCaption(Project& project);
// CBTypNamahaniChange: the new type, every input histogram invalid (the stress the load makes
// depends on the type), the load row's caption, and mean and deviation of the load reset to the
// type's usual values: tension "50"/"5", pure bending "1"/"0.1", three- and four-point bending
// "6"/"0.6".
void ChangeLoadType(Project& project, int loadType);

// The heading over the results (`Label15`): `heading` (the caption of `Label39`) + " : " +
// `loadTypeText` + "  ( " + start + " / " + step + " / " + end + " )  INT=" + interval count,
// with the texts as they stand in the edits.
std::string ComposeResultsHeading(std::string_view heading, std::string_view loadTypeText,
                                  const Inputs& inputs);

// ---- the main window's creation ----

// After the settings read, the year texts it filled in become the remembered ones that the run
// and its refinement read (the field checks keep them current from then on).
void TakeOverAcceptedYearTexts(Inputs& inputs);

// ---- the defaults command ----

// The inputs after the "Default values" command: those of a first start, but every N edit takes
// the interval count "64". (Window sizes and the switch to English are the window's part.)
Inputs DefaultCommandInputs();
// Puts the default inputs into the project (the project description stays), invalidates every
// input histogram and result (the rows may now describe other quantities) and sets the load
// row's caption in the current language. Call ApplyLoadLabelCaption again after switching the
// language.
void ApplyDefaultCommandInputs(Project& project);

// ---- setting an input by its key (the batch tool's KEY=VALUE) ----
//
// Keys are the main window's settings-file keys without their window prefix, compared without
// regard to case: EdRokT, EdRokKrok, EdRokKon, EdEps, EdPocetIntervalu, EdRozpetiS, EdVyskaH,
// EdSirkaB, EdKonstC, EdMocM, EdKonstCCoV, EdModelBCoV, CBTypNamahani, the Mi, Sigma and N edits of
// the five rows (EdPocKmitMi ... EdNejRozN), their source combos (CBCelKmitZad, CBMezKluZad,
// CBZatZad, CBPoNaTrZad, CBNejRozZad) and type combos (CBTypPocKmit ... CBTypNejRoz), the menu
// pairs "Kont.Tisk Ano", "Kont.Tisk Ne", "Dolni mez", "Horni Mez" (value 0 or 1, acting as a click
// on the item or on its partner), and EdNavPravd, which the settings file does not keep.
//
// A value goes through the same check as when the person leaves the field; one the check
// refuses changes nothing (not even the shown results) and its message comes back. An accepted
// value gets the field's change reaction (and clears the formed markers in `markers` when given);
// a change of a quantity's texts, source or type marks that quantity invalid, so the run binds it
// again. A value equal to the field's text is checked but loses nothing computed.
struct KeyedInputResult {
    enum class Status { Applied, Refused, UnknownKey };
    Status status = Status::Applied;
    std::string message;  // the check's message when refused

    bool operator==(const KeyedInputResult&) const = default;
};
KeyedInputResult SetInputByKey(Project& project, std::string_view key, std::string_view value,
                               LoadEffectMarkers* markers = nullptr);
// Every key SetInputByKey knows, in the order of the settings file.
std::span<const std::string_view> InputKeys();

}  // namespace ferrolyt
