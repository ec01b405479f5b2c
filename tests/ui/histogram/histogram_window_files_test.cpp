// What the histogram window writes: the histogram file (the same bytes the core composes), with
// the save dialog's request, the overwrite question and the folders it updates; the chart as PNG
// and SVG images; and the window's image on the clipboard.
#include <gtest/gtest.h>

#include <QClipboard>
#include <QGuiApplication>
#include <QImage>
#include <QPushButton>
#include <QTest>
#include <filesystem>
#include <optional>
#include <vector>

#include "histview/HistogramFile.h"
#include "model/Project.h"
#include "settings/SettingsFile.h"
#include "testing/Histograms.h"
#include "testing/QtPrinting.h"
#include "testing/ScriptedUserPort.h"
#include "testing/TemporaryFolder.h"
#include "ui/histogram/HistogramWindow.h"

namespace ferrolyt::ui {
namespace {

using testing::ReadBytes;
using testing::WriteBytes;

// Checks what leaves the histogram window as files or as a clipboard image, starting from one
// small histogram whose file content can be worked out by hand. The Fixture shows that histogram
// and replaces the save dialog with a function that records each request and returns a prepared
// answer. A test sets the answer, clicks a button by its object name, and then compares the bytes
// on disk, the project's folders and the scripted port's messages. The answer must be set before
// the click, because the click runs the whole save.
ShownHistogram KnownHistogram() {
    ShownHistogram shown;
    // Three bins of width 1 centred on 1, 2 and 3, so the range runs from 0.5 to 3.5.
    shown.histogram = testing::MakeHistogram(1.0, 1.0, {0.25, 0.5, 0.25});
    // With a Total of 4 the probabilities 0.25, 0.5 and 0.25 become the whole counts 1, 2 and 1 in
    // the file.
    shown.histogram.Total = 4;
    shown.summaryTotal = 4;
    shown.caption = "Known";
    shown.subtitle = "Line two";
    return shown;
}

// The window with a save dialog that answers with `answer` and remembers what it was asked.
struct Fixture {
    Fixture() {
        project.SetLanguage(false);
        project.folders = WorkingFolders::AtStart(folder / "documents", folder.Path());
        // The function reads answer at the time of the click, so a test can change it between two
        // clicks. An empty answer stands for a cancelled dialog.
        window.SetFileChooser([this](QWidget&, const SaveFileRequest& request) {
            requests.push_back(request);
            return answer;
        });
        window.Show(KnownHistogram());
    }
    // A name that is not found fails with that name in the message instead of clicking on a null
    // pointer.
    void Click(const char* name) {
        auto* button = window.findChild<QPushButton*>(name);
        ASSERT_NE(button, nullptr) << name;
        QTest::mouseClick(button, Qt::LeftButton);
    }

