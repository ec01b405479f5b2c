// The inspection history's table on the inspections tab: records typed into it become the
// model's history, a record a history file would refuse is refused with the same words, the keys
// are filtered as in the number fields, and a screen reader names every field by its record and
// column.
#include <gtest/gtest.h>

#include <QAccessible>
#include <QAccessibleInterface>
#include <QPushButton>
#include <QTableWidget>

#include "MainWindowFixture.h"
#include "model/InspectionHistory.h"
#include "texts/MessageFormat.h"
#include "ui/main/InspectionHistoryView.h"

namespace ferrolyt::ui {
namespace {

using View = InspectionHistoryView;

struct HistoryTable : MainWindowFixture {
    HistoryTable() { ShowActive(); }

    QTableWidget& Table() const { return *Find<QTableWidget>("StringGridHistory"); }
    QLineEdit& Field(int row, int column) const {
        return *qobject_cast<QLineEdit*>(Table().cellWidget(row, column));
    }
    QComboBox& Outcome(int row) const {
        return *qobject_cast<QComboBox*>(Table().cellWidget(row, View::kOutcomeColumn));
    }
    void Click(const char* button) {
        auto* control = Find<QPushButton>(button);
        ASSERT_TRUE(control->isEnabled()) << button;
        QTest::mouseClick(control, Qt::LeftButton);
        Settle();
    }
    // Types `text` over the field's and leaves it with Enter, as the person does.
    void Type(int row, int column, const char* text) {
        QLineEdit& field = Field(row, column);
        field.setFocus(Qt::MouseFocusReason);
        field.selectAll();
        QTest::keyClick(&field, Qt::Key_Backspace);
        QTest::keyClicks(&field, QString::fromUtf8(text));
        QTest::keyClick(&field, Qt::Key_Return);
        Settle();
    }
    void Choose(int row, InspectionOutcome outcome) {
        QComboBox& combo = Outcome(row);
        combo.setCurrentIndex(static_cast<int>(outcome));
        emit combo.activated(combo.currentIndex());
        Settle();
    }
    // The messages shown since the `from`th.
    std::vector<std::string> MessagesFrom(std::size_t from) const {
        const std::vector<std::string> all = MessageTexts();
        return {all.begin() + static_cast<std::ptrdiff_t>(from), all.end()};
    }
    // A history of no crack in 30 and a crack of 3.0 mm in 40 whose deviation is left empty.
    void TypeTwoRecords() {
        Click("BHistoryAdd");
        Type(0, View::kYearColumn, "30");
        Click("BHistoryAdd");
        Type(1, View::kYearColumn, "40");
        Choose(1, InspectionOutcome::kCrack);
        Type(1, View::kSizeColumn, "3,0");
    }
};

TEST(HistoryTableTest, TypedRecordsAreTheModelsHistoryAndAChangeClearsTheResults) {
    HistoryTable f;
    EXPECT_EQ(f.Table().rowCount(), 0);
    EXPECT_FALSE(f.Find<QPushButton>("BHistoryPlan")->isEnabled());
    EXPECT_FALSE(f.Find<QPushButton>("BHistoryRemove")->isEnabled());
    f.TypeTwoRecords();
    // A comma became the decimal point; the empty deviation is the one a history file's gives.
    const InspectionHistory expected{
        {30, InspectionOutcome::kNoCrack, 0.0, 0.0},
        {40, InspectionOutcome::kCrack, 3.0, kDefaultMeasurementDeviation}};
    EXPECT_EQ(f.project.inspectionHistory, expected);
    EXPECT_EQ(f.Field(1, View::kSizeColumn).text(), QStringLiteral("3"));
    EXPECT_EQ(f.Field(1, View::kDeviationColumn).text(), QStringLiteral("0.5"));
    // Only a crack found has a size and a deviation to type.
    EXPECT_FALSE(f.Field(0, View::kSizeColumn).isEnabled());
    EXPECT_TRUE(f.Field(1, View::kDeviationColumn).isEnabled());
    EXPECT_TRUE(f.Find<QPushButton>("BHistoryPlan")->isEnabled());
    EXPECT_TRUE(f.MessageTexts().empty()) << ::testing::PrintToString(f.MessageTexts());

    // Letters never reach the fields.
    f.Type(1, View::kDeviationColumn, "0x.2");
    EXPECT_EQ(f.project.inspectionHistory[1].deviation, 0.2);

    // A repair after the crack in the same year; then the first record removed.
    f.Click("BHistoryAdd");
    f.Choose(2, InspectionOutcome::kRepaired);
    EXPECT_EQ(f.project.inspectionHistory.back(),
              (InspectionRecord{40, InspectionOutcome::kRepaired, 0.0, 0.0}));
    f.Table().setCurrentCell(0, View::kYearColumn);
    f.Field(0, View::kYearColumn).setFocus(Qt::MouseFocusReason);
    f.Click("BHistoryRemove");
    ASSERT_EQ(f.project.inspectionHistory.size(), 2u);
    EXPECT_EQ(f.project.inspectionHistory.front().year, 40);
    EXPECT_EQ(f.Table().rowCount(), 2);
    EXPECT_EQ(f.Field(0, View::kYearColumn).text(), QStringLiteral("40"));
}

TEST(HistoryTableTest, ARecordAHistoryFileWouldRefuseIsRefusedWithItsWordsAndTheModelKeepsItsOwn) {
    HistoryTable f;
    f.TypeTwoRecords();
    const InspectionHistory before = f.project.inspectionHistory;
    const auto refusal = [&f](int record, const std::string& why) {
        return FormatMessage(f.Text(840), {std::to_string(record), why});
    };
    struct Case {
        int row;
        int column;
        const char* typed;
        std::string message;
    };
    const Case cases[] = {
        {1, View::kYearColumn, "20", refusal(2, FormatMessage(f.Text(828), {"30"}))},
        {0, View::kYearColumn, "45", refusal(2, FormatMessage(f.Text(828), {"45"}))},
        {0, View::kYearColumn, "301", refusal(1, f.Text(827))},
        {0, View::kYearColumn, "", refusal(1, f.Text(827))},
        {1, View::kSizeColumn, "0", refusal(2, f.Text(830))},
        {1, View::kSizeColumn, "", refusal(2, f.Text(830))},
        {1, View::kDeviationColumn, "-1", refusal(2, f.Text(831))},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.typed);
        const std::size_t seen = f.MessageTexts().size();
        f.Type(c.row, c.column, c.typed);
        EXPECT_EQ(f.MessagesFrom(seen), std::vector<std::string>{c.message});
        EXPECT_EQ(f.project.inspectionHistory, before);
        // The row shows the record the model kept.
        EXPECT_EQ(f.Field(0, View::kYearColumn).text(), QStringLiteral("30"));
        EXPECT_EQ(f.Field(1, View::kYearColumn).text(), QStringLiteral("40"));
        EXPECT_EQ(f.Field(1, View::kSizeColumn).text(), QStringLiteral("3"));
    }
    // The checks are the history file's: the same record read from one is refused alike.
    const InspectionRecord early{20, InspectionOutcome::kNoCrack, 0.0, 0.0};
    EXPECT_EQ(InspectionRecordFault(early, &before.back(), f.project.language),
              FormatMessage(f.Text(828), {"40"}));

