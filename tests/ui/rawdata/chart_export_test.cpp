// The chart leaves the window as a picture: on the clipboard or as a PNG, SVG or JPEG file,
// written whole, and an existing file is replaced only when the person agrees.
#include <gtest/gtest.h>

#include <QAction>
#include <QClipboard>
#include <QGuiApplication>
#include <QImage>
#include <QMenu>
#include <QPushButton>
#include <QToolButton>

#include "RawDataWindowFixture.h"

namespace ferrolyt::ui::testing {
namespace {

// Drives the chart's export button in a real window and checks the bytes that come out. An action
// triggered first selects the format, the click then asks the fixture's file chooser, which takes
// the front of a queue, and the result is read back from disk or from the clipboard. Answers for
// the chooser and for the confirmation box must be queued before the click, because both are used
// up while the click is being handled.
struct Format {
    const char* action;
    const char* extension;
    std::string magic;  // how the file starts
};

void SaveAs(WindowFixture& f, const char* action, const std::filesystem::path& target) {
    f.window.findChild<QAction*>(action)->trigger();
    f.answers.push_back(target);
    // The position near the top-left corner replaces QTest's default, which is the centre of the
    // widget.
    QTest::mouseClick(f.Find<QToolButton>("UlozGraf"), Qt::LeftButton, {}, QPoint(5, 5));
}

TEST(ChartExport, EachFormatIsWrittenAsItsOwnKindOfFile) {
    const Format formats[] = {{"Bitmapa", "png", "\x89PNG"},
                              {"Metafile", "svg", "<?xml"},
                              {"JPGFile", "jpg", "\xFF\xD8\xFF"}};
    WindowFixture f;
    f.window.show();
    ASSERT_TRUE(f.window.OpenDataFile(f.Sample("crack.txt", WeibullSample(500))));
    for (const Format& format : formats) {
        // A name of its own for each format, such as chart.png, so no file is there yet and no
        // overwrite question comes up.
        const std::filesystem::path target =
            f.folder.Path() / (std::string("chart.") + format.extension);
        SaveAs(f, format.action, target);
        ASSERT_FALSE(f.requests.empty());
        EXPECT_TRUE(f.requests.back().save);
        EXPECT_EQ(f.requests.back().defaultSuffix, format.extension);
        const std::string bytes = ReadText(target);
        EXPECT_EQ(bytes.substr(0, format.magic.size()), format.magic) << format.extension;
        EXPECT_GT(bytes.size(), 1000u) << format.extension;
        // A bitmap is wide enough for a report whatever the window's size.
        if (std::string(format.extension) != "svg") {
            QImage image;
            // Decoding the picture goes further than the first bytes: a file with a good start and
            // a broken body fails here.
            ASSERT_TRUE(image.loadFromData(reinterpret_cast<const uchar*>(bytes.data()),
                                           static_cast<int>(bytes.size())));
            EXPECT_GE(image.width(), 1600) << format.extension;
        }
    }
    EXPECT_TRUE(f.port.Messages().empty());
}

TEST(ChartExport, AnExistingFileStaysWhenThePersonDeclines) {
    WindowFixture f;
    f.window.show();
    ASSERT_TRUE(f.window.OpenDataFile(f.Sample("crack.txt", WeibullSample(500))));
    const std::filesystem::path target = f.folder.Path() / "kept.png";
    WriteText(target, "mine");
    // Refuses the overwrite question that the coming click raises, since the target already
    // exists.
    f.port.Answer(ModalResult::No);
    SaveAs(f, "Bitmapa", target);
    ASSERT_EQ(f.port.Messages().size(), 1u);
    EXPECT_EQ(f.port.Messages()[0].type, DialogType::Confirmation);
    EXPECT_NE(f.port.Messages()[0].text.find(target.string()), std::string::npos);
    EXPECT_EQ(ReadText(target), "mine");

    f.port.Answer(ModalResult::Yes);
    SaveAs(f, "Bitmapa", target);
    EXPECT_EQ(ReadText(target).substr(0, 4), "\x89PNG");
}

TEST(ChartExport, TheClipboardGetsTheChart) {
    WindowFixture f;
    f.window.show();
    ASSERT_TRUE(f.window.OpenDataFile(f.Sample("crack.txt", WeibullSample(500))));
    // Emptied first, so a picture left by an earlier test cannot satisfy the check below.
    QGuiApplication::clipboard()->clear();
    f.window.findChild<QAction*>("Schranka")->trigger();
    QTest::mouseClick(f.Find<QToolButton>("UlozGraf"), Qt::LeftButton, {}, QPoint(5, 5));
    EXPECT_FALSE(QGuiApplication::clipboard()->pixmap().isNull());
    // The clipboard path never opens a file dialog, which is why SaveAs with its queued path is
    // not used here.
    EXPECT_TRUE(f.requests.empty());
}

}  // namespace
}  // namespace ferrolyt::ui::testing
