#pragma once

#include <initializer_list>
#include <string>
#include <string_view>

namespace ferrolyt {

// Fills the "%s" placeholders of a message text with `args`, in order of appearance, the way
// printf would with string arguments: "%%" gives a single "%" and any other "%" is kept as it is.
// Arguments are inserted verbatim (a "%s" inside a folder name stays a "%s"). A placeholder left
// without an argument stays visible as "%s" so that a caller's mistake shows on screen; surplus
// arguments are ignored.
std::string FormatMessage(std::string_view text, std::initializer_list<std::string_view> args);

}  // namespace ferrolyt
