#pragma once

#include <filesystem>
#include <string>
#include <string_view>

#include "model/InspectionPlan.h"
#include "model/Project.h"

namespace ferrolyt {

// The U-D-F report: a check listing for the engineer with the yearly probabilities p(U), p(D),
// p(F) of the first-inspection computation and of every later inspection found, written when the
// control print is on. A short heading names the inputs that matter; then come one block of
// numbers per inspection and event, one number per line, lines ended by CR LF.
//
// The run writes it after the inspections: it asks the person for a file (the save dialog with
// the proposed name, extension and filter below, starting in the graphs-and-prints folder),
// confirms an overwrite (ConfirmReportOverwrite), remembers the file's name and folder as the
// current project file, and then calls WriteUdfReport.

inline constexpr std::string_view kUdfReportDefaultName = "Histograms U-D-F";
inline constexpr std::string_view kUdfReportExtension = "txt";
inline constexpr std::string_view kUdfReportFilter =
    "Distributions Files (*.txt)|*.txt|All files (*.*)|*.*";

// The name the save dialog proposes: the project description when there is one.
std::string ProposedUdfReportName(const Inputs& inputs);

// A probability in the report's fixed field of 23 characters: sign (blank or "-"), one digit,
// "." and 14 decimals, "E", the exponent's sign and four digits: 0.02277 gives
// " 2.27700000000000E-0002". The 15 digits are rounded from the exact value, a 5 in the first
// dropped digit upwards (away from zero), as every number layout of the program rounds.
// An infinity or NaN ("+Inf", "-Inf", "Nan") is right-aligned in the field.
std::string FormatReportNumber(double value);

// The whole file for the inputs, the run's years and the inspections found, in the current
// language. `loadTypeText` is the load type as the load type combo shows it. With a spread of C or
// of the model factor B (Inputs::HasSpread) the heading names both coefficients of variation.
std::string ComposeUdfReport(const Project& project, const InspectionPlan& plan,
                             const InspectionYears& years, std::string_view loadTypeText);

// When `path` exists, asks whether to overwrite it (message 6 with the full name). True when the
// file may be written.
bool ConfirmReportOverwrite(Project& project, const std::filesystem::path& path);

// Writes the report to `path` whole or not at all. On failure the old file stays as it was and
// the person is told with message 27 and the file's name; returns false then.
bool WriteUdfReport(Project& project, const std::filesystem::path& path, const InspectionPlan& plan,
                    const InspectionYears& years, std::string_view loadTypeText);

}  // namespace ferrolyt
