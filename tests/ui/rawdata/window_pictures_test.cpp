// Pictures of the windows at each stage, for a person to look at: written only when
// FERROLYT_PICTURES names a folder.
#include <gtest/gtest.h>

#include <QCheckBox>
#include <QComboBox>
#include <QPushButton>
#include <QTabWidget>
#include <cstdlib>

#include "RawDataWindowFixture.h"
#include "ui/rawdata/CharacteristicsTableWindow.h"

namespace ferrolyt::ui::testing {
namespace {

// Drives one raw-data window through its working order, in English and then in Czech, and saves a
// PNG after each step: empty, three samples loaded, the fit on each chart page, the
// characteristics table and the editor. The steps share the window, so each picture depends on the
// state the earlier steps left. The output folder must already exist, since neither this code nor
// QPixmap::save creates it.
TEST(WindowPictures, EachStageInBothLanguages) {
    const char* folder = std::getenv("FERROLYT_PICTURES");
    if (folder == nullptr) GTEST_SKIP() << "FERROLYT_PICTURES is not set";
    const std::filesystem::path out(folder);
    for (const bool czech : {false, true}) {
        const std::string language = czech ? "cs" : "en";
        WindowFixture f(czech);
        QWidget owner;
        f.window.OpenForQuantity(kMezKluSlot, owner);
        f.window.resize(1000, 640);
        f.window.grab().save(ToQString((out / (language + "-0-empty.png")).string()));
        const struct {
            const char* name;
            std::vector<double> values;
            const char* classes;
        } stages[] = {{"lognormal", LognormalSample(2000), "32"},
                      {"weibull3", WeibullSample(400), "3"},
                      {"weibull256", WeibullSample(5000), "256"}};
        for (const auto& stage : stages) {
            // The count goes in before the file is opened, so the data load with it already set:
            // 400 values with 3 classes for weibull3, 5000 with 256 for weibull256.
            f.window.Session().TakeOverIntervalCount(stage.classes);
            ASSERT_TRUE(
                f.window.OpenDataFile(f.Sample(std::string(stage.name) + ".txt", stage.values)));
            f.window.grab().save(
                ToQString((out / (language + "-1-" + stage.name + ".png")).string()));
        }
        // The loop ends on 256 classes and Weibull data, so both are replaced before the fit.
        f.window.Session().TakeOverIntervalCount("32");
        ASSERT_TRUE(f.window.OpenDataFile(f.Sample("lognormal.txt", LognormalSample(2000))));
        QTest::mouseClick(f.Find<QPushButton>("BuParam"), Qt::LeftButton);
        f.window.findChild<QCheckBox*>("CheckBox1")->setChecked(true);
        f.window.grab().save(ToQString((out / (language + "-2-fitted.png")).string()));
        f.window.findChild<QTabWidget*>("ChartPages")->setCurrentIndex(1);
        f.window.grab().save(ToQString((out / (language + "-2-quantiles.png")).string()));
        f.window.findChild<QTabWidget*>("ChartPages")->setCurrentIndex(2);
        f.window.grab().save(ToQString((out / (language + "-2-probabilities.png")).string()));
        f.window.findChild<QTabWidget*>("ChartPages")->setCurrentIndex(3);
        f.window.grab().save(ToQString((out / (language + "-2-fit-over-data.png")).string()));
        // setCurrentIndex does not emit activated, which Qt sends only for a person's choice, so
        // the signal follows by hand. Page 3 is still in front, so the picture shows the overlay
        // under the second criterion.
        f.window.findChild<QComboBox*>("CBKriterium")->setCurrentIndex(1);
        emit f.window.findChild<QComboBox*>("CBKriterium")->activated(1);
        f.window.grab().save(ToQString((out / (language + "-2-fit-over-data-aic.png")).string()));
        f.window.findChild<QTabWidget*>("ChartPages")->setCurrentIndex(0);
        f.window.Table().resize(1200, 600);
        f.window.Table().grab().save(ToQString((out / (language + "-3-table.png")).string()));
        f.window.Table().close();
        QTest::mouseClick(f.Find<QPushButton>("BNovy"), Qt::LeftButton);
        QTest::keyClicks(f.Find<QPlainTextEdit>("Memo1"), "1.5");
        // Return splits the typing into two lines, 1.5 and 2.25, one value per line as in a data
        // file.
        QTest::keyClick(f.Find<QPlainTextEdit>("Memo1"), Qt::Key_Return);
        QTest::keyClicks(f.Find<QPlainTextEdit>("Memo1"), "2.25");
        f.window.grab().save(ToQString((out / (language + "-4-editor.png")).string()));
    }
}

}  // namespace
}  // namespace ferrolyt::ui::testing
