#pragma once

#include <memory>

#include "engine/refined/RefinedModel.h"
#include "model/Project.h"

namespace ferrolyt {

// The refined computation's inputs from the project: the input histograms InputHist[2..6], each
// interval at its value with its probability (renormalised to a sum of 1), and the section,
// load type, m and C the classic run reads.
RefinedInputs RefinedInputsOf(const Project& project);

// The same inputs with every quantity but the annual counts on half as many intervals.
RefinedInputs CoarserTwin(const RefinedInputs& inputs);

// The largest interval count of the inputs the coarser twin halves (all but the annual counts).
int IntervalCountOf(const RefinedInputs& inputs);

}  // namespace ferrolyt
