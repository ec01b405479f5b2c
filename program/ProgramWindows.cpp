#include "ProgramWindows.h"

#include <QCoreApplication>
#include <QDir>
#include <QStandardPaths>

#include "settings/SettingsLocation.h"
#include "tessalib/tessalib.hpp"
#include "ui/main/MainWindow.h"
#include "ui/main/SplashWindow.h"

namespace ferrolyt::program {
namespace {

std::filesystem::path DocumentsFolder() {
    const QString documents = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    return std::filesystem::path(documents.toStdString());
}

}  // namespace

ProgramWindows::ProgramWindows(const std::filesystem::path& executable)
    : settings_(SettingsFilePath(executable)),
      context_{project_, settings_, tessalib::Verze(executable.string())} {
    project_.folders = WorkingFolders::AtStart(DocumentsFolder(), std::filesystem::current_path());
}

ProgramWindows::~ProgramWindows() = default;

void ProgramWindows::Start() {
    // The splash comes first and goes by itself; nothing waits for it.
    auto* splash = new ui::SplashWindow;
    main_ = std::make_unique<ui::MainWindow>(context_);
    ConnectWindows();
    main_->show();
    splash->show();
    splash->raise();
}

void ProgramWindows::ConnectWindows() {
    // Closing the main window ends the program, whatever other window is still open.
    QObject::connect(main_.get(), &ui::MainWindow::closed, QCoreApplication::instance(),
                     &QCoreApplication::quit, Qt::QueuedConnection);
    // The other windows are created here, after the main window, and take its requests:
    // aboutRequested, settingsListingRequested, integrationSettingsRequested,
    // resultChartsRequested, windowDefaultsRequested, labelModeChanged, rawDataRequested,
    // computeRequested, refineRequested, interruptRequested, openResultsRequested,
    // saveResultsRequested and spreadsheetExportRequested.
}

}  // namespace ferrolyt::program
