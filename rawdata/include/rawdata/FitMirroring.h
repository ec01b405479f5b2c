// A fitted histogram is shown leaning the same way as the data it was fitted to.
#pragma once

#include "model/Histogram.h"

namespace ferrolyt {

// Reverses the probabilities p[1..N] of a fitted histogram in the working convention when its
// median and the data's mean lie on opposite sides of the middle of its range: a type fitted by
// its moments alone can come out skewed the wrong way round. The median is the shared library's
// interval median taken over Min and Max. True when the histogram was reversed.
bool MirrorTowardsData(Histogram& fitted, double dataMean);

}  // namespace ferrolyt
