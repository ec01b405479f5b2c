/*
 * Fills the year table, the list of inspections and the table of one later inspection from the
 * project's results, and decides when they are visible. A run begins with StartRun, which hides
 * and empties them, goes on with AddYear for each year, and ends with ShowInspections, which shows
 * them if the plan says so. Choosing a row of the list leads through SelectInspection to
 * ShowInspectionTable, which builds the third table anew. selected_ holds the inspection shown
 * there, so that LanguageChanged can write its headings again.
 */
#include "ui/main/InspectionsTabView.h"

#include <QLabel>
#include <QScrollBar>
#include <QTableWidget>

#include "engine/report/ProbabilityDepartures.h"
#include "engine/report/ResultTexts.h"
#include "model/Project.h"
#include "texts/WindowCaptions.h"
#include "ui/common/QtText.h"
#include "ui/main/TabControls.h"

namespace ferrolyt::ui {
namespace {

// The first row holds the headings: drawn as a heading, and every column as wide as its widest
// number, so that nothing is cut off.
void FitTable(QTableWidget& table) {
    if (table.rowCount() > 0) {
        QFont bold = table.font();
        bold.setBold(true);
        for (int column = 0; column < table.columnCount(); ++column) {
            // A cell that was never filled has no item and is passed over.
            if (QTableWidgetItem* item = table.item(0, column)) {
                item->setBackground(table.palette().button());
                item->setFont(bold);
            }
        }
    }
    table.resizeColumnsToContents();
    // The short list of the inspections is shown whole, its brackets never behind a scroll bar;
    // the long tables beside it scroll.
    if (table.objectName() == QLatin1String("StringGrid5")) {
        // Summed after the columns were resized, since the widths are final only then. The scroll
        // bar's room is counted even when it is hidden.
        int width = 2 * table.frameWidth() + table.verticalScrollBar()->sizeHint().width();
        for (int column = 0; column < table.columnCount(); ++column) {
            width += table.columnWidth(column);
        }
        table.setMinimumWidth(width);
    }
}

// `cells` must have an entry for each column of the table.
void SetRow(QTableWidget& table, int row, const ResultTableRow& cells) {
    for (int column = 0; column < table.columnCount(); ++column) {
        SetCellText(table, row, column, ToQString(cells[static_cast<std::size_t>(column)]));
    }
}

// The names of the controls shown once the first inspection is found, besides the tables.
constexpr const char* kShownWithTables[] = {"StringGrid3", "StringGrid5", "Label18", "Label21",
                                            "Label22",     "Label30",     "Label32"};
// StringGrid4 is hidden here but missing from the list above, because ShowInspectionTable shows it
// once an inspection is chosen.
constexpr const char* kHiddenAtStart[] = {"StringGrid3", "StringGrid4", "StringGrid5", "Label18",
                                          "Label21",     "Label22",     "Label23",     "Label30",
                                          "Label31",     "Label32"};

}  // namespace

InspectionsTabView::InspectionsTabView(QWidget& window, Project& project)
    : QObject(&window), project_(project), window_(window) {
    years_ = NamedControl<QTableWidget>(window, "StringGrid3");
    inspections_ = NamedControl<QTableWidget>(window, "StringGrid5");
    inspection_ = NamedControl<QTableWidget>(window, "StringGrid4");
    inspectionHeading_ = NamedControl<QLabel>(window, "Label32");
    connect(inspections_, &QTableWidget::currentCellChanged, this,
            [this](int row, int /*column*/) { SelectInspection(row); });
    // A click on the row that is already current does not change the current cell, so the click is
    // watched as well. A click on another row runs both, and the second builds the same table
    // again.
    connect(inspections_, &QTableWidget::cellClicked, this,
            [this](int row, int /*column*/) { SelectInspection(row); });
}

void InspectionsTabView::HideTables() {
    for (const char* name : kHiddenAtStart) {
        if (auto* control = window_.findChild<QWidget*>(QString::fromLatin1(name))) {
            control->hide();
        }
    }
}

void InspectionsTabView::StartRun() {
    HideTables();
    selected_ = 0;
    // The heading of an inspection's table names the one shown, and none is shown yet.
    inspectionHeading_->clear();
    const RunState& run = project_.run;
    // Whole steps that fit, plus the first year: 2020 to 2031 in steps of 2 gives 11 / 2 + 1 = 6
    // years. Without a step there is one year.
    const int years = run.step > 0 ? (run.end - run.start) / run.step + 1 : 1;
    // One row more for the headings, and at least one year even if the end lies before the start.
    years_->setRowCount(1 + std::max(years, 1));
    for (int row = 1; row < years_->rowCount(); ++row) {
        for (int column = 0; column < years_->columnCount(); ++column) {
            SetCellText(*years_, row, column, QString());
        }
    }
    // Only the intervals are emptied; ShowInspections writes both columns again.
    for (int row = 1; row <= InspectionPlan::kTableRows; ++row)
        SetCellText(*inspections_, row, 1, QString());
    inspection_->setRowCount(1);
}

void InspectionsTabView::AddYear(int year) {
    // The year must already be in computedYears: the first one makes the size 1 and lands in row
    // 1, under the headings. A size of 0 would write over them.
    const int row = static_cast<int>(project_.run.computedYears.size());
    // The size set by StartRun is an estimate, and the table grows when more years come.
    if (row >= years_->rowCount()) years_->setRowCount(row + 1);
    SetRow(*years_, row, YearTableRow(project_.results, 0, year));
}

void InspectionsTabView::ShowYears() {
    // This hides the tables and forgets the chosen inspection too, so ShowInspections has to
    // follow for them to be seen again.
    StartRun();
    const std::vector<int>& years = project_.run.computedYears;
    if (static_cast<int>(years.size()) + 1 > years_->rowCount()) {
        years_->setRowCount(static_cast<int>(years.size()) + 1);
    }
    for (std::size_t index = 0; index < years.size(); ++index) {
        SetRow(*years_, static_cast<int>(index) + 1,
               YearTableRow(project_.results, 0, years[index]));
    }
}

void InspectionsTabView::ShowInspections() {
    const InspectionPlan& plan = project_.inspections;
    for (int row = 1; row <= InspectionPlan::kTableRows; ++row) {
        SetCellText(*inspections_, row, 0, ToQString(plan.Row(row).number));
        SetCellText(*inspections_, row, 1, ToQString(plan.Row(row).interval));
    }
    // Fitted before the test below, so the widths are right even while the tables stay hidden.
    FitTable(*inspections_);
    FitTable(*years_);
    if (!plan.tablesShown) return;
    for (const char* name : kShownWithTables) {
        if (auto* control = window_.findChild<QWidget*>(QString::fromLatin1(name))) {
            control->show();
        }
    }
    if (plan.secondInspectionTableShown) SelectInspection(2);
}

void InspectionsTabView::SelectInspection(int row) {
    const InspectionPlan& plan = project_.inspections;
    // Row 0 holds the headings, and -1 comes when no cell is current; both are refused here.
    if (!plan.tablesShown || row < 1 || row > plan.inspectionCount) return;
    const int inspection = row == 1 ? 2 : row;
    // Needed again for row 1, which stands for inspection 2: with one inspection found, row 1
    // passes the first test but there is no second table to show.
    if (inspection > plan.inspectionCount) return;
    ShowInspectionTable(inspection);
}

void InspectionsTabView::ShowInspectionTable(int inspection) {
    selected_ = inspection;
    const Language& language = project_.language;
    SetRow(*inspection_, 0, LaterInspectionTableHeader(language, inspection));
    inspectionHeading_->setText(ToQString(LaterInspectionHeading(language, inspection)));
    inspectionHeading_->setAlignment(Qt::AlignHCenter);

    const RunState& run = project_.run;
    const ResultsTable& results = project_.results;
    // Drops the years of the inspection shown before and keeps the headings.
    inspection_->setRowCount(1);
    for (int year = run.start; year <= run.end; ++year) {
        // The loop goes through every year and not by the step of the run, so this test is what
        // keeps years without a value for U out of the table.
        if (results.At(inspection, ResultsTable::kU, year) == 0.0) continue;
        const int row = inspection_->rowCount();
        inspection_->setRowCount(row + 1);
        SetRow(*inspection_, row, YearTableRow(results, inspection, year));
        MarkNoProbabilities(row, inspection, year);
    }
    FitTable(*inspection_);
    inspection_->show();
}

void InspectionsTabView::MarkNoProbabilities(int row, int inspection, int year) {
    // Column 0 has no event, so column 1 takes entry 0, column 2 kD and column 3 kF.
    constexpr ResultsTable::Event kColumnEvents[] = {ResultsTable::kU, ResultsTable::kD,
                                                     ResultsTable::kF};
    const QString hint = NoProbabilityHint();
    for (int column = 1; column <= 3; ++column) {
        const bool marked =
            IsMarkedResultCell(project_.results, inspection, kColumnEvents[column - 1], year);
        MarkCell(*inspection_, row, column, marked ? hint : QString());
    }
}

QString InspectionsTabView::NoProbabilityHint() const {
    return ToQString(Caption(CaptionWindow::Main, "OutsideProbabilities", project_.language,
                             CaptionPart::Message));
}

void InspectionsTabView::LanguageChanged() {
    // These two tables are only measured here, not written, so texts changed after this call do
    // not count in the widths.
    FitTable(*years_);
    FitTable(*inspections_);
    // With no inspection shown, the heading stays empty as StartRun left it.
    if (selected_ != 0) {
        const Language& language = project_.language;
        SetRow(*inspection_, 0, LaterInspectionTableHeader(language, selected_));
        inspectionHeading_->setText(ToQString(LaterInspectionHeading(language, selected_)));
    }
    // The marked cells explain themselves in the new language.
    const QString hint = NoProbabilityHint();
    for (int row = 1; row < inspection_->rowCount(); ++row) {
        for (int column = 1; column < inspection_->columnCount(); ++column) {
            QTableWidgetItem* item = inspection_->item(row, column);
            // A tooltip that is not empty identifies a marked cell, so the results need not be
            // examined again.
            if (item != nullptr && !item->toolTip().isEmpty()) item->setToolTip(hint);
        }
    }
    // After the new headings, which may be wider than the old ones.
    FitTable(*inspection_);
}

}  // namespace ferrolyt::ui
