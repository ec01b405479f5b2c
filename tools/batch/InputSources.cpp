// The inputs of `ferrolyt-batch run`: settings file, results file and --set values.
#include "InputSources.h"

#include <cctype>
#include <charconv>
#include <filesystem>
#include <fstream>
#include <ostream>

#include "BatchSettings.h"
#include "engine/inputs/InputChecks.h"
#include "engine/inputs/InputEdits.h"
#include "model/QuantityControls.h"
#include "projectfile/ProjectFile.h"
#include "rawdata/FitSession.h"
#include "rawdata/RawDataSession.h"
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

// The type --fit names: its index 0..23 or its name in either language, any case.
std::optional<int> NamedType(const std::string& text) {
    int index = -1;
    const char* last = text.data() + text.size();
    if (const auto [end, error] = std::from_chars(text.data(), last, index);
        error == std::errc{} && end == last) {
        return DistributionTypeFromIndex(index) ? std::optional<int>(index) : std::nullopt;
    }
    const auto lower = [](std::string s) {
        for (char& c : s) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
        return s;
    };
    for (DistributionType type : AllDistributionTypes()) {
        for (bool czech : {false, true}) {
            Language language;
            language.czech = czech;
            if (lower(DistributionName(type, language)) == lower(text)) return TypeIndex(type);
        }
    }
    return std::nullopt;
}

// One row given measured data, as the main window's source switch, the raw-data window and its
// closing would do: the main window's epsilon and interval count, the data's own histogram, or
// the fit and the type chosen from it.
std::optional<int> ApplyDataSource(Project& project, const DataInput& data,
                                   const RunOptions& options, std::ostream& notes) {
    const QuantityControls* row = nullptr;
    for (const QuantityControls& controls : kQuantityControls) {
        if (controls.stem == data.stem) row = &controls;
    }
    if (row == nullptr) {
        notes << "ferrolyt-batch: unknown row '" << data.stem
              << "' of --data: PocKmit, MezKlu, Zat, PoNaTr or NejRoz\n";
        return kExitUsage;
    }
    const bool histogram = options.fit == "histogram";
    const bool best = options.fit == "best";
    const std::optional<int> named = histogram || best ? std::nullopt : NamedType(options.fit);
    if (!histogram && !best && !named) {
        notes << "ferrolyt-batch: unknown type '" << options.fit
              << "' of --fit: a type index 0..23 or name, best or histogram\n";
        return kExitUsage;
    }
    const int slot = row->slot;
    project.CurrentQuantity = slot;
    QuantityInputs& quantity = project.inputs.Quantity(slot);
    quantity.source = kRawDataSource;
    quantity.parametersEnabled = false;

    RawDataSession session(project);
    FitSession fit(project, session);
    fit.TakeOverEpsilonText(project.inputs.epsilonText);
    session.TakeOverIntervalCount(project.inputs.intervalCountText);
    // A refused file has shown its message.
    if (!session.OpenFile(data.file)) return kExitUsage;
    if (!histogram) {
        fit.SetCriterion(*FitCriterionFromName(options.criterion));
        if (fit.Fit() != FitOutcome::Ranked) return kExitFailed;
        if (named) {
            const int position = KeptPositionOfType(fit.Results(), *named);
            if (position < 0) {
                notes << "ferrolyt-batch: " << options.fit << " is not offered for " << data.file
                      << "; offered:";
                for (const std::string& name : fit.TypeList()) notes << ' ' << name;
                notes << '\n';
                return kExitFailed;
            }
            if (!fit.ChooseType(position)) return kExitFailed;
        }
    }
    session.HandBack();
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
    if (auto refused = ApplySettingValues(project, options, notes)) return refused;
    for (const DataInput& data : options.data) {
        if (auto refused = ApplyDataSource(project, data, options, notes)) return refused;
    }
    return std::nullopt;
}

}  // namespace ferrolyt::batch
