// The entry of every window test program: one QApplication for the whole run, offscreen, with
// a fixed style and locale so that sizes and number texts do not depend on the machine.
#include <gtest/gtest.h>
#include <unistd.h>

#include <QApplication>
#include <QLocale>
#include <filesystem>
#include <fstream>
#include <string>

namespace {

// The offscreen platform's own screen is 800 x 600; the windows are tested on one of an ordinary
// desktop's size instead, which holds every size the tests give them. Empty when the file
// describing it cannot be written (the platform's own screen is used then).
std::filesystem::path WriteScreenConfiguration() {
    std::error_code error;
    const std::filesystem::path file =
        std::filesystem::temp_directory_path(error) /
        ("ferrolyt-test-screen-" + std::to_string(::getpid()) + ".json");
    if (error) return {};
    std::ofstream out(file);
    out << R"({"synchronousWindowSystem": true, "windowFrameMargins": false, "screens": [)"
        << R"({"name": "desktop", "x": 0, "y": 0, "width": 1600, "height": 1000,)"
        << R"( "logicalDpi": 96, "logicalBaseDpi": 96, "dpr": 1}]})" << '\n';
    return out ? file : std::filesystem::path();
}

}  // namespace

int main(int argc, char** argv) {
    std::filesystem::path screen;
    const QByteArray platform = qgetenv("QT_QPA_PLATFORM");
    if (platform.isEmpty() || platform == "offscreen") {
        screen = WriteScreenConfiguration();
        qputenv("QT_QPA_PLATFORM",
                screen.empty() ? QByteArray("offscreen")
                               : QByteArray("offscreen:configfile=") + screen.string().c_str());
    }
    QLocale::setDefault(QLocale::c());
    int result = 0;
    {
        QApplication application(argc, argv);
        QApplication::setStyle(QStringLiteral("Fusion"));
        ::testing::InitGoogleTest(&argc, argv);
        result = RUN_ALL_TESTS();
    }
    if (!screen.empty()) {
        std::error_code ignored;
        std::filesystem::remove(screen, ignored);
    }
    return result;
}
