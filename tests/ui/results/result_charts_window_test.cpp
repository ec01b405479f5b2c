// The results charts window filled from a real run of the first-start inputs (years 0..80,
// Pd = 2.277E-2): its series, tables, titles and the Pd line, and the export of its charts and
// tables.
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QBarSeries>
#include <QBarSet>
#include <QChart>
#include <QChartView>
#include <QClipboard>
#include <QFile>
#include <QImage>
#include <QLineSeries>
#include <QScatterSeries>
#include <QTableWidget>
#include <QTest>
#include <QValueAxis>
#include <cmath>
#include <string>

#include "engine/inputs/InputEdits.h"
#include "engine/report/ResultTexts.h"
#include "engine/run/CalculationRun.h"
#include "model/Project.h"
#include "settings/SettingsFile.h"
#include "settings/WindowKeys.h"
#include "testing/QtPrinting.h"
#include "testing/ScriptedUserPort.h"
#include "testing/TemporaryFolder.h"
#include "texts/MessageTexts.h"
#include "ui/results/ResultChartsWindow.h"

namespace ferrolyt::ui {
namespace {

// One run serves every test: the window only reads the project.
Project& FirstStartRun() {
    // The three statics are built in this order on the first call, and later calls reuse them. The
    // project is constructed with a reference to the port, so the port has to come first; statics
    // are destroyed in reverse order, which lets it outlive the project.
    static testing::ScriptedUserPort port;
    static Project project(port);
    // The lambda runs as the initialiser of a static, so the calculation happens once per test
    // process however many fixtures ask for the project. It needs no captures because port and
    // project are statics as well.
    static const bool ran = [] {
        project.SetLanguage(false);
        RunEnvironment environment;
        environment.captions = DesignedRunCaptions(project);
        // The answer is queued before the run starts, because RunCalculation does not return until
        // it has ended and nobody could answer a question in between.
        port.Answer(ModalResult::Yes);
        return RunCalculation(project, environment) == RunEnd::Finished;
    }();
    // This check stands outside the initialiser and so is repeated on each call. A run that did
    // not finish marks every test that builds a Fixture as failed, not just the one that happened
    // to start the run.
    EXPECT_TRUE(ran);
    return project;
}

// Per-test surroundings around the one shared project. The constructor puts the language back to
// English, because the test of the titles leaves the project in Czech and the tests may run in any
// order. The member order matters: settings takes its path from folder, and context takes project
// and settings, so those must be initialised before it. The folder and the settings file are new
// for each test, so nothing saved by one test is read by another.
struct Fixture {
    Fixture() : project(FirstStartRun()) { project.SetLanguage(false); }
    Project& project;
    testing::TemporaryFolder folder;
    SettingsFile settings{folder.Path() / "Ferrolyt.INI"};
    WindowContext context{project, settings, "1.0"};
};

// Looks up a series of a page's chart by object name and then by type, since the pages mix line,
// bar and scatter series. A series with the right name but another type is passed over and the
// search goes on, ending in the same failure as a name that is not there.
template <typename Series>
Series& FindSeries(const ResultChartsWindow& window, int page, const char* name) {
    for (QAbstractSeries* series : window.ChartView(page).chart()->series()) {
        if (series->objectName() == QLatin1String(name)) {
            if (auto* typed = qobject_cast<Series*>(series)) return *typed;
        }
    }
    ADD_FAILURE() << "no series " << name;
    // The function returns a reference, so there is no value to give back after a miss. The throw
    // ends the test at this point, and the failure recorded just before it names the series.
    throw std::runtime_error(name);
}

// A part of the bars of the bar chart, by its name.
QBarSet& BarSet(const ResultChartsWindow& window, const char* name) {
    // Bar sets are not series of the chart themselves but belong to one, hence the two nested
    // loops. The cast to the abstract base accepts whichever kind of bar series the chart uses.
    // The page is fixed at 2, the bar chart.
    for (QAbstractSeries* series : window.ChartView(2).chart()->series()) {
        if (auto* bars = qobject_cast<QAbstractBarSeries*>(series)) {
            for (QBarSet* set : bars->barSets()) {
                if (set->objectName() == QLatin1String(name)) return *set;
            }
        }
    }
    ADD_FAILURE() << "no bar set " << name;
    throw std::runtime_error(name);
}

// Expected values are read from the results of the run and not written out as numbers, so the
// tests check what the window does with the results, not the calculation. The first index stays at
// 0, as in the YearTableRow calls of the table tests.
double Probability(const Project& project, ResultsTable::Event event, int year) {
    return project.results.At(0, event, year);
}

// Compares the series of the three charts with the run's results at sampled years: the lines of
// page 1, the stacked bars of page 2, and the Pd line, F line and inspection curves of page 3. At
// the end it fills the window a second time to show that the counts stay the same.
TEST(ResultChartsWindow, ShowsEveryComputedYearInTheSeriesOfItsThreeCharts) {
    Fixture f;
    ResultChartsWindow window(f.context);
    window.ShowResults();

    const struct {
        const char* name;
        ResultsTable::Event event;
    } lines[] = {{"HistogramSeries1", ResultsTable::kU},
                 {"HistogramSeries2", ResultsTable::kD},
                 {"HistogramSeries3", ResultsTable::kF}};
    for (const auto& line : lines) {
        SCOPED_TRACE(line.name);
        const QList<QPointF> points = FindSeries<QLineSeries>(window, 1, line.name).points();
        // Years 0 to 80 in steps of one give 81 points, and the position in the list equals the
        // year. This is an ASSERT because the loop below indexes up to 80 and must not run on a
        // shorter list.
        ASSERT_EQ(points.size(), 81);
        for (const int year : {0, 37, 80}) {
            EXPECT_EQ(points[year].x(), year);
            // Exact equality is intended: the line takes the computed probability over without
            // arithmetic, so not even the last bit may differ.
            EXPECT_EQ(points[year].y(), Probability(f.project, line.event, year));
        }
    }

    // A year's bar is U at the bottom, D up to U + D in the middle and F on top up to 1.
    QBarSet& whole = BarSet(window, "Series1");
    // The sets hold the heights of the stacked parts, not running totals. With U = 0.7 and D =
    // 0.2, for example, Series3 holds 0.7, Series2 holds 0.2 and Series1 the remaining 0.1,
    // although its variable is called whole.
    QBarSet& belowF = BarSet(window, "Series2");
    QBarSet& u = BarSet(window, "Series3");
    ASSERT_EQ(whole.count(), 81);
    ASSERT_EQ(belowF.count(), 81);
    ASSERT_EQ(u.count(), 81);
    for (const int year : {0, 50, 80}) {
        EXPECT_EQ(u.at(year), Probability(f.project, ResultsTable::kU, year));
        // The sums are compared with EXPECT_DOUBLE_EQ, which allows a few units in the last place,
        // because adding the parts again can round differently from the way they were formed. The
        // U part above involves no sum and is compared exactly.
        EXPECT_DOUBLE_EQ(u.at(year) + belowF.at(year),
                         Probability(f.project, ResultsTable::kU, year) +
                             Probability(f.project, ResultsTable::kD, year));
        EXPECT_DOUBLE_EQ(u.at(year) + belowF.at(year) + whole.at(year), 1.0);
    }
    EXPECT_EQ(whole.color(), QColor(255, 0, 0));
    EXPECT_EQ(belowF.color(), QColor(0, 0, 255));
    EXPECT_EQ(u.color(), QColor(207, 213, 17));
    // U is olive as a line on page 1 but yellow as a bar on page 2, so the colours belong to the
    // chart and not to the event.
    EXPECT_EQ(FindSeries<QLineSeries>(window, 1, "HistogramSeries1").color(), QColor(128, 128, 0));

    // The inspection page: Pd and F per year, and one curve per later inspection.
    const QLineSeries& pd = FindSeries<QLineSeries>(window, 3, "LineSeries2");
    const QLineSeries& failure = FindSeries<QLineSeries>(window, 3, "Series4");
    ASSERT_EQ(pd.count(), 81);
    ASSERT_EQ(failure.count(), 81);
    // The Pd line is level, with the same value at each year, so one sampled year is enough. The
    // text 2.277E-2 and the literal 0.02277 denote the same decimal and give the same double,
    // which permits the exact comparison.
    EXPECT_EQ(pd.at(40).y(), 0.02277);
    EXPECT_EQ(failure.at(40).y(), Probability(f.project, ResultsTable::kF, 40));
    EXPECT_EQ(pd.color(), QColor(255, 0, 0));
    EXPECT_EQ(failure.color(), QColor(0, 0, 255));
    // The series numbers run three ahead of the inspections: inspection 2 is drawn by Series5 and
    // inspection 10 by Series13. The first inspection has no curve in this loop.
    for (int inspection = 2; inspection <= 10; ++inspection) {
        SCOPED_TRACE(inspection);
        const std::string name = "Series" + std::to_string(inspection + 3);
        const QScatterSeries& curve = FindSeries<QScatterSeries>(window, 3, name.c_str());
        const std::vector<InspectionChartPoint>& expected = f.project.inspections.Curve(inspection);
        ASSERT_EQ(curve.count(), static_cast<qsizetype>(expected.size()));
        for (std::size_t index = 0; index < expected.size(); ++index) {
            // A point that is not shown keeps its place in the series with the height 0 instead of
            // being left out. That is why the counts can be equal above and why one index serves
            // both lists.
            EXPECT_EQ(curve.at(static_cast<qsizetype>(index)).y(),
                      expected[index].shown ? expected[index].value : 0.0);
        }
    }
    // Guards the loop above against passing without having compared anything: empty curves would
    // match empty series.
    EXPECT_FALSE(f.project.inspections.Curve(2).empty());

    // Filling again does not add to what is there.
    window.ShowResults();
    // A fill that appended instead of replacing would give 162 points here.
    EXPECT_EQ(FindSeries<QLineSeries>(window, 1, "HistogramSeries1").count(), 81);
    EXPECT_EQ(BarSet(window, "Series1").count(), 81);
}

// Checks the tables beside the three charts. The expected cell texts come from YearTableRow, so a
// change in the number format has to reach the window and that function together.
TEST(ResultChartsWindow, TablesHoldTheYearRowsInTheirColours) {
    Fixture f;
    ResultChartsWindow window(f.context);
    window.ShowResults();
    // The row is indexed like the columns of table 1: 1 is U, 2 is D and 3 is F.
    const ResultTableRow year5 = YearTableRow(f.project.results, 0, 5);
    for (int page = 1; page <= 3; ++page) {
        SCOPED_TRACE(page);
        const QTableWidget& table = window.Table(page);
        ASSERT_EQ(table.rowCount(), 81);
        // The year is padded with blanks to five characters, four before "5" and three before
        // "40". The row number equals the year because the table starts at year 0.
        EXPECT_EQ(table.item(5, 0)->text(), "    5");
        EXPECT_EQ(table.item(40, 0)->text(), "   40");
        EXPECT_EQ(table.horizontalHeaderItem(0)->text(), " Year");
    }
    const QTableWidget& events = window.Table(1);
    EXPECT_EQ(events.objectName(), "StringGrid2");
    EXPECT_EQ(events.horizontalHeaderItem(1)->text(), "    p ( U )");
    EXPECT_EQ(events.horizontalHeaderItem(3)->text(), "    p ( F )");
    EXPECT_EQ(events.item(5, 1)->text(), QString::fromStdString(year5[1]));
    EXPECT_EQ(events.item(5, 3)->text(), QString::fromStdString(year5[3]));
    EXPECT_EQ(events.item(5, 1)->background().color(), QColor(235, 235, 214));
    EXPECT_EQ(events.item(5, 2)->background().color(), QColor(225, 225, 255));
    EXPECT_EQ(events.item(5, 3)->background().color(), QColor(255, 232, 217));
    // The table of the bar chart has its columns in the same order as table 1, so D is again found
    // in column 2.
    EXPECT_EQ(window.Table(2).item(5, 2)->text(), QString::fromStdString(year5[2]));

    const QTableWidget& inspection = window.Table(3);
    // The inspection table leaves out U and D: its columns are the year, F and Pd. F therefore
    // moves from column 3 to column 1, which is why year5[3] is expected there.
    EXPECT_EQ(inspection.columnCount(), 3);
    EXPECT_EQ(inspection.horizontalHeaderItem(2)->text(), "    Pd");
    EXPECT_EQ(inspection.item(5, 1)->text(), QString::fromStdString(year5[3]));
    EXPECT_EQ(inspection.item(5, 2)->text(), "2.277E-2");
    // Colours go by the position in this table and not by the event. F has here the blue tint that
    // D has in table 1, and Pd has the tint that F has there.
    EXPECT_EQ(inspection.item(5, 1)->background().color(), QColor(225, 225, 255));
    EXPECT_EQ(inspection.item(5, 2)->background().color(), QColor(255, 232, 217));
}

// Switches the language while the window is open and filled. ShowResults is not called again after
// the switch, so the titles, axes, table headings and window caption have to follow the project's
// language by themselves.
TEST(ResultChartsWindow, TitlesAndAxesSpeakTheLanguageOfTheMoment) {
    Fixture f;
    ResultChartsWindow window(f.context);
    window.ShowResults();
    // Both lambdas read the window anew at each call, so the same expression serves before and
    // after the switch. The title lines come from ChartTitleLines, without the breaks the chart
    // puts in to fit its width.
    const auto title = [&window](int page) { return window.ChartTitleLines(page).join('\n'); };
    const auto bottomAxis = [&window](int page) {
        return window.ChartView(page).chart()->axes(Qt::Horizontal).front()->titleText();
    };
    const ResultChartTitles english = ComposeResultChartTitles(f.project);
    EXPECT_TRUE(title(1).startsWith(QString::fromStdString(english.eventCharts[0])));
    EXPECT_TRUE(title(1).contains("(Years : 0, 1,...,80)")) << title(1).toStdString();
    EXPECT_TRUE(title(3).startsWith(QString::fromStdString(english.inspectionChart[0])));
    EXPECT_EQ(bottomAxis(1), "Y e a r");
    EXPECT_EQ(window.windowTitle(), "Ferrolyt : Probability Charts U, D, F");

    f.project.SetLanguage(true);
    const ResultChartTitles czech = ComposeResultChartTitles(f.project);
    // Makes sure the two languages differ in this line; otherwise the check below would also pass
    // on a title left in English.
    EXPECT_NE(czech.eventCharts[0], english.eventCharts[0]);
    EXPECT_TRUE(title(2).startsWith(QString::fromStdString(czech.eventCharts[0])))
        << title(2).toStdString();
    EXPECT_TRUE(title(3).endsWith(QString::fromStdString(czech.inspectionChart[1])));
    // The chart breaks the long lines between words to its width and shows them all.
    const QString shown = window.ChartView(1).chart()->title();
    // The chart's own title carries the breaks as HTML tags, so its text cannot be compared line
    // by line with the composed titles. Finding the end of the year list shows that the breaking
    // did not cut the title short.
    EXPECT_TRUE(shown.contains("<br>"));
    EXPECT_TRUE(shown.contains("1,...,80)")) << shown.toStdString();
    EXPECT_EQ(bottomAxis(3), "R o k");
    EXPECT_EQ(window.ChartView(1).chart()->axes(Qt::Vertical).front()->titleText(),
              QString::fromUtf8("Pravděpodobnost  p"));
    EXPECT_EQ(window.Table(1).horizontalHeaderItem(0)->text(), "  Rok");
    EXPECT_EQ(window.windowTitle(), QString::fromUtf8("Ferrolyt : Graf pravděpodobností  U, D, F"));
}

// Changes the probability text for a moment, builds the line from it, and checks that the curve,
// title and table column of page 3 take it over.
TEST(ResultChartsWindow, ThePdLineIsDrawnAgainForANewDesignProbability) {
    Fixture f;
    ResultChartsWindow window(f.context);
    window.ShowResults();
    // The inputs belong to the project shared by the tests, so the old text is kept and put back
    // as soon as the line is drawn. No ASSERT may stand between the change and the restoring,
    // since it would leave the function with 0.05 still set.
    const std::string kept = f.project.inputs.designProbabilityText;
    f.project.inputs.designProbabilityText = "0.05";
    const DesignProbabilityLine line =
        MakeDesignProbabilityLine(f.project.language, f.project.inputs);
    window.RedrawDesignProbabilityLine(line);
    f.project.inputs.designProbabilityText = kept;

    const QLineSeries& pd = FindSeries<QLineSeries>(window, 3, "LineSeries2");
    ASSERT_EQ(pd.count(), static_cast<qsizetype>(line.points.size()));
    EXPECT_EQ(pd.count(), 81);
    EXPECT_EQ(pd.at(10).y(), 0.05);
    // By now the inputs hold the old text again, so the new title must have been taken over by the
    // redraw.
    EXPECT_EQ(window.ChartTitleLines(3).front(), QString::fromStdString(line.title));
    EXPECT_TRUE(line.title.find("0.05") != std::string::npos);
    // The redraw also covers the table: the Pd column shows the probability as it was typed, not
    // reformatted like 2.277E-2.
    EXPECT_EQ(window.Table(3).item(3, 2)->text(), "0.05");
}

// The mean difference of the grey levels of two pictures of the same size, 0 .. 255.
double MeanDifference(const QImage& a, const QImage& b) {
    // After the conversion a pixel has equal red, green and blue, and qGray gives that level back
    // unchanged. The loops run over the size of the left picture, so the right one must not be
    // smaller.
    const QImage left = a.convertToFormat(QImage::Format_Grayscale8);
    const QImage right = b.convertToFormat(QImage::Format_Grayscale8);
    double sum = 0;
    for (int y = 0; y < left.height(); ++y) {
        for (int x = 0; x < left.width(); ++x) {
            sum += std::abs(qGray(left.pixel(x, y)) - qGray(right.pixel(x, y)));
        }
    }
    // The width is converted first, so that the product and the division are done in floating
    // point. Two pixels with levels 10 and 20 against 10 and 50 give 30 / 2 = 15. The pictures
    // must not be empty, as the divisor would be zero.
    return sum / (static_cast<double>(left.width()) * left.height());
}

// Saves one chart per format and checks the bytes written, then provokes a failing save and checks
// the return value, the disk and the message to the user.
TEST(ResultChartsWindow, ChartsAreSavedAsPngAndSvgAndAFailedSaveIsReported) {
    Fixture f;
    ResultChartsWindow window(f.context);
    window.ShowResults();
    window.show();
    const auto png = f.folder.Path() / "chart.png";
    // The upper-case extension is deliberate: the format has to be chosen whatever the case, and
    // the content is checked further down.
    const auto svg = f.folder.Path() / "chart.SVG";
    ASSERT_TRUE(window.SaveChartImage(1, png));
    ASSERT_TRUE(window.SaveChartImage(3, svg));

    QFile pngFile(QString::fromStdString(png.string()));
    ASSERT_TRUE(pngFile.open(QIODevice::ReadOnly));
    const QByteArray pngBytes = pngFile.readAll();
    // The eight bytes of the PNG signature. None of them is zero, so the comparison with a C
    // string covers the whole signature.
    EXPECT_TRUE(pngBytes.startsWith("\x89PNG\r\n\x1a\n"));
    EXPECT_GT(pngBytes.size(), 5000);
    QImage image;
    ASSERT_TRUE(image.loadFromData(pngBytes, "PNG"));
    // Wide enough for a report whatever the window's size, and the chart as it stands on screen.
    const QImage onScreen = window.ChartView(1).grab().toImage();
    EXPECT_GE(image.width(), 1600);
    // The proportions are compared as height over width, because the saved picture has more pixels
    // than the one on screen: 1600 by 800 and 800 by 400 both give 0.5.
    EXPECT_NEAR(static_cast<double>(image.height()) / image.width(),
                static_cast<double>(onScreen.height()) / onScreen.width(), 0.01);
    // The saved picture is scaled to exactly the size of the screen picture, as MeanDifference
    // needs. The limit of 12 out of 255 leaves room for smoothed edges and text, which do not
    // match pixel for pixel at two resolutions.
    EXPECT_LT(MeanDifference(
                  image.scaled(onScreen.size(), Qt::IgnoreAspectRatio, Qt::SmoothTransformation),
                  onScreen),
              12.0);

    QFile svgFile(QString::fromStdString(svg.string()));
    ASSERT_TRUE(svgFile.open(QIODevice::ReadOnly));
    const QByteArray svgBytes = svgFile.readAll();
    EXPECT_TRUE(svgBytes.contains("<svg"));
    // The closing tag shows that the drawing was written through to its end.
    EXPECT_TRUE(svgBytes.contains("</svg>"));
    EXPECT_GT(svgBytes.size(), 5000);

    // The cast holds because FirstStartRun built the project on a ScriptedUserPort.
    auto& port = static_cast<testing::ScriptedUserPort&>(f.project.Port());
    // The port is shared like the project and may already hold messages from other tests, so the
    // new message is counted from here and not from zero.
    const std::size_t before = port.Messages().size();
    // The folder "missing" is not created, so the file cannot be opened for writing.
    const auto blocked = f.folder.Path() / "missing" / "chart.png";
    EXPECT_FALSE(window.SaveChartImage(2, blocked));
    EXPECT_FALSE(std::filesystem::exists(blocked));
    ASSERT_EQ(port.Messages().size(), before + 1);
    EXPECT_EQ(port.Messages().back().type, DialogType::Error);
    EXPECT_NE(port.Messages().back().text.find("chart.png"), std::string::npos);
}

// Copies a table and a chart by keyboard and saves a table as CSV, each time reading back what
// arrived.
TEST(ResultChartsWindow, TablesAndChartsGoToTheClipboardAndToCsv) {
    Fixture f;
    ResultChartsWindow window(f.context);
    window.ShowResults();
    window.show();
    QApplication::setActiveWindow(&window);
    // Key events depend on the focus, and a widget holds it only while its window is active.
    // Without that the copies below would fail for a reason unrelated to the window's code, so the
    // test stops here.
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window));

