/*
 * Looks up the controls of a slot: slots 2 to 6 are table entries 0 to 4.
 */
#include "model/QuantityControls.h"

#include <cassert>

namespace ferrolyt {

const QuantityControls& ControlsOfSlot(int slot) {
    assert(slot >= 2 && slot <= 6);
    return kQuantityControls[static_cast<std::size_t>(slot - 2)];
}

}  // namespace ferrolyt
