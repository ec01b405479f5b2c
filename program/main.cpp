// Ferrolyt's program entry: the application, then the windows, then the message loop until the
// main window closes.
#include <QApplication>
#include <cstdio>
#include <cstring>
#include <filesystem>

#include "ProgramWindows.h"
#include "tessalib/tessalib.hpp"
#include "tessalib_imports.h"
#include "texts/MessageTexts.h"
#include "ui/dialogs/ProgramIcon.h"

int main(int argc, char** argv) {
    // "--version" says which program this is and that its library is bound, and ends: the one
    // thing a script may ask of a desktop program without opening a window.
    if (argc == 2 && std::strcmp(argv[1], "--version") == 0) {
        ferrolyt::Language english;
        english.czech = false;
        std::printf("%s%s )\n", ferrolyt::TextCis(english, 46).c_str(),
                    tessalib::Verze("/proc/self/exe").c_str());
        std::printf("Tessalib: %zu functions bound at start-up.\n", ferrolyt::kTessalibImportCount);
        return 0;
    }
    QApplication application(argc, argv);
    QApplication::setApplicationName(QStringLiteral("ferrolyt"));
    QApplication::setApplicationDisplayName(QStringLiteral("Ferrolyt"));
    // The main window's closing ends the program, not the last visible window: the windows live
    // to the end and are only hidden.
    QApplication::setQuitOnLastWindowClosed(false);
    QApplication::setWindowIcon(ferrolyt::ui::ProgramIcon());
    QGuiApplication::setDesktopFileName(QStringLiteral("ferrolyt"));

    const std::filesystem::path executable = QCoreApplication::applicationFilePath().toStdString();
    ferrolyt::program::ProgramWindows windows(executable);
    windows.Start();
    return QApplication::exec();
}
