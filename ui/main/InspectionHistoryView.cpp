/*
 * Keeps a grid of edit fields and lists in step with the project's inspection history, in both
 * directions. Adding and removing a record change the model first and then refill the rows from
 * it. An edit goes the other way: TakeRow builds a changed copy of the history, has it checked,
 * and either replaces the model's or repaints the row from the model. shown_ remembers what the
 * rows show, so that a history changed elsewhere can be told from one that came from here. The
 * event filter adds the key rules of the number fields and the moment a waiting crack size is
 * left.
 */
#include "ui/main/InspectionHistoryView.h"

#include <QApplication>
#include <QComboBox>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QStyle>
#include <QTableWidget>
#include <algorithm>
#include <charconv>

#include "engine/inputs/InputKeys.h"
#include "model/Project.h"
#include "texts/MessageFormat.h"
#include "texts/MessageTexts.h"
#include "texts/NumberText.h"
#include "texts/WindowCaptions.h"
#include "ui/common/QtText.h"
#include "ui/main/NumberKeyFilter.h"
#include "ui/main/TabControls.h"

namespace ferrolyt::ui {
namespace {

// TakeRow puts the record's number and one of the reasons below into the text of this message.
constexpr int kRecordRefused = 840;
constexpr int kYearFault = 827;
constexpr int kSizeFault = 830;
constexpr int kDeviationFault = 831;

// In column order: kYearColumn, kOutcomeColumn, kSizeColumn and kDeviationColumn index this array
// and kFieldNames.
constexpr const char* kColumnCaptions[] = {"HistoryYear", "HistoryOutcome", "HistorySize",
                                           "HistoryDeviation"};
// The position in the list is cast to InspectionOutcome and back, so this order must follow the
// values of that enum.
constexpr const char* kOutcomeCaptions[] = {"HistoryNoCrack", "HistoryCrack", "HistoryRepaired"};
// Each row uses the same names: a name tells the column of a field, and only RowOf tells its row.
constexpr const char* kFieldNames[] = {"EdHistoryYear", "CBHistoryOutcome", "EdHistorySize",
                                       "EdHistoryDeviation"};

// The shortest text that reads back as the same number.
QString NumberText(double value) {
    // The shortest form of a double needs at most 24 characters, as in -2.2250738585072014e-308,
    // so 32 are enough. to_chars writes no closing zero, so the length comes from the end pointer.
    char buffer[32];
    const auto written = std::to_chars(buffer, buffer + sizeof buffer, value);
    return QString::fromLatin1(buffer, static_cast<qsizetype>(written.ptr - buffer));
}

int OutcomeIndex(InspectionOutcome outcome) {
    return static_cast<int>(outcome);
}

}  // namespace

InspectionHistoryView::InspectionHistoryView(QWidget& window, Project& project)
    : QObject(&window), project_(project) {
    table_ = NamedControl<QTableWidget>(window, "StringGridHistory");
    remove_ = NamedControl<QPushButton>(window, "BHistoryRemove");
    plan_ = NamedControl<QPushButton>(window, "BHistoryPlan");
    auto* add = NamedControl<QPushButton>(window, "BHistoryAdd");
    add_ = add;
    connect(add, &QPushButton::clicked, this, [this] { AddRecord(); });
    connect(remove_, &QPushButton::clicked, this, [this] { RemoveRecord(); });
    connect(plan_, &QPushButton::clicked, this, [this] { emit planRequested(); });
    // Comes last, since it ends in ShowEnabledStates, which uses the table and all three buttons.
    FillRows();
}

// Null when the cell holds no line edit, as in the outcome column. TakeRow and FillRow use the
// result unchecked, so they need a row that FillRows has built.
QLineEdit* InspectionHistoryView::Edit(int row, int column) const {
    return qobject_cast<QLineEdit*>(table_->cellWidget(row, column));
}

QComboBox* InspectionHistoryView::Outcome(int row) const {
    return qobject_cast<QComboBox*>(table_->cellWidget(row, kOutcomeColumn));
}

// Searches by pointer, because the object names repeat from row to row. A widget outside the table
// gives -1.
int InspectionHistoryView::RowOf(const QWidget* field) const {
    for (int row = 0; row < table_->rowCount(); ++row) {
        for (int column = 0; column < table_->columnCount(); ++column) {
            if (table_->cellWidget(row, column) == field) return row;
        }
    }
    return -1;
}

void InspectionHistoryView::ShowHistory() {
    // TakeRow brings shown_ up to date with each accepted edit, so such an edit causes no refill
    // here. A refill would write over text still being typed in another field.
    if (project_.inspectionHistory == shown_ &&
        table_->rowCount() == static_cast<int>(shown_.size())) {
        return;
    }
    FillRows();
}

// Rows that exist keep their widgets and only get new contents. Going from 2 records to 5 builds
// rows 2, 3 and 4; going from 5 to 2 drops the last three rows and builds none.
void InspectionHistoryView::FillRows() {
    const InspectionHistory& history = project_.inspectionHistory;
    const int rows = static_cast<int>(history.size());
    const int before = table_->rowCount();
    table_->setRowCount(rows);
    for (int row = before; row < rows; ++row) {
        for (int column : {kYearColumn, kSizeColumn, kDeviationColumn}) {
            auto* edit = new QLineEdit;
            edit->setObjectName(QString::fromLatin1(kFieldNames[column]));
            edit->setFrame(false);
            edit->installEventFilter(this);
            // The row is looked up when the signal comes, not captured, because removing a record
            // moves the rows below it up by one.
            connect(edit, &QLineEdit::editingFinished, this, [this, edit] {
                if (const int at = RowOf(edit); at >= 0) TakeRow(at, Trigger::Field);
            });
            table_->setCellWidget(row, column, edit);
        }
        auto* outcome = new QComboBox;
        outcome->setObjectName(QString::fromLatin1(kFieldNames[kOutcomeColumn]));
        for (const char* caption : kOutcomeCaptions) {
            outcome->addItem(ToQString(
                Caption(CaptionWindow::Main, caption, project_.language, CaptionPart::Message)));
        }
        // activated comes only from the person's choice, not from setCurrentIndex, so FillRow can
        // set the list without starting TakeRow.
        connect(outcome, &QComboBox::activated, this, [this, outcome] {
            if (const int at = RowOf(outcome); at >= 0) TakeRow(at, Trigger::Outcome);
        });
        table_->setCellWidget(row, kOutcomeColumn, outcome);
    }
    for (int row = 0; row < rows; ++row) {
        FillRow(row, history[static_cast<std::size_t>(row)]);
        NameRow(row);
    }
    shown_ = history;
    FitColumns();
    ShowEnabledStates();
}

// Writes the record over whatever the fields held, which is also how a refused edit disappears.
// Without a crack the size and deviation are shown empty rather than as 0.
void InspectionHistoryView::FillRow(int row, const InspectionRecord& record) {
    const bool crack = record.outcome == InspectionOutcome::kCrack;
    Edit(row, kYearColumn)->setText(QString::number(record.year));
    Outcome(row)->setCurrentIndex(OutcomeIndex(record.outcome));
    Edit(row, kSizeColumn)->setText(crack ? NumberText(record.size) : QString());
    Edit(row, kDeviationColumn)->setText(crack ? NumberText(record.deviation) : QString());
    // Only a crack found was measured.
    Edit(row, kSizeColumn)->setEnabled(crack);
    Edit(row, kDeviationColumn)->setEnabled(crack);
}

void InspectionHistoryView::SetUsable(bool usable) {
    usable_ = usable;
    ShowEnabledStates();
}

// Adding needs only a usable table; removing and planning also need at least one record. TakeRow
// never changes the number of records and so does not call this.
void InspectionHistoryView::ShowEnabledStates() {
    const bool any = !project_.inspectionHistory.empty();
    table_->setEnabled(usable_);
    add_->setEnabled(usable_);
    remove_->setEnabled(usable_ && any);
    plan_->setEnabled(usable_ && any);
}

void InspectionHistoryView::AddRecord() {
    // A new record follows the last: an inspection that found no crack, in the same year.
    InspectionRecord record;
    if (!project_.inspectionHistory.empty()) record.year = project_.inspectionHistory.back().year;
    project_.inspectionHistory.push_back(record);
    // The new row exists only after this call, so the row number below is taken after it.
    FillRows();
    project_.InvalidateResults();
    const int row = table_->rowCount() - 1;
    table_->setCurrentCell(row, kYearColumn);
    Edit(row, kYearColumn)->setFocus(Qt::OtherFocusReason);
    // With the proposed year selected, typing replaces it at once.
    Edit(row, kYearColumn)->selectAll();
}

void InspectionHistoryView::RemoveRecord() {
    InspectionHistory& history = project_.inspectionHistory;
    if (history.empty()) return;
    int row = table_->currentRow();
    // The field with the focus decides first, then the table's current row, then the last record.
    // With 3 records, no field focused and a current row of -1, row 2 goes.
    if (const int focused = RowOf(QApplication::focusWidget()); focused >= 0) row = focused;
    if (row < 0 || row >= static_cast<int>(history.size()))
        row = static_cast<int>(history.size()) - 1;
    // Removing a record never leaves the others out of order.
    history.erase(history.begin() + row);
    // Takes out the widgets of this very row. FillRows alone would drop the last row and shift the
    // contents through the others.
    table_->removeRow(row);
    FillRows();
    project_.InvalidateResults();
}

// Works on a copy of the whole history, so the model stays as it was until the check of all
// records has passed. There are three ways out: the record waits for a crack size, is refused, or
// is taken.
void InspectionHistoryView::TakeRow(int row, Trigger trigger) {
    // The message box below takes the focus from a field, which can call this again; taking_ stops
    // that second call. The row test covers a table that has more rows than the model has records,
    // as between the two removals in RemoveRecord.
    if (taking_ || row >= static_cast<int>(project_.inspectionHistory.size())) return;
    const Language& language = project_.language;
    InspectionHistory history = project_.inspectionHistory;
    InspectionRecord& record = history[static_cast<std::size_t>(row)];
    std::optional<std::string> why;
    const std::optional<std::int32_t> year =
        ParseIntegerText(ToStdString(Edit(row, kYearColumn)->text()));
    // A list with nothing chosen gives -1, which becomes the first outcome.
    record.outcome = static_cast<InspectionOutcome>(std::max(0, Outcome(row)->currentIndex()));
    // Cleared before the fields are read, so a record changed from a crack to another outcome does
    // not keep its old measurement.
    record.size = 0.0;
    record.deviation = 0.0;
    if (!year) {
        why = TextCis(language, kYearFault);
    } else {
        record.year = *year;
    }
    // A year that cannot be read already refuses the record, so the size and deviation are not
    // looked at and one reason is shown.
    if (!why && record.outcome == InspectionOutcome::kCrack) {
        QLineEdit& sizeEdit = *Edit(row, kSizeColumn);
        const QString sizeText = sizeEdit.text().trimmed();
        const QString deviationText = Edit(row, kDeviationColumn)->text().trimmed();
        // Compared with the model, since the copy already holds the new outcome. If the model has
        // no crack and the list now says crack, this is true until a size is accepted.
        const bool justChosen = project_.inspectionHistory[static_cast<std::size_t>(row)].outcome !=
                                InspectionOutcome::kCrack;
        if (sizeText.isEmpty() && justChosen && trigger != Trigger::SizeLeft) {
            // A crack just chosen: its fields open for the size, and the record waits for it
            // (leaving the size empty refuses it).
            sizeEdit.setEnabled(true);
            Edit(row, kDeviationColumn)->setEnabled(true);
            // Only choosing the outcome moves the focus. After an edit of the year the person may
            // already be on the way to another field.
            if (trigger == Trigger::Outcome) sizeEdit.setFocus(Qt::OtherFocusReason);
            // The model keeps the old outcome while the list shows a crack. That difference is
            // what eventFilter looks for when the size is left.
            return;
        }
        const std::optional<double> size = ParseRealText(ToStdString(sizeText));
        // An empty deviation is the one a history file's empty field gives.
        const std::optional<double> deviation =
            deviationText.isEmpty() ? std::optional<double>(kDefaultMeasurementDeviation)
                                    : ParseRealText(ToStdString(deviationText));
        if (!size) {
            why = TextCis(language, kSizeFault);
        } else if (!deviation) {
            why = TextCis(language, kDeviationFault);
        } else {
            record.size = *size;
            record.deviation = *deviation;
        }
    }
    std::optional<InspectionHistoryFault> fault;
    if (why) {
        fault = InspectionHistoryFault{static_cast<std::size_t>(row), *why};
    } else {
        // The check gets every record, so the message below takes its number from the fault and
        // not from the edited row.
        fault = FindInspectionHistoryFault(history, std::nullopt, language);
    }
    if (fault) {
        taking_ = true;
        project_.ShowError(FormatMessage(project_.Text(kRecordRefused),
                                         {std::to_string(fault->record + 1), fault->why}));
        taking_ = false;
        // The model keeps the history it had; the row shows it again.
        FillRow(row, project_.inspectionHistory[static_cast<std::size_t>(row)]);
        return;
    }
    // editingFinished also comes when nothing was changed, and then the results must stay.
    if (history != project_.inspectionHistory) {
        project_.inspectionHistory = std::move(history);
        shown_ = project_.inspectionHistory;
        project_.InvalidateResults();
    }
    // Shows the accepted values as the model holds them: a size typed as 2.50 becomes 2.5, and an
    // empty deviation becomes the default. It also opens or closes the two measurement fields.
    FillRow(row, project_.inspectionHistory[static_cast<std::size_t>(row)]);
}

void InspectionHistoryView::LanguageChanged() {
    QStringList headings;
    for (const char* caption : kColumnCaptions) {
        headings << ToQString(
            Caption(CaptionWindow::Main, caption, project_.language, CaptionPart::Message));
    }
    table_->setHorizontalHeaderLabels(headings);
    for (int row = 0; row < table_->rowCount(); ++row) {
        QComboBox* outcome = Outcome(row);
        // The items are renamed in place, so each row keeps its chosen outcome.
        for (int item = 0; item < outcome->count(); ++item) {
            outcome->setItemText(item,
                                 ToQString(Caption(CaptionWindow::Main, kOutcomeCaptions[item],
                                                   project_.language, CaptionPart::Message)));
        }
        NameRow(row);
    }
    // Last, because the widths depend on the headings and outcomes just set.
    FitColumns();
}

void InspectionHistoryView::FitColumns() {
    // Every column as wide as its heading and the widest value it is meant for, the table as
    // wide as its columns: nothing cut, no scrolling sideways.
    const QFontMetrics metrics = table_->fontMetrics();
    // With a frame width of 1 this gives 4 * 1 + 12 = 16 pixels.
    const int margins = 4 * table_->style()->pixelMetric(QStyle::PM_DefaultFrameWidth) + 12;
    int outcome = 0;
    {
        // A list of its own that is never shown, because the table may have no row to measure.
        QComboBox probe;
        probe.setFont(table_->font());
        for (const char* caption : kOutcomeCaptions) {
            probe.addItem(ToQString(
                Caption(CaptionWindow::Main, caption, project_.language, CaptionPart::Message)));
        }
        probe.setSizeAdjustPolicy(QComboBox::AdjustToContents);
        // The arrow of a list in a cell takes room of its own.
        outcome = probe.sizeHint().width() + 16;
    }
    // One width per column, in column order; the loop below indexes it by column, so the table may
    // not have more than these four.
    const int values[] = {metrics.horizontalAdvance(QStringLiteral("8888")) + margins, outcome,
                          metrics.horizontalAdvance(QStringLiteral("88.8888")) + margins,
                          metrics.horizontalAdvance(QStringLiteral("8.8888")) + margins};
    QHeaderView& header = *table_->horizontalHeader();
    // The room for the vertical scroll bar is counted even while it is hidden, so its appearing
    // covers no column.
    int width = 2 * table_->frameWidth() + table_->verticalHeader()->sizeHint().width() +
                table_->verticalScrollBar()->sizeHint().width();
    for (int column = 0; column < table_->columnCount(); ++column) {
        const QTableWidgetItem* heading = table_->horizontalHeaderItem(column);
        // A column without a heading item counts as 0, and the width of its values decides.
        const int headingWidth =
            heading == nullptr ? 0 : header.fontMetrics().horizontalAdvance(heading->text()) + 16;
        const int wide = std::max(values[column], headingWidth);
        table_->setColumnWidth(column, wide);
        width += wide;
    }
    table_->setMinimumWidth(width);
}

// The name holds the row number counted from 1 and the column heading, so it is set again after a
// change of rows as well as of language: when the first record goes, the second one's fields
// become those of record 1.
void InspectionHistoryView::NameRow(int row) {
    const std::string format =
        Caption(CaptionWindow::Main, "HistoryFieldName", project_.language, CaptionPart::Message);
    for (int column = 0; column < table_->columnCount(); ++column) {
        QWidget* field = table_->cellWidget(row, column);
        if (field == nullptr) continue;
        const std::string heading = Caption(CaptionWindow::Main, kColumnCaptions[column],
                                            project_.language, CaptionPart::Message);
        field->setAccessibleName(
            ToQString(FormatMessage(format, {std::to_string(row + 1), heading})));
    }
}

bool InspectionHistoryView::eventFilter(QObject* watched, QEvent* event) {
    // Leaving the size of a crack just chosen takes the row, also when nothing was typed there.
    if (event->type() == QEvent::FocusOut && !taking_) {
        auto* edit = qobject_cast<QLineEdit*>(watched);
        const bool size =
            edit != nullptr && edit->objectName() == QLatin1String(kFieldNames[kSizeColumn]);
        const int row = size ? RowOf(edit) : -1;
        // The outcome in the list differs from the model's while a crack waits for its size. In
        // other cases editingFinished is enough.
        if (row >= 0 && row < static_cast<int>(project_.inspectionHistory.size()) &&
            Outcome(row)->currentIndex() !=
                OutcomeIndex(project_.inspectionHistory[static_cast<std::size_t>(row)].outcome)) {
            TakeRow(row, Trigger::SizeLeft);
        }
    }
    // While forwarding_ is set the key is on its way to the edit and passes here unfiltered;
    // otherwise it would go through the filter again.
    if (event->type() == QEvent::KeyPress && !forwarding_) {
        if (auto* edit = qobject_cast<QLineEdit*>(watched)) {
            // As the number fields of the input tab.
            const bool year = edit->objectName() == QLatin1String(kFieldNames[kYearColumn]);
            return FilterNumberFieldKey(*edit, *static_cast<QKeyEvent*>(event),
                                        year ? NumberEditKind::Integer : NumberEditKind::Real,
                                        forwarding_);
        }
    }
    return QObject::eventFilter(watched, event);
}

}  // namespace ferrolyt::ui
