// The graph buttons of the main window, bound to the histogram window: enabled exactly while their
// histograms are valid, and each showing its histogram with its caption, title line 2 and summary.
// The histograms come from a real run of the first-start inputs over the years 0 to 3.
#include <gtest/gtest.h>

#include <QPushButton>
#include <QTableWidget>
#include <QTest>
#include <functional>
#include <string>

#include "engine/run/CalculationRun.h"
#include "engine/inputs/InputEdits.h"
#include "histview/GraphButtons.h"
#include "model/Project.h"
#include "settings/SettingsFile.h"
#include "testing/QtPrinting.h"
#include "testing/ScriptedUserPort.h"
#include "testing/TemporaryFolder.h"
#include "ui/histogram/GraphButtonBinding.h"
#include "ui/histogram/HistogramChartView.h"
#include "ui/histogram/HistogramWindow.h"

namespace ferrolyt::ui {
namespace {

// Stands in for the main window: a button under each name the graph buttons have there.
class ButtonsWindow : public QWidget {
  public:
    ButtonsWindow() {
        for (const GraphButton& button : GraphButtons()) {
            // fromUtf8 gets data() without a length, so the control names must end in a zero byte,
            // as string literals do. The object name set next is what Button searches for.
            auto* control = new QPushButton(QString::fromUtf8(button.control.data()), this);
            control->setObjectName(QString::fromUtf8(button.control.data()));
        }
    }
    // The result of findChild is dereferenced at once, so the name must be one of those
    // GraphButtons lists. The length is passed here, so the view need not end in a zero byte.
    QPushButton& Button(std::string_view name) {
        return *findChild<QPushButton*>(QString::fromUtf8(name.data(), qsizetype(name.size())));
    }
};

// The binding comes last because it takes the main window, the project and the histogram window,
// and the buttons must exist by then. It is also destroyed first, while everything it refers to is
// still alive.
struct Fixture {
    Fixture() { project.SetLanguage(false); }

    // The first-start inputs over the years 0 to `endYear`.
    void Run(const char* endYear = "3") {
        // The end year goes in as text under its input key, and the run makes sense only if that
        // edit was applied.
        ASSERT_EQ(SetInputByKey(project, "EdRokKon", endYear).status,
                  KeyedInputResult::Status::Applied);
        RunEnvironment environment;
        environment.captions = DesignedRunCaptions(project);
        // The answer is given before the run starts, so that it is waiting if the run asks its
        // question.
        port.Answer(ModalResult::Yes);
        const RunEnd end = RunCalculation(project, environment);
        // Both ends leave the histograms the tests need. The first inspection is due at 37 - 38,
        // so the default years 0 to 3 stop before it, while a run to 40 reaches it.
        ASSERT_TRUE(end == RunEnd::Finished || end == RunEnd::FirstInspectionNotFound)
            << static_cast<int>(end);
    }

