#pragma once

#include <filesystem>
#include <span>

#include "model/AtomicFile.h"
#include "spreadsheet/Worksheet.h"

namespace ferrolyt {

// Writes `sheet` as the one worksheet of a new .xlsx workbook at `path`, whole or not at all: the
// workbook is built in a temporary file beside the target, flushed to the disc and only then
// renamed over it, so a failure leaves an existing file as it was. An existing file keeps its
// permissions; when `path` is a symbolic link, the file it points to is replaced.
FileWriteResult WriteWorkbook(const std::filesystem::path& path, const Worksheet& sheet);
// The same with every sheet of `sheets`, in their order.
FileWriteResult WriteWorkbook(const std::filesystem::path& path, std::span<const Worksheet> sheets);

}  // namespace ferrolyt