    window.ShowPage(1);
    QTableWidget& table = window.Table(1);
    table.setFocus();
    // Emptied first, so that text left by something else cannot pass for the copy.
    QApplication::clipboard()->clear();
    QTest::keyClick(&table, Qt::Key_C, Qt::ControlModifier);
    const QStringList lines = QApplication::clipboard()->text().split('\n', Qt::SkipEmptyParts);
    // One heading line and 81 years. SkipEmptyParts drops the empty piece after a closing line
    // break.
    ASSERT_EQ(lines.size(), 82);
    EXPECT_EQ(lines[0], "Year\tp ( U )\tp ( D )\tp ( F )");
    const ResultTableRow year5 = YearTableRow(f.project.results, 0, 5);
    const QStringList expected{"5", QString::fromStdString(year5[1]).trimmed(),
                               QString::fromStdString(year5[2]).trimmed(),
                               QString::fromStdString(year5[3]).trimmed()};
    EXPECT_EQ(lines[6], expected.join('\t'));

    window.ShowPage(2);
    QChartView& view = window.ChartView(2);
    view.setFocus();
    QApplication::clipboard()->clear();
    QTest::keyClick(&view, Qt::Key_C, Qt::ControlModifier);
    const QImage copied = QApplication::clipboard()->image();
    EXPECT_FALSE(copied.isNull());
    // As wide as a saved picture, in the chart's proportions.
    EXPECT_GE(copied.width(), 1600);
    EXPECT_NEAR(static_cast<double>(copied.height()) / copied.width(),
                static_cast<double>(view.height()) / view.width(), 0.01);

