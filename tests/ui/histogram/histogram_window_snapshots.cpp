// Grabs the histogram window for a person to look at: every graph button's histogram after a run
// of the first-start inputs, and a 256-interval histogram, in both languages.
//
//   histogram_window_snapshots OUTPUT_FOLDER
#include <QApplication>
#include <QLocale>
#include <QPushButton>
#include <QTest>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include "engine/run/CalculationRun.h"
#include "histview/GraphButtons.h"
#include "model/Project.h"
#include "settings/SettingsFile.h"
#include "testing/Histograms.h"
#include "testing/ScriptedUserPort.h"
#include "ui/histogram/GraphButtonBinding.h"
#include "ui/histogram/HistogramWindow.h"

using namespace ferrolyt;

// Runs one calculation on a new project, then draws each graph button's histogram and a computed
// 256-interval one through a single reused window, saving each picture as a PNG. The outer loop
// repeats this for English and Czech on the same results, so the pictures differ in texts and not
// in numbers.
int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s OUTPUT_FOLDER\n", argv[0]);
        return 2;
    }
    // Qt picks its platform when QApplication is constructed, so the variable has to be set before
    // that. A value already in the environment is kept.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv);
    QApplication::setStyle(QStringLiteral("Fusion"));
    const std::filesystem::path out = argv[1];
    std::filesystem::create_directories(out);

    testing::ScriptedUserPort port;
    Project project(port);
    project.SetLanguage(false);
    RunEnvironment environment;
    environment.captions = DesignedRunCaptions(project);
    port.Answer(ModalResult::Yes);
    RunCalculation(project, environment);

    SettingsFile settings(out / "snapshots.INI");
    ui::WindowContext context{project, settings, "1.0"};
    ui::HistogramWindow window(context);
    window.resize(726, 511);
    const auto grab = [&](const std::string& name) {
        // Runs the event loop for 30 ms so that pending layout and paint events are handled before
        // the window is grabbed.
        QTest::qWait(30);
        window.grab().save(QString::fromStdString((out / (name + ".png")).string()));
    };
    for (const bool czech : {false, true}) {
        project.SetLanguage(czech);
        const std::string language = czech ? "cz" : "en";
        for (const GraphButton& button : GraphButtons()) {
            window.Show(ui::GraphButtonView(project, button));
            window.Present();
            grab(language + "-" + std::string(button.control));
        }
        std::vector<double> bell(256);
        double sum = 0;
        for (int i = 0; i < 256; ++i)
            sum += bell[i] = std::exp(-0.5 * std::pow((i - 100) / 30.0, 2));
        // The bell peaks at 1 for i = 100, which lies at 150 + 100 * 0.5 = 200. Dividing by the
        // sum turns the heights into probabilities that add up to 1.
        for (double& p : bell) p /= sum;
        ui::ShownHistogram wide;
        wide.histogram = testing::MakeHistogram(150.0, 0.5, bell);
        wide.histogram.Total = 1e6;
        wide.summaryTotal = 1e6;
        wide.caption = "256 intervals";
        for (const int mode : {0, 1}) {
            window.SetLabelMode(mode);
            window.Show(wide);
            // Gives names such as en-256-index.png and cz-256-value.png, so neither language nor
            // label mode overwrites the other's picture.
            grab(language + "-256-" + (mode == 0 ? "index" : "value"));
        }
        window.SetLabelMode(1);
    }
    return 0;
}
