#pragma once

#include <filesystem>
#include <memory>

#include "model/Project.h"
#include "settings/SettingsFile.h"
#include "ui/common/GuiUserPort.h"
#include "ui/common/WindowContext.h"

namespace ferrolyt::ui {
class MainWindow;
}

namespace ferrolyt::program {

// Everything the program holds from its start to its end: the person's side of the messages, the
// one project, the one settings file and the windows. The main window is created first, so that
// the settings and the language exist when the other windows read them; the other windows are
// created after it and wired to its requests here.
class ProgramWindows {
  public:
    explicit ProgramWindows(const std::filesystem::path& executable);
    ~ProgramWindows();
    ProgramWindows(const ProgramWindows&) = delete;
    ProgramWindows& operator=(const ProgramWindows&) = delete;

    // Creates the windows, shows the main window and the splash window over it. The program ends
    // when the main window closes.
    void Start();

  private:
    // Connects the main window's requests to the windows that answer them.
    void ConnectWindows();

    ui::GuiUserPort port_;
    Project project_{port_};
    SettingsFile settings_;
    ui::WindowContext context_;
    std::unique_ptr<ui::MainWindow> main_;
};

}  // namespace ferrolyt::program
