#pragma once

#include <filesystem>
#include <string_view>

#include "model/InspectionPlan.h"
#include "model/Project.h"
#include "spreadsheet/DocumentOpener.h"

namespace ferrolyt {

// How an export ended.
enum class SpreadsheetExportEnd {
    Opened,     // the workbook is written and an application has it open
    NotOpened,  // the workbook is written, but no application took it (the person was warned)
    NotWritten  // nothing was written (the person was told); an existing file is as it was
};

// The command that saves the results of the last run to a spreadsheet: writes the inspection sheet
// (ComposeInspectionSheet) as a new workbook at `path`, whole or not at all, and opens it with
// `opener` for the person to look at. A file that cannot be written is reported with the write
// error message and the file's name; an opener that fails brings a warning in the current
// language. Nothing of the project changes, so the export can be repeated at will.
SpreadsheetExportEnd ExportToSpreadsheet(Project& project, const std::filesystem::path& path,
                                         const InspectionYears& years,
                                         std::string_view loadTypeText, DocumentOpener& opener);

}  // namespace ferrolyt