    testing::TemporaryFolder folder;
    testing::ScriptedUserPort port;
    Project project{port};
    SettingsFile settings{folder.Path() / "ferrolyt.INI"};
    WindowContext context{project, settings, "1.0"};
    ButtonsWindow mainWindow;
    HistogramWindow window{context};
    GraphButtonBinding binding{mainWindow, project, window};
};

TEST(GraphButtons, AreEnabledExactlyWhileTheirHistogramsAreValid) {
    struct Case {
        const char* control;
        bool afterRun;
        bool afterLoadEdit;  // the load's Mi changed: the load and everything derived goes
    };
    // Four inputs do not depend on the load and stay valid after the edit: BitBtn2, BitBtn3,
    // BitBtn5 and BitBtn6. The other eight are the load itself (BitBtn4) and what is derived from
    // it, the resistances included.
    const Case cases[] = {
        {"BitBtn2", true, true}, {"BitBtn3", true, true},    {"BitBtn4", true, false},
        {"BitBtn5", true, true}, {"BitBtn6", true, true},    {"BDeltaSigma", true, false},
        {"BGN", true, false},    {"BGV", true, false},       {"BJevU", true, false},
        {"BJevF", true, false},  {"BjevuUmSn", true, false}, {"BjevuFmSn", true, false},
    };
    // Nothing has been calculated yet, so all the buttons start disabled.
    Fixture f;
    for (const Case& c : cases)
        EXPECT_FALSE(f.mainWindow.Button(c.control).isEnabled()) << c.control;
    f.Run();
    for (const Case& c : cases) {
        EXPECT_EQ(f.mainWindow.Button(c.control).isEnabled(), c.afterRun) << c.control;
    }
    // The load's Mi goes from 6 to 7 with no new run. The buttons must follow the edit by
    // themselves, as the test calls nothing on the binding in between.
    ASSERT_EQ(SetInputByKey(f.project, "EdZatMi", "7").status, KeyedInputResult::Status::Applied);
    for (const Case& c : cases) {
        EXPECT_EQ(f.mainWindow.Button(c.control).isEnabled(), c.afterLoadEdit) << c.control;
    }
    // A histogram no longer valid is not shown, even if asked for.
    EXPECT_FALSE(f.binding.ShowGraph(*FindGraphButton("BGN")));
}

TEST(GraphButtons, BeforeAnyCalculationShowNothing) {
    Fixture f;
    // ShowGraph is called directly because a click on a disabled button does nothing. It must
    // refuse by returning false and leave the histogram window hidden and empty.
    EXPECT_FALSE(f.binding.ShowGraph(*FindGraphButton("BGN")));
    EXPECT_FALSE(f.window.isVisible());
    EXPECT_FALSE(f.window.Shown().has_value());
}

// The text of `text` without the date and time of drawing.
bool IsDrawingTime(const QString& text) {
    // Only the frame " ( date , time )" is checked, since the moment of drawing differs from run
    // to run.
    return text.startsWith(" ( ") && text.endsWith(" )") && text.contains(" , ");
}

TEST(GraphButtons, ShowTheirHistogramWithItsCaptionAndSummary) {
    using Pick = std::function<const Histogram&(const HistogramStore&)>;
    // The histogram is given as a function and not as a reference because the table is built
    // before the Fixture and its run exist. The code alone does not identify a button: BDeltaSigma
    // and BGV both have 3.
    struct Case {
        const char* control;
        int code;
        const char* caption;
        const char* subtitle;  // empty: the time of drawing
        Pick histogram;
        bool sumAsTotal;  // the summary's count scale is the sum of the probabilities
        SummaryVariant summary;
    };
    using enum SummaryVariant;
    // The explicit reference return type matters. Without it the inner lambda would return a copy,
    // and the reference Pick hands on would be bound to a temporary.
    const auto input = [](int slot) {
        return [slot](const HistogramStore& s) -> const Histogram& { return s.InputHist[slot]; };
    };
    const auto resist = [](int slot) {
        return [slot](const HistogramStore& s) -> const Histogram& { return s.ResistHist[slot]; };
    };
    const Case cases[] = {
        {"BitBtn2", 9, "Total number of oscillation of stress peaks per year",
         "Parametric distribution : Normal  F ( x |  Mi=1E6 , Sigma=1E5", input(2), false, Input},
        {"BitBtn3", 10, "Yield stress of material Fy [MPa]",
         "Parametric distribution : LogNormal_2P  F ( x |  Mi=200 , Sigma=20", input(3), false,
         Input},
        {"BitBtn4", 11, "Nominal stress in flange in tension Sigma [MPa]",
         "Parametric distribution : Normal  F ( x |  Mi=6 , Sigma=0.6", input(4), false, Input},
        {"BitBtn5", 12, "Initial size of the crack a0 [mm]",
         "Parametric distribution : LogNormal_2P  F ( x |  Mi=0.2 , Sigma=0.05", input(5), false,
         Input},
        {"BitBtn6", 13, "Detectable size of the crack ad [mm]",
         "Parametric distribution : Normal  F ( x |  Mi=2 , Sigma=0.2", input(6), false, Input},
        {"BJevU", 4, "Resistance Rad", "", resist(1), false, Resistance},
        {"BJevF", 5, "Resistance Raac", "", resist(2), false, Resistance},
        {"BjevuUmSn", 6, "Reliability function U event (RF = Rad - Sn) n=3", "", resist(3), false,
         Resistance},
        {"BjevuFmSn", 7, "Reliability function F event (RF = Raac - Sn) n=3", "", resist(4), false,
         Resistance},
        {"BDeltaSigma", 3, "Stress range DeltaSigma", "", input(1), true, Input},
        {"BGN", 2, "Number of oscillation Nn for n=3", "",
         [](const HistogramStore& s) -> const Histogram& { return s.NnHist; }, false, Input},
        {"BGV", 3, "C*DeltaS^m*Nn  ( C=2.2E-13, m=3, n=3 )", "",
         [](const HistogramStore& s) -> const Histogram& { return s.SnHist; }, false, Input},
    };
    Fixture f;
    f.Run();
    auto* chart = f.window.findChild<HistogramChartView*>("Chart1");
    auto* summary = f.window.findChild<QTableWidget*>("StringGrid3");
    // One window serves all the cases, so each click must replace everything the previous graph
    // left in the title, chart and summary.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.control);
        // A real click, so that the connection from the button to the window is tested along with
        // the drawing.
        QTest::mouseClick(&f.mainWindow.Button(c.control), Qt::LeftButton);
        EXPECT_TRUE(f.window.isVisible());
        ASSERT_TRUE(f.window.Shown().has_value());
        EXPECT_EQ(f.window.Shown()->displayedHistogram, c.code);
        EXPECT_EQ(chart->TitleLine1(), QString("Histogram :  ") + c.caption);
        if (*c.subtitle != '\0') {
            EXPECT_EQ(chart->TitleLine2(), c.subtitle);
        } else {
            EXPECT_TRUE(IsDrawingTime(chart->TitleLine2())) << chart->TitleLine2().toStdString();
        }

        const Histogram& expected = c.histogram(f.project.histograms);
        // Guards the comparisons below, which an empty histogram would also pass by matching
        // itself.
        ASSERT_GT(expected.N, 1);
        EXPECT_EQ(chart->BarCount(), expected.N);
        EXPECT_EQ(f.window.Shown()->histogram, expected);
        // The interval count: a resistance's without the leading blank.
        EXPECT_EQ(summary->item(0, 1)->text().toStdString(),
                  (c.summary == Resistance ? "" : " ") + std::to_string(expected.N));
        // The probabilities add up to 1, so with their sum as the count scale row 4 reads 1
        // instead of the histogram's own Total.
        if (c.sumAsTotal) {
            EXPECT_EQ(summary->item(3, 1)->text(), " 1.00000E+00");
            EXPECT_EQ(summary->item(4, 1)->text(), " 1");
        } else {
            // The expected text comes from the same summary function, fed with the stored
            // histogram's own Total. Only row 4, the one that depends on the scale, is compared.
            const auto texts =
                SummarizeHistogram(expected, static_cast<double>(expected.Total), c.summary);
            EXPECT_EQ(summary->item(4, 1)->text().toStdString(), texts[4]);
        }
    }
}

TEST(GraphButtons, NnAndSnCarryTheYearPickedInTheYearSelector) {
    // Without a first inspection there are no results to pick a year from; it is due at 37 - 38.
    Fixture f;
    // Forty years take in the first inspection, so the run has results from which a year can be
    // picked.
    f.Run("40");
    // Year 2 differs from the end year 40, so a title that still carried the end year would be
    // noticed. The recalculation must come before the clicks, since the titles are read from its
    // outcome.
    f.project.inputs.yearSelectorText = "2";
    ASSERT_TRUE(RecomputeSelectedYear(f.project, DesignedRunCaptions(f.project)).has_value());
    auto* chart = f.window.findChild<HistogramChartView*>("Chart1");
    const std::pair<const char*, const char*> cases[] = {
        {"BGN", "Histogram :  Number of oscillation Nn for n=2"},
        {"BGV", "Histogram :  C*DeltaS^m*Nn  ( C=2.2E-13, m=3, n=2 )"},
        {"BjevuFmSn", "Histogram :  Reliability function F event (RF = Raac - Sn) n=2"},
    };
    for (const auto& [control, title] : cases) {
        QTest::mouseClick(&f.mainWindow.Button(control), Qt::LeftButton);
        EXPECT_EQ(chart->TitleLine1(), title);
    }
}

}  // namespace
}  // namespace ferrolyt::ui
