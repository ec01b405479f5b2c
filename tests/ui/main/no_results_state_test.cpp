// An edit takes shown results away: what was computed from the edited input goes, and with it the
// result displays and the commands that need results; the input histograms stay unless their grid
// changed.
#include <gtest/gtest.h>

#include <QMenu>
#include <QTableWidget>

#include "MainWindowFixture.h"

namespace ferrolyt::ui {
namespace {

// The window as a finished run leaves it: every histogram formed, every result shown.
void ShowResults(Project& project) {
    // Every mark is set, those of the input histograms included, so that a graph button found
    // disabled later was disabled by the edit.
    for (std::size_t i = 0; i < kCacheMarkCount; ++i) {
        project.SetCacheMark(static_cast<CacheMark>(i), true);
    }
    RunDisplay display;
    display.resultsChartVisible = true;
    display.firstInspectionVisible = true;
    display.yearGroupVisible = true;
    display.refinementVisible = true;
    display.resultsChartEnabled = true;
    display.spreadsheetEnabled = true;
    display.projectSaveEnabled = true;
    project.SetDisplay(display);
}

// Looks the name up as a widget first and then as a menu action, so that one list of names can mix
// tool buttons with menu items.
bool Enabled(const MainWindowFixture& f, const char* name) {
    if (QWidget* widget = f.Find<QWidget>(name)) return widget->isEnabled();
    if (QAction* item = f.Item(name)) return item->isEnabled();
    return f.Find<QMenu>(name)->menuAction()->isEnabled();
}

struct EditCase {
    const char* control;
    bool inputGraphsStay;     // BitBtn2..BitBtn6
    bool yearFreeGraphsStay;  // BDeltaSigma, BJevU, BJevF
    // BGN, BGV, BjevuUmSn, BjevuFmSn: the spreads of C and B enter no histogram at all.
    bool yearGraphsStay = false;
};

constexpr EditCase kEditCases[] = {
    {"EdKonstC", true, false},          {"EdMocM", true, false},
    {"EdSirkaB", true, false},          {"EdEps", false, false},
    {"EdPocetIntervalu", false, false}, {"EdRokKon", true, true},
    {"EdNavPravd", true, true},         {"EdKonstCCoV", true, true, true},
    {"EdModelBCoV", true, true, true},
};

TEST(NoResultsState, AnEditHidesTheResultsAndDisablesWhatNoLongerHolds) {
    for (const EditCase& c : kEditCases) {
        SCOPED_TRACE(c.control);
        MainWindowFixture f;
        f.window->show();
        ShowResults(f.project);
        ASSERT_FALSE(f.Find<QWidget>("Chart3")->isHidden());
        ASSERT_TRUE(Enabled(f, "BGrafVysl"));

        f.FocusOn(c.control);
        QTest::keyClick(f.Edit(c.control), Qt::Key_1);

        for (const char* hidden :
             {"Chart3", "Panel3", "LProhl", "LVysledek", "BnUpresnit", "GroupBox3"}) {
            EXPECT_TRUE(f.Find<QWidget>(hidden)->isHidden()) << hidden;
        }
        for (const char* disabled :
             {"BGrafVysl", "BExcel", "SaveProjekt", "GrafjevUDF1", "UlozExcel", "Ulozit1"}) {
            EXPECT_FALSE(Enabled(f, disabled)) << disabled;
        }
        for (const char* graph : {"BGN", "BGV", "BjevuUmSn", "BjevuFmSn"}) {
            EXPECT_EQ(Enabled(f, graph), c.yearGraphsStay) << graph;
        }
        for (const char* graph : {"BitBtn2", "BitBtn3", "BitBtn4", "BitBtn5", "BitBtn6"}) {
            EXPECT_EQ(Enabled(f, graph), c.inputGraphsStay) << graph;
        }
        for (const char* graph : {"BDeltaSigma", "BJevU", "BJevF"}) {
            EXPECT_EQ(Enabled(f, graph), c.yearFreeGraphsStay) << graph;
        }
        // Commands that need no results stay usable.
        EXPECT_TRUE(Enabled(f, "BPocitej"));
        EXPECT_TRUE(Enabled(f, "OpenProjekt"));
    }
}

TEST(NoResultsState, AtStartNothingOfAResultIsShown) {
    MainWindowFixture f;
    f.window->show();
    for (const char* hidden :
         {"GroupBox3", "Chart3", "Panel3", "LProhl", "LVysledek", "BnUpresnit", "BPrerus",
          "StringGrid1", "StringGrid3", "StringGrid4", "StringGrid5", "Label18", "Label32"}) {
        EXPECT_TRUE(f.Find<QWidget>(hidden)->isHidden()) << hidden;
    }
    for (const char* disabled : {"BGrafVysl", "BExcel", "SaveProjekt", "GrafjevUDF1", "UlozExcel",
                                 "Ulozit1", "BitBtn2", "BGN"}) {
        EXPECT_FALSE(Enabled(f, disabled)) << disabled;
    }
    // The model has to agree with the empty window: nothing is marked as formed before a first
    // run.
    EXPECT_FALSE(f.project.loadEffects.nnFormed);
}

TEST(NoResultsState, ThrownAwayResultsLeaveTheYearSummaryWithItsRowNamesOnly) {
    MainWindowFixture f;
    ShowResults(f.project);
    // The project is called directly, with no edit in any field, so the window has to follow the
    // model's own notice.
    f.project.InvalidateDerivedResults();
    auto* summary = f.Find<QTableWidget>("StringGrid2");
    EXPECT_EQ(summary->item(0, 0)->text(), "p ( U )");
    EXPECT_EQ(summary->item(2, 0)->text(), "p ( F )");
    // QTableWidget::item returns null for a cell that was never filled, so the value cells must
    // hold empty items and not be removed.
    EXPECT_EQ(summary->item(1, 1)->text(), "");
}

TEST(NoResultsState, AValueTheModelSetsIsShownWithoutTakingTheResultsAway) {
    // A results file or the run puts values into the inputs: the fields show them, and nothing
    // reacts as if the person had typed them.
    MainWindowFixture f;
    f.window->show();
    ShowResults(f.project);
    f.project.inputs.materialConstantText = "4E-13";
    f.project.inputs.Quantity(kPoNaTrSlot).type = 3;
    // Writing to the inputs tells the window nothing; the notice names the control whose value is
    // to be read again. The type 3 set above then appears as index 3 of its list.
    f.project.NotifyInputChanged("EdKonstC");
    f.project.NotifyInputChanged("CBTypPoNaTr");
    EXPECT_EQ(f.Edit("EdKonstC")->text(), "4E-13");
    EXPECT_EQ(f.Combo("CBTypPoNaTr")->currentIndex(), 3);
    EXPECT_FALSE(f.Find<QWidget>("Chart3")->isHidden());
    EXPECT_TRUE(Enabled(f, "BGrafVysl"));
    // The computed data must stay valid as well, not only its display: a field filled by the model
    // must not be taken for an edit.
    EXPECT_TRUE(f.project.IsValid(CacheMark::Sn));
}

TEST(LoadType, ChoosingPureBendingResetsTheLoadAndHidesTheResults) {
    MainWindowFixture f;
    f.ShowActive();
    ShowResults(f.project);
    f.FocusOn("CBTypNamahani");
    // An arrow key on a closed list changes the item and emits activated, as a person's choice
    // does, so the whole reaction runs without help from the test.
    QTest::keyClick(f.Combo("CBTypNamahani"), Qt::Key_Up);  // from 3-point to pure bending

    EXPECT_EQ(f.project.inputs.loadType, kPureBending);
    // Three-point bending has 6 here by default, so the 1 shows that the new load type brought its
    // own values.
    EXPECT_EQ(f.Edit("EdZatMi")->text(), "1");
    EXPECT_EQ(f.Edit("EdZatSigma")->text(), "0.1");
    EXPECT_EQ(f.Find<QLabel>("Label12")->text(), QString::fromStdString(f.Text(266)));
    EXPECT_TRUE(f.Find<QLabel>("Label15")->text().contains("Pure bending"));
    EXPECT_TRUE(f.Find<QWidget>("Chart3")->isHidden());
    EXPECT_FALSE(Enabled(f, "BGrafVysl"));
    // An edit of EdKonstC leaves this graph enabled; a change of the load type takes it away too.
    EXPECT_FALSE(Enabled(f, "BitBtn4"));
    EXPECT_EQ(f.Combo("CBVyber")->currentText(), "0");
    // The load is replaced without a question or an error box.
    EXPECT_TRUE(f.port.Messages().empty());
}

}  // namespace
}  // namespace ferrolyt::ui
