#pragma once

#include <filesystem>
#include <optional>
#include <string>

#include "model/Project.h"
#include "projectfile/ProjectFileContents.h"
#include "projectfile/ProjectFileProblem.h"

namespace ferrolyt {

// The results file ("*.Vys"): a project after a calculation — every input of the main window, the
// integration settings and the histograms that are costly to compute (the six input quantities,
// ΔS^m, R(ad), R(aac) and the two margins). Opening it lets the next run reuse R(ad) and R(aac)
// instead of integrating them again. The yearly probabilities are not kept; the next run
// computes them.
//
// The save and open dialogs belong to the window; these functions take the chosen path.

// The file name the save dialog proposes: the project text, or "Results" when it is empty.
std::string ProposedProjectFileName(const Project& project);

enum class ProjectSaveResult {
    Saved,
    Declined,     // the file exists and the person chose not to overwrite it
    WriteFailed,  // reported with message 27; the old file, if any, is as it was
    NotFormed,    // the histograms the file holds could not be formed (the step said why);
                  // nothing written
};

// Saves the project to `path`. An existing file is overwritten only after the question (message
// 6 with the full path, Yes/No, Yes the default); the file is written whole or not at all, and a
// failure is reported with message 27 naming the file. Once the question is past (Saved or
// WriteFailed) the window remembers the file's name as the current project file name and its
// folder as the data folder; after Declined it goes back to the data folder it had. After a refined
// run (which forms none of them) the year-independent histograms of the classic computation are
// formed before the file is written, with the run's progress display (see FormHistogramsToSave).
ProjectSaveResult SaveProject(Project& project, const std::filesystem::path& path);

struct ProjectOpenResult {
    bool opened = false;
    std::optional<ProjectFileProblem> problem;  // why the file was refused
};

// Opens the results file `path` into the project. The whole file is read and checked first
// (ReadProjectFile); a file that cannot be read, ends early, holds a value of another kind, keeps
// a value outside its range or has after its last value anything but well-formed blocks
// (ProjectFileBlocks.h) is refused with one error box that says why, and the project stays exactly
// as it was. A whole file is applied in one go
// (ApplyProjectFile).
//
// After an open the window remembers the file's folder as the data folder, repaints with the
// restored inputs and language and shows the input tab. The result tables and the inspection
// tables stay hidden until the next run.
ProjectOpenResult OpenProject(Project& project, const std::filesystem::path& path);

// ---- the parts of saving and opening ----

// The values of the file as the project holds them now.
ProjectFileContents CollectProjectFile(const Project& project);

// Reads `path` into `contents` and checks it (ParseProjectFile, CheckProjectFile). Nothing is
// shown; after a problem `contents` may hold part of the file and must not be applied.
std::optional<ProjectFileProblem> ReadProjectFile(const std::filesystem::path& path,
                                                  ProjectFileContents& contents);

// Puts a checked file into the project:
// - the no-results view: every cache mark off, result displays and inspection tables hidden, the
//   year selector at "0";
// - every input text, the combo indices and the menu checks of the file; the years of the last run
//   as the run's years, as the year texts and as the accepted year texts; the values of C, m, Pd,
//   w, h and s taken from their texts where those pass their field checks (as leaving each field
//   would); the spreads of C and B from the file's block of them, or exact (0) without one; a
//   row's parameter edits usable exactly when its source is "Parametricky";
// - the edits' change reactions on the load-effect markers: a changed year text clears "Nn
//   formed", a changed C "Sn formed";
// - the input histograms, ΔS^m (and "ΔS^m formed") and the resistance and margin histograms;
// - the language of the file (English when its English item was checked), with the load label;
// - the integration method and its parameter text, whose value is taken as the method change
//   takes it: a text that is no number of the method's kind is kept and reported with the
//   conversion error, and the value stays as it was;
// - the headings of the results tab: the method label, and the load type heading (the caption of
//   `Label39`, " : " and the load type text; the years join it with the next run);
// - finally the graph buttons of the inputs, of the stress range and of R(ad) and R(aac) valid
//   and saving enabled, so that the next run reuses them and forms only the years.
void ApplyProjectFile(Project& project, const ProjectFileContents& contents);

}  // namespace ferrolyt