    // The context menus offer the same.
    EXPECT_EQ(view.actions().size(), 3);
    // The counts are exact, so a new entry in either context menu has to be entered here too.
    EXPECT_EQ(window.Table(3).actions().size(), 2);

    const auto csv = f.folder.Path() / "table.csv";
    ASSERT_TRUE(window.SaveTableCsv(3, csv));
    QFile csvFile(QString::fromStdString(csv.string()));
    ASSERT_TRUE(csvFile.open(QIODevice::ReadOnly));
    const QStringList rows = QString::fromUtf8(csvFile.readAll()).split('\n', Qt::SkipEmptyParts);
    // Laid out like the clipboard text, a heading and 81 years with year 5 in row 6, but separated
    // by commas.
    ASSERT_EQ(rows.size(), 82);
    EXPECT_EQ(rows[0], "Year,p ( F ),Pd");
    EXPECT_TRUE(rows[6].startsWith("5,")) << rows[6].toStdString();
    EXPECT_TRUE(rows[6].endsWith(",2.277E-2")) << rows[6].toStdString();
}

// Follows the window from its designed size through opening and closing to the size it leaves in
// the settings. The inner block destroys the window before the settings are read back.
TEST(ResultChartsWindow, OpensOnTheAskedPageAndKeepsItsPlace) {
    Fixture f;
    {
        ResultChartsWindow window(f.context);
        // The settings file of this test is new and holds no position yet, so the window comes up
        // in its designed size.
        EXPECT_EQ(window.size(), QSize(900, 450));
        EXPECT_TRUE(window.windowFlags() & Qt::WindowStaysOnTopHint);
        QWidget owner;
        window.ShowPage(3);
        window.ShowFrom(owner);
        EXPECT_EQ(window.CurrentPage(), 3);
        // The owner is locked while the window is open and must be released on closing, or the
        // person could no longer use it.
        EXPECT_FALSE(owner.isEnabled());
        window.resize(1000, 500);
        window.close();
        EXPECT_TRUE(owner.isEnabled());
    }
    // A second SettingsFile on the same path, so the values come from the disk and not from the
    // object the window wrote through. The default -1 tells a missing key from a stored size.
    const SettingsFile file(f.settings.Path());
    EXPECT_EQ(file.ReadInteger(kPositionSection, "GrafVysl-Form7.width", -1), 1000);
    EXPECT_EQ(file.ReadInteger(kPositionSection, "GrafVysl-Form7.height", -1), 500);
}

}  // namespace
}  // namespace ferrolyt::ui

