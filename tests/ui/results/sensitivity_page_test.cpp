// The sensitivity page of the results charts window: the tornado chart and the table of a table
// computed for the first-start inputs, in both languages, its files, and the empty page once an
// input has changed.
#include <gtest/gtest.h>

#include <QApplication>
#include <QBarCategoryAxis>
#include <QBarSet>
#include <QCategoryAxis>
#include <QChart>
#include <QChartView>
#include <QFile>
#include <QHorizontalBarSeries>
#include <QImage>
#include <QTabWidget>
#include <QTableWidget>
#include <string>

#include "engine/inputs/InputEdits.h"
#include "engine/run/CalculationRun.h"
#include "engine/run/Sensitivity.h"
#include "model/Project.h"
#include "settings/SettingsFile.h"
#include "testing/ScriptedUserPort.h"
#include "testing/TemporaryFolder.h"
#include "ui/results/ResultChartsWindow.h"
#include "ui/results/SensitivityPage.h"

namespace ferrolyt::ui {
namespace {

// Compares what the sensitivity page shows and saves with the table that ComputeSensitivity leaves
// in the project. The table is computed while the fixture is built; each test then opens a window
// on the fixture's context and calls ShowSensitivity before reading anything. Chart, grid and
// files are all addressed by this one page number, which counts from 1.
constexpr int kPage = ResultChartsWindow::kSensitivityPage;

// Member order matters: the project takes the port, the settings take the folder, and the context
// takes both project and settings. A window declared after the fixture is destroyed before them.
struct Fixture {
    Fixture() {
        // The language is set before the captions are taken from the project, and the tests first
        // compare English texts.
        project.SetLanguage(false);
        RunEnvironment environment;
        environment.captions = DesignedRunCaptions(project);
        // EXPECT rather than ASSERT, because a fatal assertion returns from the function and does
        // not compile in a constructor.
        EXPECT_EQ(ComputeSensitivity(project, environment), SensitivityEnd::Computed);
    }
    testing::ScriptedUserPort port;
    Project project{port};
    testing::TemporaryFolder folder;
    SettingsFile settings{folder.Path() / "Ferrolyt.INI"};
    WindowContext context{project, settings, "1.0"};
};

// Returns the chart's own set, not a copy, so a caller can keep the reference and see later
// changes of label and count.
QBarSet& Bars(const ResultChartsWindow& window, const char* name) {
    for (QAbstractSeries* series : window.ChartView(kPage).chart()->series()) {
        if (auto* bars = qobject_cast<QHorizontalBarSeries*>(series)) {
            for (QBarSet* set : bars->barSets()) {
                if (set->objectName() == QLatin1String(name)) return *set;
            }
        }
    }
    ADD_FAILURE() << "no bar set " << name;
    // A reference has no null to return, so a missing set ends the test with an exception after
    // the failure is recorded.
    throw std::runtime_error(name);
}

QString TabText(const ResultChartsWindow& window) {
    const auto* tabs = window.findChild<QTabWidget*>(QStringLiteral("PageControl1"));
    // Tab indexes count from 0 and pages from 1, hence the minus one.
    return tabs->tabText(kPage - 1);
}

TEST(SensitivityPage, ShowsTheTableAndEachMoveAsABarFromTheBaseYear) {
    Fixture f;
    ResultChartsWindow window(f.context);
    window.ShowSensitivity();
    // Refers into the project's optional, so it is read only before the input change at the end,
    // which takes the table away.
    const SensitivityTable& table = *f.project.sensitivity;
    const QTableWidget& grid = window.Table(kPage);
    ASSERT_EQ(grid.rowCount(), static_cast<int>(table.rows.size()));
    EXPECT_EQ(grid.horizontalHeaderItem(0)->text(), "Input");
    EXPECT_EQ(grid.horizontalHeaderItem(5)->text(), "First year (down)");
    EXPECT_EQ(grid.item(0, 0)->text(), "EdMocM");
    EXPECT_EQ(grid.item(0, 5)->text(), "not reached");
    EXPECT_EQ(TabText(window), "Sensitivity");
    EXPECT_EQ(grid.accessibleName(), "Sensitivity");
    EXPECT_EQ(window.ChartView(kPage).accessibleName(),
              "First year with p(F) >= Pd with each input moved down and up");

    // The most decisive input stands on top: the chart draws its last category there.
    const QBarSet& down = Bars(window, "Chart4.Down");
    const QBarSet& up = Bars(window, "Chart4.Up");
    ASSERT_EQ(down.count(), grid.rowCount());
    auto* inputs =
        qobject_cast<QBarCategoryAxis*>(window.ChartView(kPage).chart()->axes(Qt::Vertical)[0]);
    ASSERT_NE(inputs, nullptr);
    EXPECT_EQ(inputs->categories().back(), "EdMocM");
    // The table's first row is the chart's last bar: with 12 rows, row 0 is bar 11.
    const int last = static_cast<int>(table.rows.size()) - 1;
    // m 10 % lower reaches Pd in no year up to 80: its bar ends at 81.
    EXPECT_EQ(down.at(last), 81 - table.baseYear);
    // Bars hold the distance from the base year, not the year itself. With a base year of 50, a
    // first year of 44 gives -6 and a move that reaches Pd in no year gives 81 - 50 = 31.
    EXPECT_EQ(up.at(last), *table.rows.front().high.firstYear - table.baseYear);
    // The year axis reads years, the base year among them.
    auto* years =
        qobject_cast<QCategoryAxis*>(window.ChartView(kPage).chart()->axes(Qt::Horizontal)[0]);
    ASSERT_NE(years, nullptr);
    EXPECT_EQ(years->titleText(), "Year");
    EXPECT_TRUE(years->categoriesLabels().contains(QString::number(table.baseYear)));
    EXPECT_EQ(window.ChartTitleLines(kPage).size(), 2);

    // Only the project is told; the open window has to follow by itself. The grid, bar set and
    // axis were fetched before the switch, so they must be updated in place, not replaced.
    f.project.SetLanguage(true);
    EXPECT_EQ(grid.horizontalHeaderItem(0)->text(), "Vstup");
    EXPECT_EQ(grid.item(0, 5)->text(), QString::fromUtf8("nedosažen"));
    EXPECT_EQ(down.label(), QString::fromUtf8("Posun dolů"));
    EXPECT_EQ(TabText(window), "Citlivost");
    EXPECT_EQ(years->titleText(), "Rok");

    // A changed input takes the table and the page's contents away.
    ASSERT_EQ(SetInputByKey(f.project, "EdZatMi", "7").status, KeyedInputResult::Status::Applied);
    // Nothing runs the event loop after the edit, so the page has to empty itself during the edit.
    // The bar set stays in the chart with no bars.
    EXPECT_EQ(grid.rowCount(), 0);
    EXPECT_EQ(down.count(), 0);
}

TEST(SensitivityPage, SavesTheTableAsTheBatchCsvAndTheChartAsAnImage) {
    Fixture f;
    ResultChartsWindow window(f.context);
    window.ShowSensitivity();
    window.show();
    const auto csv = f.folder.Path() / "citlivost.csv";
    ASSERT_TRUE(window.SaveTableCsv(kPage, csv));
    QFile csvFile(QString::fromStdString(csv.string()));
    ASSERT_TRUE(csvFile.open(QIODevice::ReadOnly));
    // The file is opened without the Text flag, so line endings are compared as written.
    EXPECT_EQ(csvFile.readAll().toStdString(), SensitivityCsv(*f.project.sensitivity));

    const auto png = f.folder.Path() / "tornado.png";
    ASSERT_TRUE(window.SaveChartImage(kPage, png));
    QImage image;
    ASSERT_TRUE(image.load(QString::fromStdString(png.string())));
    EXPECT_GE(image.width(), 1600);
    const auto svg = f.folder.Path() / "tornado.svg";
    // The same call as for the PNG; only the file's extension differs.
    ASSERT_TRUE(window.SaveChartImage(kPage, svg));
    QFile svgFile(QString::fromStdString(svg.string()));
    ASSERT_TRUE(svgFile.open(QIODevice::ReadOnly));
    // The closing tag shows that the drawing was written through to its end.
    EXPECT_TRUE(svgFile.readAll().contains("</svg>"));
}

// With FERROLYT_PICTURES_DIR set, the page in both languages at the window's default size.
TEST(SensitivityPage, Pictures) {
    const QString folder = qEnvironmentVariable("FERROLYT_PICTURES_DIR");
    if (folder.isEmpty()) GTEST_SKIP() << "FERROLYT_PICTURES_DIR is not set";
    Fixture f;
    ResultChartsWindow window(f.context);
    window.ShowSensitivity();
    window.show();
    window.ShowPage(kPage);
    // Used only in the file name, such as sensitivity-cs-2.png; Qt itself reads the variable to
    // scale the window.
    const QString scale = qEnvironmentVariable("QT_SCALE_FACTOR", QStringLiteral("1"));
    for (const bool czech : {false, true}) {
        f.project.SetLanguage(czech);
        // Lets layout and repaint events left by the language switch run before the grab.
        QApplication::processEvents();
        window.grab().save(
            QStringLiteral("%1/sensitivity-%2-%3.png")
                .arg(folder, czech ? QStringLiteral("cs") : QStringLiteral("en"), scale));
    }
}

}  // namespace
}  // namespace ferrolyt::ui
