#pragma once

namespace ferrolyt {

// The inputs of the main window as the calculation reads them: texts as typed and values after
// a passed check. (Filled in by the input model.)
struct Inputs {};

}  // namespace ferrolyt
