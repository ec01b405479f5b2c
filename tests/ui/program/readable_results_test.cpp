// What a run leaves on the results tab reads whole: the chart's probability axis covers Pd, and
// p(F) and the later inspections' curves to a little past their crossing, with labels that tell its
// ticks apart even for a small Pd, and switches to a logarithmic scale; the year table shows its
// three rows; the histogram window's probability axis labels every tick in full.
#include <gtest/gtest.h>

#include <QApplication>
#include <QChartView>
#include <QCheckBox>
#include <QLineEdit>
#include <QLineSeries>
#include <QLogValueAxis>
#include <QMessageBox>
#include <QPushButton>
#include <QScatterSeries>
#include <QSet>
#include <QTabWidget>
#include <QTableWidget>
#include <QTest>
#include <QToolButton>
#include <QValueAxis>

#include "ProgramWindows.h"
#include "model/Project.h"
#include "tessalib/test_hooks.h"
#include "testing/QtPrinting.h"
#include "testing/TemporaryFolder.h"
#include "ui/histogram/HistogramWindow.h"
#include "ui/main/MainWindow.h"

namespace ferrolyt::program {
namespace {

// The hook's second argument is not needed here because nothing is counted or recorded.
void AnswerWithDefault(QMessageBox* box, void*) {
    if (QPushButton* button = box->defaultButton()) button->click();
}

// The labels a value axis shows, from its own format.
QStringList Labels(const QValueAxis& axis) {
    // Spreads the ticks evenly, with the first on the minimum and the last on the maximum: from 0
    // to 0.04 with 5 ticks they are 0, 0.01, 0.02, 0.03 and 0.04. A QValueAxis has at least two
    // ticks, so the divisor is not zero.
    QStringList labels;
    const int ticks = axis.tickCount();
    for (int i = 0; i < ticks; ++i) {
        const double value = axis.min() + (axis.max() - axis.min()) * i / (ticks - 1);
        labels << QString::asprintf(axis.labelFormat().toLatin1().constData(), value);
    }
    return labels;
}

class ReadableResults : public ::testing::Test {
  protected:
    ReadableResults() {
        // The members are initialised before this body runs, so windows.Start() is already over
        // when the hook is set.
        tessalib_set_message_box_hook(&AnswerWithDefault, nullptr);
        main.resize(800, 534);
        main.show();
    }
    ~ReadableResults() override {
        // Closed while the hook is still set, so a box raised on closing would be answered too.
        main.close();
        tessalib_set_message_box_hook(nullptr, nullptr);
    }

    template <typename T>
    T& Control(const char* name) {
        auto* control = main.findChild<T*>(QString::fromLatin1(name));
        EXPECT_NE(control, nullptr) << name;
        return *control;
    }
    void Run(const char* designProbability) {
        auto& pd = Control<QLineEdit>("EdNavPravd");
        pd.setText(QString::fromLatin1(designProbability));
        // setText() does not emit editingFinished(), so the signal is sent by hand to have the new
        // probability taken over.
        emit pd.editingFinished();
        QTest::mouseClick(&Control<QPushButton>("BPocitej"), Qt::LeftButton);
        ASSERT_EQ(project.run.computedYears.size(), 81u);
        // The results tab is brought to the front and the pending events are handled, so that
        // sizes and axes are settled before a test measures them.
        Control<QTabWidget>("PageControl1").setCurrentIndex(1);
        QApplication::processEvents();
    }
    QChart& Chart() { return *Control<QChartView>("Chart3").chart(); }
    template <typename Axis>
    Axis* ShownProbabilityAxis() {
        // Looks only at the visible vertical axis. If that one is of another class the cast gives
        // null, so asking for a type also checks which scale is in use.
        for (QAbstractAxis* axis : Chart().axes(Qt::Vertical)) {
            if (axis->isVisible()) return qobject_cast<Axis*>(axis);
        }
        return nullptr;
    }

