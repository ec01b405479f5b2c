/*
 * Runs the export in a fixed order: compose the sheets, write them as one workbook, then hand the
 * file to the opener. Each stage that fails shows the person a message and determines the returned
 * end.
 */
#include "spreadsheet/SpreadsheetExport.h"

#include <vector>

#include "spreadsheet/AccuracySheet.h"
#include "spreadsheet/InspectionSheet.h"
#include "spreadsheet/SensitivitySheet.h"
#include "spreadsheet/WorkbookFile.h"
#include "texts/MessageFormat.h"

namespace ferrolyt {
namespace {

constexpr int kWriteError = 27;

// The export has always warned in these words when no spreadsheet application could be reached.
constexpr std::string_view kNoApplicationCzech =
    "Propojení na aplikaci Microsoft Excel není dostupné ...";
constexpr std::string_view kNoApplicationEnglish = "Link to Microsoft Excel is not available ...";

}  // namespace

SpreadsheetExportEnd ExportToSpreadsheet(Project& project, const std::filesystem::path& path,
                                         const InspectionYears& years,
                                         std::string_view loadTypeText, DocumentOpener& opener) {
    // The inspection sheet comes first in every workbook; the accuracy and sensitivity sheets
    // follow only when the project holds their results.
    std::vector<Worksheet> sheets{ComposeInspectionSheet(project, years, loadTypeText)};
    if (project.run.accuracy) {
        sheets.push_back(ComposeAccuracySheet(*project.run.accuracy, project.language));
    }
    if (project.sensitivity) {
        sheets.push_back(ComposeSensitivitySheet(*project.sensitivity, project.language));
    }
    // Returning here keeps the opener from being handed a file that was not written by this
    // export.
    if (!WriteWorkbook(path, sheets)) {
        project.ShowError(FormatMessage(project.Text(kWriteError), {path.filename().string()}));
        return SpreadsheetExportEnd::NotWritten;
    }
    // With DesktopOpener this call can block until its patience runs out. A failure here leaves
    // the written workbook in place.
    if (opener.Open(path)) return SpreadsheetExportEnd::Opened;
    project.ShowWarning(
        std::string(project.language.czech ? kNoApplicationCzech : kNoApplicationEnglish));
    return SpreadsheetExportEnd::NotOpened;
}

}  // namespace ferrolyt
