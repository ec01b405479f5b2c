#pragma once

#include <filesystem>
#include <functional>
#include <optional>
#include <string>

#include "model/Project.h"
#include "rawdata/RawData.h"

namespace ferrolyt {

// Progress of a long step: position out of maximum. Called every few thousand values, not per
// value, so a window can repaint its bar from here without slowing the read.
using ProgressCallback = std::function<void(int position, int maximum)>;

// Reads a raw-data file: one value per line (CR LF, LF or CR ends a line; see ReadRawDataLine),
// at least 3 and at most 100000 of them. The values come back sorted ascending with their
// statistics. A file that cannot be read, a line too many, an invalid line, too few values or
// values without a usable histogram range are reported to the person as error boxes, and the
// result is empty then.
std::optional<RawData> ReadRawDataFile(Project& project, const std::filesystem::path& file,
                                       const ProgressCallback& progress = {});

// The same for the file's bytes already in memory; `file` only names them.
std::optional<RawData> ReadRawDataBytes(Project& project, std::string bytes,
                                        const std::filesystem::path& file,
                                        const ProgressCallback& progress = {});

}  // namespace ferrolyt
