/*
 * Saves a project's inputs and histograms to one results file and reads such a file back into a
 * project. Saving asks before replacing a file, forms the histograms if the display state calls
 * for it, copies the project into a ProjectFileContents, encodes that to bytes and writes them
 * atomically. Opening goes the other way: the bytes are read, parsed and checked, and the project
 * is changed once all three have succeeded. ProjectFileContents is the meeting point, so encoding
 * and parsing do not touch the live project.
 */
#include "projectfile/ProjectFile.h"

#include <fstream>
#include <iterator>
#include <memory>
#include <system_error>

#include "engine/run/CalculationRun.h"
#include "model/AtomicFile.h"
#include "projectfile/ProjectFileFormat.h"
#include "texts/MessageFormat.h"

namespace ferrolyt {
namespace {

namespace fs = std::filesystem;

constexpr int kFileExists = 6;
constexpr int kWriteError = 27;
constexpr const char* kDefaultFileName = "Results";

// A results file is some 31 kB plus its texts; anything of this size is something else, and is
// refused before it is read into memory.
constexpr std::uintmax_t kLargestFile = 16U * 1024U * 1024U;

// The meaning of the fourth number depends on the caller: the count total for input and resistance
// slots, the Range for DeltaSmHist.
StoredHistogram Store(const Histogram& histogram, double fourth) {
    return {histogram.p, histogram.Min, histogram.Max, histogram.dx, fourth, histogram.N};
}

// Input and resistance slots keep their count scale in the file as a double.
StoredHistogram StoreWithTotal(const Histogram& histogram) {
    return Store(histogram, static_cast<double>(histogram.Total));
}

// Picks the one text that belongs to the chosen method, so the texts of the other methods are not
// saved. With Romberg, for example, rombergLevelsText is stored and subintervalsText is left out.
std::optional<std::string> ParameterText(const IntegrationSettings& settings) {
    switch (settings.method) {
        case IntegrationMethod::Trapezoid:
        case IntegrationMethod::Simpson:
            return settings.subintervalsText;
        case IntegrationMethod::Romberg:
            return settings.rombergLevelsText;
        case IntegrationMethod::Adaptive:
            return settings.toleranceText;
        case IntegrationMethod::GaussFivePoint:
            break;
    }
    // The five-point Gauss rule has no parameter, and the empty optional tells this apart from a
    // parameter whose text is empty.
    return std::nullopt;
}

// An empty result means failure. The caller sets `problem` to its general kind beforehand; here it
// changes only for a file above the limit. A file of exactly 16,777,216 bytes still passes.
std::optional<std::string> ReadBytes(const fs::path& path, ProjectFileProblem& problem) {
    std::error_code error;
    const std::uintmax_t size = fs::file_size(path, error);
    if (error) return std::nullopt;
    if (size > kLargestFile) {
        problem.kind = ProjectFileProblem::Kind::TooLarge;
        return std::nullopt;
    }
    std::ifstream in(path, std::ios::binary);
    if (!in) return std::nullopt;
    std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    if (in.bad()) return std::nullopt;
    return bytes;
}

// The path as the overwrite question shows it: in full.
std::string FullPath(const fs::path& path) {
    std::error_code error;
    const fs::path full = fs::absolute(path, error);
    // If the absolute path cannot be formed, the question shows the path as it was given.
    return (error ? path : full).string();
}

}  // namespace

std::string ProposedProjectFileName(const Project& project) {
    return project.inputs.projectText.empty() ? kDefaultFileName : project.inputs.projectText;
}

// Copies and computes nothing, so the histograms must already be in their final state when it is
// called.
ProjectFileContents CollectProjectFile(const Project& project) {
    const Inputs& inputs = project.inputs;
    ProjectFileContents contents;
    contents.projectText = inputs.projectText;
    contents.controlPrintYes = inputs.controlPrint.firstChecked;
    contents.controlPrintNo = inputs.controlPrint.secondChecked;
    contents.english = project.language.EnglishChecked();
    contents.czech = project.language.czech;
    contents.loadType = inputs.loadType;
    // The years are the numbers held by the run, whereas the quantities around them are kept as
    // the texts of the inputs.
    contents.startYear = project.run.start;
    contents.yearStep = project.run.step;
    contents.endYear = project.run.end;
    contents.designProbabilityText = inputs.designProbabilityText;
    contents.widthText = inputs.widthText;
    contents.materialConstantText = inputs.materialConstantText;
    contents.heightText = inputs.heightText;
    contents.spanText = inputs.spanText;
    contents.exponentText = inputs.exponentText;
    contents.epsilonText = inputs.epsilonText;
    contents.intervalCountText = inputs.intervalCountText;
    for (int slot = kPocKmitSlot; slot <= kNejRozSlot; ++slot) {
        const QuantityInputs& row = inputs.Quantity(slot);
        // The quantities are stored from index 0, so kPocKmitSlot goes to element 0. The histogram
        // arrays below keep their slot numbers, starting at 1.
        contents.quantities[static_cast<std::size_t>(slot - kPocKmitSlot)] = {
            row.meanText, row.deviationText, row.intervalCountText, row.source, row.type};
    }
    const HistogramStore& histograms = project.histograms;
    for (int slot = 1; slot <= 6; ++slot) {
        contents.inputHistograms[slot] = StoreWithTotal(histograms.InputHist[slot]);
    }
    contents.integrationMethod = IndexOf(project.integration.method);
    contents.integrationParameterText = ParameterText(project.integration);
    contents.deltaSm = Store(histograms.DeltaSmHist, histograms.DeltaSmHist.Range);
    for (int slot = 1; slot <= 4; ++slot) {
        contents.resistances[slot] = StoreWithTotal(histograms.ResistHist[slot]);
    }
    // Spreads and history are set only when the project has them; otherwise these members stay as
    // default construction left them.
    if (inputs.HasSpread()) {
        contents.spreads = StoredSpreads{inputs.materialConstantCoVText, inputs.modelFactorCoVText};
    }
    if (!project.inspectionHistory.empty()) contents.history = project.inspectionHistory;
    return contents;
}

// The question comes before any computing, so declining leaves the project and the existing file
// as they were.
ProjectSaveResult SaveProject(Project& project, const fs::path& path) {
    std::error_code error;
    if (fs::exists(path, error)) {
        const std::string question = project.Text(kFileExists) + "\r\n";
        if (!project.AskYesNo(FormatMessage(question, {FullPath(path)}))) {
            return ProjectSaveResult::Declined;
        }
    }
    // After a refined run the classic histograms the file holds are formed first.
    if (project.Display().projectSaveEnabled) {
        RunEnvironment environment;
        environment.captions = DesignedRunCaptions(project);
        // This must precede CollectProjectFile, which copies whatever histograms the project holds
        // at that moment. On failure nothing is written.
        if (!FormHistogramsToSave(project, environment)) return ProjectSaveResult::NotFormed;
    }
    const std::string bytes = EncodeProjectFile(CollectProjectFile(project));
    if (!WriteFileAtomically(path, bytes)) {
        project.ShowError(FormatMessage(project.Text(kWriteError), {path.filename().string()}));
        return ProjectSaveResult::WriteFailed;
    }
    // Recorded only after a successful write, so a declined or failed save does not count as a
    // used file.
    project.folders.FileUsed(path);
    return ProjectSaveResult::Saved;
}

std::optional<ProjectFileProblem> ReadProjectFile(const fs::path& path,
                                                  ProjectFileContents& contents) {
    // The starting kind covers each read failure that ReadBytes does not name itself.
    ProjectFileProblem problem{ProjectFileProblem::Kind::Unreadable};
    const std::optional<std::string> bytes = ReadBytes(path, problem);
    if (!bytes) return problem;
    if (auto parseProblem = ParseProjectFile(*bytes, contents)) return parseProblem;
    // The check needs filled contents, so it runs only after parsing reports no problem. An empty
    // result means the file is accepted.
    return CheckProjectFile(contents);
}

ProjectOpenResult OpenProject(Project& project, const fs::path& path) {
    // Some 25 kB of histograms: kept off the stack of the window's handler.
    const auto contents = std::make_unique<ProjectFileContents>();
    if (auto problem = ReadProjectFile(path, *contents)) {
        project.ShowError(ProjectFileRefusalText(project.language, path, *problem));
        return {false, problem};
    }
    // Reached only with contents that were parsed and checked, so a refused file shows its error
    // and none of its values are applied.
    ApplyProjectFile(project, *contents);
    project.folders.FileUsed(path);
    return {true, std::nullopt};
}

}  // namespace ferrolyt