    testing::TemporaryFolder folder;
    testing::ScriptedUserPort port;
    Project project{port};
    SettingsFile settings{folder.Path() / "ferrolyt.INI"};
    WindowContext context{project, settings, "1.0"};
    HistogramWindow window{context};
    std::optional<std::filesystem::path> answer;
    std::vector<SaveFileRequest> requests;
};

TEST(HistogramFileFromTheWindow, IsTheFileTheCoreComposesAndUpdatesTheFolders) {
    Fixture f;
    const std::filesystem::path target = f.folder / "Known.dis";
    f.answer = target;
    f.Click("BUlozit");

    // The composer gets the bare file name, not the path. The bytes must match exactly, line ends
    // included.
    EXPECT_EQ(ReadBytes(target), *ComposeHistogramFile(KnownHistogram().histogram, "Known.dis"));
    // The comparison above would also pass if window and composer shared a mistake, so this one
    // pins the text itself: the limits 0.5 and 3.5 and the counts 1, 2 and 1.
    EXPECT_NE(ReadBytes(target).find("Min= 5.00000E-01\r\nMax= 3.50000E+00\r\nBins=3\r\nTotal=4"
                                     "\r\n\r\n[Bins]\r\n1\r\n2\r\n1\r\n"),
              std::string::npos);
    EXPECT_EQ(f.project.folders.data, f.folder.Path());
    EXPECT_EQ(f.project.folders.currentProjectFileName, "Known.dis");
    EXPECT_TRUE(f.port.Messages().empty());

    // The dialog proposes "Histogram" with the histogram file's extension and filter; its folder
    // is the graphs-and-prints folder when there is one, else the data folder.
    ASSERT_EQ(f.requests.size(), 1u);
    const SaveFileRequest& request = f.requests[0];
    EXPECT_EQ(request.proposedName, "Histogram");
    EXPECT_EQ(request.defaultSuffix, "dis");
    EXPECT_EQ(request.filter, "Distributions Files (*.dis);;All files (*.*)");
    EXPECT_EQ(request.folder, f.folder.Path());
    // Creating the folder is enough to change the proposal, because the folder is chosen anew at
    // each click. The request is recorded before any question about overwriting, so its outcome
    // does not matter here.
    std::filesystem::create_directories(f.project.folders.graphsAndPrints);
    f.Click("BUlozit");
    EXPECT_EQ(f.requests.back().folder, f.project.folders.graphsAndPrints);
}

TEST(HistogramFileFromTheWindow, CancelAndTheOverwriteQuestionDecideWhatIsWritten) {
    struct Case {
        const char* name;
        bool chosen;
        bool exists;
        // Empty where no question is expected; the test then also checks that no message was
        // shown.
        std::optional<ModalResult> answer;  // to the overwrite question
        bool written;
    };
    const Case cases[] = {
        {"cancelled dialog", false, false, std::nullopt, false},
        {"new file", true, false, std::nullopt, true},
        {"existing file kept", true, true, ModalResult::No, false},
        {"existing file overwritten", true, true, ModalResult::Yes, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Fixture f;
        const std::filesystem::path target = f.folder / "h.dis";
        // The content serves as a marker: if it is still "old" after the click, the file was left
        // alone.
        if (c.exists) WriteBytes(target, "old");
        if (c.chosen) f.answer = target;
        if (c.answer) f.port.Answer(*c.answer);
        f.Click("BUlozit");

        // Both halves are needed. The first recognises an existing file that was kept, the second
        // a cancelled dialog, after which there is no file at all.
        EXPECT_EQ(ReadBytes(target) != "old" && std::filesystem::exists(target), c.written);
        if (c.exists) {
            ASSERT_EQ(f.port.Messages().size(), 1u);
            EXPECT_EQ(f.port.Messages()[0].text,
                      "Soubor \r\n\r\n    " + target.string() + "\r\n\r\njiž existuje ! Přepsat ?");
        } else {
            EXPECT_TRUE(f.port.Messages().empty());
        }
        // The file name is remembered only after a write, so a refused overwrite leaves it empty
        // just as a cancelled dialog does.
        EXPECT_EQ(f.project.folders.currentProjectFileName.empty(), !c.written);
    }
}

TEST(HistogramFileFromTheWindow, AFileThatCannotBeWrittenIsReportedByName) {
    Fixture f;
    // The parent folder does not exist, so the file cannot be created. The message names the file
    // without its folder.
    f.answer = f.folder / "missing folder" / "h.dis";
    f.Click("BUlozit");
    ASSERT_EQ(f.port.Messages().size(), 1u);
    EXPECT_EQ(f.port.Messages()[0].text, "Chyba při zapisování souboru h.dis");
    EXPECT_EQ(f.port.Messages()[0].type, DialogType::Error);
}

TEST(ChartImages, PngAndSvgOfTheChartAreWrittenWhole) {
    Fixture f;
    f.window.resize(726, 511);
    const std::filesystem::path images = f.folder / "images";
    std::filesystem::create_directories(images);
    f.answer = images / "chart.png";
    f.Click("BSavePng");
    f.answer = images / "chart.svg";
    f.Click("BSaveSvg");
    ASSERT_EQ(f.requests.size(), 2u);
    EXPECT_EQ(f.requests[0].defaultSuffix, "png");
    EXPECT_EQ(f.requests[0].filter, "PNG images (*.png);;All files (*.*)");
    EXPECT_EQ(f.requests[1].defaultSuffix, "svg");

    QImage png;
    // Loading the picture back shows that it can be decoded, which the mere existence of the file
    // would not.
    ASSERT_TRUE(png.load(QString::fromStdString((images / "chart.png").string()), "PNG"));
    EXPECT_GT(png.width(), 100);
    const std::string svg = ReadBytes(images / "chart.svg");
    // The opening and the closing tag together show that the drawing was written to its end. The
    // title is searched for as plain text, so it must be stored as text and not as outlines.
    EXPECT_NE(svg.find("<svg"), std::string::npos);
    EXPECT_NE(svg.find("</svg>"), std::string::npos);
    EXPECT_NE(svg.find("Histogram :  Known"), std::string::npos);
    EXPECT_TRUE(f.port.Messages().empty());
    // An image moves the data folder but is no project file.
    EXPECT_EQ(f.project.folders.data, images);
    EXPECT_EQ(f.project.folders.currentProjectFileName, "");

    f.answer = f.folder / "missing folder" / "chart.png";
    f.Click("BSavePng");
    // Exactly one message, as the two successful saves before it were checked to have shown none.
    ASSERT_EQ(f.port.Messages().size(), 1u);
    EXPECT_EQ(f.port.Messages()[0].text, "I/O error during saving the data file  chart.png");
}

TEST(WindowImage, GoesToTheClipboard) {
    Fixture f;
    f.window.resize(726, 511);
    // Cleared first, so that an image left by something earlier cannot make the test pass.
    QGuiApplication::clipboard()->clear();
    f.Click("UlozOkno");
    const QImage image = QGuiApplication::clipboard()->image();
    EXPECT_FALSE(image.isNull());
    // The image is measured in device pixels and the window in logical ones. At a ratio of 2, a
    // window of 726 x 511 gives an image of 1452 x 1022, and the division brings the two together.
    EXPECT_EQ(image.size() / image.devicePixelRatio(), f.window.size());
}

}  // namespace
}  // namespace ferrolyt::ui
