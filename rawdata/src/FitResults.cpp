/*
 * Searches only the first keptCount entries of the ranking; -1 means not kept.
 */
#include "rawdata/FitResults.h"

namespace ferrolyt {

int KeptPositionOfType(const FitResults& results, int type) {
    for (int i = 0; i < results.keptCount; ++i) {
        if (results.order[static_cast<std::size_t>(i)] == type) return i;
    }
    return -1;
}

}  // namespace ferrolyt
