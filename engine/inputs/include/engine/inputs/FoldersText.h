#pragma once

#include <string>

namespace ferrolyt {

class Project;

// The text of the folders box: a tab, then message 5 with the data, graphs-and-prints, raw-data
// and results folders in its four places.
std::string FoldersBoxText(const Project& project);

}  // namespace ferrolyt
