#pragma once

namespace ferrolyt::ui {

// A drop-down list is named for a screen reader by its accessible name, or else by the label
// whose buddy it is; its value is the item it shows. (The toolkit's own interface names a list
// by its current item on this platform, so that rows of lists alike cannot be told apart.)
// Installs the interface for every QComboBox of the program; a second call does nothing.
void NameListsForScreenReaders();

}  // namespace ferrolyt::ui
