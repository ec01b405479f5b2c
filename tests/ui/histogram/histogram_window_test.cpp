// The histogram window as the person sees it: the chart with its title and axis, the description
// table in both layouts with its colouring, the summary, the label mode in step with the main
// window's menu, the hover texts, the captions of both languages, and closing when another window
// of the program becomes active.
#include <gtest/gtest.h>

#include <QApplication>
#include <QComboBox>
#include <QDialog>
#include <QLabel>
#include <QPushButton>
#include <QSignalSpy>
#include <QTableWidget>
#include <QTest>

#include "histview/HistogramTexts.h"
#include "model/Project.h"
#include "settings/SettingsFile.h"
#include "settings/WindowSettings.h"
#include "testing/Histograms.h"
#include "testing/Languages.h"
#include "testing/QtPrinting.h"
#include "testing/ScriptedUserPort.h"
#include "testing/TemporaryFolder.h"
#include "ui/histogram/HistogramChartView.h"
#include "ui/histogram/HistogramDescriptionTable.h"
#include "ui/histogram/HistogramWindow.h"

namespace ferrolyt::ui {
namespace {

// Three intervals at 10, 12 and 14 standing for four observations.
ShownHistogram SmallKnownHistogram() {
    ShownHistogram shown;
    // The first midpoint is 10 and the step 2, so the intervals reach half a step further: their
    // outer edges are 9 and 15. Many expected texts below follow from these numbers, so a change
    // here changes them too.
    shown.histogram = testing::MakeHistogram(10.0, 2.0, {0.25, 0.5, 0.25});
    shown.histogram.Total = 4;
    shown.summaryTotal = 4;
    shown.caption = "Small";
    shown.subtitle = "Second line";
    shown.displayedHistogram = 9;
    shown.shownSlot = 2;
    return shown;
}

// The order of the members matters: the settings need the folder's path, the project needs the
// port, and the context refers to both project and settings. Destruction runs the other way round,
// so nothing outlives what it refers to. A window made from the context must be declared after the
// fixture.
struct Fixture {
    Fixture() { project.SetLanguage(false); }
    testing::TemporaryFolder folder;
    testing::ScriptedUserPort port;
    Project project{port};
    SettingsFile settings{folder.Path() / "ferrolyt.INI"};
    WindowContext context{project, settings, "1.0"};
};

// Reads a column from top to bottom. A cell without an item counts as empty text, so the expected
// lists need not tell the two apart.
QStringList Column(const QTableWidget& table, int column) {
    QStringList cells;
    for (int row = 0; row < table.rowCount(); ++row) {
        const QTableWidgetItem* cell = table.item(row, column);
        cells.push_back(cell != nullptr ? cell->text() : QString());
    }
    return cells;
}

// Reduces each row's background to a word, judged by the cell in column 1 alone. That cell is used
// without a null check, so the table must have an item there in every row.
QStringList Backgrounds(const QTableWidget& table) {
    QStringList colours;
    for (int row = 0; row < table.rowCount(); ++row) {
        const QBrush brush = table.item(row, 1)->background();
        // The style is tested before the colour, because a brush that paints nothing still reports
        // a colour.
        colours.push_back(brush.style() == Qt::NoBrush ? QStringLiteral("-")
                          : brush.color() == HistogramDescriptionTable::TotalRowColour()
                              ? QStringLiteral("total")
                              : QStringLiteral("interval"));
    }
    return colours;
}

TEST(HistogramDescription, ListsIntervalsEdgesAndTheTotalInBothLayouts) {
    const Histogram histogram = SmallKnownHistogram().histogram;
    struct Case {
        DescriptionLayout layout;
        QStringList numbers;
        QStringList values;
        QStringList colours;
    };
    const QString total = QStringLiteral(" T o t a l :");
    // The edge layout puts an edge before and after each interval: 9, 10, 11, 12, 13, 14, 15 make
    // 2 * 3 + 1 rows, and the total is the eighth. There the interval rows are coloured and the
    // edges are not. The compact layout has only the midpoints and the total, and colours every
    // second interval.
    const Case cases[] = {
        {DescriptionLayout::Edge,
         {"", "   1", "", "   2", "", "   3", "", ""},
         {" 9.00000E+00", " 1.00000E+01", " 1.10000E+01", " 1.20000E+01", " 1.30000E+01",
          " 1.40000E+01", " 1.50000E+01", total},
         {"-", "interval", "-", "interval", "-", "interval", "-", "total"}},
        {DescriptionLayout::Compact,
         {"   1", "   2", "   3", ""},
         {" 1.00000E+01", " 1.20000E+01", " 1.40000E+01", total},
         {"-", "interval", "-", "total"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.layout));
        HistogramDescriptionTable table;
        table.Fill(DescribeHistogram(testing::English(), histogram, c.layout));
        EXPECT_EQ(table.horizontalHeaderItem(0)->text(), "  INT");
        EXPECT_EQ(table.horizontalHeaderItem(1)->text(), "        x");
        EXPECT_EQ(table.horizontalHeaderItem(2)->text(), "      P(x)");
        EXPECT_EQ(Column(table, 0), c.numbers);
        EXPECT_EQ(Column(table, 1), c.values);
        // The last row holds the sum of the probabilities: 0.25 + 0.5 + 0.25 = 1.
        EXPECT_EQ(Column(table, 2).back(), " 1.00000E+00");
        EXPECT_EQ(Backgrounds(table), c.colours);

        // The table is not filled again, so switching the colouring off has to clear the rows that
        // are already there, the total's included.
        table.SetColouring(false);
        EXPECT_EQ(Backgrounds(table), QStringList(c.colours.size(), QStringLiteral("-")));
    }
}

TEST(HistogramWindow, ShowsTitleSummaryAndDescriptionOfTheHistogram) {
    Fixture f;
    HistogramWindow window(f.context);
    window.Show(SmallKnownHistogram());

    auto* chart = window.findChild<HistogramChartView*>("Chart1");
    // A fatal check, because the lines below use the pointer and a renamed widget would otherwise
    // crash the whole run.
    ASSERT_NE(chart, nullptr);
    EXPECT_EQ(chart->TitleLine1(), "Histogram :  Small");
    EXPECT_EQ(chart->TitleLine2(), "Second line");
    EXPECT_EQ(chart->LeftAxisTitle(), "Probability    P(x)");
    // The bars are as high as the probabilities themselves, not as the frequencies 1, 2 and 1 that
    // a total of 4 would give.
    EXPECT_EQ(chart->Shown().heights, (QList<qreal>{0.25, 0.5, 0.25}));

    auto* summary = window.findChild<QTableWidget*>("StringGrid3");
    ASSERT_NE(summary, nullptr);
    EXPECT_EQ(Column(*summary, 0), (QStringList{"Number of intervals", "Min", "Max",
                                                "Probability summation", "Frequency"}));
    // Min and Max are the outer midpoints 10 and 14, whereas the description table begins at the
    // outer edge 9. The frequency is the summaryTotal of 4.
    EXPECT_EQ(Column(*summary, 1),
              (QStringList{" 3", " 1.00000E+01", " 1.40000E+01", " 1.00000E+00", " 4"}));

    auto* description = window.findChild<QTableWidget*>("StringGrid2");
    ASSERT_NE(description, nullptr);
    // Two rows for each interval, one closing edge and the total make 8, so the window starts in
    // the edge layout.
    EXPECT_EQ(description->rowCount(), 2 * 3 + 2);
    EXPECT_EQ(Column(*description, 1).front(), " 9.00000E+00");

    // A resistance shows its interval count without the leading blank.
    ShownHistogram resistance = SmallKnownHistogram();
    resistance.summary = SummaryVariant::Resistance;
    window.Show(resistance);
    // The pointer found earlier is used again, so a second Show has to refill the same table and
    // not replace it.
    EXPECT_EQ(summary->item(0, 1)->text(), "3");
}

TEST(HistogramWindow, WithoutASubtitleLineTwoIsTheTimeOfDrawing) {
    Fixture f;
    HistogramWindow window(f.context);
    ShownHistogram shown = SmallKnownHistogram();
    shown.subtitle.reset();
    window.Show(shown);
    const QString line2 = window.findChild<HistogramChartView*>("Chart1")->TitleLine2();
    // The time differs from run to run, so only the frame around it and the separator between its
    // parts are compared.
    EXPECT_TRUE(line2.startsWith(" ( ") && line2.endsWith(" )") && line2.contains(" , "))
        << line2.toStdString();
}

TEST(HistogramWindow, LabelModeFollowsTheMenuAndTellsItWhenThePersonPicksOne) {
    Fixture f;
    HistogramWindow window(f.context);
    // Attached before the first Show, so the count of zero further down also covers the signals
    // that showing a histogram might cause.
    QSignalSpy picked(&window, &HistogramWindow::LabelModeChanged);
    window.Show(SmallKnownHistogram());
    auto* chart = window.findChild<HistogramChartView*>("Chart1");
    auto* combo = window.findChild<QComboBox*>("CBValInd");
    ASSERT_NE(combo, nullptr);

    // Value labels by default, as the menu's default.
    EXPECT_EQ(combo->currentIndex(), 1);
    EXPECT_EQ(chart->BottomAxisTitle(), "Value   x");
    EXPECT_EQ(chart->Shown().labels, (QStringList{"10.000", "12.000", "14.000"}));

    // The main window's menu: the first bar is index 0, not 1.
    window.SetLabelMode(0);
    EXPECT_EQ(combo->currentIndex(), 0);
    EXPECT_EQ(chart->BottomAxisTitle(), "Index    f (z)");
    EXPECT_EQ(chart->Shown().labels, (QStringList{"0", "1", "2"}));
    // Modes set by the program are not announced. Only a choice made in the window is, so the menu
    // does not get its own choice back.
    EXPECT_EQ(picked.count(), 0);
    // Any item other than 1 means index labels.
    window.SetLabelMode(7);
    EXPECT_EQ(combo->currentIndex(), 0);

    // The person picks the value item with the keyboard: the chart is drawn again from the same
    // histogram and the menu is told.
    combo->setFocus();
    // The combo stands at item 0 after the mode 7 above, so one Down key moves it to item 1, the
    // value labels. If it already stood at 1, nothing would change and no signal would come.
    QTest::keyClick(combo, Qt::Key_Down);
    EXPECT_EQ(chart->BottomAxisTitle(), "Value   x");
    EXPECT_EQ(chart->Shown().labels, (QStringList{"10.000", "12.000", "14.000"}));
    EXPECT_EQ(chart->TitleLine1(), "Histogram :  Small");
    ASSERT_EQ(picked.count(), 1);
    // The first recorded signal's first argument is the item picked.
    EXPECT_EQ(picked.front().front().toInt(), 1);
}

TEST(HistogramWindow, HoveringABarDescribesItsInterval) {
    Fixture f;
    HistogramWindow window(f.context);
    window.Show(SmallKnownHistogram());
    const auto* chart = window.findChild<HistogramChartView*>("Chart1");
    // The list counts bars from 0 but the text counts from 1, so entry 1 reads "Interval 2". Its
    // edges are 12 - 1 = 11 and 12 + 1 = 13.
    EXPECT_EQ(chart->Shown().hoverTexts.at(1),
              "Interval 2 :   1.10000E+01  to  1.30000E+01\nValue x = 1.20000E+01\n"
              "P(x) = 5.00000E-01");
    f.project.SetLanguage(true);
    // The histogram is shown again after the switch, so this checks texts built in Czech and not
    // whether the switch alone renews them.
    window.Show(SmallKnownHistogram());
    EXPECT_EQ(chart->Shown().hoverTexts.at(0),
              QString::fromUtf8("Interval 1 :   9.00000E+00  až  1.10000E+01\nHodnota x = "
                                "1.00000E+01\nP(x) = 2.50000E-01"));
}

TEST(HistogramWindow, TheBottomAxisStaysLegibleFromThreeIntervalsTo256) {
    Fixture f;
    HistogramWindow window(f.context);
    window.Present();
    // The labels are read after drawing, so the window must be on screen first. The short waits
    // after each Show let the layout and painting finish.
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    auto* chart = window.findChild<HistogramChartView*>("Chart1");

    window.Show(SmallKnownHistogram());
    QTest::qWait(50);
    EXPECT_EQ(chart->LabelledBars(), (QList<int>{0, 1, 2}));

    std::vector<double> flat(256, 1.0 / 256);
    ShownHistogram wide = SmallKnownHistogram();
    // The midpoints run from -3 to -3 + 255 * 0.025 = 3.375, so the value labels include negative
    // numbers and fractions.
    wide.histogram = testing::MakeHistogram(-3.0, 0.025, flat);
    for (const int mode : {0, 1}) {
        window.SetLabelMode(mode);
        window.Show(wide);
        QTest::qWait(50);
        const QList<int>& labelled = chart->LabelledBars();
        SCOPED_TRACE(mode);
        // Also guards the reads of the first two entries below. With labels up to the end of the
        // axis, a step of 10 gives bars 0 to 250, which is 26 labels and within the limits. A step
        // of 6 gives 43, which is too many.
        ASSERT_GE(labelled.size(), 5);
        EXPECT_LE(labelled.size(), 40);
        const int step = labelled[1] - labelled[0];
        EXPECT_EQ(labelled.front(), 0);
        // The gap between the first two labels must hold throughout, so an extra label squeezed in
        // for the last bar would fail here.
        for (qsizetype k = 1; k < labelled.size(); ++k)
            EXPECT_EQ(labelled[k] - labelled[k - 1], step);
    }
    window.close();
}

TEST(HistogramWindow, CaptionsFollowTheLanguage) {
    Fixture f;
    HistogramWindow window(f.context);
    auto* combo = window.findChild<QComboBox*>("CBValInd");
    auto* summary = window.findChild<QTableWidget*>("StringGrid3");
    auto* chart = window.findChild<HistogramChartView*>("Chart1");
    // No histogram has been shown yet: the captions are in place as soon as the window is
    // constructed.
    EXPECT_EQ(window.windowTitle(), "Ferrolyt : Graph of histogram, reliability");
    EXPECT_EQ(combo->itemText(1), "Value x");

    f.project.SetLanguage(true);
    // Only the project was told of the language, so the window must follow it by itself. The
    // widgets found earlier must survive the change, since their pointers are used again.
    EXPECT_EQ(window.windowTitle(), QString::fromUtf8("Ferrolyt : zobrazení histogramu "));
    EXPECT_EQ(combo->itemText(1), "Hodnota x");
    EXPECT_EQ(summary->item(3, 0)->text(), QString::fromUtf8("Suma pravděpodobností"));
    EXPECT_EQ(chart->LeftAxisTitle(), QString::fromUtf8("Pravděpodobnost  P(x)"));

    // Back in English the value item reads as designed again.
    f.project.SetLanguage(false);
    EXPECT_EQ(combo->itemText(1), "Value x");
    EXPECT_EQ(summary->item(4, 0)->text(), "Frequency");

    auto* label = window.findChild<QLabel*>("LabelValInd");
    ASSERT_NE(label, nullptr);
    // The ampersand makes L the mnemonic, and the buddy is what sends Alt+L to the combo box.
    EXPECT_EQ(label->buddy(), combo);
    EXPECT_EQ(label->text(), "Axis &labels");
}

TEST(HistogramWindow, ClosesWhenAnotherWindowOfTheProgramBecomesActive) {
    Fixture f;
    // Stands in for the main window. It is not the histogram window's parent, so nothing ties the
    // two together except that both belong to this program.
    QWidget mainWindow;
    mainWindow.show();
    HistogramWindow window(f.context);
    window.Show(SmallKnownHistogram());
    window.Present();
    // The window has to be active first, or there would be no loss of activation for it to react
    // to.
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window));

