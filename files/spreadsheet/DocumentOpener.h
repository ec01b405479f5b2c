#pragma once

#include <chrono>
#include <filesystem>
#include <string>

namespace ferrolyt {

// Hands a file we have written to the application the desktop opens it with. Tests put a recorder
// in its place so that nothing is launched.
class DocumentOpener {
  public:
    virtual ~DocumentOpener() = default;
    // True when an application has taken the file over.
    virtual bool Open(const std::filesystem::path& file) = 0;
};

// Opens a file with the desktop's default application through `xdg-open`, started directly with
// the file as its one argument (no shell, so any name is passed as it is). It fails when the
// program cannot be started or reports within `patience` that it could not open the file; a
// program still busy after that is taken to have succeeded and is left to run (some desktops
// keep it until the application closes), and is collected when it ends.
class DesktopOpener final : public DocumentOpener {
  public:
    explicit DesktopOpener(std::string program = "xdg-open",
                           std::chrono::milliseconds patience = std::chrono::seconds(2));
    bool Open(const std::filesystem::path& file) override;

  private:
    std::string program_;
    std::chrono::milliseconds patience_;
};

}  // namespace ferrolyt
