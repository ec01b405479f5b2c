#pragma once

namespace ferrolyt {

// Which load-effect histograms have been formed. These are not the graph buttons (the cache
// marks): the error routines disable the buttons but leave these alone, and the input handlers
// clear them without touching the buttons (m clears deltaSmFormed, a year edit nnFormed, C
// snFormed). Reading a results file sets deltaSmFormed again. The Sn step refuses to run until
// both of its operands are formed.
struct LoadEffectMarkers {
    bool deltaSmFormed = false;  // DeltaSmHist holds ΔS^m
    bool nnFormed = false;       // NnHist holds Nn for some year
    bool snFormed = false;       // SnHist holds C·ΔS^m·Nn

    bool operator==(const LoadEffectMarkers&) const = default;
};

}  // namespace ferrolyt
