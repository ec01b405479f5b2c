// The raw-data window's ranking criterion, its suggested class count, its P-P plot and the
// chosen type drawn over the data.
#include <gtest/gtest.h>

#include <QComboBox>
#include <QPushButton>
#include <QTabWidget>

#include "RawDataWindowFixture.h"
#include "rawdata/FitCriteria.h"
#include "rawdata/FitSession.h"
#include "ui/rawdata/CharacteristicsTableWindow.h"
#include "ui/rawdata/FitOverDataChart.h"
#include "ui/rawdata/QuantileChart.h"

namespace ferrolyt::ui::testing {
namespace {

class CriteriaWindow : public ::testing::Test {
  protected:
    void SetUp() override {
        f.window.OpenForQuantity(kMezKluSlot, owner);
        ASSERT_TRUE(f.window.OpenDataFile(f.Sample("yield.txt", LognormalSample(2000))));
    }

    WindowFixture f;
    QWidget owner;
};

TEST_F(CriteriaWindow, TheSuggestedCountIsUsedWithOneClick) {
    QPushButton* suggested = f.Find<QPushButton>("BuNavrhIntervalu");
    const int count = SuggestedClassCount(f.window.Session().Data().values);
    EXPECT_EQ(suggested->text(), QStringLiteral("Suggested %1").arg(count));
    EXPECT_EQ(suggested->accessibleName(),
              QStringLiteral("Suggested number of classes (Freedman–Diaconis)"));
    EXPECT_TRUE(suggested->isEnabled());
    // The main window's count stays until the click.
    const int before = f.window.Session().IntervalCount();
    ASSERT_NE(before, count);
    suggested->click();
    EXPECT_EQ(f.window.Session().IntervalCount(), count);
    EXPECT_EQ(f.Find<QLineEdit>("EdPocetIntervalu")->text(), QString::number(count));
    EXPECT_TRUE(f.window.Session().HistogramShown());
}

TEST_F(CriteriaWindow, TheCriterionRanksTheTypeListAndThePlotsFollowTheChosenType) {
    QTest::mouseClick(f.Find<QPushButton>("BuParam"), Qt::LeftButton);
    ASSERT_TRUE(f.window.Fit().HasResults());
    QComboBox* criterion = f.Find<QComboBox>("CBKriterium");
    QComboBox* types = f.Find<QComboBox>("CBTypPara");
    ASSERT_EQ(criterion->count(), kFitCriterionCount);
    EXPECT_EQ(criterion->itemText(1), "AIC");
    EXPECT_EQ(criterion->currentIndex(), 0);
    const QString byTightness = types->itemText(0);

    criterion->setCurrentIndex(1);
    emit criterion->activated(1);
    EXPECT_EQ(f.window.Fit().Criterion(), FitCriterion::Aic);
    const std::vector<std::string> list = f.window.Fit().TypeList();
    ASSERT_EQ(types->count(), static_cast<int>(list.size()));
    EXPECT_EQ(types->itemText(0).toStdString(), list.front());
    EXPECT_EQ(types->currentIndex(), 0);
    // The table sorts as the window ranks.
    EXPECT_EQ(f.window.Table().findChild<QComboBox*>("CBTypVyberu")->currentIndex(),
              static_cast<int>(CharTableSortKey::Aic));
    // The Students row has no likelihood fit: AIC does not offer it.
    EXPECT_EQ(types->findText("Students"), -1);

    auto* pages = f.Find<QTabWidget>("ChartPages");
    QuantileChart* pp = f.Find<QuantileChart>("ProbabilityPlot");
    EXPECT_TRUE(pages->isTabEnabled(pages->indexOf(pp->parentWidget())));
    EXPECT_GT(pp->PointCount(), 0);
    // The chosen type over the data: the data's outline (two points per class and both ends),
    // the fitted histogram and, with a likelihood fit, its density.
    FitOverDataChart* overlay = f.Find<FitOverDataChart>("FitOverData");
    EXPECT_TRUE(pages->isTabEnabled(pages->indexOf(overlay->parentWidget())));
    EXPECT_EQ(overlay->DataPointCount(), 2 * f.window.Session().IntervalCount() + 2);
    EXPECT_GT(overlay->FittedPointCount(), 0);
    EXPECT_EQ(overlay->LikelihoodPointCount(), 200);

    criterion->setCurrentIndex(0);
    emit criterion->activated(0);
    EXPECT_EQ(types->itemText(0), byTightness);
}

}  // namespace
}  // namespace ferrolyt::ui::testing