    // A dialog of its own keeps it open.
    QDialog own(&window);
    own.show();
    own.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&own));
    // Gives a delayed close time to happen. Checked at once, the window could still be visible
    // although it was about to close.
    QTest::qWait(20);
    EXPECT_TRUE(window.isVisible());
    own.close();

    window.resize(700, 450);
    mainWindow.activateWindow();
    // The close may come a few events after the activation, so the condition is polled until it
    // holds or the wait times out.
    EXPECT_TRUE(QTest::qWaitFor([&] { return !window.isVisible(); }));
    // Closing keeps its place.
    const WindowGeometry kept =
        ReadWindowGeometry(SettingsFile(f.settings.Path()), kHistogramWindowPosition);
    // The geometry is read through a second SettingsFile on the same path, so closing must have
    // written it to disk and not only into the fixture's settings.
    EXPECT_EQ(kept.width, 700);
    EXPECT_EQ(kept.height, 450);
    EXPECT_TRUE(f.port.Messages().empty());
}

TEST(HistogramWindow, CharacteristicsOfTheShownHistogramInAnInformationBox) {
    Fixture f;
    HistogramWindow window(f.context);
    auto* button = window.findChild<QPushButton*>("BChar");
    ASSERT_NE(button, nullptr);
    EXPECT_FALSE(button->isEnabled());  // nothing shown yet

    window.Show(SmallKnownHistogram());
    // The box goes to the scripted port, so the click returns at once and does not wait in a modal
    // dialog.
    QTest::mouseClick(button, Qt::LeftButton);
    ASSERT_EQ(f.port.Messages().size(), 1u);
    const DialogMessage& box = f.port.Messages()[0];
    EXPECT_EQ(box.title, "     C h a r a c t e r i s t i c s");
    EXPECT_EQ(box.type, DialogType::Information);
    // The heading names the subtitle, not the caption "Small" that stands in the chart's title.
    EXPECT_TRUE(box.text.starts_with("Histogram : Second line\r\n")) << box.text;
    // Mean 12 and the outer edges 9 and 15 of the intervals at 10, 12, 14.
    EXPECT_NE(box.text.find(" 1.20000E+01"), std::string::npos) << box.text;
    EXPECT_NE(box.text.find(" 9.00000E+00"), std::string::npos) << box.text;
    EXPECT_NE(box.text.find(" 1.50000E+01"), std::string::npos) << box.text;

    // One interval has no characteristics: nothing happens.
    ShownHistogram single = SmallKnownHistogram();
    single.histogram = testing::MakeHistogram(5.0, 1.0, {1.0});
    window.Show(single);
    QTest::mouseClick(button, Qt::LeftButton);
    EXPECT_EQ(f.port.Messages().size(), 1u);
}

}  // namespace
}  // namespace ferrolyt::ui
