// The inputs of `ferrolyt-batch run`: settings file, results file and --set values.
#include "InputSources.h"

#include <filesystem>
#include <fstream>
#include <ostream>

#include "BatchSettings.h"
#include "engine/inputs/InputChecks.h"
#include "engine/inputs/InputEdits.h"
#include "projectfile/ProjectFile.h"
#include "settings/MainWindowKeys.h"
#include "settings/MainWindowSettings.h"
#include "settings/SettingsFile.h"
#include "settings/WindowSettings.h"

namespace ferrolyt::batch {
namespace {

namespace fs = std::filesystem;

// The program reads its settings as its main window and then its integration settings window
// are created.
std::optional<int> ReadSettingsSource(Project& project, const fs::path& path, std::ostream& notes) {
    // SettingsFile reads a missing or unreadable file as one without keys, which is right for the
    // program's own file at a first start. A file named on the command line must be there: a
    // typing error would otherwise run the study with the inputs of a first start.
    std::error_code error;
    if (!fs::is_regular_file(path, error) || !std::ifstream(path, std::ios::binary)) {
        notes << "ferrolyt-batch: cannot read the settings file " << path.string() << '\n';
        return kExitUsage;
    }
    const SettingsFile settings(path);
    // A file too large to be a settings file would read as one without keys, and the study would
    // quietly run with the inputs of a first start.
    if (settings.ReadProblem()) {
        project.ShowError(SettingsNotReadText(project.language, path, *settings.ReadProblem()));
        return kExitUsage;
    }
    ReadMainWindowSettings(settings, project);
    TakeOverAcceptedYearTexts(project.inputs);
    // The program checks a field only when the person leaves it, and the run takes some values
    // (C among them) only from a passed check, so a text the check would refuse could leave the
    // study quietly computing with a value the file does not hold. Every field the file fills is
    // checked here as if it had been left, and a refusal refuses the file, as it does a --set.
    for (const MainWindowKey& key : MainWindowKeys()) {
        if (key.setting.kind != SettingKind::Text) continue;
        if (!LeaveField(project, key.setting.control).passed) return kExitUsage;
    }
    const IntegrationWindowRead integration =
        ReadIntegrationWindowSettings(settings, project.integration);
    // The program shows this error and goes on with the parameter it had. Nothing in the run
    // looks at that text again, so here the study would quietly use a value the file does not
    // hold: the file is refused instead.
    if (integration.conversionError) {
        project.ShowError(*integration.conversionError);
        return kExitUsage;
    }
    // A parameter the window would refuse on leaving its edit (an n_int of 2147483647 runs the
    // trapezoid for hours) refuses the file, as a --set of it does.
    if (auto refusal = CheckSelectedMethodParameter(
            project.integration, IntegrationParameterCaptions{}, project.language)) {
        project.ShowError(*refusal);
        return kExitUsage;
    }
    return std::nullopt;
}

std::optional<int> ApplySettingValues(Project& project, const RunOptions& options,
                                      std::ostream& notes) {
    for (const auto& [key, value] : options.settings) {
        const SettingOutcome outcome = ApplySetting(project, key, value);
        if (outcome.status == SettingOutcome::Status::Refused) {
            project.ShowError(outcome.message);
            return kExitUsage;
        }
        if (outcome.status == SettingOutcome::Status::UnknownKey) {
            notes << "ferrolyt-batch: unknown input key '" << key << "' (see --help)\n";
            return kExitUsage;
        }
    }
    return std::nullopt;
}

}  // namespace

std::optional<int> ApplyInputSources(Project& project, const RunOptions& options,
                                     std::ostream& notes) {
    if (options.settingsFile) {
        if (auto refused = ReadSettingsSource(project, *options.settingsFile, notes))
            return refused;
    }
    // A refused results file has said why in its error box and left the project as it was.
    if (options.projectFile && !OpenProject(project, *options.projectFile).opened) {
        return kExitUsage;
    }
    return ApplySettingValues(project, options, notes);
}

}  // namespace ferrolyt::batch