    testing::TemporaryFolder folder;
    ProgramWindows windows{folder.Path() / "ferrolyt"};
    // The comma operator starts the windows before the reference is taken. `project` is declared
    // after this member and so is also read from a started program.
    ui::MainWindow& main = (windows.Start(), windows.Main());
    Project& project = windows.CurrentProject();
};

TEST_F(ReadableResults, TheProbabilityAxisCoversPdTheCrossingAndTheLaterCurves) {
    for (const char* pd : {"2.277E-2", "1E-4"}) {
        SCOPED_TRACE(pd);
        Run(pd);
        const double design = project.run.designProbability;
        auto* axis = ShownProbabilityAxis<QValueAxis>();
        ASSERT_NE(axis, nullptr);
        EXPECT_GE(axis->max(), design * 1.05);
        // p(F) and every later curve up to the year it reaches Pd.
        int crossings = 0;
        for (QAbstractSeries* series : Chart().series()) {
            const bool failure = series->objectName() == QLatin1String("Series11");
            if (!failure && qobject_cast<QScatterSeries*>(series) == nullptr) continue;
            auto* points = static_cast<QXYSeries*>(series);
            const auto configuration = points->pointsConfiguration();
            for (qsizetype i = 0; i < points->count(); ++i) {
                if (configuration.contains(static_cast<int>(i))) continue;  // not drawn
                const double y = points->at(i).y();
                if (y < 0.0 || y > 1.0) continue;  // no probability
                EXPECT_LE(y, axis->max()) << series->objectName().toStdString() << " point " << i;
                // The point that reaches Pd is still checked against the axis before the loop
                // stops; points after it may lie above the chart.
                if (y >= design) {
                    ++crossings;
                    break;
                }
            }
        }
        // The break lets each series count at most once, so two crossings mean two different
        // curves. It also shows that the loop above did not pass for lack of points.
        EXPECT_GE(crossings, 2);
        // Every tick reads differently.
        const QStringList labels = Labels(*axis);
        // A set drops duplicates, so the sizes match only when all labels differ. With two
        // decimals, 0.001 and 0.002 would both read 0.00 and fail.
        EXPECT_EQ(QSet<QString>(labels.begin(), labels.end()).size(), labels.size())
            << labels.join(QStringLiteral(" | ")).toStdString();
    }
}

TEST_F(ReadableResults, TheSwitchDrawsTheProbabilitiesOnALogarithmicAxisAndBack) {
    Run("1E-4");
    auto& logarithmic = Control<QCheckBox>("LogOsa");
    EXPECT_FALSE(logarithmic.isHidden());
    logarithmic.setChecked(true);
    auto* axis = ShownProbabilityAxis<QLogValueAxis>();
    ASSERT_NE(axis, nullptr);
    EXPECT_EQ(axis->titleText(), QStringLiteral("Probability  p"));
    // For a Pd of 1E-4 the axis has to start below 2E-5 and reach at least 5E-4, which leaves room
    // on both sides of it.
    EXPECT_LT(axis->min(), 1E-4 / 5);
    EXPECT_GE(axis->max(), 1E-4 * 5);
    for (QAbstractSeries* series : Chart().series()) {
        EXPECT_TRUE(series->attachedAxes().contains(axis)) << series->objectName().toStdString();
    }
    logarithmic.setChecked(false);
    // QLogValueAxis does not derive from QValueAxis, so a non-null result proves that the linear
    // axis is the one shown again.
    EXPECT_NE(ShownProbabilityAxis<QValueAxis>(), nullptr);
}

TEST_F(ReadableResults, TheYearTableShowsAllItsRows) {
    Run("2.277E-2");
    auto& table = Control<QTableWidget>("StringGrid2");
    // The viewport leaves out headers and frame, so its height is what the rows really have.
    const int shown = table.viewport()->height();
    int needed = 0;
    for (int row = 0; row < table.rowCount(); ++row) needed += table.rowHeight(row);
    EXPECT_GE(shown, needed);
}

TEST_F(ReadableResults, TheHistogramWindowLabelsEveryProbabilityTickInFull) {
    Run("2.277E-2");
    QTest::mouseClick(&Control<QToolButton>("BJevF"), Qt::LeftButton);
    ui::HistogramWindow* histogram = nullptr;
    for (QWidget* window : QApplication::topLevelWidgets()) {
        if (auto* found = qobject_cast<ui::HistogramWindow*>(window)) histogram = found;
    }
    ASSERT_NE(histogram, nullptr);
    auto* view = histogram->findChild<QChartView*>(QStringLiteral("Chart1"));
    ASSERT_NE(view, nullptr);
    // value(0) gives null for an empty list and the cast passes null on, so a chart without a
    // vertical axis ends at the ASSERT.
    auto* axis = qobject_cast<QValueAxis*>(view->chart()->axes(Qt::Vertical).value(0));
    ASSERT_NE(axis, nullptr);
    // Labels() works the texts out from the format and cannot see a label that the chart cuts
    // short on screen, so this is checked separately.
    EXPECT_FALSE(axis->truncateLabels());
    const QStringList labels = Labels(*axis);
    EXPECT_EQ(QSet<QString>(labels.begin(), labels.end()).size(), labels.size())
        << labels.join(QStringLiteral(" | ")).toStdString();
    histogram->close();
}

}  // namespace
}  // namespace ferrolyt::program
