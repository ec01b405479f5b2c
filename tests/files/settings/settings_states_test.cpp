// Every settings file the program writes reads back: over the states of the results file's table
// (tests/files/projectfile/ProjectStates.h) — rows parametric or of measured data, every load
// type, integration method, language, control print and bound, the refined computation on and
// off — writing the main window's and the integration window's keys, reading the file into a new
// project and writing again gives the same bytes and the same inputs.
#include <gtest/gtest.h>

#include "ProjectStates.h"
#include "settings/MainWindowSettings.h"
#include "settings/WindowSettings.h"
#include "testing/ScriptedUserPort.h"
#include "testing/TemporaryFolder.h"

namespace ferrolyt {
namespace {

using testing::ReadBytes;
using testing::ScriptedUserPort;

// The keys a closing program writes for the main window and the integration window.
void WriteAll(const Project& project, const std::filesystem::path& file) {
    SettingsFile settings(file);
    MainWindowView view;
    view.menu.language = {project.language.czech, !project.language.czech};
    ASSERT_TRUE(WriteMainWindowSettings(project, view, settings));
    ASSERT_TRUE(WriteIntegrationWindowSettings(settings, kIntegrationWindowPosition.defaults,
                                               project.integration,
                                               IndexOf(project.integration.method)));
}

TEST(SettingsFileStates, WrittenReadAndWrittenAgainIsTheSameFile) {
    testing::TemporaryFolder folder;
    testing::StateMaker maker(folder.Path());
    const std::filesystem::path first = folder.Path() / "first.INI";
    const std::filesystem::path second = folder.Path() / "second.INI";
    for (int index = 0; index < 243; ++index) {
        const testing::ProjectState state = testing::StateOfIndex(index);
        SCOPED_TRACE(testing::Describe(state));
        ScriptedUserPort port;
        Project project(port);
        maker.Make(project, state);
        std::filesystem::remove(first);
        std::filesystem::remove(second);
        WriteAll(project, first);

        ScriptedUserPort readPort;
        Project read(readPort);
        const SettingsFile settings(first);
        ReadMainWindowSettings(settings, read);
        ReadIntegrationWindowSettings(settings, read.integration);
        WriteAll(read, second);
        ASSERT_TRUE(ReadBytes(first) == ReadBytes(second));
        for (int slot = kPocKmitSlot; slot <= kNejRozSlot; ++slot) {
            const QuantityInputs& written = project.inputs.Quantity(slot);
            const QuantityInputs& back = read.inputs.Quantity(slot);
            EXPECT_EQ(back.source, written.source) << slot;
            EXPECT_EQ(back.type, written.type) << slot;
            EXPECT_EQ(back.meanText, written.meanText) << slot;
            EXPECT_EQ(back.deviationText, written.deviationText) << slot;
        }
        EXPECT_EQ(read.inputs.loadType, state.loadType);
        EXPECT_EQ(read.inputs.controlPrint, project.inputs.controlPrint);
        EXPECT_EQ(read.inputs.laterInspectionBound, project.inputs.laterInspectionBound);
        EXPECT_EQ(read.language.czech, state.czech);
        EXPECT_EQ(read.integration.method, project.integration.method);
        EXPECT_EQ(read.integration.refined, state.refined);
        EXPECT_TRUE(readPort.Messages().empty());
    }
}

}  // namespace
}  // namespace ferrolyt
