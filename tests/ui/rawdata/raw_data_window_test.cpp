// The raw-data window on its own: reading a data file, refusing a bad one, the editor, the fields
// and their keys, the remembered settings, and the hand-back of the histogram on closing.
#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QDropEvent>
#include <QGroupBox>
#include <QLabel>
#include <QMimeData>
#include <QPushButton>
#include <QTabWidget>
#include <QUrl>
#include <QWindow>

#include "RawDataWindowFixture.h"
#include "model/CacheMarks.h"
#include "model/Inputs.h"
#include "settings/WindowSettings.h"
#include "ui/rawdata/HistogramChart.h"

namespace ferrolyt::ui::testing {
namespace {

// QTest types no line breaks; Return does.
void TypeLines(QWidget* editor, const QStringList& lines) {
    // Return goes between lines and not after the last, so four strings make four lines; an empty
    // string leaves a blank one.
    for (qsizetype i = 0; i < lines.size(); ++i) {
        if (i > 0) QTest::keyClick(editor, Qt::Key_Return);
        QTest::keyClicks(editor, lines[i]);
    }
}

// The path is queued before the button is clicked, since the chooser is called inside the click.
// The expected texts come mostly from the session, so this test checks that the window shows what
// the session computed.
TEST(RawDataWindow, OpeningAFileFillsTheSortedListTheStatisticsAndTheHistogram) {
    WindowFixture f;
    const std::filesystem::path file = f.Sample("yield.txt", LognormalSample(2000));
    f.answers.push_back(file);
    QTest::mouseClick(f.Find<QPushButton>("OpenData"), Qt::LeftButton);

    ASSERT_EQ(f.requests.size(), 1u);
    EXPECT_FALSE(f.requests[0].save);
    EXPECT_EQ(f.requests[0].folder, f.folder.Path());
    EXPECT_EQ(f.requests[0].fileName, "Raw_Data");
    EXPECT_TRUE(f.port.Messages().empty());

    EXPECT_EQ(f.Find<QLineEdit>("EdNazev")->text(), "yield.txt");
    // An exact count of 2000 also means that the text has no line break after the last value,
    // which would add an empty entry.
    const QStringList lines = f.Find<QPlainTextEdit>("MemoDat")->toPlainText().split('\n');
    ASSERT_EQ(lines.size(), 2000);
    // Each of the two checked lines ends with its running number, padded to six digits.
    EXPECT_TRUE(lines.front().endsWith("  |  000001")) << lines.front().toStdString();
    EXPECT_TRUE(lines.back().endsWith("  |  002000")) << lines.back().toStdString();
    EXPECT_EQ(f.Cell("StringGrid3", 0, 1), "     2000");
    EXPECT_EQ(f.Cell("StringGrid3", 1, 1), ToQString(f.window.Session().StatisticsTexts().mean));
    EXPECT_EQ(f.Find<QLineEdit>("EdMin")->text(), ToQString(f.window.Session().MinText()));
    EXPECT_EQ(f.project.folders.data, f.folder.Path());

    // 32 classes: bars, class table rows and the total row, the first and last class values.
    auto* chart = f.Find<HistogramChart>("Chart1L");
    ASSERT_EQ(chart->BarCount(), 32);
    EXPECT_FALSE(chart->isHidden());
    double sum = 0;
    for (int i = 0; i < 32; ++i) sum += chart->BarHeight(i);
    // Bar heights are class probabilities, so they add up to 1 apart from rounding.
    EXPECT_NEAR(sum, 1.0, 1e-12);
    EXPECT_EQ(f.Find<QTableWidget>("StringGrid2")->rowCount(), 33);
    EXPECT_EQ(f.Cell("StringGrid1", 0, 1),
              ToQString(f.window.Session().Shown().layout.firstClassText));
    EXPECT_FALSE(f.Cell("StringGrid1", 2, 1).isEmpty());  // the median
    EXPECT_TRUE(f.Find<QPushButton>("BChar")->isEnabled());
    EXPECT_TRUE(f.Find<QLineEdit>("EdPocetIntervalu")->isEnabled());
    // The quantile plot waits for a fitted type.
    EXPECT_FALSE(f.Find<QTabWidget>("ChartPages")->isTabEnabled(1));
}

struct RefusedFile {
    const char* name;
    std::string content;  // empty: the file does not exist
    // Number of the project text expected in the box; 0 means that just the box's type is checked.
    int message;
};

TEST(RawDataWindow, ARefusedFileShowsItsMessageAndKeepsWhatTheWindowShowed) {
    // In invalid.txt the blank after 2.5 is what makes the line unacceptable. The file two.txt has
    // good lines but too few of them.
    const RefusedFile cases[] = {
        {"missing.txt", "", 112},
        {"invalid.txt", "1\r\n2.5 \r\n3\r\n", 118},
        {"two.txt", "1\r\n2\r\n", 130},
        {"alike.txt", "5\r\n5\r\n5\r\n5\r\n", 0},  // no range to build classes over
    };
    for (const RefusedFile& refused : cases) {
        // A new window for each case, so the message count starts at zero and the good file is
        // loaded afresh.
        WindowFixture f;
        ASSERT_TRUE(f.window.OpenDataFile(f.Sample("good.txt", WeibullSample(200))));
        const QString listBefore = f.Find<QPlainTextEdit>("MemoDat")->toPlainText();
        const std::filesystem::path file = f.folder.Path() / refused.name;
        // With empty content nothing is written, and opening meets a path that does not exist.
        if (!refused.content.empty()) WriteText(file, refused.content);

        EXPECT_FALSE(f.window.OpenDataFile(file)) << refused.name;
        ASSERT_EQ(f.port.Messages().size(), 1u) << refused.name;
        const DialogMessage& box = f.port.Messages()[0];
        EXPECT_EQ(box.type, DialogType::Error) << refused.name;
        if (refused.message != 0) {
            const std::string text = f.project.Text(refused.message);
            // Compares only the fixed start of the text, because the box shows it with its
            // placeholders filled in. A '%' at position 7 limits the comparison to 7 characters;
            // without one, find returns npos and the limit is 12.
            const std::string start = text.substr(0, std::min<std::size_t>(12, text.find('%')));
            EXPECT_EQ(box.text.substr(0, start.size()), start) << refused.name << ": " << box.text;
        }
        EXPECT_EQ(f.Find<QLineEdit>("EdNazev")->text(), "good.txt") << refused.name;
        // A refused file must leave the earlier list in place, not an empty or half-filled one.
        EXPECT_EQ(f.Find<QPlainTextEdit>("MemoDat")->toPlainText(), listBefore) << refused.name;
        EXPECT_EQ(f.Find<HistogramChart>("Chart1L")->BarCount(), 32) << refused.name;
        EXPECT_TRUE(f.window.Session().HasData()) << refused.name;
    }
}

// Saving asks for the target first and checks the lines afterwards, so the refused attempt uses up
// its queued path and the second attempt needs another.
TEST(RawDataWindow, TheEditorSavesValidLinesAndWritesNothingForABadOne) {
    WindowFixture f;
    f.window.show();
    QTest::mouseClick(f.Find<QPushButton>("BNovy"), Qt::LeftButton);
    auto* editor = f.Find<QGroupBox>("GroupBox3");
    ASSERT_TRUE(editor->isVisible());
    auto* memo = f.Find<QPlainTextEdit>("Memo1");
    TypeLines(memo, {"1", "", "3,5", "x2"});
    EXPECT_EQ(f.Cell("StringGrid5", 0, 1), " 4");
    EXPECT_EQ(f.Cell("StringGrid5", 1, 1), " 3");

    // The fourth line is no number: nothing is written and the editor stays open.
    const std::filesystem::path target = f.folder.Path() / "typed.txt";
    f.answers.push_back(target);
    QTest::mouseClick(f.Find<QPushButton>("BSave"), Qt::LeftButton);
    ASSERT_EQ(f.port.Messages().size(), 1u);
    EXPECT_NE(f.port.Messages()[0].text.find("x2"), std::string::npos);
    // Checked on disk: the three lines before the bad one must not have been written either.
    EXPECT_FALSE(std::filesystem::exists(target));
    EXPECT_TRUE(editor->isVisible());

    // Three Backspaces remove the 2, the x and the line break before them, which leaves three
    // lines.
    QTest::keyClick(memo, Qt::Key_Backspace);
    QTest::keyClick(memo, Qt::Key_Backspace);
    QTest::keyClick(memo, Qt::Key_Backspace);
    f.answers.push_back(target);
    QTest::mouseClick(f.Find<QPushButton>("BSave"), Qt::LeftButton);
    EXPECT_EQ(f.port.Messages().size(), 1u);
    // The blank line is saved as 0, the decimal comma stays as typed, and each line ends with CR
    // LF, the last one included.
    EXPECT_EQ(ReadText(target), "1\r\n0\r\n3,5\r\n");
    EXPECT_FALSE(editor->isVisible());

    // Cancel closes the editor and writes nothing.
    QTest::mouseClick(f.Find<QPushButton>("BNovy"), Qt::LeftButton);
    QTest::keyClicks(memo, "7");
    QTest::mouseClick(f.Find<QPushButton>("Bcancel"), Qt::LeftButton);
    EXPECT_FALSE(editor->isVisible());
    // One request for each click on BSave, the refused one included; Cancel asks for no file.
    EXPECT_EQ(f.requests.size(), 2u);
}

TEST(RawDataWindow, NumberFieldsTakeOnlyTheirKeysAndCheckWhenLeft) {
    WindowFixture f;
    // Leaving a field triggers its check, and that needs an active window in which focus really
    // moves.
    f.ShowActive();
    ASSERT_TRUE(f.window.OpenDataFile(f.Sample("crack.txt", WeibullSample(1000))));
    auto* min = f.Find<QLineEdit>("EdMin");
    min->clear();
    // The keys are filtered one by one: the comma becomes a point, e becomes E and x is dropped.
    QTest::keyClicks(min, "1,5e3x");
    EXPECT_EQ(min->text(), "1.5E3");

    // An interval count outside 3..256 is refused with its message and set back.
    auto* count = f.Find<QLineEdit>("EdPocetIntervalu");
    count->setFocus();
    count->selectAll();
    // The letter is dropped, leaving 257, one above the largest count allowed.
    QTest::keyClicks(count, "2a57");
    EXPECT_EQ(count->text(), "257");
    // The old histogram is hidden as soon as the text changes, before the new count has been
    // checked.
    EXPECT_TRUE(f.Find<HistogramChart>("Chart1L")->isHidden());
    QTest::keyClick(count, Qt::Key_Return);
    ASSERT_FALSE(f.port.Messages().empty());
    EXPECT_EQ(count->text(), "32");

    // 12 classes, accepted: the histogram is drawn again with them.
    const std::size_t before = f.port.Messages().size();
    // Messages from the refused count are still recorded, so the accepted one is judged by the
    // number not growing.
    count->setFocus();
    count->selectAll();
    QTest::keyClicks(count, "12");
    QTest::keyClick(count, Qt::Key_Return);
    EXPECT_EQ(f.port.Messages().size(), before);
    EXPECT_EQ(f.Find<HistogramChart>("Chart1L")->BarCount(), 12);
    EXPECT_FALSE(f.Find<HistogramChart>("Chart1L")->isHidden());
}

TEST(RawDataWindow, PureDiscreteMovesTheEndClassesOntoTheBounds) {
    WindowFixture f;
    ASSERT_TRUE(f.window.OpenDataFile(f.Sample("crack.txt", WeibullSample(500))));
    // Kept to show that switching the histogram's kind leaves epsilon exactly as it was.
    const double before = f.window.Fit().Epsilon();
    QTest::mouseClick(f.Find<QCheckBox>("ChB_TypHist"), Qt::LeftButton);
    EXPECT_TRUE(f.window.Session().PureDiscrete());
    // In this mode the first class value is the lower bound itself and, in the next check, the
    // last class value is the upper one.
    EXPECT_EQ(f.Cell("StringGrid1", 0, 1), f.Find<QLineEdit>("EdMin")->text());
    EXPECT_EQ(f.Cell("StringGrid1", 1, 1), f.Find<QLineEdit>("EdMax")->text());
    EXPECT_EQ(f.window.Fit().Epsilon(), before);
}

TEST(RawDataWindow, GridsExplainThemselvesAndCharSummarisesTheHistogram) {
    WindowFixture f;
    f.window.show();
    ASSERT_TRUE(f.window.OpenDataFile(f.Sample("crack.txt", WeibullSample(500))));
    // Pairs each grid with the numbers of the project texts expected as the body and the title of
    // its help box.
    const struct {
        const char* grid;
        int message;
        int title;
    } helps[] = {{"StringGrid3", 215, 1}, {"StringGrid1", 214, 1}, {"StringGrid6", 160, 79}};
    for (const auto& help : helps) {
        QTableWidget* grid = f.Find<QTableWidget>(help.grid);
        const QRect cell = grid->visualItemRect(grid->item(0, 1));
        // Sent to the viewport, whose coordinates visualItemRect uses.
        QTest::mouseClick(grid->viewport(), Qt::LeftButton, {}, cell.center());
        ASSERT_FALSE(f.port.Messages().empty()) << help.grid;
        // Messages pile up over the loop, so the newest one belongs to the grid just clicked.
        EXPECT_EQ(f.port.Messages().back().text, f.project.Text(help.message)) << help.grid;
        EXPECT_EQ(f.port.Messages().back().title, f.project.Text(help.title)) << help.grid;
        EXPECT_EQ(f.port.Messages().back().type, DialogType::Information) << help.grid;
    }
    QTest::mouseClick(f.Find<QPushButton>("BChar"), Qt::LeftButton);
    const DialogMessage& summary = f.port.Messages().back();
    EXPECT_EQ(summary.title, f.project.Text(79));
    // The fixture starts in English unless told otherwise, so the English wording can be searched
    // for.
    EXPECT_NE(summary.text.find("Number of intervals"), std::string::npos) << summary.text;
}

TEST(RawDataWindow, MarksShowWhatTheirListSaysOnlyWhenDataLabelsAreChecked) {
    WindowFixture f;
    f.window.show();
    // Set before the file is opened, so the histogram is built with three classes and there are
    // just three marks to check.
    f.window.Session().TakeOverIntervalCount("3");
    ASSERT_TRUE(f.window.OpenDataFile(f.Sample("crack.txt", WeibullSample(400))));
    auto* chart = f.Find<HistogramChart>("Chart1L");
    f.Find<QComboBox>("CBMarks")->setCurrentIndex(2);  // "x & P(x)"
    // Choosing what the marks say does not switch them on; the check box does.
    EXPECT_TRUE(chart->Marks().isEmpty());
    QTest::mouseClick(f.Find<QCheckBox>("CheckBox1"), Qt::LeftButton);
    ASSERT_EQ(chart->Marks().size(), 3);
    // Qt writes at least two exponent digits, the chart one where it can: 0.321 gives 3.210E-01
    // here and 3.210E-1 after the replacement.
    const QString value = QString::number(chart->BarHeight(0), 'E', 3).replace("E-0", "E-");
    EXPECT_EQ(chart->Marks()[0], chart->AxisLabels()[0] + " " + value);
    // Bounds and class values stay as they were.
    const QString first = f.Cell("StringGrid1", 0, 1);
    QTest::mouseClick(f.Find<QCheckBox>("CheckBox1"), Qt::LeftButton);
    EXPECT_TRUE(chart->Marks().isEmpty());
    EXPECT_EQ(f.Cell("StringGrid1", 0, 1), first);
}

TEST(RawDataWindow, ClosingHandsTheHistogramToTheQuantityAndKeepsItsSettings) {
    WindowFixture f;
    // Set before OpenForQuantity, which fills the window's fields from the project's inputs.
    f.project.inputs.intervalCountText = "24";
    f.project.inputs.epsilonText = "1E-6";
    QWidget owner;
    // The owner must be shown to have a native window handle, which the transient-parent check
    // below compares with.
    owner.show();
    f.window.OpenForQuantity(kMezKluSlot, owner);
    EXPECT_FALSE(owner.isEnabled());
    // Above the disabled owner, which it must never fall behind.
    ASSERT_NE(f.window.windowHandle(), nullptr);
    EXPECT_EQ(f.window.windowHandle()->transientParent(), owner.windowHandle());
    EXPECT_EQ(f.Find<QLineEdit>("EdPocetIntervalu")->text(), "24");
    EXPECT_EQ(f.Find<QLineEdit>("EdEps")->text(), "1E-6");
    ASSERT_TRUE(f.window.OpenDataFile(f.Sample("yield.txt", LognormalSample(2000))));
    f.window.close();

    EXPECT_TRUE(owner.isEnabled());
    EXPECT_TRUE(f.project.IsValid(InputSlotMark(kMezKluSlot)));
    const Histogram& stored = f.project.histograms.InputHist[kMezKluSlot];
    EXPECT_EQ(stored.N, 24);
    // The stored minimum is the value of the first class, as the session lays the classes out.
    EXPECT_DOUBLE_EQ(stored.Min, f.window.Session().Shown().layout.firstClassValue);
    EXPECT_EQ(f.project.inputs.Quantity(kMezKluSlot).intervalCountText, "24");

    // A second SettingsFile on the same path reads what closing wrote to disk, not what the window
    // still holds in memory.
    const SettingsFile reread(f.settings.Path());
    const RawDataWindowSettings kept = ReadRawDataWindowSettings(reread);
    EXPECT_EQ(kept.epsilonText, "1E-6");
    EXPECT_EQ(kept.intervalCountText, "24");
}

// A quantity cannot stay on raw data when none was loaded: closing resets its source, leaves its
// slot invalid and still enables the owner again.
TEST(RawDataWindow, ClosingWithoutDataSetsTheQuantityBackToParametric) {
    WindowFixture f;
    QWidget owner;
    // Starts from raw data, so the parametric source found after closing can only come from the
    // window.
    f.project.inputs.Quantity(kZatSlot).source = kRawDataSource;
    f.window.OpenForQuantity(kZatSlot, owner);
    f.window.close();
    EXPECT_EQ(f.project.inputs.Quantity(kZatSlot).source, kParametricSource);
    EXPECT_FALSE(f.project.IsValid(InputSlotMark(kZatSlot)));
    EXPECT_TRUE(owner.isEnabled());
}

// The events are sent directly and handled before sendEvent returns, so no real drag takes place
// and the mime data on the stack lives long enough.
TEST(RawDataWindow, ADroppedDataFileIsOpened) {
    WindowFixture f;
    f.window.show();
    const std::filesystem::path file = f.Sample("dropped.txt", WeibullSample(300));
    QMimeData mime;
    mime.setUrls({QUrl::fromLocalFile(ToQString(file.string()))});
    // The enter event comes first, as in a real drag, where Qt offers the drop only after the
    // enter has been accepted.
    QDragEnterEvent enter(QPoint(10, 10), Qt::CopyAction, &mime, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(&f.window, &enter);
    EXPECT_TRUE(enter.isAccepted());
    QDropEvent drop(QPointF(10, 10), Qt::CopyAction, &mime, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(&f.window, &drop);
    EXPECT_EQ(f.Find<QLineEdit>("EdNazev")->text(), "dropped.txt");
}

TEST(RawDataWindow, CaptionsFollowTheLanguage) {
    WindowFixture f;
    ASSERT_TRUE(f.window.OpenDataFile(f.Sample("yield.txt", LognormalSample(100))));
    EXPECT_EQ(f.window.findChild<QLabel*>("Label1")->text(), "Data file name");
    EXPECT_EQ(f.Cell("StringGrid3", 0, 0), "Number of values");
    EXPECT_EQ(f.Find<QGroupBox>("GroupBox2")->title(), "  Data file  ");
    EXPECT_EQ(f.Find<HistogramChart>("Chart1L")->BottomAxisTitle(), "Value   x");
    // The language changes while a file is loaded, so captions, grids and axis titles have to be
    // renewed in place.
    f.project.SetLanguage(true);
    EXPECT_EQ(f.window.findChild<QLabel*>("Label1")->text(), QString::fromUtf8("Název souboru"));
    EXPECT_EQ(f.Cell("StringGrid1", 0, 0), "Xmin");
    EXPECT_EQ(f.Find<HistogramChart>("Chart1L")->BottomAxisTitle(), "Hodnota   x");
    EXPECT_EQ(f.Find<HistogramChart>("Chart1L")->LeftAxisTitle(),
              QString::fromUtf8("Pravděpodobnost P(x)"));

    // Index labels on the bottom axis: 0, 1, 2, ...
    f.Find<QComboBox>("CBValInd")->setCurrentIndex(0);
    // The mode is also set directly, so the check does not depend on the combo box reacting to a
    // change made from code.
    f.window.SetBarLabelMode(BarLabelMode::Index);
    EXPECT_EQ(f.Find<HistogramChart>("Chart1L")->AxisLabels().front(), "0");
}

}  // namespace
}  // namespace ferrolyt::ui::testing
