// Measured data reach the calculation through the windows: choosing "RawData" in a row opens the
// raw-data window for that quantity, closing it hands the histogram to the row, and the next run
// computes with that histogram.
#include <gtest/gtest.h>

#include <QComboBox>
#include <QMessageBox>
#include <QPushButton>
#include <fstream>
#include <random>

#include "ProgramWindows.h"
#include "engine/inputs/InputEdits.h"
#include "model/Project.h"
#include "tessalib/test_hooks.h"
#include "testing/TemporaryFolder.h"
#include "ui/main/MainWindow.h"
#include "ui/rawdata/RawDataWindow.h"

namespace ferrolyt::program {
namespace {

// Every message box of the run (the range question) is answered with its default button.
struct DefaultAnswers {
    DefaultAnswers() { tessalib_set_message_box_hook(&Answer, this); }
    ~DefaultAnswers() { tessalib_set_message_box_hook(nullptr, nullptr); }
    static void Answer(QMessageBox* box, void* self) {
        ++static_cast<DefaultAnswers*>(self)->boxes;
        if (QPushButton* button = box->defaultButton()) button->click();
    }
    int boxes = 0;
};

std::filesystem::path YieldStrengths(const std::filesystem::path& folder) {
    std::mt19937 random(5);
    std::lognormal_distribution<double> draw(std::log(200.0), 0.1);
    const std::filesystem::path file = folder / "yield.txt";
    std::ofstream out(file, std::ios::binary);
    out.precision(17);
    for (int i = 0; i < 500; ++i) out << draw(random) << "\r\n";
    return file;
}

TEST(ProgramWindows, MeasuredDataChosenInARowBecomeThatInputAndTheNextRunUsesThem) {
    testing::TemporaryFolder folder;
    ProgramWindows windows(folder.Path() / "ferrolyt");
    windows.Start();
    ui::MainWindow& main = windows.Main();
    Project& project = windows.CurrentProject();
    ASSERT_EQ(SetInputByKey(project, "EdRokKon", "3").status, KeyedInputResult::Status::Applied);

    auto* source = main.findChild<QComboBox*>("CBMezKluZad");
    ASSERT_NE(source, nullptr);
    source->setCurrentIndex(kRawDataSource);
    emit source->activated(kRawDataSource);
    ui::RawDataWindow& rawData = windows.RawData();
    ASSERT_TRUE(rawData.isVisible());
    EXPECT_FALSE(main.isEnabled());

    ASSERT_TRUE(rawData.OpenDataFile(YieldStrengths(folder.Path())));
    rawData.close();
    EXPECT_TRUE(main.isEnabled());
    ASSERT_TRUE(project.IsValid(InputSlotMark(kMezKluSlot)));
    const Histogram measured = project.histograms.InputHist[kMezKluSlot];
    EXPECT_EQ(source->currentIndex(), kRawDataSource);

    DefaultAnswers answers;
    emit main.computeRequested();
    EXPECT_GE(answers.boxes, 1);
    EXPECT_EQ(project.run.computedYears.size(), 4u);
    EXPECT_EQ(project.histograms.InputHist[kMezKluSlot], measured);
    main.close();
}

}  // namespace
}  // namespace ferrolyt::program
