// The five random input quantities of the calculation and the binding of each to its slot of
// InputHist: whenever a quantity's description changes, its histogram is built again (or the
// raw-data window is asked for) and stored in the engine convention.
#pragma once

#include <string_view>

#include "model/HistogramStore.h"
#include "model/QuantityControls.h"

namespace ferrolyt {

class Project;

// One row of the input tab: the controls that describe a quantity and the message that titles it
// (the rows of the main window's field table).
using QuantityRow = QuantityControls;

// The row of input slot 2..6.
const QuantityRow& InputQuantityRow(int slot);

enum class QuantityBinding {
    // The histogram is in its slot, the graph button enabled and the N edit shows the stored N.
    Bound,
    // The quantity comes from measured data: the main window resets the raw-data window, copies
    // its epsilon and interval count texts (EdEps, EdPocetIntervalu) into it, shows it in fitting
    // mode and stays disabled until it closes; the raw-data window then stores into the slot.
    RawDataRequested,
    // Mean, deviation or type was empty: the warning 21 has been shown.
    ParametersMissing,
    // No histogram: the generation failed (silently for unusable parameters, with its own message
    // for N outside 3..256 or an arithmetic fault) or a text was no number (error box 65, 63 or 72
    // with the text, as the field checks word it). The slot keeps what it had.
    NotBound,
};

// Binds the quantity of input slot 2..6 from its row in project.inputs, for the change handlers of
// its source and type lists, the exit handlers of its Mi, Sigma and N edits and the calculation
// run (for a quantity whose histogram is missing). Earlier results become invalid and the
// quantity's graph button is disabled before anything else; the row's Mi, Sigma and N edits and
// type list are usable only for a parametric source (row.parametersEnabled, which the window
// mirrors after the call). A parametric quantity is generated with its type, Mi, Sigma and N and
// the main window's epsilon, and stored by StoreInputHistogram.
QuantityBinding BindInputQuantity(Project& project, int slot);

// Copies WorkHist into InputHist[slot] in the engine convention (nothing when WorkHist has no
// intervals) and writes the stored N into the row's N edit: trimming can make it smaller than the
// number entered. `slot` is the quantity being bound (`CurrentQuantity`): BindInputQuantity passes
// its own, the raw-data window the slot it was opened for.
void StoreInputHistogram(Project& project, int slot);

}  // namespace ferrolyt
