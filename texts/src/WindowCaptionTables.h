#pragma once

#include <span>

#include "texts/WindowCaptions.h"

namespace ferrolyt {

// The data behind WindowCaptions, one table per file: the main window's is by far the longest.
std::span<const CaptionEntry> MainWindowCaptionTable();
std::span<const CaptionEntry> SecondaryWindowCaptionTable(CaptionWindow window);

}  // namespace ferrolyt
