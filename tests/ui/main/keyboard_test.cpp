// The keyboard habits of the input tab: number edits take only their keys, and Enter or Tab walk
// the inputs in their fixed order down to the compute button.
#include <gtest/gtest.h>

#include "MainWindowFixture.h"
#include "engine/inputs/InputKeys.h"

namespace ferrolyt::ui {
namespace {

TEST(KeyFilters, ARealEditTurnsACommaIntoAPointAndASmallEIntoACapital) {
    MainWindowFixture f;
    f.ShowActive();
    f.FocusOn("EdKonstC");
    f.Retype("EdKonstC", "2,5e3");
    EXPECT_EQ(f.Edit("EdKonstC")->text(), "2.5E3");
    EXPECT_EQ(f.project.inputs.materialConstantText, "2.5E3");
}

TEST(KeyFilters, TheSpreadsOfCAndBTakeTheKeysOfARealNumber) {
    MainWindowFixture f;
    f.ShowActive();
    f.FocusOn("EdKonstCCoV");
    f.Retype("EdKonstCCoV", "0,3x5");
    EXPECT_EQ(f.Edit("EdKonstCCoV")->text(), "0.35");
    f.FocusOn("EdModelBCoV");
    f.Retype("EdModelBCoV", "1e-1%");
    EXPECT_EQ(f.Edit("EdModelBCoV")->text(), "1E-1");
    QTest::keyClick(f.Edit("EdModelBCoV"), Qt::Key_Tab);
    MainWindowFixture::Settle();
    EXPECT_TRUE(f.port.Messages().empty());
    EXPECT_EQ(f.project.inputs.materialConstantCoVText, "0.35");
    EXPECT_EQ(f.project.inputs.materialConstantCoV, 0.35);
    EXPECT_EQ(f.project.inputs.modelFactorCoV, 0.1);
    // Each says what it is in its tool tip and to a screen reader, not by its label's value.
    const QLineEdit* constantC = f.Edit("EdKonstCCoV");
    const QLineEdit* modelFactorB = f.Edit("EdModelBCoV");
    EXPECT_FALSE(constantC->toolTip().isEmpty());
    EXPECT_NE(constantC->toolTip(), modelFactorB->toolTip());
    EXPECT_FALSE(constantC->statusTip().isEmpty());
    EXPECT_NE(constantC->accessibleName(), modelFactorB->accessibleName());
    EXPECT_TRUE(modelFactorB->accessibleName().contains(QLatin1Char('B')));
}

TEST(KeyFilters, AnIntegerEditRefusesLettersOtherThanE) {
    MainWindowFixture f;
    f.ShowActive();
    f.FocusOn("EdPocetIntervalu");
    f.Retype("EdPocetIntervalu", "3a2,e");
    EXPECT_EQ(f.Edit("EdPocetIntervalu")->text(), "32E");
}

TEST(KeyFilters, TheProjectTextTakesAnyKey) {
    MainWindowFixture f;
    f.ShowActive();
    f.FocusOn("EdProjekt");
    QTest::keyClicks(f.Edit("EdProjekt"), "Bridge a,e");
    EXPECT_EQ(f.Edit("EdProjekt")->text(), "Bridge a,e");
    EXPECT_EQ(f.project.inputs.projectText, "Bridge a,e");
}

TEST(FocusChain, EnterAndTabWalkTheInputsInTheirOrderToTheComputeButton) {
    MainWindowFixture f;
    f.ShowActive();
    f.FocusOn(std::string(kInputFocusChain.front()).c_str());
    int step = 0;
    for (std::size_t i = 1; i < kInputFocusChain.size(); ++i) {
        QWidget* here = QApplication::focusWidget();
        ASSERT_NE(here, nullptr);
        QTest::keyClick(here, step++ % 2 == 0 ? Qt::Key_Return : Qt::Key_Tab);
        MainWindowFixture::Settle();
        EXPECT_EQ(f.FocusName(),
                  QString::fromLatin1(kInputFocusChain[i].data(), kInputFocusChain[i].size()));
    }
    EXPECT_TRUE(f.port.Messages().empty());
}

TEST(FocusChain, ARowFromRawDataIsPassedOver) {
    MainWindowFixture f;
    f.ShowActive();
    // The raw-data source disables the row's type and parameters: the chain goes on to the next
    // row.
    f.project.inputs.Quantity(kMezKluSlot).parametersEnabled = false;
    f.project.NotifyInputChanged("CBMezKluZad");
    f.FocusOn("CBMezKluZad");
    QTest::keyClick(f.Combo("CBMezKluZad"), Qt::Key_Return);
    EXPECT_EQ(f.FocusName(), "CBZatZad");
}

}  // namespace
}  // namespace ferrolyt::ui