    // A crack chosen and its size left empty is refused when the person leaves the size.
    const std::size_t seen = f.MessageTexts().size();
    f.Choose(0, InspectionOutcome::kCrack);
    EXPECT_TRUE(f.Field(0, View::kSizeColumn).hasFocus());
    EXPECT_TRUE(f.MessagesFrom(seen).empty());
    f.FocusOn("EdProjekt");
    EXPECT_EQ(f.MessagesFrom(seen), std::vector<std::string>{refusal(1, f.Text(830))});
    EXPECT_EQ(f.project.inspectionHistory, before);
    EXPECT_EQ(f.Outcome(0).currentIndex(), 0);
}

TEST(HistoryTableTest, AScreenReaderNamesEveryFieldByItsRecordAndColumn) {
    HistoryTable f;
    f.TypeTwoRecords();
    const auto nameOf = [](QWidget& field) {
        QAccessibleInterface* node = QAccessible::queryAccessibleInterface(&field);
        return node == nullptr ? std::string() : node->text(QAccessible::Name).toStdString();
    };
    EXPECT_EQ(nameOf(f.Field(1, View::kSizeColumn)), "Inspection history, record 2: Size [mm]");
    EXPECT_EQ(nameOf(f.Outcome(0)), "Inspection history, record 1: Outcome");
    EXPECT_EQ(f.Outcome(1).currentText(), QStringLiteral("crack found"));
    EXPECT_EQ(f.Find<QLabel>("LHistory")->text(), QStringLiteral("Inspection history"));
    f.Item("Cestina")->trigger();
    EXPECT_EQ(nameOf(f.Field(0, View::kYearColumn)), "Historie prohlídek, záznam 1: Rok");
    EXPECT_EQ(f.Outcome(1).currentText(), QStringLiteral("nalezena trhlina"));
    EXPECT_EQ(f.Table().horizontalHeaderItem(View::kDeviationColumn)->text(),
              QStringLiteral("σ [mm]"));
    EXPECT_EQ(f.Find<QLabel>("LHistory")->text(), QStringLiteral("Historie prohlídek"));
}

}  // namespace
}  // namespace ferrolyt::ui