namespace ferrolyt::ui {
namespace {

// Replaces the file dialog by a function, so the save actions run without a person: first with a
// chosen path, then with a cancelled dialog.
TEST(ResultChartsWindow, TheContextMenuSavesTheChartItWasOpenedOnWhereThePersonChose) {
    Fixture f;
    ResultChartsWindow window(f.context);
    window.ShowResults();
    window.show();
    QApplication::setActiveWindow(&window);
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
    QStringList proposals;
    // The chosen name has no extension; the window has to add the one of the format, which gives
    // bars.svg.
    const auto chosen = f.folder.Path() / "bars";
    window.SetSaveFileChooser([&](const QString& filter, const QString& proposed) {
        proposals << filter << proposed;
        return std::optional<std::filesystem::path>(chosen);
    });
    window.ShowPage(2);
    // The action is found by name and is not told which chart is meant, so the focus is set first
    // to point at the chart of page 2. The proposed name Chart2.svg confirms the choice.
    window.ChartView(2).setFocus();
    window.findChild<QAction*>("ActionSaveChartSvg")->trigger();
    // Exactly two strings, the filter and the proposal, also mean that the chooser was asked once.
    EXPECT_EQ(proposals, QStringList({"SVG image (*.svg)", "Chart2.svg"}));
    EXPECT_TRUE(std::filesystem::exists(f.folder.Path() / "bars.svg"));

    // A person who cancels gets nothing written and no message.
    auto& port = static_cast<testing::ScriptedUserPort&>(f.project.Port());
    const std::size_t before = port.Messages().size();
    window.SetSaveFileChooser(
        [](const QString&, const QString&) { return std::optional<std::filesystem::path>(); });
    window.Table(2).setFocus();
    window.findChild<QAction*>("ActionSaveGridCsv")->trigger();
    EXPECT_EQ(port.Messages().size(), before);
}

// A run without a design probability has nothing to draw on page 3, so both its Pd line and its F
// line must be empty while the event chart is filled as usual.
TEST(ResultChartsWindow, WithoutADesignProbabilityTheInspectionChartStaysEmpty) {
    Fixture f;
    const double kept = f.project.run.designProbability;
    // This is the value stored with the run, not the input text that the Pd line test changes. It
    // belongs to the shared project and is put back right after the fill, before the checks.
    f.project.run.designProbability = 0.0;
    ResultChartsWindow window(f.context);
    window.ShowResults();
    f.project.run.designProbability = kept;
    EXPECT_EQ(FindSeries<QLineSeries>(window, 3, "LineSeries2").count(), 0);
    EXPECT_EQ(FindSeries<QLineSeries>(window, 3, "Series4").count(), 0);
    EXPECT_EQ(FindSeries<QLineSeries>(window, 1, "HistogramSeries3").count(), 81);
}

}  // namespace
}  // namespace ferrolyt::ui
