// A raw-data window on a scripted person, with its files in a folder of the test's own and its
// dialogs answered by the test.
#pragma once

#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTableWidget>
#include <QTest>
#include <cmath>
#include <deque>
#include <filesystem>
#include <fstream>
#include <optional>
#include <random>
#include <string>
#include <vector>

#include "model/Project.h"
#include "settings/SettingsFile.h"
#include "testing/QtPrinting.h"
#include "testing/ScriptedUserPort.h"
#include "testing/TemporaryFolder.h"
#include "ui/common/QtText.h"
#include "ui/rawdata/RawDataWindow.h"

namespace ferrolyt::ui::testing {

using ferrolyt::testing::ScriptedUserPort;
using ferrolyt::testing::TemporaryFolder;

// Measured values as a raw-data file holds them, one per line.
inline void WriteValues(const std::filesystem::path& file, const std::vector<double>& values) {
    std::ofstream out(file, std::ios::binary);
    out.precision(17);
    for (double value : values) out << value << "\r\n";
}

inline void WriteText(const std::filesystem::path& file, const std::string& text) {
    std::ofstream out(file, std::ios::binary);
    out << text;
}

inline std::string ReadText(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// A lognormal sample (median 200, shape 0.1: yield strengths) and a Weibull sample (shape 2,
// scale 3: crack sizes), drawn with fixed seeds.
inline std::vector<double> LognormalSample(int count) {
    std::mt19937 random(20261216);
    std::lognormal_distribution<double> draw(std::log(200.0), 0.1);
    std::vector<double> values;
    for (int i = 0; i < count; ++i) values.push_back(draw(random));
    return values;
}

inline std::vector<double> WeibullSample(int count) {
    std::mt19937 random(7);
    std::weibull_distribution<double> draw(2.0, 3.0);
    std::vector<double> values;
    for (int i = 0; i < count; ++i) values.push_back(draw(random));
    return values;
}

struct WindowFixture {
    explicit WindowFixture(bool czech = false) {
        project.SetLanguage(czech);
        project.folders.rawData = folder.Path();
        project.folders.start = folder.Path();
        window.SetFileChooser([this](const FileDialogRequest& request) {
            requests.push_back(request);
            std::optional<std::filesystem::path> answer;
            if (!answers.empty()) {
                answer = answers.front();
                answers.pop_front();
            }
            return answer;
        });
    }

    // Shown and active, so focus moves and leaving a field runs its check.
    void ShowActive() {
        window.show();
        QApplication::setActiveWindow(&window);
    }

    template <typename T>
    T* Find(const char* name) {
        T* control = window.findChild<T*>(name);
        EXPECT_NE(control, nullptr) << name;
        return control;
    }
    QString Cell(const char* grid, int row, int column) {
        const QTableWidgetItem* item = Find<QTableWidget>(grid)->item(row, column);
        return item != nullptr ? item->text() : QString();
    }
    std::filesystem::path Sample(const std::string& name, const std::vector<double>& values) {
        const std::filesystem::path file = folder.Path() / name;
        WriteValues(file, values);
        return file;
    }

    TemporaryFolder folder;
    ScriptedUserPort port;
    Project project{port};
    SettingsFile settings{folder.Path() / "Ferrolyt.INI"};
    WindowContext context{project, settings, "1.0"};
    RawDataWindow window{context};
    std::deque<std::optional<std::filesystem::path>> answers;
    std::vector<FileDialogRequest> requests;
};

}  // namespace ferrolyt::ui::testing
