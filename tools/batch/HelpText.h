#pragma once

#include <string>

namespace ferrolyt::batch {

// What --help prints: the usage of every command and what each option does.
std::string HelpText();

}  // namespace ferrolyt::batch
