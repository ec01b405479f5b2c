// The settings reader over mutated settings files, as the batch tool takes a study from one: the
// file is read, every key of the main window and of the integration settings window applied, and
// every field checked as if it had been left. An accepted file leaves inputs the run can use.
#include <unistd.h>

#include <filesystem>
#include <fstream>

#include "MutationLoop.h"
#include "SilentPort.h"
#include "engine/inputs/InputChecks.h"
#include "model/IntegrationSettings.h"
#include "model/Project.h"
#include "settings/MainWindowKeys.h"
#include "settings/MainWindowSettings.h"
#include "settings/SettingsFile.h"
#include "settings/WindowSettings.h"

namespace {

using namespace ferrolyt;
using fuzzing::Verdict;

const std::filesystem::path& ScratchFile() {
    static const std::filesystem::path path =
        std::filesystem::temp_directory_path() /
        ("ferrolyt-settings-fuzz-" + std::to_string(::getpid()) + ".INI");
    return path;
}

Verdict ReadOne(const std::string& bytes) {
    {
        std::ofstream out(ScratchFile(), std::ios::binary | std::ios::trunc);
        out << bytes;
    }
    const SettingsFile settings(ScratchFile());
    if (settings.ReadProblem()) return Verdict::Refused;
    fuzzing::SilentPort port;
    Project project(port);
    ReadMainWindowSettings(settings, project);
    for (const MainWindowKey& key : MainWindowKeys()) {
        if (key.setting.kind != SettingKind::Text) continue;
        if (!LeaveField(project, key.setting.control).passed) return Verdict::Refused;
    }
    const IntegrationWindowRead integration =
        ReadIntegrationWindowSettings(settings, project.integration);
    if (integration.conversionError) return Verdict::Refused;
    if (CheckSelectedMethodParameter(project.integration, IntegrationParameterCaptions{},
                                     project.language)) {
        return Verdict::Refused;
    }
    const Inputs& inputs = project.inputs;
    const auto epsilon = ParseRealText(inputs.epsilonText);
    if (!epsilon || !(*epsilon > 0)) fuzzing::Violated("an epsilon the walks cannot end with");
    if (inputs.yearStep < 0 || inputs.yearStep > kLastYear) fuzzing::Violated("a year step");
    return Verdict::Accepted;
}

}  // namespace

int main(int argc, char** argv) {
    // Seeds: the files in fuzz/seeds/settings, given on the command line by ctest.
    const int status = fuzzing::RunMutationLoop(argc, argv, {"settings file", {}, ReadOne});
    std::error_code ignored;
    std::filesystem::remove(ScratchFile(), ignored);
    return status;
}
